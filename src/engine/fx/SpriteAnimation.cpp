/*
 * Runs a flip-book by a clock and copies the sprite that is due into the Image and SpriteRenderer
 * found on the same object. Play picks a clip and zeroes the clock, Update moves the clock on, and
 * both hand over to ShowFrame, which gets the picture's index from the clock through frame() and
 * normalizedTime(). The clip is remembered as an index into `clips`, so the list may change
 * between frames: current() checks the index again at every use.
 */
#include "engine/fx/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {

// 6 frames at 12 per second last 0.5 s. An empty clip or a rate of zero or less gives 0, which
// callers test before they divide by it.
float SpriteAnimation::Clip::length() const {
  return framesPerSecond > 0 ? static_cast<float>(frames.size()) / framesPerSecond : 0;
}

void SpriteAnimation::Awake() {
  if (!playOnAwake.empty()) Play(playOnAwake, true);
}

void SpriteAnimation::Play(std::string_view name, bool restart) {
  auto it = std::find_if(clips.begin(), clips.end(), [&](const Clip& c) { return c.name == name; });
  if (it == clips.end() || it->length() <= 0) {
    Log::Warning("SpriteAnimation: no playable clip '" + std::string(name) + "' on " +
                 gameObject()->name());
    return;
  }
  int index = static_cast<int>(it - clips.begin());
  // A clip that finished or was stopped is no longer playing, so it starts over even without
  // `restart`.
  if (playing_ && index == clip_ && !restart) return;
  clip_ = index;
  passes_ = 0;
  elapsed_ = 0;
  playing_ = true;
  ShowFrame();
}

void SpriteAnimation::Stop() { playing_ = false; }

const SpriteAnimation::Clip* SpriteAnimation::current() const {
  return clip_ >= 0 && clip_ < static_cast<int>(clips.size()) ? &clips[clip_] : nullptr;
}

float SpriteAnimation::normalizedTime() const {
  const Clip* clip = current();
  if (!clip || clip->length() <= 0) return 0;
  return static_cast<float>(passes_) + elapsed_ / clip->length();
}

int SpriteAnimation::frame() const {
  const Clip* clip = current();
  if (!clip || clip->frames.empty()) return -1;
  int count = static_cast<int>(clip->frames.size());
  // Within the current pass; the end of a finished clip shows its last frame.
  float pass = normalizedTime() - static_cast<float>(passes_);
  // With 4 frames, 0.6 of a pass gives 2.4 and so frame 2; a finished clip gives exactly 4, which
  // the clamp brings back to 3.
  return std::clamp(static_cast<int>(std::floor(pass * static_cast<float>(count))), 0, count - 1);
}

std::string_view SpriteAnimation::clipName() const {
  const Clip* clip = current();
  return clip ? std::string_view(clip->name) : std::string_view();
}

void SpriteAnimation::Update() {
  const Clip* clip = current();
  if (!playing_ || !clip) return;
  float length = clip->length();
  if (length <= 0) {  // the clips were changed under a running clip
    playing_ = false;
    return;
  }
  elapsed_ += world().time().deltaTime * std::max(0.f, speed);
  if (clip->loop) {
    // Whole passes are counted apart, so a long-running loop keeps its precision.
    while (elapsed_ >= length) {
      // Subtracting keeps the remainder: 2.3 s into a 1 s clip becomes two passes and 0.3 s, so
      // the loop does not drift.
      elapsed_ -= length;
      ++passes_;
    }
    ShowFrame();
    return;
  }
  if (elapsed_ < length) {
    ShowFrame();
    return;
  }
  // Pinned to the end, so normalizedTime() gives exactly 1 however far the last step went past it.
  elapsed_ = length;
  playing_ = false;
  ShowFrame();
  // Called last, with the state settled: a callback that plays the next clip does not have it
  // undone here.
  if (onFinished) onFinished();
}

void SpriteAnimation::ShowFrame() {
  // Looked up each time rather than kept, so a clone never writes into its template's picture.
  const Clip* clip = current();
  int index = frame();
  if (!clip || index < 0) return;
  const Sprite& sprite = clip->frames[static_cast<size_t>(index)];
  if (auto* image = gameObject()->GetComponent<Image>()) image->sprite = sprite;
  if (auto* renderer = gameObject()->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

}  // namespace engine
