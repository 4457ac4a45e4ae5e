#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class Image;
class SceneLinks;
class Text;
}  // namespace engine

// The motion of a notice banner: it glides to its resting place, slowing as it arrives,
// rests, then glides toward its exit place while it fades, and goes. Its jingle plays 1 s
// after it appears. Behind a story scene it stands still with its background hidden.
class infoBoardMove : public engine::Behaviour<infoBoardMove> {
 public:
  static constexpr float moveTime = 0.35f;  // a goal's remaining distance is covered at this pace
  static constexpr float waitTime = 0.6f;   // rest at the resting place
  static constexpr float kArrived = 10;     // distance that counts as arrived
  static constexpr float kFadeSpeed = 3;    // alpha lost per second while leaving
  // The banners' copies of the notice templates, by which each knows its jingle.
  static constexpr const char* kLevelUpClone = "levelUpInfo(Clone)";
  static constexpr const char* kAddFoodClone = "addFoodInfo(Clone)";
  static constexpr const char* kAddEventClone = "addEventInfo(Clone)";
  static constexpr const char* kNewCustomerClone = "NewCustomerInfo(Clone)";

  // Configured values.
  engine::Vec2 goalPosition1;         // resting place
  engine::Vec2 goalPosition2;         // exit place
  engine::Ref<engine::Image> image;   // the banner's background
  engine::Ref<engine::Image> image2;  // the picture
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::Text> heading;  // the banner's translated heading on its ribbon
  float seTime = 1;

  // State.
  float waitCount = 0;
  bool isDeleteMove = false;  // leaving
  float alphaColor = 1;
  bool isPlaySe = false;
  float seCount = 0;
  float moveSpeed = 0;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  // The background is the image on this object when not configured.
  void Awake() override;
  void Update() override;

  // One frame of the banner; `storyStop` holds it while a new story plays.
  void Move(float deltaTime, bool storyStop);

 private:
  void PlayJingle();
};
