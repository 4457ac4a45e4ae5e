#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class Graphic;
class SceneLinks;
}  // namespace engine

// The ending of the grandmother's story, over the conversation that led to it: the picture
// fades in, then the words; a tap fades both out and the store review prompt opens inside
// the ending, which goes when the prompt is gone.
class EndingMove : public engine::Behaviour<EndingMove> {
 public:
  static constexpr const char* kObjectName = "EndingGrp";  // the template
  static constexpr const char* kCloneName = "EndingGrp(Clone)";
  static constexpr float kTextDelay = 0.7f;  // from the opaque picture to the words

  // The steps of the ending.
  enum STATE { PICTURE_IN = 0, TEXT_IN = 1, WAIT_TAP = 2, FADE_OUT = 3, REVIEW = 4 };

  // Configured. Only their alpha changes.
  engine::Ref<engine::Graphic> endingBg;    // the picture
  engine::Ref<engine::Graphic> endingText;  // the words, written in the player's language
  engine::Ref<engine::GameObject> reviewTemplate;
  float fadeInSpeed = 0.5f;  // alpha a second
  float fadeOutSpeed = 1;

  int state = PICTURE_IN;
  float waitCount = 0;                   // since the picture became opaque
  engine::Ref<engine::GameObject> data;  // the review prompt once it is open

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void Update() override;

 private:
  // Adds `change` to the alpha of `graphic`, within 0..1, and returns the new alpha.
  static float AddAlpha(engine::Graphic* graphic, float change);
  void OpenReview();
};
