/*
 * Keeps the dish catalogue and the player's progress in it. Awake reads the two sheets; foodParam
 * is the working copy, which Load resets to the sheet values before laying the saved progress over
 * them, and Save writes the progress back. Experience enters through AddFoodExp, which raises
 * levels, unlocks the dishes based on the one that rose and sends the notices. Getters check the
 * identifier and answer a bad one with a placeholder value.
 */
#include "food/foodManager.h"

#include <algorithm>
#include <limits>
#include <span>

#include <nlohmann/json.hpp>

#include "core/ClassWide.h"
#include "core/ControllerCalls.h"
#include "core/PerformanceManager.h"
#include "core/PreferenceStore.h"
#include "core/StoredValue.h"
#include "core/gameManager.h"
#include "engine/DataSheet.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/TranslatedSheet.h"
#include "engine/World.h"
#include "food/tableFood.h"
#include "presentation/localizeManager.h"

namespace {

// Progress keys: the prefix followed by the dish identifier.
constexpr const char* kLevelKey = "foodParamLevel";
// The prefixes are part of the save format: dish 7 is stored under "foodParamXP7", and a renamed
// prefix would no longer find the values saved before.
constexpr const char* kXPKey = "foodParamXP";
constexpr const char* kLikeCountKey = "foodParamLikeCount";
constexpr const char* kCanCookKey = "foodParamCanCook";
constexpr const char* kIsNewKey = "foodParamIsNew";

constexpr const char* kBadId = "おかしなIDが指定されました";
constexpr const char* kSortError = "ソートエラー!!!";

constexpr const char* kColumns[] = {"ID",      "NAME", "NEED_FOOD", "NEED_LVL", "RANK", "COST",
                                    "REVENUE", "LIFE", "TIME",      "NUM",      "TYPE", "EXPLAIN"};
// Ranks as written in the sheet. PARAM::rank counts from 0, so a 5 in the sheet becomes 4.
constexpr int kRankMin = 1;
constexpr int kRankMax = 5;

std::optional<foodManager::FOODTYPE> TypeFromWord(const std::string& word) {
  // The bound leaves out ALL, which is a filter and not a dish's type; its word is empty and would
  // otherwise match a blank TYPE cell.
  for (int t = 0; t < static_cast<int>(foodManager::FOODTYPE::ALL); ++t)
    if (word == foodManager::TypeWord(static_cast<foodManager::FOODTYPE>(t)))
      return static_cast<foodManager::FOODTYPE>(t);
  return std::nullopt;
}

}  // namespace

// These words are also what the TYPE column must contain, so changing one here makes sheets with
// the old word fail to load.
const char* foodManager::TypeWord(FOODTYPE type) {
  switch (type) {
    case FOODTYPE::NORMAL:
      return "ごはん";
    case FOODTYPE::MAIN:
      return "メイン";
    case FOODTYPE::SUB:
      return "サブ";
    case FOODTYPE::DRINK:
      return "飲み物";
    case FOODTYPE::ALCOHOL:
      return "アルコール";
    case FOODTYPE::ETC:
      return "その他";
    case FOODTYPE::ALL:
      break;
  }
  return "";
}

