/*
 * Keeps the state of the 13 pieces and applies what building one changes. Awake fills the records
 * from two sheets and asks the world to quit if either is bad. Load restores the saved flags and
 * replays each built piece through Build, while a purchase takes the same path with isRevival
 * false and so also pays and celebrates. The getters, the new marks, Save and the inspector all
 * work on the one buildInfo array, whose index is the piece number.
 */
#include "shop/buildManager.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/ClassWide.h"
#include "core/PreferenceStore.h"
#include "core/StoredValue.h"
#include "core/TextTable.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "customers/customerManager.h"
#include "engine/DataSheet.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "guidance/effectManager.h"
#include "presentation/SoundManager.h"
#include "shop/buildInfomation.h"
#include "shop/shopLvManager.h"

void buildManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkAll(config, links, "buildObj", buildObj);
  // An empty objList is accepted, but a partial one is an error: with 4 entries the stove would
  // work and the ticket machine would have no fixture at index 4 to hide.
  size_t fixtures = engine::LinkEach(config, links, "objList", objList);
  // The stove replaces the first four fixtures and the ticket machine the fifth.
  if (fixtures != 0 && fixtures < kStoveFixtures + 1)
    config.Error("objList",
                 "expected at least 5 fixtures (0..3 the stove's, 4 the ticket machine's)");
  engine::Link(config, links, "newMark", newMark);
  engine::Link(config, links, "buildInfoUI", buildInfoUI);
}

// The controller's fixed load and save orders, and the shop level's checks, by name.
void buildManager::RegisterMessages(engine::MessageTable& table) {
  table.On(controllerCalls::kLoad, [this] { Load(); });
  table.On(controllerCalls::kSave, [this] { Save(); });
  // Calls the overload without arguments, which raises marks; the one that takes a number only
  // reads a mark.
  table.On(kIsNewMessage, [this] { isNew(); });
}

void buildManager::Awake() {
  loaded_ = ReadSheets();
  // The request to quit does not end this method, so the inspector is still registered. Meanwhile
  // loaded() stays false, which keeps buildContent from making rows.
  if (!loaded_) {
    engine::Log::Error("設備表が壊れているため、ゲームを終了します。");
    world().RequestQuit();
  }
  RegisterInspection();
}

void buildManager::Start() { UpdateNewMark(); }

// Each step runs only if the one before it gave a value, so `list` is set only when both sheets
// passed, and `error` tells of the step that failed. The members are written after that point, so
// a failure leaves the default records untouched.
bool buildManager::ReadSheets() {
  std::string error;
  engine::Resources& resources = world().resources();
  std::optional<engine::DataSheet> sheet = resources.LoadSheet(kSheet, &error);
  std::optional<buildSheets::Pieces> pieces;
  if (sheet) pieces = buildSheets::ReadBuildParam(*sheet, &error);
  std::optional<engine::DataSheet> listSheet;
  std::optional<buildSheets::List> list;
  if (pieces) listSheet = resources.LoadSheet(kListSheet, &error);
  if (listSheet) list = buildSheets::ReadBuildList(*listSheet, &error);
  if (!list) {
    engine::Log::Error(error);
    return false;
  }
  // Assigning through the base type copies the sheet's fields alone and leaves isBuild and isNew
  // as they were.
  for (size_t i = 0; i < buildInfo.size(); ++i)
    static_cast<buildSheets::Piece&>(buildInfo[i]) = (*pieces)[i];
  buildID_ = *list;
  return true;
}

// The one range check for piece numbers: outside 0..12 it gives null, which the getters turn into
// their neutral values.
const buildManager::BUILD* buildManager::Piece(int id) const {
  return id >= 0 && id < buildMax ? &buildInfo[static_cast<size_t>(id)] : nullptr;
}

// Serves purchase and restore alike. It tests neither money, shop level nor prerequisite; for a
// click, buildNode::canBuild looks at money and level beforehand.
void buildManager::Build(int id, bool isRevival) {
  if (!Piece(id)) {
    engine::Log::Error(kOutOfRange);
    engine::Log::DebuggerBreak();
    return;
  }
  BUILD& piece = buildInfo[static_cast<size_t>(id)];
  // Must be read before isBuild is set below, or a first purchase would look like a repeat and
  // cost nothing.
  const bool wasBuilt = piece.isBuild;
  if (const engine::Ref<engine::GameObject>& shown = buildObj[static_cast<size_t>(id)])
    shown->SetActive(true);
  piece.isBuild = true;
  // A piece has two place slots, and -1 marks an unused one.
  if (customerManager* roster = scriptManager::Get<customerManager>(world()))
    for (int place : piece.addSeat)
      if (place != -1) roster->EnablePlace(place);
  ApplyEffect(id);
  // A piece is paid for once: building it again only shows it.
  if (!isRevival && !wasBuilt) Celebrate(id);
}

