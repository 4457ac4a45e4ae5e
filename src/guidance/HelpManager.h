#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The help pages: a strip of full-screen pages that slides one page per swipe or tap. The page
// after the last real one is empty; reaching it closes the help, and so do the back key and
// the close button, the child "helpClose" that stays put while the pages slide. On
// the first run the scene object "HelpManager" shows them before the walk-through; the options
// open a copy, "HelpManager(Clone)".
class HelpManager : public engine::Behaviour<HelpManager> {
 public:
  static constexpr float swipeRange = 50;
  static constexpr float kPageWidth = 640;
  static constexpr const char* kCloseButton = "helpClose";

  int nowPage = 0;
  engine::Vec2 touchPosition;
  engine::Vec2 touchStartPosition;
  bool isSwipe = false;
  float moveTime = 0.25f;
  float moveSpeed = 0;
  int zukanPageMax = 2;  // index of the last page, the empty one
  bool isStartPosition = false;
  // The strip of pages, configured as a template and made a child of this object.
  engine::Ref<engine::GameObject> pageStrip;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  // Plays the page sound as the pages appear.
  void Start() override;
  void Update() override { UpdatePage(); }

  // One frame of the slider.
  void UpdatePage();

 private:
  // Slides toward the current page; false once the help has closed itself.
  bool Slide();
  void ReadTouch();
  void TurnTo(int page);
  void Close();
  // The close button's tap: the help goes at the end of the frame, and this frame's release
  // turns no page.
  void OnCloseButton();

  bool closing_ = false;

  engine::Ref<engine::GameObject> strip_;  // this help's own copy of the strip
};
