#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ControllerCalls.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "shop/buildSheets.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The diner's equipment: 13 pieces bought with money once the shop level allows, each shown in
// the diner when built. Pieces open customer places and change the class-wide factors that
// cooking, the stock and the customers read (ClassWide's buildManager group). The factors are
// never saved: they come back at every start from the pieces built, in number order.
class buildManager : public engine::Behaviour<buildManager> {
 public:
  static constexpr const char* kObjectName = controllerCalls::kBuildManager;
  static constexpr const char* kSheet = "Data/buildParam";
  static constexpr const char* kListSheet = "Data/buildList";
  static constexpr const char* kIsNewMessage = "isNew";  // from the shop level
  static constexpr const char* kIsBuildKey = "buildInfoIsBuild";
  static constexpr const char* kIsNewKey = "buildInfoIsNew";
  static constexpr const char* kOutOfRange = "設備の設置で範囲外が指定されました！";
  static constexpr int buildMax = buildSheets::buildMax;
  static constexpr int addSeatMax = buildSheets::addSeatMax;
  static constexpr int listNum = buildSheets::listNum;
  // Pieces with an effect beyond their diner object and places.
  static constexpr int kStove = 2, kCounterTable = 3, kSecondCounterTable = 5, kTicketMachine = 7,
                       kFan = 8, kBeerFridge = 9;
  static constexpr size_t kStoveFixtures = 4;  // objList[0..3], replaced by the stove

  // One piece: the sheet's record and its state.
  struct BUILD : buildSheets::Piece {
    bool isBuild = false;
    bool isNew = false;
  };

  std::array<BUILD, buildMax> buildInfo{};
  std::array<engine::Ref<engine::GameObject>, buildMax> buildObj;
  // Fixtures that some pieces replace: 0..3 by the stove, 4 by the ticket machine.
  std::vector<engine::Ref<engine::GameObject>> objList;
  engine::Ref<engine::GameObject> newMark;      // on the equipment menu icon
  engine::Ref<engine::GameObject> buildInfoUI;  // template of the build banner

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Start() override;

  // Builds piece `id`; isRevival when restoring a save (no cost, no celebration). A piece
  // already built is shown again and charges nothing.
  void Build(int id, bool isRevival);
  // Every piece in number order, as if bought (the debug panel's).
  void BuildAll();

  // The record's fields and localized texts; a number outside 0..12 gives neutral values.
  bool IsBuild(int id) const;
  int GetCost(int id) const;
  int GetShopLevel(int id) const;
  int GetNeedBuild(int id) const;
  std::string GetName(int id);
  std::string GetEffectStr(int id);
  std::string GetNeedStr(int id);
  std::string GetDetailStr(int id);
  // The equipment window's list, top to bottom.
  const buildSheets::List& GetBuildList() const { return buildID_; }
  bool loaded() const { return loaded_; }

  // New marks: raised for every available piece not yet built whenever the shop level is
  // checked, cleared when the piece is built.
  void isNew();
  bool isNew(int buildIndex) const;
  void deleteNew(int buildIndex);
  bool isThereNew() const;

  // Called by the game controller in its fixed order.
  void Save();
  void Load();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  bool ReadSheets();
  const BUILD* Piece(int id) const;
  void ApplyEffect(int id);
  void Celebrate(int id);
  void UpdateNewMark();
  std::string Localized(const std::string& key);
  void RegisterInspection();

  bool loaded_ = false;
  buildSheets::List buildID_{};
};
