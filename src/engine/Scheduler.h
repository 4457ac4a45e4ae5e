#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Object.h"

namespace engine {

// Delayed calls and staged routines. Every call has an owner and dies with it.
class Scheduler {
 public:
  using Id = int64_t;

  // After `seconds` of frame time (scaled by the time scale unless `unscaled`).
  Id Invoke(const Object* owner, float seconds, std::function<void()> call, bool unscaled = false);
  // Every `interval` seconds after the first `seconds`, until cancelled.
  Id InvokeRepeating(const Object* owner, float seconds, float interval,
                     std::function<void()> call);
  // In the next frame, before the Updates.
  Id NextFrame(const Object* owner, std::function<void()> call);
  // At the end of this frame, after every Update and LateUpdate.
  Id EndOfFrame(const Object* owner, std::function<void()> call);

  void Cancel(Id id);
  void CancelAll(const Object* owner);
  bool IsPending(Id id) const;
  bool HasPending(const Object* owner) const;

  // Called by the world: timed and next-frame calls, then (separately) end-of-frame calls.
  void RunDue(float deltaTime, float unscaledDeltaTime);
  void RunEndOfFrame();
  void BeginFrame();

 private:
  enum class When { Timed, NextFrame, EndOfFrame };
  struct Entry {
    Id id;
    Ref<Object> owner;
    const Object* ownerKey;
    When when;
    float remaining;
    float interval;  // > 0: repeats
    bool unscaled;
    std::function<void()> call;
  };
  Id Add(const Object* owner, When when, float seconds, float interval, bool unscaled,
         std::function<void()> call);
  std::vector<Entry> entries_;
  Id nextId_ = 1;
};

}  // namespace engine
