#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/ui/RendererBehaviour.h"

namespace engine {

// A small particle emitter drawn as sprite quads. It emits a burst and then a steady rate for
// `duration` seconds (again and again when looping), on frame time; each particle flies in a
// cone, falls with gravity, spins, changes size and fades over its life. Randomness comes from
// the world's source only, so a seeded run repeats exactly.
class ParticleSystem : public RendererBehaviour<ParticleSystem> {
 public:
  struct Range {
    float min = 0;
    float max = 0;
  };

  // Configured values. Units: world units, seconds, degrees (0 = +x, counter-clockwise).
  Sprite sprite;            // a plain coloured square while invalid
  int burstCount = 0;       // at the start of every emission cycle
  float emissionRate = 10;  // particles per second while emitting
  float duration = 1;       // seconds of one emission cycle
  bool looping = false;
  Range lifetime{1, 1};
  Range startSpeed{100, 100};
  float directionAngle = 90;     // centre of the cone, relative to the object's rotation
  float directionSpread = 0;     // full width of the cone
  Vec2 gravity;                  // acceleration, in the simulation space
  Range startSize{16, 16};       // width; the height follows the sprite's proportions
  std::optional<float> endSize;  // size at the end of life (none: keeps its start size)
  Color startColor;
  float endAlpha = 1;   // alpha at the end of life, reached linearly
  Range rotationSpeed;  // degrees per second
  // World space: particles stay where they were emitted when the object moves. Local space:
  // they move, turn and scale with it.
  bool worldSpace = false;
  bool playOnAwake = true;
  int maxParticles = 500;

  // Starts emitting (nothing changes while it already is).
  void Play();
  // Stops emitting; the particles alive live out their lives.
  void Stop();
  // Removes every particle at once.
  void Clear();
  // Emits `count` particles now, playing or not.
  void Emit(int count);

  bool isEmitting() const { return emitting_; }
  // False once it no longer emits and no particle is left.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void Awake() override;
  void Update() override;
  void Draw(DrawContext& context) const override;

 private:
  struct Particle {
    Vec2 position;  // in the simulation space
    Vec2 velocity;
    float rotation;
    float rotationSpeed;
    float size0;
    float age;
    float lifetime;
  };
  void EmitOne();
  void Simulate(float dt);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0;  // seconds into the emission cycle
  float owed_ = 0;       // fraction of a particle the rate has accrued
};

}  // namespace engine
