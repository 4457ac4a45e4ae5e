#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/ClickMessage.h"
#include "food/foodManager.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class SceneLinks;
class Text;
}  // namespace engine

// One type tab of the dish list. Pressing a tab that is off turns it on, filters the list by
// its type and turns the other tabs (objects tagged "foodFilter") off.
class foodFilter : public engine::Behaviour<foodFilter> {
 public:
  static constexpr const char* kTag = "foodFilter";
  static constexpr const char* kOnClick = engine::ClickMessage::kOnClick;
  static constexpr const char* kSetOnOff = "SetOnOff";  // int: 1 on, 0 off

  int type = static_cast<int>(foodManager::FOODTYPE::ALL);  // 0, 1, 2, 5 or 6
  std::string onSprite, offSprite;                          // texture names of the two looks
  bool isOn = false;
  engine::Ref<engine::GameObject> content;  // the list (carries foodListContent)
  // The tab's caption, coloured to stand out on either look.
  engine::Ref<engine::Text> label;
  engine::Color labelOnColor{1, 1, 1, 1};
  engine::Color labelOffColor{1, 1, 1, 1};

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  // Shows the look of `isOn` again.
  void OnEnable() override;

  void OnClick();
  void SetOnOff(bool OnOff);

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void ShowLook();
};
