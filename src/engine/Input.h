#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

// Pointer (mouse or first touch) and back key, as seen by the game during one frame.
// Backends queue raw events between frames; BeginFrame turns at most one press and one
// release into this frame's state, so a press and a release always fall on different frames.
class Input {
 public:
  // Fed by backends, positions in screen pixels (origin top-left).
  void QueuePointerDown(Vec2 screen);
  void QueuePointerMove(Vec2 screen);
  void QueuePointerUp(Vec2 screen);
  void QueueBackKey();
  // A turn of the mouse wheel in notches: positive away from the player (scrolling up).
  void QueueWheel(float notches);

  // Read by the game.
  bool GetPointerDown() const { return down_; }  // pressed this frame
  bool GetPointer() const { return held_; }      // held (also on the frame it was pressed)
  bool GetPointerUp() const { return up_; }      // released this frame
  bool GetBackKeyUp() const { return back_; }    // back key released this frame
  bool pointerMoved() const { return moved_; }
  float wheel() const { return wheel_; }  // notches turned this frame, summed
  Vec2 pointerScreen() const { return screen_; }
  // The pointer in world (canvas) units, through the main camera.
  Vec2 pointerWorld() const { return world_; }

  // Called by the world once per frame; `toWorld` maps screen pixels to world units.
  template <class ToWorld>
  void BeginFrame(ToWorld toWorld) {
    Advance();
    world_ = toWorld(screen_);
  }

 private:
  enum class Kind { Down, Move, Up, Back, Wheel };
  struct Event {
    Kind kind;
    Vec2 screen;
    float notches = 0;
  };
  void Advance();
  std::vector<Event> queue_;
  bool down_ = false, held_ = false, up_ = false, back_ = false, moved_ = false;
  float wheel_ = 0;
  Vec2 screen_, world_;
};

}  // namespace engine
