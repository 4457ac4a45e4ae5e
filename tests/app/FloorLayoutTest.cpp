#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/MainScene.h"
#include "core/PreferenceStore.h"
#include "core/scriptManager.h"
#include "customers/baseCustomer.h"
#include "customers/customerManager.h"
#include "engine/GameObject.h"
#include "engine/PlatformPrefs.h"
#include "engine/Render.h"
#include "engine/TempFolder.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "food/foodStockManager.h"
#include "food/tableFood.h"
#include "guidance/effectManager.h"
#include "presentation/RecordingAudio.h"

namespace {

constexpr int kPlaces = 12;
constexpr engine::Rect kScreen{-320, -568, 640, 1136};

engine::Rect Around(engine::Vec2 centre, engine::Vec2 size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  engine::Rect both = a.Intersect(b);
  return both.w > 0 && both.h > 0;
}

bool Inside(const engine::Rect& r, const engine::Rect& outer) {
  return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w &&
         r.y + r.h <= outer.y + outer.h;
}

std::string Describe(const engine::Rect& r) {
  return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + " " + std::to_string(r.w) +
         " x " + std::to_string(r.h) + "]";
}

// What a bubble shows and takes: its tap area (every collider in it) and its pictures.
struct Drawn {
  std::vector<engine::Rect> taps, pictures;
};

Drawn Measure(const engine::GameObject* bubble) {
  Drawn d;
  for (auto* c : bubble->GetComponentsInChildren<engine::BoxCollider2D>())
    d.taps.push_back(Around(c->gameObject()->position().xy() + c->offset, c->size));
  for (auto* i : bubble->GetComponentsInChildren<engine::Image>())
    if (i->sprite.valid()) {
      const engine::GameObject* o = i->gameObject();
      engine::Vec2 scale = o->lossyScale();
      d.pictures.push_back(Around(o->position().xy(), {o->size.x * scale.x, o->size.y * scale.y}));
    }
  return d;
}

// The diner as the game builds it, every place built and taken by a seated customer.
class FloorLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs_ = std::make_unique<engine::PlatformPrefs>(data_.Path());
    engine::Platform platform;
    platform.clock = &clock_;
    platform.audio = &audio_;
    platform.runtimeDir = DINER_RUNTIME;
    platform.prefs = prefs_.get();
    platform.dataFolder = data_.Path();
    world_ = std::make_unique<engine::World>(std::move(platform));
    PreferenceStore::Of(*world_).SetInt("Help", 1);
    world_->RegisterScene("main", BuildMainScene);
    world_->LoadScene("main");
    world_->Step(1 / 30.f);
    auto* roster = scriptManager::Get<customerManager>(*world_);
    ASSERT_NE(roster, nullptr);
    for (int p = 0; p < kPlaces; ++p) roster->EnablePlace(p);
    roster->CreateBackGroundCustomer(kPlaces);
    world_->Step(1 / 30.f);
    for (int p = 0; p < kPlaces; ++p)
      for (auto* c : world_->FindGameObjectsWithTag("Customer"))
        if (auto* visit = c->GetComponent<baseCustomer>(); visit && visit->placeIndex == p)
          seated_.push_back(visit);
    ASSERT_EQ(seated_.size(), static_cast<size_t>(kPlaces));
  }

  ~FloorLayoutTest() override { world_.reset(); }

  // What must stay in sight above the floor: the grandmother's face at each of her spots and
  // every slot of the counter's stock with its portion plate.
  std::vector<std::pair<std::string, engine::Rect>> Kept() const {
    std::vector<std::pair<std::string, engine::Rect>> kept;
    for (const char* spot :
         {"bachanStove", "bachanIdle0", "bachanIdle1", "bachanIdle2", "bachanSink"}) {
      // Her face in her 160-pixel picture: 76 wide, from 20 below its centre to 48 above.
      engine::Vec2 at = world_->Find(spot)->position().xy();
      kept.emplace_back(spot, engine::Rect{at.x - 38, at.y - 20, 76, 68});
    }
    for (int slot = 1; slot <= 6; ++slot) {
      std::string name = "foodposition" + std::to_string(slot);
      // The 64-unit dish and its plate, 22 right of and 22 below its centre, 40 x 26.
      engine::Vec2 at = world_->Find(name)->position().xy();
      kept.emplace_back(name, engine::Rect{at.x - 32, at.y - 35, 74, 67});
    }
    return kept;
  }

  engine::TempFolder data_;
  std::unique_ptr<engine::PlatformPrefs> prefs_;
  engine::SimulatedWallClock clock_{engine::ToTicks({2026, 1, 5, 9, 0, 0})};
  RecordingAudio audio_;
  std::unique_ptr<engine::World> world_;
  std::vector<baseCustomer*> seated_;
};