// Factors are assigned, not multiplied, so applying a piece twice changes nothing more. Where two
// pieces write the same factor the last call wins: a restore with pieces 3 and 5 built runs 3
// first, then 5, and ends with tableNum 2.
void buildManager::ApplyEffect(int id) {
  auto& factors = classWide(world()).buildManager;
  // Both ends are included. The size test lets a scene with no fixtures pass: the stove asks for
  // 0..3 and the ticket machine for 4..4, and an empty list skips both.
  auto hide = [this](size_t first, size_t last) {
    for (size_t k = first; k <= last && k < objList.size(); ++k)
      if (objList[k]) objList[k]->SetActive(false);
  };
  switch (id) {
    case kStove:
      factors.cookSpeed = 0.5f;
      hide(0, kStoveFixtures - 1);
      break;
    case kCounterTable:
      factors.tableNum = 1;
      break;
    case kSecondCounterTable:
      factors.tableNum = 2;
      break;
    case kTicketMachine:
      factors.orderSpeed = 0.25f;
      hide(kStoveFixtures, kStoveFixtures);
      break;
    case kFan:
      factors.eatSpeed = 0.5f;
      break;
    case kBeerFridge:
      factors.feverWeight = 10;
      break;
    default:
      break;
  }
}

// The price is taken before the banner is tried, so a scene without a canvas or banner template
// still charges for the piece and only logs a warning.
void buildManager::Celebrate(int id) {
  PlaySE(world(), SoundManager::SE::JIN_BUILD);
  if (gameManager* game = scriptManager::Get<gameManager>(world())) game->SubMoney(GetCost(id));
  const engine::Ref<engine::GameObject>& shown = buildObj[static_cast<size_t>(id)];
  if (effectManager* effects = scriptManager::Get<effectManager>(world()); effects && shown)
    effects->EntryAddBuildEffect(shown->position());
  engine::GameObject* canvas = world().Find(gameManager::kCanvas);
  if (!canvas || !buildInfoUI) {
    engine::Log::Warning("build banner not shown: no Canvas or no banner template");
    return;
  }
  engine::GameObject* banner = world().Instantiate(buildInfoUI.get(), canvas);
  auto* info = banner->GetComponent<buildInfomation>();
  if (info && info->infoText)
    info->infoText->text = Localized(buildInfo[static_cast<size_t>(id)].addInfomation);
}

// Takes the purchase path, so each piece not yet built is charged for. deleteNew has to follow
// because Build leaves isNew alone.
void buildManager::BuildAll() {
  for (int id = 0; id < buildMax; ++id) {
    Build(id, false);
    deleteNew(id);
  }
}

bool buildManager::IsBuild(int id) const { return Piece(id) && Piece(id)->isBuild; }
int buildManager::GetCost(int id) const { return Piece(id) ? Piece(id)->cost : 0; }
int buildManager::GetShopLevel(int id) const { return Piece(id) ? Piece(id)->needShopLevel : 0; }
// The fallback -1 is also the sheet's value for no prerequisite, so buildNode does not lock a row
// over it.
int buildManager::GetNeedBuild(int id) const { return Piece(id) ? Piece(id)->needBuild : -1; }

std::string buildManager::Localized(const std::string& key) {
  // A piece without a prerequisite has no line for it.
  if (key.empty()) return "";
  return TextTable::Text(world(), key);
}

std::string buildManager::GetName(int id) { return Piece(id) ? Localized(Piece(id)->name) : ""; }
std::string buildManager::GetEffectStr(int id) {
  return Piece(id) ? Localized(Piece(id)->effectText) : "";
}
std::string buildManager::GetNeedStr(int id) {
  return Piece(id) ? Localized(Piece(id)->needText) : "";
}
std::string buildManager::GetDetailStr(int id) {
  return Piece(id) ? Localized(Piece(id)->detailText) : "";
}

// Raises marks and lowers none, so earlier marks stay until deleteNew. At shop level 4 an unbuilt
// piece that needs level 4 is marked, and one that needs 5 is not.
void buildManager::isNew() {
  auto* level = scriptManager::Get<shopLvManager>(world());
  if (!level) return;
  for (BUILD& piece : buildInfo)
    if (!piece.isBuild && piece.needShopLevel <= level->GetLv()) piece.isNew = true;
  UpdateNewMark();
}

bool buildManager::isNew(int buildIndex) const {
  return Piece(buildIndex) && Piece(buildIndex)->isNew;
}

