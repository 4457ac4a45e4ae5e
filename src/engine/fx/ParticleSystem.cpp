/*
 * Simulates and draws a particle emitter. Play opens a cycle with a burst; each Update then ages
 * the living particles, turns elapsed time into new ones, and ends or restarts the cycle. Every
 * emission goes through Emit, which enforces the cap, and EmitOne, which draws the random values.
 * Draw only reads the particles, deriving size and alpha from age.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/SpriteMesh.h"

namespace engine {
namespace {

constexpr float kRadians = 3.14159265358979f / 180.f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  cycleTime_ = 0;
  owed_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  // At the cap the rest of the request is dropped, not postponed; a zero or negative count emits
  // nothing.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  Random& random = world().random();
  Particle p{};
  p.lifetime = random.Range(lifetime.min, lifetime.max);
  float speed = random.Range(startSpeed.min, startSpeed.max);
  float angle = directionAngle + random.Range(-directionSpread / 2, directionSpread / 2);
  p.size0 = random.Range(startSize.min, startSize.max);
  p.rotationSpeed = random.Range(rotationSpeed.min, rotationSpeed.max);
  if (worldSpace) {
    // Local space gets the object's transform when drawn; world space takes it at birth.
    const GameObject& o = *gameObject();
    p.position = o.position().xy();
    angle += o.rotation();
  }
  p.velocity = Vec2{std::cos(angle * kRadians), std::sin(angle * kRadians)} * speed;
  particles_.push_back(p);
}

void ParticleSystem::Update() {
  float dt = world().time().deltaTime;
  // The living age first, so those emitted below start their lives at this moment.
  Simulate(dt);
  if (!emitting_) return;
  // Only the part of the step inside the cycle accrues emission.
  owed_ += emissionRate * std::clamp(duration - cycleTime_, 0.f, dt);
  cycleTime_ += dt;
  int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);
  if (cycleTime_ < duration) return;
  if (!looping) {
    emitting_ = false;
    return;
  }
  // Time past the end is not carried over: a cycle of 1 s reached at 1.2 s restarts at 0.
  cycleTime_ = 0;
  owed_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Simulate(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so gravity already affects this step's movement.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.rotationSpeed * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Draw(DrawContext& context) const {
  // World-space positions already include the object's transform, so applying it again would
  // displace them.
  Affine space = worldSpace ? Affine{} : context.toWorld;
  Vec2 pixels = sprite.pixelSize();
  float heightPerWidth = pixels.x > 0 ? pixels.y / pixels.x : 1;
  for (const Particle& p : particles_) {
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1;
    float size = endSize ? Lerp(p.size0, *endSize, t) : p.size0;
    Color color = startColor;
    color.a = Lerp(startColor.a, endAlpha, t);
    // Centred on the particle, so it spins about its middle: size 16 with a 32x64 sprite gives a
    // 16x32 quad from (-8, -16).
    Rect quad{-size / 2, -size * heightPerWidth / 2, size, size * heightPerWidth};
    Affine toWorld = space * Affine::Make(p.position, p.rotation, {1, 1});
    SpriteMesh mesh(context, sprite, quad, color, toWorld);
    mesh.AddRect(quad);
  }
}

}  // namespace engine
