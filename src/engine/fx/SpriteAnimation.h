#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Resources.h"

namespace engine {

// Flip-book animation: plays named clips of sprites on the Image or SpriteRenderer of its
// object, on frame time (so the time scale applies).
class SpriteAnimation : public Behaviour<SpriteAnimation> {
 public:
  struct Clip {
    std::string name;
    std::vector<Sprite> frames;
    float framesPerSecond = 12;
    bool loop = true;
    float length() const;  // seconds of one pass
  };

  // Configured values.
  std::vector<Clip> clips;
  std::string playOnAwake;  // clip started as the object wakes ("" = none)
  float speed = 1;          // multiplies frame time; negative counts as 0
  // Called when a clip that does not loop reaches its end (looping clips never finish).
  std::function<void()> onFinished;

  // Starts the named clip from its first frame. The clip that is playing carries on unless
  // `restart`. An unknown or empty clip is logged and changes nothing.
  void Play(std::string_view name, bool restart = false);
  // Freezes on the frame shown.
  void Stop();

  bool isPlaying() const { return playing_; }
  // Passes played of the current clip: 0 at its start, exactly 1 at the end of a clip that does
  // not loop (and it stays there), past 1 while a loop runs. 0 when no clip was played.
  float normalizedTime() const;
  // The frame on show, from 0; -1 when no clip was played.
  int frame() const;
  // The current clip's name, "" when none was played.
  std::string_view clipName() const;

  void Awake() override;
  void Update() override;

 private:
  const Clip* current() const;
  void ShowFrame();

  int clip_ = -1;
  int passes_ = 0;     // whole passes of a loop
  float elapsed_ = 0;  // seconds into the current pass
  bool playing_ = false;
};

}  // namespace engine