// The icon is updated at once, so it goes out together with the last marked piece.
void buildManager::deleteNew(int buildIndex) {
  if (!Piece(buildIndex)) return;
  buildInfo[static_cast<size_t>(buildIndex)].isNew = false;
  UpdateNewMark();
}

bool buildManager::isThereNew() const {
  return std::any_of(buildInfo.begin(), buildInfo.end(), [](const BUILD& b) { return b.isNew; });
}

void buildManager::UpdateNewMark() {
  if (newMark) newMark->SetActive(isThereNew());
}

// Writes two flags per piece under keys that end in its number, such as buildInfoIsBuild7. The
// isBuild key of piece 0 must be among them, because Load takes it as the sign that a save exists.
void buildManager::Save() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  for (int i = 0; i < buildMax; ++i) {
    const BUILD& piece = buildInfo[static_cast<size_t>(i)];
    StoredValue::SetBool(prefs, kIsBuildKey + std::to_string(i), piece.isBuild);
    StoredValue::SetBool(prefs, kIsNewKey + std::to_string(i), piece.isNew);
  }
}

// The order matters: reset the factors and hide the pieces, then read the flags, then rebuild.
// Build only switches pieces on, so without the reset a piece missing from the save would stay
// visible and its factor would stay in force.
void buildManager::Load() {
  // The factors start again from a diner without equipment and return with the pieces.
  classWide(world()).buildManager = decltype(ClassWide::buildManager){};
  for (int i = 0; i < buildMax; ++i) {
    buildInfo[static_cast<size_t>(i)].isBuild = false;
    if (buildObj[static_cast<size_t>(i)]) buildObj[static_cast<size_t>(i)]->SetActive(false);
  }
  PreferenceStore& prefs = PreferenceStore::Of(world());
  // Without this key there is no save to restore, and the pieces stay unbuilt as the loop above
  // left them.
  if (prefs.HasKey(kIsBuildKey + std::string("0"))) {
    std::vector<std::string> damaged;
    // A value that can't be read counts as false and its key is remembered, so one damaged entry
    // costs one flag and not the whole save.
    auto read = [&](const std::string& key) {
      std::optional<bool> value = StoredValue::GetBool(prefs, key);
      if (!value) damaged.push_back(key);
      return value.value_or(false);
    };
    for (int i = 0; i < buildMax; ++i) {
      BUILD& piece = buildInfo[static_cast<size_t>(i)];
      piece.isBuild = read(kIsBuildKey + std::to_string(i));
      piece.isNew = read(kIsNewKey + std::to_string(i));
    }
    // Build runs after the flags are read, in number order, so the factors come out the same at
    // each load. Passing true for isRevival keeps a restore from charging.
    for (int i = 0; i < buildMax; ++i)
      if (buildInfo[static_cast<size_t>(i)].isBuild) Build(i, true);
    if (!damaged.empty())
      engine::Log::Warning("設備の記録の一部が読めませんでした（" + std::to_string(damaged.size()) +
                           "件、最初は " + damaged.front() + "）。読めないものは未設置とします。");
  }
  UpdateNewMark();
}

// The snapshot lambdas read the live state when they are called, and the commands go through the
// same Build and BuildAll as the game, with the same costs.
void buildManager::RegisterInspection() {
  engine::Inspector& inspector = world().inspector();
  inspector.AddSnapshot("builds", this, [this] {
    nlohmann::json out = nlohmann::json::array();
    for (const BUILD& b : buildInfo)
      out.push_back({{"id", b.id}, {"isBuild", b.isBuild}, {"isNew", b.isNew}});
    return out;
  });
  inspector.AddSnapshot("factors", this, [this] {
    const auto& f = classWide(world()).buildManager;
    return nlohmann::json{{"cookSpeed", f.cookSpeed},   {"tableNum", f.tableNum},
                          {"orderSpeed", f.orderSpeed}, {"eatSpeed", f.eatSpeed},
                          {"eatNum", f.eatNum},         {"feverWeight", f.feverWeight}};
  });
  // For example, arguments 4 and true show piece 4 free of charge, while 4 and false pay for it if
  // it was not built yet. Arguments that don't parse return the usage line and build nothing.
  inspector.AddCommand("buildManager.Build", this, "buildManager.Build ID BOOL",
                       [this](const std::vector<std::string>& a) -> std::string {
                         int id = 0;
                         bool isRevival = false;
                         if (a.size() != 2 || !engine::ParseIntArg(a[0], &id) ||
                             !engine::ParseBoolArg(a[1], &isRevival))
                           return "wants an equipment number and true/false";
                         Build(id, isRevival);
                         return "";
                       });
  inspector.AddAction("buildManager.BuildAll", this, [this] { BuildAll(); });
}
