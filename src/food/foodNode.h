#pragma once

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

// One row of the dish list. An unlocked dish shows its level, experience, price in money and
// cook points and a cook button; a locked one (whose base dish is unlocked) is greyed and
// tells which dish at which level unlocks it.
class foodNode : public engine::Behaviour<foodNode> {
 public:
  static constexpr const char* kInit = "Init";

  int ID = -1;
  engine::Ref<engine::GameObject> food;  // the dish picture (an Image)
  engine::Ref<engine::Image> nameImage;
  engine::Ref<engine::Image> lvlImage;
  // Row backgrounds (texture names), drawn by the Image on the row itself.
  std::string CookBGSprite;
  std::string cantCookBGSprite;
  engine::Ref<engine::Text> costText, lifeText, lvlText, nextLvlText;
  engine::Ref<engine::GameObject> cookButton;
  engine::Ref<engine::GameObject> newMark;
  // What unlocks a locked dish.
  engine::Ref<engine::Image> needFood;
  engine::Ref<engine::Text> needLvl, cantCookText, needFoodCaptionText, needFoodNameText;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;

  // Shows dish `id`.
  void Init(int id);

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void ShowPriceAndLevel(bool show);
  void ShowUnlockHint(bool show);
};