std::optional<std::array<foodManager::PARAM, foodManager::FOODMAX>> foodManager::ReadFoodParam(
    const engine::DataSheet& sheet, std::string* error, engine::TranslatedSheet* texts) {
  std::string problem = sheet.MissingColumn(kColumns);
  // One exit for failures: the caller gets the first problem's text, if it asked for it, and no
  // partly filled catalogue.
  auto broken = [&] {
    if (error) *error = problem;
    return std::nullopt;
  };
  if (!problem.empty()) return broken();
  // Every row is checked before the count, so that a short sheet still reports its bad cells.
  std::vector<PARAM> out(sheet.rowCount());
  // NEED_FOOD refers to dishes by their untranslated names, so these are kept beside p.name, which
  // may be in another language.
  std::vector<std::string> japaneseNames(sheet.rowCount());
  std::vector<std::string> baseNames(sheet.rowCount());
  // Used when the caller passes no translated sheet; it is declared here so that it outlives the
  // reference to it.
  engine::TranslatedSheet japanese(sheet, "");
  engine::TranslatedSheet& translated = texts ? *texts : japanese;
  for (size_t r = 0; r < out.size(); ++r) {
    PARAM& p = out[r];
    p.ID = sheet.Int(r, "ID", &problem);
    japaneseNames[r] = sheet.Text(r, "NAME", &problem);
    p.name = translated.Text(r, "NAME", &problem);
    baseNames[r] = sheet.Text(r, "NEED_FOOD", &problem);
    p.baseFoodLevel = sheet.Int(r, "NEED_LVL", &problem);
    int rank = sheet.Int(r, "RANK", &problem);
    p.cost = sheet.Int(r, "COST", &problem);
    p.revenue = sheet.Int(r, "REVENUE", &problem);
    p.life = sheet.Int(r, "LIFE", &problem);
    p.time = static_cast<float>(sheet.Int(r, "TIME", &problem));
    p.num = sheet.Int(r, "NUM", &problem);
    std::string typeWord = sheet.Text(r, "TYPE", &problem);
    p.explain = translated.Text(r, "EXPLAIN", &problem);
    // Unreadable cells end the read before the range checks, which would otherwise judge values
    // that were not read.
    if (!problem.empty()) return broken();
    // Keeps the first failure of a row; the later checks still run but do not replace its message.
    auto check = [&](bool ok, const char* column, const std::string& message) {
      if (!ok && problem.empty()) problem = sheet.ErrorAt(r, column, message);
    };
    check(rank >= kRankMin && rank <= kRankMax, "RANK",
          "rank " + std::to_string(rank) + " is not 1..5");
    check(p.baseFoodLevel >= 1 && p.baseFoodLevel <= maxLevel, "NEED_LVL",
          "level " + std::to_string(p.baseFoodLevel) + " is not 1..20");
    check(p.cost >= 0, "COST", "negative");
    check(p.revenue >= 0, "REVENUE", "negative");
    check(p.life >= 0, "LIFE", "negative");
    check(p.time >= 0, "TIME", "negative");
    check(p.num >= 1, "NUM", "a batch must give at least one portion");
    std::optional<FOODTYPE> type = TypeFromWord(typeWord);
    check(
        type.has_value(), "TYPE",
        "'" + typeWord + "' is not a dish type (ごはん, メイン, サブ, 飲み物, アルコール, その他)");
    if (!problem.empty()) return broken();
    p.rank = rank - 1;
    p.foodType = static_cast<int>(*type);
  }
  // Base dishes by name: every row must exist before any name can be looked up.
  for (size_t r = 0; r < out.size(); ++r) {
    // An empty cell means the dish has no base, and baseFoodID keeps its default.
    if (baseNames[r].empty()) continue;
    auto base = std::find(japaneseNames.begin(), japaneseNames.end(), baseNames[r]);
    if (base == japaneseNames.end()) {
      problem = sheet.ErrorAt(r, "NEED_FOOD", "'" + baseNames[r] + "' names no dish of the sheet");
      return broken();
    }
    // A dish is identified by its row position counted from 0, not by its ID cell: a base in the
    // fourth row gives 3. If two rows share a name, the search finds the earlier one.
    out[r].baseFoodID = static_cast<int>(base - japaneseNames.begin());
  }
  problem = sheet.RowCountError(FOODMAX, "dish");
  if (!problem.empty()) return broken();
  std::array<PARAM, FOODMAX> catalogue{};
  for (size_t r = 0; r < FOODMAX; ++r) {
    catalogue[r] = std::move(out[r]);
    // Dishes without a base form the starting menu; the others wait for UnlockFollowers or a saved
    // unlock.
    catalogue[r].canCook = catalogue[r].baseFoodID == -1;
  }
  return catalogue;
}

