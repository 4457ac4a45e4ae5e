#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ClickMessage.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// A menu icon at the bottom of the screen: opens its window in place of any other menu window.
class baseMenuIcon : public engine::Behaviour<baseMenuIcon> {
 public:
  enum class ICON { FOOD = 0, CUSTOMER = 1, BUILD = 2, OPTION = 4 };
  static constexpr const char* kOnClick = engine::ClickMessage::kOnClick;

  engine::Ref<engine::GameObject> openWindow;  // the template of this icon's window
  ICON iconType = ICON::FOOD;

  static const char* IconName(ICON icon);
  // The name of the copy of that icon's window: "foodList(Clone)", "zukan(Clone)", ...
  static const char* WindowName(ICON icon);

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void OnClick();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
