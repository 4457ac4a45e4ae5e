/*
 * Queues raw pointer, wheel and back-key events, then replays them in order, once per frame, into
 * the state the game reads. The per-frame flags and wheel sum start from zero each time, while the
 * held state and the position carry over.
 */
#include "engine/Input.h"

namespace engine {

void Input::QueuePointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen}); }
void Input::QueuePointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen}); }
void Input::QueuePointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen}); }
void Input::QueueBackKey() { queue_.push_back({Kind::Back, {}}); }
void Input::QueueWheel(float notches) { queue_.push_back({Kind::Wheel, {}, notches}); }

void Input::Advance() {
  down_ = up_ = back_ = moved_ = false;
  wheel_ = 0;
  size_t used = 0;
  bool pressOrRelease = false;
  for (; used < queue_.size(); ++used) {
    const Event& e = queue_[used];
    if (e.kind == Kind::Back) {
      if (back_) break;
      back_ = true;
      continue;
    }
    if (e.kind == Kind::Wheel) {
      wheel_ += e.notches;
      continue;
    }
    if (e.kind == Kind::Move) {
      moved_ = moved_ || !(e.screen == screen_);
      screen_ = e.screen;
      continue;
    }
    // One press or release per frame; the rest waits for the next frames.
    if (pressOrRelease) break;
    // Set before the checks below, so a press or release that is then ignored still uses up this
    // frame's turn.
    pressOrRelease = true;
    screen_ = e.screen;
    if (e.kind == Kind::Down) {
      if (held_) continue;  // a second press without release: ignore
      down_ = held_ = true;
    } else {
      if (!held_) continue;
      up_ = true;
      held_ = false;
    }
  }
  // Drops only what was consumed: of Down, Move, Up, this frame takes the first two and Up stays
  // queued.
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(used));
}

}  // namespace engine