std::optional<std::array<int, foodManager::maxLevel>> foodManager::ReadLevelUpValue(
    const engine::DataSheet& sheet, std::string* error) {
  static constexpr const char* kLevelColumns[] = {"level", "levelUpValue"};
  std::string problem = sheet.MissingColumn(kLevelColumns);
  if (problem.empty()) problem = sheet.RowCountError(maxLevel, "level");
  std::array<int, maxLevel> out{};
  // The row position becomes the index, so rows must run from level 0 without gaps. Entry 3 is the
  // experience that takes a dish from level 3 to 4, and with 20 levels the last entry, 19, leads
  // to level 20.
  for (size_t r = 0; r < maxLevel && problem.empty(); ++r) {
    int level = sheet.Int(r, "level", &problem);
    out[r] = sheet.Int(r, "levelUpValue", &problem);
    if (!problem.empty()) break;
    if (level != static_cast<int>(r))
      problem = sheet.ErrorAt(r, "level", "expected level " + std::to_string(r));
    // Level 0 is never used; every real step needs some experience, or a dish would jump levels.
    else if (r > 0 && out[r] < 1)
      problem = sheet.ErrorAt(r, "levelUpValue", "must be at least 1");
  }
  if (!problem.empty()) {
    if (error) *error = problem;
    return std::nullopt;
  }
  return out;
}

void foodManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  // Position i belongs to dish i, so a list needs one name per dish; an empty list passes without
  // an error.
  auto readNames = [&](const char* field, std::vector<std::string>& out) {
    config.Read(field, out);
    if (!out.empty() && out.size() != FOODMAX)
      config.Error(field, "expected 64 texture names, one per dish");
  };
  readNames("foodTexture", textureNames_);
  readNames("foodNameSprite", nameSpriteNames_);
  engine::Link(config, links, "newMarkMenuIcon", newMarkMenuIcon);
  // The mark is described with the catalogue but sits on the food menu icon.
  engine::Link(config, links, "menuIcon", menuIcon_);
  engine::Link(config, links, "tableFood", tableFood);
}

// The controller loads and saves the dishes by name, in its fixed order.
void foodManager::RegisterMessages(engine::MessageTable& table) {
  table.On(controllerCalls::kLoad, [this] { Load(); });
  table.On(controllerCalls::kSave, [this] { Save(); });
}

void foodManager::Awake() {
  if (menuIcon_ && newMarkMenuIcon) newMarkMenuIcon->SetParent(menuIcon_.get(), true);
  engine::Resources& resources = world().resources();
  for (size_t i = 0; i < textureNames_.size(); ++i)
    foodTexture[i] = resources.Texture(textureNames_[i]);
  // The name plates are pictures: each language has its own, named like the sheet's columns.
  const std::string language = localizeManager::SheetSuffixOf(world());
  for (size_t i = 0; i < nameSpriteNames_.size(); ++i) {
    // The picture for the current language is tried first; a plate that has none falls back to the
    // plain name.
    foodNameSprite[i] = resources.GetSprite(nameSpriteNames_[i] + language);
    if (!foodNameSprite[i].valid()) foodNameSprite[i] = resources.GetSprite(nameSpriteNames_[i]);
  }
  // The rest of Awake still runs after a failed read, so loaded_ must stay false to keep Load and
  // Save away from the unfilled catalogue.
  loaded_ = ReadSheets(language);
  if (!loaded_) {
    engine::Log::Error("献立表が壊れているため、ゲームを終了します。");
    world().RequestQuit();
  }
  foodParam = sheetParam_;
  RegisterInspection();
}

void foodManager::Start() { UpdateNewMark(); }

