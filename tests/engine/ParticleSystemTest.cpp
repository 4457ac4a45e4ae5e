/*
 * Runs particle effects in fixed time steps and checks how many particles live, where they are
 * drawn and how they look. Spawn configures a template and returns the system of its copy. From
 * there the tests go two ways: through the system's counters and state, or through the world's
 * draw list, from which Centre and Width measure the quads. Steps of an eighth of a second are
 * exact in binary, so counts and lifetimes fall on whole steps.
 */
#include "engine/fx/ParticleSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "WorldFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::Pointwise;

class ParticleSystemTest : public WorldFixture {
 protected:
  // A copy of an effect template configured by `configure`: long-lived particles, no emission
  // of their own until configured, standing still.
  ParticleSystem* Spawn(World& world, const std::function<void(ParticleSystem&)>& configure) {
    // The settings go on the template, before the copy exists, because a system that plays on
    // awake gives its burst during Instantiate. Configuring the copy afterwards would be too late
    // for that burst.
    GameObject* effect = world.CreateTemplate("Effe_Spark");
    auto* system = effect->AddComponent<ParticleSystem>();
    system->emissionRate = 0;
    system->lifetime = {10, 10};
    system->startSpeed = {0, 0};
    configure(*system);
    return world.Instantiate(effect)->GetComponent<ParticleSystem>();
  }
  ParticleSystem* Spawn(const std::function<void(ParticleSystem&)>& configure) {
    return Spawn(world_, configure);
  }

  // The drawn particles: their quads' vertices, in drawing order.
  static std::vector<DrawItem> Drawn(const World& world) {
    DrawList list;
    world.CollectDrawList(list);
    return list.items;
  }
  static Vec2 Centre(const DrawItem& quad) {
    Vec2 sum;
    for (const DrawVertex& v : quad.vertices) sum += v.position;
    return sum * (1.f / static_cast<float>(quad.vertices.size()));
  }
  // This is the extent along x, which equals the particle's size only while the quad is not
  // rotated.
  static float Width(const DrawItem& quad) {
    auto [lo, hi] =
        std::minmax_element(quad.vertices.begin(), quad.vertices.end(),
                            [](auto& a, auto& b) { return a.position.x < b.position.x; });
    return hi->position.x - lo->position.x;
  }

  // IsAlive after each of `frames` steps of 0.125 s.
  std::vector<bool> AliveOver(const ParticleSystem& system, int frames) {
    std::vector<bool> alive;
    for (int i = 0; i < frames; ++i) {
      world_.Step(0.125f);
      alive.push_back(system.IsAlive());
    }
    return alive;
  }
};

