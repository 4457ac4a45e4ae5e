#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class Image;
class SceneLinks;
class Text;
}  // namespace engine

// The detail view of a story customer ("zukanDetail(Clone)", over the collection book): the
// walking picture, name, description, favourite dishes and days, satisfaction, the dish the
// customer wishes to eat next, the ten story entries, and the wish-strip icon once cleared.
class zukanDetail : public engine::Behaviour<zukanDetail> {
 public:
  static constexpr const char* kCloneName = "zukanDetail(Clone)";
  static constexpr const char* kSetDetail = "SetDetail";
  static constexpr const char* kShowTanzakuIcon = "showTanzakuIcon";
  // The wish-strip view is told whose strip to show.
  static constexpr const char* kTanzakuInit = "Init";
  static constexpr int favFoodMax = 3;
  static constexpr int eventMax = 10;
  static constexpr int dayMax = 7;
  static constexpr float animTimeMax = 0.25f;   // between walking pictures
  static constexpr float changeTimeMax = 2.5f;  // between chances to turn round

  int customerID = -1;
  // Configured.
  engine::Ref<engine::Text> customerName, explain, percent, needFoodText;
  engine::Ref<engine::Image> customerImage, circle, needFoodBase, needFoodImage;
  std::array<engine::Ref<engine::Text>, favFoodMax> favFoodText;
  std::array<engine::Ref<engine::Image>, favFoodMax> favFoodImage;
  std::array<engine::Ref<engine::Text>, dayMax> favDay;  // Monday..Sunday
  std::array<engine::Ref<engine::GameObject>, eventMax> eventList;
  std::string needFoodSafixMessage = "が\\n食べてみたい";  // a localization key
  engine::Ref<engine::GameObject> tanzakuIcon;
  engine::Ref<engine::GameObject> tanzakuDetail;  // template of the wish-strip view

  // Walking animation.
  float animTime = 0;
  int animIndex = 0;
  bool isBack = false;
  int faceIndex = 0;
  float changeTime = 0;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  // Shown again (a conversation closed over it): up to date again.
  void OnEnable() override;
  void Update() override;

  void SetDetail(int id);
  void showTanzaku();
  void showTanzakuIcon();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void ShowNeedFood();
  void ShowFavourites();
  void ShowDays();
  // Logged once: the scene has no wish-strip view to open.
  bool warnedNoTanzaku_ = false;
};