// Each step runs when the one before it gave a value, so `error` describes the step that failed,
// and a filled `levels` proves that `params` is filled too. The members are assigned at the end,
// so a failure leaves both tables as they were.
bool foodManager::ReadSheets(const std::string& languageSuffix) {
  std::string error;
  engine::Resources& resources = world().resources();
  std::optional<engine::DataSheet> sheet = resources.LoadSheet(kSheet, &error);
  std::optional<engine::TranslatedSheet> texts;
  if (sheet) texts.emplace(*sheet, languageSuffix);
  std::optional<std::array<PARAM, FOODMAX>> params;
  if (sheet) params = ReadFoodParam(*sheet, &error, &*texts);
  if (params) texts->ReportUntranslated();
  std::optional<engine::DataSheet> levelSheet;
  std::optional<std::array<int, maxLevel>> levels;
  if (params) levelSheet = resources.LoadSheet(kLevelSheet, &error);
  if (levelSheet) levels = ReadLevelUpValue(*levelSheet, &error);
  if (!levels) {
    engine::Log::Error(error);
    return false;
  }
  sheetParam_ = *params;
  levelUpValue = *levels;
  return true;
}

void foodManager::Load() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  if (!loaded_) return;
  // Starting from the sheet gives each unreadable value a default and keeps progress made before
  // this call from mixing with the save.
  foodParam = sheetParam_;
  // The level of dish 0 stands for the whole record: without that key there is no saved progress
  // and the sheet values remain.
  if (!prefs.HasKey(kLevelKey + std::string("0"))) return;
  std::vector<std::string> damaged;
  std::vector<int> lostCanCook;
  for (int i = 0; i < FOODMAX; ++i) {
    PARAM& p = foodParam[static_cast<size_t>(i)];
    std::string n = std::to_string(i);
    // A value outside the range is dropped, not clamped: a level of 25 leaves the default level,
    // not 20, and its key is noted for the warning.
    auto readInt = [&](const std::string& key, int low, int high, int& out) {
      if (std::optional<int> value = StoredValue::GetInt(prefs, key, low, high))
        out = *value;
      else
        damaged.push_back(key);
    };
    readInt(kLevelKey + n, 1, maxLevel, p.level);
    readInt(kXPKey + n, 0, XPMAX, p.XP);
    readInt(kLikeCountKey + n, 0, std::numeric_limits<int>::max(), p.likeCount);
    if (std::optional<bool> canCook = StoredValue::GetBool(prefs, kCanCookKey + n)) {
      p.canCook = *canCook;
    } else {
      damaged.push_back(kCanCookKey + n);
      // The repair waits until the loop is over, because the base dish may have a higher
      // identifier and its level may not be read yet.
      lostCanCook.push_back(i);
    }
    if (std::optional<bool> isNew = StoredValue::GetBool(prefs, kIsNewKey + n))
      p.isNew = *isNew;
    else
      damaged.push_back(kIsNewKey + n);
  }
  // An unreadable unlock flag is worked out again from the levels, so a damaged save does
  // not take back a dish the player has already earned.
  for (int i : lostCanCook) {
    PARAM& p = foodParam[static_cast<size_t>(i)];
    int baseLevel = p.baseFoodID < 0 ? 0 : foodParam[static_cast<size_t>(p.baseFoodID)].level;
    // This mirrors UnlockFollowers, which runs after a level-up and so sees a base at level 2 or
    // more. A follower that needs level 1 therefore stays locked while its base is at 1; one that
    // needs 3 opens at 3.
    p.canCook = p.baseFoodID < 0 || (baseLevel > 1 && baseLevel >= p.baseFoodLevel);
  }
  if (!damaged.empty())
    engine::Log::Warning("料理の記録の一部が読めませんでした（" + std::to_string(damaged.size()) +
                         "件、最初は " + damaged.front() +
                         "）。読めた記録と解放の条件から続けます。");
}

