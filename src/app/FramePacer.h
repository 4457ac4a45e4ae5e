#pragma once

// Decides which frames the desktop window draws. Running a frame is cheap; drawing one is not
// (the window system and the renderer fill the whole window each time). While the player
// touches the screen, and for a moment after, every frame is drawn, so taps, drags and what
// they set off look smooth; otherwise the diner, whose people walk and eat slowly, is drawn
// `idleFps` times a second. Frames that look like the last one are skipped by the backend
// anyway.
class FramePacer {
 public:
  static constexpr float kActiveSeconds = 1.5f;

  explicit FramePacer(float idleFps) : idleSpacing_(idleFps > 0 ? 1 / idleFps : 0) {}

  // One frame of `seconds`; `touched`: the pointer was down, moved or released in it.
  // True when this frame is to be drawn.
  bool Frame(float seconds, bool touched);

 private:
  float idleSpacing_;
  float sinceTouch_ = kActiveSeconds;  // the first frames after the start are idle ones
  float sinceDrawn_ = 1e9f;            // so the very first frame is drawn
};
