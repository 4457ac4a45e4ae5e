/*
 * Keeps delayed calls of three kinds in one list, and runs each kind in its own pass: BeginFrame,
 * RunDue and RunEndOfFrame. A pass handles only calls that were present when it started. Running
 * or cancelling a one-time call empties its function, and the passes erase empty or ownerless
 * entries at their end.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

// Keeps the owner twice: the Ref tells whether it still exists, while the plain pointer is only
// compared, to find the calls of one owner.
Scheduler::Id Scheduler::Add(const Object* owner, When when, float seconds, float interval,
                             bool unscaled, std::function<void()> call) {
  Entry e{nextId_++, Ref<Object>(const_cast<Object*>(owner)),
          owner,     when,
          seconds,   interval,
          unscaled,  std::move(call)};
  entries_.push_back(std::move(e));
  return entries_.back().id;
}

Scheduler::Id Scheduler::Invoke(const Object* owner, float seconds, std::function<void()> call,
                                bool unscaled) {
  return Add(owner, When::Timed, seconds, 0, unscaled, std::move(call));
}

// RunDue takes an interval of 0 as a one-time call, so 0 or less is raised to 0.0001 here.
Scheduler::Id Scheduler::InvokeRepeating(const Object* owner, float seconds, float interval,
                                         std::function<void()> call) {
  return Add(owner, When::Timed, seconds, std::max(interval, 1e-4f), false, std::move(call));
}

Scheduler::Id Scheduler::NextFrame(const Object* owner, std::function<void()> call) {
  return Add(owner, When::NextFrame, 0, 0, false, std::move(call));
}

Scheduler::Id Scheduler::EndOfFrame(const Object* owner, std::function<void()> call) {
  return Add(owner, When::EndOfFrame, 0, 0, false, std::move(call));
}

// Only empties the function. Erasing the entry here would shift the indices of a pass that is
// running, since a call may cancel others.
void Scheduler::Cancel(Id id) {
  for (auto& e : entries_)
    if (e.id == id) e.call = nullptr;
}

void Scheduler::CancelAll(const Object* owner) {
  for (auto& e : entries_)
    if (e.ownerKey == owner) e.call = nullptr;
}

bool Scheduler::IsPending(Id id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == id && e.call && e.owner; });
}

bool Scheduler::HasPending(const Object* owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.ownerKey == owner && e.call && e.owner; });
}

void Scheduler::BeginFrame() {
  // Run the next-frame calls queued since the last frame began; those they queue wait a frame.
  std::vector<Id> due;
  for (auto& e : entries_)
    if (e.when == When::NextFrame && e.call) due.push_back(e.id);
  for (Id id : due) {
    // Looked up afresh by id, because an earlier call may have moved the vector or cancelled this
    // entry.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.id == id; });
    if (it == entries_.end() || !it->call || !it->owner) continue;
    auto call = std::move(it->call);
    it->call = nullptr;
    call();
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.call || !e.owner; });
}

void Scheduler::RunDue(float deltaTime, float unscaledDeltaTime) {
  // Calls added while running wait for the next frame: iterate over the ids present now.
  size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.when != When::Timed || !e.call) continue;
    if (!e.owner) {
      e.call = nullptr;
      continue;
    }
    e.remaining -= e.unscaled ? unscaledDeltaTime : deltaTime;
    if (e.remaining > 0) continue;
    if (e.interval > 0) {
      // Adding to the overshoot keeps the rhythm: with 0.05 s left, a 0.1 s frame and a 0.5 s
      // interval, the next wait is 0.45 s. A call runs at most once per pass, however long the
      // frame.
      e.remaining += e.interval;
      auto call = e.call;  // copy: the call may add entries and move the vector
      call();
    } else {
      auto call = std::move(e.call);
      // Emptied before the call runs, so IsPending is already false inside it.
      entries_[i].call = nullptr;
      call();
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.call || !e.owner; });
}

void Scheduler::RunEndOfFrame() {
  size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    if (entries_[i].when != When::EndOfFrame || !entries_[i].call || !entries_[i].owner) continue;
    auto call = std::move(entries_[i].call);
    entries_[i].call = nullptr;
    call();
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.call || !e.owner; });
}

}  // namespace engine