void foodManager::Save() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  // With a broken sheet the catalogue is empty: writing it would overwrite the player's dishes.
  if (!loaded_) {
    engine::Log::Warning("献立表が読めていないため、料理の記録は保存しません。");
    return;
  }
  // Writes the five values per dish that Load reads. Prices, times and names are not saved, so an
  // edited sheet also applies to existing players.
  for (int i = 0; i < FOODMAX; ++i) {
    const PARAM& p = foodParam[static_cast<size_t>(i)];
    std::string n = std::to_string(i);
    prefs.SetInt(kLevelKey + n, p.level);
    prefs.SetInt(kXPKey + n, p.XP);
    prefs.SetInt(kLikeCountKey + n, p.likeCount);
    StoredValue::SetBool(prefs, kCanCookKey + n, p.canCook);
    StoredValue::SetBool(prefs, kIsNewKey + n, p.isNew);
  }
}

void foodManager::AddFoodExp(int id, bool isDoubleXP) {
  PARAM* p = MutableEntry(id);
  if (!p) return;
  // The cap is the upper bound that Load accepts, so a large total stays readable after saving. It
  // applies at the highest level too, where experience still collects without a level to buy.
  p->XP = std::min(p->XP + gameManager::XpRate * (isDoubleXP ? 2 : 1), XPMAX);
  if (p->level >= maxLevel) return;
  // One gain can cross several levels. At level 1 with 50 experience and steps of 20, 25 and 40,
  // the dish reaches level 3 with 5 left. The level test comes first because GetNextLevel gives 0
  // at the top, which any total would satisfy.
  while (p->level < maxLevel && p->XP >= GetNextLevel(id)) {
    // Subtracted before the level rises, since GetNextLevel looks up the step of the current
    // level.
    p->XP -= GetNextLevel(id);
    p->level += 1;
    Notify(kEntryLevelUpInfo, id);
    UnlockFollowers(id);
  }
  UpdateNewMark();
}

// Expects an identifier already checked by the caller. A dish knows its base but not its
// followers, hence the scan of the whole catalogue.
void foodManager::UnlockFollowers(int id) {
  int level = foodParam[static_cast<size_t>(id)].level;
  for (int j = 0; j < FOODMAX; ++j) {
    PARAM& follower = foodParam[static_cast<size_t>(j)];
    // Skipping unlocked dishes keeps them from being marked new and announced again at later
    // levels. A follower that needs level 3 is passed over at 2 and found at 3.
    if (follower.baseFoodID != id || follower.canCook || follower.baseFoodLevel > level) continue;
    follower.canCook = true;
    follower.isNew = true;
    Notify(kEntryAddFoodInfo, j);
  }
}

// Notices are optional: in a scene without the notice object the level-up or unlock still stands,
// and the log records what was not sent.
void foodManager::Notify(const char* message, int id) {
  if (engine::GameObject* notices = world().Find(kInfomationManager)) {
    notices->SendMessage(message, id);
    return;
  }
  engine::Log::Info(std::string(kInfomationManager) + " がないため " + message + " " +
                    std::to_string(id) + " を送りません");
}

// The menu mark is derived from the isNew flags and does not follow them by itself, which is why
// AddFoodExp and deleteNew call this after their changes.
void foodManager::UpdateNewMark() {
  if (newMarkMenuIcon) newMarkMenuIcon->SetActive(isThereNew());
}

bool foodManager::isNew(int foodID) const { return Entry(foodID).isNew; }

void foodManager::deleteNew(int foodID) {
  if (PARAM* p = MutableEntry(foodID)) p->isNew = false;
  UpdateNewMark();
}

bool foodManager::isThereNew() const {
  return std::any_of(foodParam.begin(), foodParam.end(), [](const PARAM& p) { return p.isNew; });
}

// Complete means that the whole catalogue is unlocked; levels do not count.
bool foodManager::isFoodComp() const {
  return std::all_of(foodParam.begin(), foodParam.end(), [](const PARAM& p) { return p.canCook; });
}

engine::Sprite foodManager::GetSprite(int id) const { return engine::Sprite{GetTexture(id), {}}; }

const engine::TextureInfo* foodManager::GetTexture(int id) const {
  engine::Log::Debug("GetTextureFoodID : " + std::to_string(id));
  // Null for an identifier outside the catalogue, so callers must test the result before using it.
  return ValidId(id) ? foodTexture[static_cast<size_t>(id)] : nullptr;
}