// Each place's bubbles (order, payment, story) are made the way its customer makes them, the
// payment and story bubbles from the customer's own templates at its bubble spot, and its
// eating gauge goes where the customer hangs it.
TEST_F(FloorLayoutTest, EveryPlacesBubblesStayClearOfEachOtherTheScreenEdgeAndTheCounter) {
  auto* stock = scriptManager::Get<foodStockManager>(*world_);
  ASSERT_NE(stock, nullptr);
  std::vector<Drawn> places(kPlaces);
  std::vector<engine::Rect> gauges(kPlaces);
  for (baseCustomer* visit : seated_) {
    stock->AddStock(0);
    visit->QuickOrder();
    engine::GameObject* order = visit->gameObject()->FindChild(baseCustomer::kFoodRequestClone);
    ASSERT_NE(order, nullptr) << "place " << visit->placeIndex;
    Drawn& d = places[static_cast<size_t>(visit->placeIndex)];
    d = Measure(order);
    engine::Vec3 spot = visit->BubbleAnchor();
    for (auto [original, at] : {std::pair{visit->payRequest.get(), spot},
                                std::pair{visit->StoryRequest.get(),
                                          spot - engine::Vec3{0, baseCustomer::kStoryRise, 0}}}) {
      engine::GameObject* copy = world_->Instantiate(original);
      copy->SetPosition(at);
      Drawn more = Measure(copy);
      d.taps.insert(d.taps.end(), more.taps.begin(), more.taps.end());
      d.pictures.insert(d.pictures.end(), more.pictures.begin(), more.pictures.end());
      world_->DestroyImmediate(copy);
    }
    // The dish icon, the payment bubble and the story bubble, each with its picture (the
    // order bubble's and the dish's).
    ASSERT_EQ(d.taps.size(), 3u) << "place " << visit->placeIndex;
    ASSERT_EQ(d.pictures.size(), 4u) << "place " << visit->placeIndex;
    gauges[static_cast<size_t>(visit->placeIndex)] =
        Around(visit->GaugePosition().xy(), visit->eatTimerObj->size);
  }
  auto kept = Kept();
  for (int p = 0; p < kPlaces; ++p) {
    const Drawn& d = places[static_cast<size_t>(p)];
    for (const auto& picture : d.pictures) {
      EXPECT_TRUE(Inside(picture, kScreen))
          << "place " << p << " leaves the screen " << Describe(picture);
      for (const auto& [name, area] : kept)
        EXPECT_FALSE(Overlap(picture, area)) << "place " << p << " covers " << name;
    }
    for (int q = 0; q < kPlaces; ++q)
      for (const auto& theirs : places[static_cast<size_t>(q)].taps)
        EXPECT_TRUE(q == p || !Overlap(gauges[static_cast<size_t>(p)], theirs))
            << "the gauge of place " << p << " covers the bubbles of place " << q;
    for (int q = p + 1; q < kPlaces; ++q)
      for (const auto& mine : d.taps)
        for (const auto& theirs : places[static_cast<size_t>(q)].taps)
          EXPECT_FALSE(Overlap(mine, theirs)) << "places " << p << " and " << q << ": "
                                              << Describe(mine) << " " << Describe(theirs);
  }
}

// The marks over the floor's characters draw with the floor: a window opened over them hides
// them like the rest of the diner.
TEST_F(FloorLayoutTest, TheMarksOverTheCustomersDrawUnderAMenuWindow) {
  auto* effects = scriptManager::Get<effectManager>(*world_);
  ASSERT_NE(effects, nullptr);
  engine::GameObject* customer = seated_.front()->gameObject();
  effects->EntryHungryEffect(customer, -20, 50, -330);
  effects->EntrySatisfactionEffect(customer, -10, 80, 0);
  effects->EntryCharTapEffect(customer, 20, -100);
  world_->Find("menuFood")->SendMessage("OnClick");
  world_->Step(1 / 30.f);
  ASSERT_NE(world_->Find("foodList(Clone)"), nullptr);
  engine::DrawList list;
  world_->CollectDrawList(list);
  auto first = [&](const std::string& texture) {
    for (size_t i = 0; i < list.items.size(); ++i)
      if (list.items[i].texture && list.items[i].texture->name == texture) return i;
    return list.items.size();
  };
  size_t window = first("UI/window");
  ASSERT_LT(window, list.items.size());
  for (const char* mark : {"EFFECT/hungry01", "EFFECT/heart01", "EFFECT/spark01"}) {
    size_t at = first(mark);
    ASSERT_LT(at, list.items.size()) << mark;
    EXPECT_LT(at, window) << mark;
  }
}

// Two favourites served one after the other show one heart, on the place's bubble spot.
TEST_F(FloorLayoutTest, AFavouriteServedTwiceShowsOneHeartAtItsPlacesSpot) {
  baseCustomer* visit = seated_.front();
  auto* roster = scriptManager::Get<customerManager>(*world_);
  int favourite = roster->paramList[static_cast<size_t>(visit->param->ID)].favFood[0];
  ASSERT_NE(favourite, -1);
  for (int served = 0; served < 2; ++served) {
    engine::GameObject* dish = world_->CreateObject("dish");
    dish->AddComponent<tableFood>()->foodID = favourite;
    visit->AddFood(dish);
  }
  world_->Step(1 / 30.f);
  int shown = 0;
  world_->VisitActive([&](engine::GameObject* o) {
    if (o->name() == "Effe_Satisfaction(Clone)") {
      ++shown;
      EXPECT_EQ(o->position().xy(), visit->BubbleAnchor().xy());
    }
    return true;
  });
  EXPECT_EQ(shown, 1);
}

}  // namespace
