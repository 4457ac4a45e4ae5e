#pragma once

#include <string>
#include <vector>

#include "core/ControllerCalls.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
class Slider;
class Text;
}  // namespace engine

// The shop level: derived from the lifetime earnings through a fixed table of thresholds,
// shown in the top bar. Each level gained raises the cook-point maximum, refreshes the
// equipment new marks and is celebrated (unless it was found while loading).
class shopLvManager : public engine::Behaviour<shopLvManager>, public ShopLevel {
 public:
  static constexpr const char* kObjectName = controllerCalls::kShopLvManager;
  static constexpr const char* kLvKey = "shopLvManagerLv";
  static constexpr int shopLvMax = 30;
  static constexpr int kLevelUpEffect = 21;

  int Lv = 1;
  // shopLvValue[k]: the lifetime earnings at which level k + 2 is reached; the last entry is
  // the goal shown at the top level.
  std::vector<int> shopLvValue{600,    1920,   4080,   7200,   12240,  17640,  24840,  32490,
                               40590,  54270,  68670,  83790,  102270, 121590, 141750, 171750,
                               202950, 235350, 273150, 312300, 352800, 399300, 456900, 516300,
                               583620, 652920, 724200, 804120, 886200, 970440};
  std::string prefix = "STR_SHOP_LV";
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> expText;
  engine::Ref<engine::GameObject> levelUpInfo;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Start() override;
  void Update() override;

  int GetLv() const override { return Lv; }
  // One check for a level gained (at most one level per call); true if one was.
  bool UpdateXP(bool isLoad);
  int GetBaseXP() const;
  // The gauge and the two captions.
  void SetUI();
  // Called by the game controller in its fixed order.
  void Save();
  void Load();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  int Threshold() const { return shopLvValue[static_cast<size_t>(Lv - 1)]; }
  int TotalMoney();
  void Celebrate();
  std::string Caption();
  std::string Text(const char* key);
  bool celebrationWaiting_ = false;
  void RegisterInspection();
};