engine::Sprite foodManager::GetFoodNameSprite(int id) const {
  return ValidId(id) ? foodNameSprite[static_cast<size_t>(id)] : engine::Sprite{};
}

// Differs from the getters that go through Entry: a bad identifier gives -1, which must not be
// used as a number of portions.
int foodManager::GetNumPerCook(int id) const {
  if (id < 0 || id >= FOODMAX) {
    engine::Log::Error(kBadId);
    engine::Log::DebuggerBreak();
    return -1;
  }
  return foodParam[static_cast<size_t>(id)].num;
}

bool foodManager::canCook(int index) const { return Entry(index).canCook; }
int foodManager::GetBaseFoodID(int index) const { return Entry(index).baseFoodID; }

// Compares with the translated names, so the same text may be found in one language and not in
// another. The first match wins; -1 means none.
int foodManager::GetBaseFoodID(std::string_view baseFoodName) const {
  for (int i = 0; i < FOODMAX; ++i)
    if (foodParam[static_cast<size_t>(i)].name == baseFoodName) return i;
  return -1;
}

int foodManager::GetBaseFoodlevel(int index) const { return Entry(index).baseFoodLevel; }
const std::string& foodManager::GetFoodName(int id) const { return Entry(id).name; }
const std::string& foodManager::GetExplain(int id) const { return Entry(id).explain; }
int foodManager::GetLevel(int id) const { return Entry(id).level; }
int foodManager::GetXP(int id) const { return Entry(id).XP; }
int foodManager::GetCost(int id) const { return Entry(id).cost; }
int foodManager::GetLife(int id) const { return Entry(id).life; }
int foodManager::GetRank(int id) const { return Entry(id).rank; }
int foodManager::GetType(int id) const { return Entry(id).foodType; }

// The step from the current level to the next. 0 means there is no next level, so callers must
// test for it before dividing.
int foodManager::GetNextLevel(int id) const {
  int level = Entry(id).level;
  if (level >= maxLevel || level < 0) return 0;
  return levelUpValue[static_cast<size_t>(level)];
}

// The sheet's REVENUE is the gain on top of the cost: a cost of 100 and a revenue of 40 give 140.
int foodManager::GetRevenue(int id) const { return Entry(id).cost + Entry(id).revenue; }
float foodManager::GetTime(int id) const {
  // cookSpeed multiplies the time, so a smaller value cooks faster: 60 seconds at 0.5 become 30.
  return Entry(id).time * classWide(world()).buildManager.cookSpeed;
}

bool foodManager::canCookOrAlmostCanCook(int id) const {
  const PARAM& p = Entry(id);
  // Looks back a single step: if dish 2 is based on 1 and 1 on 0, and just 0 is unlocked, then 1
  // qualifies and 2 does not. The test for -1 keeps a dish without a base from being logged as a
  // bad identifier.
  return p.canCook || (p.baseFoodID != -1 && Entry(p.baseFoodID).canCook);
}

bool foodManager::canFitFood(int id, int filterType) const {
  int type = Entry(id).foodType;
  switch (static_cast<FOODTYPE>(filterType)) {
    case FOODTYPE::NORMAL:
    case FOODTYPE::MAIN:
    case FOODTYPE::SUB:
      return type == filterType;
    // This filter covers three types, so comparing the type with the filter value would lose
    // drinks and alcohol.
    case FOODTYPE::ETC:
      return type == static_cast<int>(FOODTYPE::DRINK) ||
             type == static_cast<int>(FOODTYPE::ALCOHOL) || type == static_cast<int>(FOODTYPE::ETC);
    case FOODTYPE::ALL:
      return true;
    default:
      engine::Log::Error(kSortError);
      engine::Log::DebuggerBreak();
      return false;
  }
}