TEST_F(ParticleSystemTest, BurstIsAliveUntilItsLastParticleDies) {
  ParticleSystem* burst = Spawn([](ParticleSystem& p) {
    p.burstCount = 5;
    p.duration = 0.5f;
    p.lifetime = {1, 1};
  });
  EXPECT_EQ(burst->particleCount(), 5);
  EXPECT_TRUE(burst->IsAlive());

  // The particles live 1 s, which is 8 steps: alive after the seventh, gone after the eighth. The
  // emission ended at 0.5 s, so from then on the particles alone keep the system alive.
  EXPECT_THAT(AliveOver(*burst, 9),
              ElementsAre(true, true, true, true, true, true, true, false, false));
  EXPECT_FALSE(burst->isEmitting());
  EXPECT_EQ(burst->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateForItsDurationAndAgainWhenLooping) {
  struct Case {
    bool looping;
    int afterOneCycle, afterTwo;  // particles after 8 and 16 steps of an eighth of a second
  };
  // Rate 8 gives one particle a step. One cycle makes 2 + 8 = 10; when looping, the next cycle's
  // burst has already come by step 8, giving 12, and the second cycle adds 8 + 2 for 22. The
  // lifetime of 10 s keeps deaths out of the count.
  for (const Case& c : {Case{false, 10, 10}, Case{true, 12, 22}}) {
    SCOPED_TRACE(c.looping ? "looping" : "once");
    ParticleSystem* smoke = Spawn([&](ParticleSystem& p) {
      p.burstCount = 2;
      p.emissionRate = 8;
      p.duration = 1;
      p.looping = c.looping;
    });
    Run(8, 0.125f);
    EXPECT_EQ(smoke->particleCount(), c.afterOneCycle);
    Run(8, 0.125f);
    EXPECT_EQ(smoke->particleCount(), c.afterTwo);
    EXPECT_EQ(smoke->isEmitting(), c.looping);
    world_.DestroyImmediate(smoke->gameObject());
  }
}

TEST_F(ParticleSystemTest, StopLetsTheLivingFinishAndClearRemovesThemAtOnce) {
  ParticleSystem* steam = Spawn([](ParticleSystem& p) {
    p.emissionRate = 8;
    p.looping = true;
    p.lifetime = {0.5f, 0.5f};
  });
  Run(4, 0.125f);
  steam->Stop();
  int left = steam->particleCount();
  EXPECT_GT(left, 0);
  // The youngest particle was emitted in the step just before Stop and lives 0.5 s, so it is gone
  // after the fourth further step.
  EXPECT_THAT(AliveOver(*steam, 4), ElementsAre(true, true, true, false));

  steam->Play();
  Run(2, 0.125f);
  EXPECT_GT(steam->particleCount(), 0);
  steam->Clear();
  EXPECT_EQ(steam->particleCount(), 0);
  EXPECT_TRUE(steam->IsAlive());  // still emitting
  steam->Stop();
  EXPECT_FALSE(steam->IsAlive());
}

TEST_F(ParticleSystemTest, EmitWorksWithoutPlayingUpToTheLimit) {
  ParticleSystem* coins = Spawn([](ParticleSystem& p) {
    // Without playing on awake the configured burst does not fire, so the count starts at zero.
    p.playOnAwake = false;
    p.burstCount = 3;
    p.maxParticles = 5;
  });
  EXPECT_FALSE(coins->IsAlive());
  coins->Emit(3);
  EXPECT_EQ(coins->particleCount(), 3);
  EXPECT_TRUE(coins->IsAlive());
  // Three are alive and the limit is five, so two of the ten asked for are made and the rest
  // dropped.
  coins->Emit(10);
  EXPECT_EQ(coins->particleCount(), 5);
}

TEST_F(ParticleSystemTest, ParticlesFlyInTheirConeAndSpaceAndFall) {
  struct Case {
    const char* name;
    bool worldSpace;
    float objectRotation;
    Vec2 gravity;
    Vec2 centre;  // after half a second, once the object has moved from (100, 0) to (0, 200)
  };
  // At speed 100 a particle flies 50 in half a second. Local: (50, 0) on top of the moved object's
  // (0, 200). World: 100 + 50 = 150. Gravity changes the velocity before the position in each
  // step, so the fall is (12.5 + 25 + 37.5 + 50) * 0.125 = 15.625, and 200 - 15.625 = 184.375.
  const Case cases[] = {
      {"local space moves with the object", false, 0, {}, {50, 200}},
      {"world space stays where it was emitted", true, 0, {}, {150, 0}},
      {"the cone turns with the object", true, 90, {}, {100, 50}},
      {"gravity pulls", false, 0, {0, -100}, {50, 184.375f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem* spark = Spawn([&](ParticleSystem& p) {
      p.burstCount = 1;
      p.startSpeed = {100, 100};
      p.directionAngle = 0;
      p.gravity = c.gravity;
      p.worldSpace = c.worldSpace;
    });
    GameObject* o = spark->gameObject();
    o->localPosition = {100, 0, 0};
    o->localRotation = c.objectRotation;
    // The burst particle was made inside Spawn, before the object was placed and turned. It is
    // replaced by one emitted from the new position and rotation.
    spark->Clear();
    spark->Emit(1);
    Run(4, 0.125f);
    o->localPosition = {0, 200, 0};
    // Turning the object back shows that a world-space particle keeps the direction it had when
    // emitted.
    o->localRotation = 0;

    auto drawn = Drawn(world_);
    ASSERT_EQ(drawn.size(), 1u);
    Vec2 centre = Centre(drawn[0]);
    EXPECT_NEAR(centre.x, c.centre.x, 1e-3);
    EXPECT_NEAR(centre.y, c.centre.y, 1e-3);
    // The next case counts the drawn quads of the whole world, so this effect must be gone by
    // then.
    world_.DestroyImmediate(o);
  }
}

TEST_F(ParticleSystemTest, SizeAndAlphaChangeOverTheLifeOfAParticle) {
  ParticleSystem* flash = Spawn([](ParticleSystem& p) {
    p.burstCount = 1;
    p.lifetime = {1, 1};
    p.startSize = {20, 20};
    p.endSize = 0;
    p.startColor = {1, 0.5f, 0, 0.8f};
    p.endAlpha = 0;
  });
  Run(4, 0.125f);

  auto drawn = Drawn(world_);
  ASSERT_EQ(drawn.size(), 1u);
  // Halfway through a life of 1 s, the size is halfway from 20 to 0 and alpha halfway from 0.8 to
  // 0, while green keeps its start value.
  EXPECT_NEAR(Width(drawn[0]), 10, 1e-4);
  EXPECT_EQ(drawn[0].vertices[0].color.g, 0.5f);
  EXPECT_NEAR(drawn[0].vertices[0].color.a, 0.4f, 1e-6);
  EXPECT_TRUE(flash->IsAlive());
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  auto configure = [](ParticleSystem& p) {
    p.burstCount = 20;
    p.emissionRate = 30;
    p.lifetime = {0.5f, 1.5f};
    p.startSpeed = {50, 150};
    p.directionSpread = 120;
    p.startSize = {8, 24};
    p.rotationSpeed = {-90, 90};
  };
  auto positions = [](const World& world) {
    std::vector<float> xy;
    for (const DrawItem& item : Drawn(world))
      for (const DrawVertex& v : item.vertices) xy.insert(xy.end(), {v.position.x, v.position.y});
    return xy;
  };
  // Each run builds its own world, so the random numbers start afresh from the seed and nothing
  // carries over from the run before.
  auto runWithSeed = [&](uint64_t seed) {
    World world(Lend(clock_, runtimeDir_.Path(), seed));
    Spawn(world, configure);
    // A third of a second is less than the shortest lifetime of 0.5 s, so no particle has died
    // when the positions are compared.
    for (int i = 0; i < 10; ++i) world.Step(1 / 30.f);
    return positions(world);
  };

  std::vector<float> first = runWithSeed(7);
  EXPECT_THAT(runWithSeed(7), Pointwise(testing::FloatEq(), first));
  EXPECT_NE(runWithSeed(8), first);
}

TEST_F(ParticleSystemTest, StartSizesStayInTheirRange) {
  Spawn([](ParticleSystem& p) {
    p.burstCount = 200;
    p.startSize = {8, 24};
  });
  auto drawn = Drawn(world_);
  ASSERT_EQ(drawn.size(), 200u);
  auto [narrowest, widest] = std::minmax_element(
      drawn.begin(), drawn.end(), [](auto& a, auto& b) { return Width(a) < Width(b); });
  EXPECT_GE(Width(*narrowest), 8 - 1e-4);
  EXPECT_LE(Width(*widest), 24 + 1e-4);
  // The range is 16 wide; 200 draws should cover more than 12 of it, which a constant size would
  // not.
  EXPECT_GT(Width(*widest) - Width(*narrowest), 12);  // and they do vary
}

}  // namespace
}  // namespace engine
