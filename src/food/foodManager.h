#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ControllerCalls.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "guidance/infomationManager.h"

namespace engine {
class Config;
class DataSheet;
class GameObject;
class SceneLinks;
class TranslatedSheet;
}  // namespace engine

// A customer at a table, as the kitchen puts a dish before it (customers' baseCustomer).
class TableGuest {
 public:
  // A dish served now.
  virtual void AddFood(engine::GameObject* food) = 0;
  // A dish of a restored visit back into table slot i.
  virtual void LoadAddFood(engine::GameObject* food, int i) = 0;

 protected:
  ~TableGuest() = default;
};

// The dish catalogue: the 64 dishes of the sheet "Data/foodParam" with the player's progress
// on each (level, experience, unlocked, new mark). Cooking gives a dish experience, levels
// unlock the dishes that grow out of it, and every level-up and unlock goes to the notices.
class foodManager : public engine::Behaviour<foodManager> {
 public:
  static constexpr const char* kObjectName = controllerCalls::kFoodManager;
  // The dish list's type filter. Each opening of the list is a new copy of its window, so the
  // choice is kept here for as long as the app runs.
  int listFilter = static_cast<int>(FOODTYPE::ALL);
  static constexpr int maxLevel = 20;
  static constexpr int FOODMAX = 64;
  static constexpr int XPMAX = 999;

  // Dish types; the sheet spells them with the words of TypeWord. ALL is only a filter value.
  enum class FOODTYPE { NORMAL = 0, MAIN = 1, SUB = 2, DRINK = 3, ALCOHOL = 4, ETC = 5, ALL = 6 };
  static const char* TypeWord(FOODTYPE type);

  // One dish: the sheet's constant values, then the player's progress.
  struct PARAM {
    int ID = 0;
    std::string name;
    std::string explain;
    int baseFoodID = -1;
    int baseFoodLevel = 0;
    int rank = 0;
    int cost = 0;
    int revenue = 0;
    int life = 0;
    int num = 0;
    float time = 0;
    int foodType = 0;
    int level = 1;
    int XP = 0;
    int likeCount = 0;
    bool canCook = false;
    bool isNew = false;
  };

  static constexpr const char* kSheet = "Data/foodParam";
  static constexpr const char* kLevelSheet = "Data/foodLevel";
  static constexpr const char* kInfomationManager = infomationManager::kObjectName;
  static constexpr const char* kEntryLevelUpInfo = infomationManager::kEntryLevelUpInfo;
  static constexpr const char* kEntryAddFoodInfo = infomationManager::kEntryAddFoodInfo;

  std::array<PARAM, FOODMAX> foodParam{};
  std::array<int, maxLevel> levelUpValue{};
  // Configured pictures, by dish identifier.
  std::array<const engine::TextureInfo*, FOODMAX> foodTexture{};
  std::array<engine::Sprite, FOODMAX> foodNameSprite{};
  engine::Ref<engine::GameObject> newMarkMenuIcon;
  engine::Ref<engine::GameObject> tableFood;  // a dish served on a table (carries tableFood)

  // The sheets, read and checked: nothing and `error` naming the file, row and column when
  // the sheet is broken. Progress fields keep the values of a new game. Names and descriptions
  // come through `texts` (the player's language) when given, else in Japanese; dishes name
  // their base dish in Japanese either way.
  static std::optional<std::array<PARAM, FOODMAX>> ReadFoodParam(
      const engine::DataSheet& sheet, std::string* error, engine::TranslatedSheet* texts = nullptr);
  static std::optional<std::array<int, maxLevel>> ReadLevelUpValue(const engine::DataSheet& sheet,
                                                                   std::string* error);

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Start() override;

  // Saved progress, called by the game controller.
  void Load();
  void Save();

  // Progress.
  void AddFoodExp(int id, bool isDoubleXP);
  bool isNew(int foodID) const;
  void deleteNew(int foodID);
  bool isThereNew() const;
  bool isFoodComp() const;

  // Pictures.
  engine::Sprite GetSprite(int id) const;
  const engine::TextureInfo* GetTexture(int id) const;
  engine::Sprite GetFoodNameSprite(int id) const;

  // Puts dish `id` on a customer's table at the point `dummy`: served (AddFood), or restored
  // into table slot i (LoadAddFood) when isLoad.
  void SetTableFood(engine::GameObject* dummy, int id, engine::GameObject* customer, bool isLoad,
                    int i);

  // Dish values.
  int GetNumPerCook(int id) const;
  bool canCook(int index) const;
  int GetBaseFoodID(int index) const;
  int GetBaseFoodID(std::string_view baseFoodName) const;
  int GetBaseFoodlevel(int index) const;
  const std::string& GetFoodName(int id) const;
  const std::string& GetExplain(int id) const;
  int GetMaxLevel() const { return maxLevel; }
  int GetLevel(int id) const;
  int GetXP(int id) const;
  int GetCost(int id) const;
  int GetLife(int id) const;
  int GetRank(int id) const;
  int GetType(int id) const;
  int GetNextLevel(int id) const;
  int GetRevenue(int id) const;
  float GetTime(int id) const;
  bool canCookOrAlmostCanCook(int id) const;
  // The dish list's type filter: a FOODTYPE value 0, 1, 2, 5 (every drink and other) or 6.
  bool canFitFood(int id, int filterType) const;
  bool canFitFood(int id, FOODTYPE filterType) const {
    return canFitFood(id, static_cast<int>(filterType));
  }

  // False when a sheet was broken: the game is stopping and the catalogue is empty.
  bool loaded() const { return loaded_; }

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  bool ValidId(int id) const;
  const PARAM& Entry(int id) const;
  PARAM* MutableEntry(int id);
  void UnlockFollowers(int id);
  void Notify(const char* message, int id);
  void UpdateNewMark();
  bool ReadSheets(const std::string& languageSuffix);
  void RegisterInspection();

  engine::Ref<engine::GameObject> menuIcon_;
  std::vector<std::string> textureNames_;
  std::vector<std::string> nameSpriteNames_;
  std::array<PARAM, FOODMAX> sheetParam_{};  // the catalogue of a new game
  bool loaded_ = false;
};
