#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutSine,
  OutBack,
  InBack,
  OutBounce,
  OutElastic
};

float Evaluate(Ease ease, float t);

struct TweenOptions {
  Ease ease = Ease::Linear;
  float delay = 0;
  int loops = 1;                     // number of legs; -1 = forever
  bool yoyo = false;                 // every other leg runs backwards
  bool unscaled = false;             // real time instead of frame time
  std::function<void()> onComplete;  // once, after the last leg (never for endless loops)
};

// Moves, scales, rotates and tweens values over a duration. A tween dies with its target.
// A step's time left over when the delay or a leg ends goes into the next leg, so a loop of
// legs lasts the same at any frame rate; the last leg lands exactly on its end value.
class Tweens {
 public:
  using Id = int64_t;

  Tweens();
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  Id MoveTo(GameObject* target, Vec3 localTo, float duration, TweenOptions options = {});
  Id MoveWorldTo(GameObject* target, Vec3 worldTo, float duration, TweenOptions options = {});
  Id ScaleTo(GameObject* target, Vec2 to, float duration, TweenOptions options = {});
  Id RotateTo(GameObject* target, float degrees, float duration, TweenOptions options = {});
  // A value from `from` to `to` handed to `apply` every step (fades, counters).
  Id Value(const Object* owner, float from, float to, float duration,
           std::function<void(float)> apply, TweenOptions options = {});

  void Cancel(Id id);
  void CancelAll(const Object* owner);
  bool IsTweening(const Object* owner) const;
  size_t size() const;

  // Called by the world once per frame.
  void Step(float deltaTime, float unscaledDeltaTime);

 private:
  // What a tween drives. A new tween on a property of an object replaces the running one, so
  // two moves of one object never fight; value tweens drive nothing the engine knows of.
  enum class Property { None, Position, Scale, Rotation };
  // Applies the eased progress (0 = start value, 1 = end value).
  using Apply = std::function<void(float)>;
  // Reads the start value when the tween begins (after its delay) and returns its Apply.
  using Begin = std::function<Apply()>;
  struct Tween;

  Id Add(const Object* owner, Property property, float duration, TweenOptions options, Begin begin);
  static void Advance(Tween& tween, float step);

  std::vector<std::unique_ptr<Tween>> tweens_;
  Id nextId_ = 1;
};

}  // namespace engine
