#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Exact at both ends (unlike a + (b - a) * t), so a finished tween sits on its end value.
float Mix(float a, float b, float t) { return a * (1 - t) + b * t; }
Vec2 Mix(Vec2 a, Vec2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
Vec3 Mix(Vec3 a, Vec3 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)}; }

// Four falling arcs, each lower than the one before.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  auto arc = [&](float centre, float top) { return n * (t - centre) * (t - centre) + top; };
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return arc(1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(2.25f / d, 0.9375f);
  return arc(2.625f / d, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are answered here, so no curve's rounding can miss them.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  constexpr float back = 1.70158f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (back + 1) * u * u * u + back * u * u;
    }
    case Ease::InBack:
      return (back + 1) * t * t * t - back * t * t;
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::OutElastic:
      return std::pow(2.f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
  }
  return t;
}

struct Tweens::Tween {
  Id id;
  Ref<Object> owner;
  const Object* ownerKey;  // still comparable once the owner is gone
  Property property;
  float duration;
  TweenOptions options;
  Begin begin;
  Apply apply;  // set when the delay is over
  float elapsed = 0;
  int legsDone = 0;
  bool dead = false;
};

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tweens::Id Tweens::MoveTo(GameObject* target, Vec3 localTo, float duration, TweenOptions options) {
  return Add(target, Property::Position, duration, std::move(options), [target, localTo] {
    Vec3 from = target->localPosition;
    return [target, from, localTo](float t) { target->localPosition = Mix(from, localTo, t); };
  });
}

Tweens::Id Tweens::MoveWorldTo(GameObject* target, Vec3 worldTo, float duration,
                               TweenOptions options) {
  return Add(target, Property::Position, duration, std::move(options), [target, worldTo] {
    Vec3 from = target->position();
    return [target, from, worldTo](float t) { target->SetPosition(Mix(from, worldTo, t)); };
  });
}

Tweens::Id Tweens::ScaleTo(GameObject* target, Vec2 to, float duration, TweenOptions options) {
  return Add(target, Property::Scale, duration, std::move(options), [target, to] {
    Vec2 from = target->localScale;
    return [target, from, to](float t) { target->localScale = Mix(from, to, t); };
  });
}

Tweens::Id Tweens::RotateTo(GameObject* target, float degrees, float duration,
                            TweenOptions options) {
  return Add(target, Property::Rotation, duration, std::move(options), [target, degrees] {
    float from = target->localRotation;
    return [target, from, degrees](float t) { target->localRotation = Mix(from, degrees, t); };
  });
}

Tweens::Id Tweens::Value(const Object* owner, float from, float to, float duration,
                         std::function<void(float)> apply, TweenOptions options) {
  return Add(owner, Property::None, duration, std::move(options),
             [from, to, apply = std::move(apply)]() -> Apply {
               return [from, to, apply](float t) { apply(Mix(from, to, t)); };
             });
}

Tweens::Id Tweens::Add(const Object* owner, Property property, float duration, TweenOptions options,
                       Begin begin) {
  if (property != Property::None)
    for (auto& t : tweens_)
      if (t->ownerKey == owner && t->property == property) t->dead = true;
  auto tween = std::make_unique<Tween>();
  tween->id = nextId_++;
  tween->owner = const_cast<Object*>(owner);
  tween->ownerKey = owner;
  tween->property = property;
  tween->duration = std::max(0.f, duration);
  tween->options = std::move(options);
  tween->begin = std::move(begin);
  tweens_.push_back(std::move(tween));
  return tweens_.back()->id;
}

void Tweens::Cancel(Id id) {
  for (auto& t : tweens_)
    if (t->id == id) t->dead = true;
}

void Tweens::CancelAll(const Object* owner) {
  for (auto& t : tweens_)
    if (t->ownerKey == owner) t->dead = true;
}

bool Tweens::IsTweening(const Object* owner) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](auto& t) { return !t->dead && t->ownerKey == owner && t->owner; });
}

size_t Tweens::size() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->dead && t->owner; }));
}

void Tweens::Step(float deltaTime, float unscaledDeltaTime) {
  // Tweens added during the step (from a completion callback) begin with the next step; the
  // vector may grow meanwhile, but each Tween stays where it is on the heap.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (!t.dead && !t.owner) t.dead = true;
    if (t.dead) continue;
    Advance(t, t.options.unscaled ? unscaledDeltaTime : deltaTime);
  }
  std::erase_if(tweens_, [](auto& t) { return t->dead; });
}

void Tweens::Advance(Tween& t, float step) {
  // The step's time goes through the delay, then through as many legs as it covers: what is
  // left when one ends goes into the next, so a tween lasts as long at any frame rate.
  if (!t.apply) {
    if (t.options.delay > 0) {
      if (step <= t.options.delay) {
        t.options.delay -= step;
        return;
      }
      step -= t.options.delay;
      t.options.delay = 0;
    }
    t.apply = t.begin();
  }
  const bool endless = t.options.loops < 0;
  while (true) {
    t.elapsed += step;
    float progress = t.duration > 0 ? std::min(1.f, t.elapsed / t.duration) : 1.f;
    bool backwards = t.options.yoyo && t.legsDone % 2 == 1;
    t.apply(Evaluate(t.options.ease, backwards ? 1 - progress : progress));
    if (progress < 1) return;

    step = t.elapsed - t.duration;
    ++t.legsDone;
    t.elapsed = 0;
    if (!endless && t.legsDone >= std::max(1, t.options.loops)) break;
    // A leg that ends right on the step (or takes no time) shows its end value for a frame.
    if (!(step > 0) || t.duration <= 0) return;
  }
  t.dead = true;
  if (auto done = std::move(t.options.onComplete)) done();
}

}  // namespace engine
