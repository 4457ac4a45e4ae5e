#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class CloneMap;
class Config;
class GameObject;
class Image;
class SceneLinks;
class Text;
}  // namespace engine

// One row of the equipment window: the piece's picture, name, effect, shop level and price
// and its build button. Every frame it follows the money, the shop level, the prerequisite
// and whether the piece is built, so the row is right while the window stays open.
class buildNode : public engine::Behaviour<buildNode> {
 public:
  static constexpr const char* kInit = "Init";
  // Names of the row and its button once they show piece n: "buildNode" n, "buildButton" n.
  static constexpr const char* kNodeName = "buildNode";
  static constexpr const char* kButtonName = "buildButton";

  int ID = -1;
  engine::Ref<engine::Image> image;
  std::vector<std::string> spriteList;  // the picture of each piece, by equipment number
  engine::Ref<engine::Text> nameText, effectText, shopLvText, costText;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> doneImage;  // the built mark
  engine::Ref<engine::GameObject> cover;      // over a piece whose prerequisite is missing
  engine::Ref<engine::Text> needText;
  engine::Ref<engine::GameObject> newMark;
  std::string moneyError = "お金が足りていません！";  // localization keys
  std::string shopLvError = "お店Lvが足りていません！";

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void OnEnable() override;
  void Update() override;

  // Shows piece `id`.
  void Init(int id);
  // Whether the player can pay for the piece now; if not, marks the shortfall red and tells
  // the player with an error notice.
  bool canBuild();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void Refresh();
  void Notify(const std::string& key);
};