// Logs an error on failure, so it suits identifiers that should be valid, not probing for whether
// one exists.
bool foodManager::ValidId(int id) const {
  if (id >= 0 && id < FOODMAX) return true;
  engine::Log::Error(std::string(kBadId) + ": " + std::to_string(id));
  return false;
}

// A dish outside the catalogue reads as a locked dish without values instead of running
// past the table.
const foodManager::PARAM& foodManager::Entry(int id) const {
  // Static because a reference to it is returned and must outlive the call.
  static const PARAM kNoDish{};
  return ValidId(id) ? foodParam[static_cast<size_t>(id)] : kNoDish;
}

// Gives null where Entry gives its placeholder: writing to that shared object would change what
// later bad lookups read.
foodManager::PARAM* foodManager::MutableEntry(int id) {
  return ValidId(id) ? &foodParam[static_cast<size_t>(id)] : nullptr;
}

void foodManager::RegisterInspection() {
  engine::Inspector& inspector = world().inspector();
  inspector.AddSnapshot("foods", this, [this] {
    nlohmann::json foods = nlohmann::json::array();
    for (int i = 0; i < FOODMAX; ++i) {
      const PARAM& p = foodParam[static_cast<size_t>(i)];
      foods.push_back({{"id", i},
                       {"level", p.level},
                       {"XP", p.XP},
                       {"canCook", p.canCook},
                       {"isNew", p.isNew},
                       {"foodType", p.foodType},
                       {"rank", p.rank},
                       {"num", p.num},
                       {"cost", p.cost},
                       {"life", p.life},
                       {"baseFoodID", p.baseFoodID},
                       {"baseFoodLevel", p.baseFoodLevel}});
    }
    return foods;
  });
  auto dishArg = [](const std::string& text, int* id) {
    // The range is compared after the parse has succeeded, so an unparsed number is not looked at.
    // Both commands use this to refuse bad identifiers before they reach the catalogue.
    return engine::ParseIntArg(text, id) && *id >= 0 && *id < FOODMAX;
  };
  inspector.AddCommand(
      "foodManager.AddFoodExp", this, "foodManager.AddFoodExp ID BOOL",
      [this, dishArg](const std::vector<std::string>& a) -> std::string {
        int id = 0;
        bool isDoubleXP = false;
        if (a.size() != 2 || !dishArg(a[0], &id) || !engine::ParseBoolArg(a[1], &isDoubleXP))
          return "wants a dish 0..63 and true/false";
        AddFoodExp(id, isDoubleXP);
        return "";
      });
  inspector.AddCommand("foodManager.deleteNew", this, "foodManager.deleteNew ID",
                       [this, dishArg](const std::vector<std::string>& a) -> std::string {
                         int id = 0;
                         if (a.size() != 1 || !dishArg(a[0], &id)) return "wants a dish 0..63";
                         deleteNew(id);
                         return "";
                       });
}

void foodManager::SetTableFood(engine::GameObject* dummy, int id, engine::GameObject* customer,
                               bool isLoad, int i) {
  TableGuest* visit = customer ? customer->GetComponent<TableGuest>() : nullptr;
  // Checked before anything is created, so a refusal leaves no dish object behind on the floor.
  if (!dummy || !visit || !tableFood) {
    engine::Log::Error("料理を置く場所か客か料理のひな形がありません。");
    return;
  }
  // Served dishes sort among the customers and tables, so they live on the floor layer.
  engine::GameObject* floor = world().Find(InputManager::kObjectName);
  engine::GameObject* food = world().Instantiate(tableFood.get(), floor);
  // The dish takes the marker's position once but is a child of the floor, so it does not follow
  // the marker if that moves later.
  food->SetPosition(dummy->position());
  food->localRotation = 0;
  food->SendMessage(::tableFood::kSetTexture, id);
  // A dish restored from a save passes its index i on to the guest; for a newly served one i is
  // not used.
  if (isLoad)
    visit->LoadAddFood(food, i);
  else
    visit->AddFood(food);
}
