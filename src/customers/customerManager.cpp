/*
 * Keeps the roster records, the table of places and the arrival timer that the customer objects
 * share. Configure takes the scene's settings, Awake loads textures and sheets, and Start notes
 * the chair positions and sets the timer; from then on Update counts down and EntryCustomer makes
 * a new object from the template. Such an object gets its identity from ChoiceCustomer and its
 * place from CalcCustomerPosition, and gives them back separately through Bye and SetEmptyPlace.
 * AddSatisfaction opens story events, and StoryProgress's answers in turn decide who can still be
 * drawn.
 */
#include "customers/customerManager.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/ClassWide.h"
#include "core/RandomEntry.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "core/weekManager.h"
#include "customers/StoryProgress.h"
#include "customers/bachan.h"
#include "customers/customerSheets.h"
#include "engine/DataSheet.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/TranslatedSheet.h"
#include "engine/World.h"
#include "guidance/infomationManager.h"
#include "guidance/tutorialManager.h"
#include "presentation/localizeManager.h"

namespace {

constexpr const char* kMainPicker = RandomEntry::kObjectName;
constexpr const char* kSparePicker = "randomEntry2";
constexpr int kMainStory = StoryProgress::mainStoryID;
constexpr int kStoryEventSlots = StoryProgress::eventMax;
// Serves both as the argument meaning "today" and as the exclusive bound of the day index into
// favDay, so it must not exceed that array's 7 entries.
constexpr int kAllDays = static_cast<int>(weekManager::DAY::ALL);
constexpr float kFirstCustomerSpan = 2;
constexpr float kFeverSpanMin = 0.5f;
constexpr float kFeverSpanMax = 1.5f;

// The frames of one customer, in texture order: category and number of frames.
struct FrameGroup {
  const char* category;
  int frames;
};
// The counts must add up to animMax (4+4+6+5+2+2+1 = 24): GetTexture uses it as the stride and
// textureList is sized by it. The eating categories come twice, so their frames 1 and 2 are stored
// again after the full runs.
constexpr FrameGroup kFrameGroups[] = {
    {"_anm_walk_front", 4}, {"_anm_walk_back", 4}, {"_anm_eat_front", 6}, {"_anm_eat_back", 5},
    {"_anm_eat_front", 2},  {"_anm_eat_back", 2},  {"_anm_idle", 1}};

// Customer and frame numbers are 1..99, written with two digits.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

const char* SpeedName(customerManager::MOVESPEED speed) {
  switch (speed) {
    case customerManager::MOVESPEED::SLOW:
      return "SLOW";
    case customerManager::MOVESPEED::NORMAL:
      return "NORMAL";
    case customerManager::MOVESPEED::FAST:
      return "FAST";
  }
  return "";
}

}  // namespace

void customerManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "customerObject", customerObject);
  engine::Link(config, links, "zukanNewMark", zukanNewMark);
  config.Read("spanMin", spanMin);
  config.Read("spanMax", spanMax);
  // Checked after both reads, so a scene that sets only spanMin, say to 70, is caught against the
  // default spanMax of 60.
  if (spanMin < 0 || spanMax < spanMin)
    config.Error("spanMax", "the arrival range must be 0 <= spanMin <= spanMax");
  config.Read("isEventDebug", isEventDebug);
  config.Read("customerFace", faceNames_);
  const size_t chairs = engine::LinkEach(config, links, "chairTransform", chairTransform);
  // A scene may list no chairs; GetChairTransform then returns null for every index.
  if (chairs != 0 && chairs != placeMax)
    config.Error("chairTransform", "expected 12 chair objects, one per place");
  std::vector<int> enabled;
  config.Read("enablePlace", enabled);
  for (int p : enabled) {
    if (ValidPlace(p))
      initialPlace_[static_cast<size_t>(p)] = true;
    else
      config.Error("enablePlace", "place " + std::to_string(p) + " is not 0..11");
  }
  // The tutorial's first customer always sits at place 0.
  if (config.Has("enablePlace") && !initialPlace_[0])
    config.Error("enablePlace", "place 0 must be enabled");
  // initialPlace_ keeps the scene's own set, while EnablePlace adds to enablePlace during play.
  enablePlace = initialPlace_;
  if (const nlohmann::json* list = config.Raw("paramList")) {
    // ValidCustomer checks identifiers against customerMax and not against the size of the list,
    // so a shorter list would let a valid identifier index past its end. After this error the ten
    // default records stay.
    if (!list->is_array() || list->size() < customerMax) {
      config.Error("paramList", "expected a list of at least 10 customer records");
    } else {
      paramList.assign(list->size(), PARAM{});
      for (size_t i = 0; i < list->size(); ++i) {
        engine::Config entry((*list)[i], config.where() + "/paramList[" + std::to_string(i) + "]",
                             config.errors());
        PARAM& p = paramList[i];
        // Set before the read, so an entry may leave its ID out; one that gives it must match,
        // because identifiers are used directly as indexes into paramList.
        p.ID = static_cast<int>(i);
        entry.Read("ID", p.ID);
        if (p.ID != static_cast<int>(i)) entry.Error("ID", "must equal the position in the list");
        // The default goes through its name, so an entry without speedType comes back to the same
        // value instead of ending in the error branch.
        std::string speed = SpeedName(p.speedType);
        entry.Read("speedType", speed);
        if (speed == "SLOW")
          p.speedType = MOVESPEED::SLOW;
        else if (speed == "NORMAL")
          p.speedType = MOVESPEED::NORMAL;
        else if (speed == "FAST")
          p.speedType = MOVESPEED::FAST;
        else
          entry.Error("speedType", "expected SLOW, NORMAL or FAST");
        entry.Read("level", p.level);
        entry.Read("needFacility", p.needFacility);
        // Only the grandfather's record after the ten customers takes its name from here.
        if (i >= customerMax) entry.Read("name", p.name);
        // Has to stay after the last Read of the entry, or keys still to be read would count as
        // left over.
        entry.CheckAllRead();
      }
    }
  }
}

// The controller's calls, by name: its fixed load and save orders, the guests who came while
// the app was away, and fever mode's shorter arrivals.
void customerManager::RegisterMessages(engine::MessageTable& table) {
  table.On(controllerCalls::kLoad, [this] { Load(); });
  table.On(controllerCalls::kSave, [this] { Save(); });
  table.On(controllerCalls::kRestoreCustomers, [this] { RestoreCustomers(); });
  table.On(controllerCalls::kSaveCustomers, [this] { SaveCustomers(); });
  table.OnInt(controllerCalls::kCreateBackGroundCustomer,
              [this](int num) { CreateBackGroundCustomer(num); });
  table.On(controllerCalls::kCalcNextSpanTime, [this] { CalcNextSpanTime(); });
}

void customerManager::Awake() {
  // Done before ReadSheets, which takes a copy of paramList as the roster it fills.
  for (size_t i = 0; i < paramList.size(); ++i) paramList[i].ID = static_cast<int>(i);
  LoadTextures();
  engine::Resources& resources = world().resources();
  if (!faceNames_.empty()) customerFace.assign(faceNames_.size(), engine::Sprite{});
  for (size_t i = 0; i < faceNames_.size(); ++i)
    customerFace[i] = resources.GetSprite(faceNames_[i]);
  loaded_ = ReadSheets();
  if (!loaded_) {
    engine::Log::Error("客の名簿が壊れているため、ゲームを終了します。");
    world().RequestQuit();
  }
  RegisterInspection();
}

void customerManager::Start() {
  // Positions are noted once, so GetChairBasePos keeps giving the starting point even if a chair
  // moves later. An unset chair still takes an entry, which keeps the indexes equal to those of
  // chairTransform.
  chairBasePos.clear();
  for (const auto& chair : chairTransform)
    chairBasePos.push_back(chair ? chair->position() : engine::Vec3{});
  CalcNextSpanTime();
}

// Fills textureList customer by customer in the order of kFrameGroups. Frame 5 of customer 3 lands
// at 3 * 24 + 5 = 77, the index GetTexture computes.
void customerManager::LoadTextures() {
  engine::Resources& resources = world().resources();
  texIndex = 0;
  for (int c = 0; c < customerMax; ++c) {
    for (const FrameGroup& group : kFrameGroups) {
      for (int frame = 1; frame <= group.frames; ++frame) {
        // File names count customers and frames from 1, so the first name is
        // CHAR/cha01_anm_walk_front01.
        std::string name = "CHAR/cha" + TwoDigits(c + 1) + group.category + TwoDigits(frame);
        const engine::TextureInfo* texture = resources.Texture(name);
        if (!texture) {
          engine::Log::Error("Can not found : " + name);
          engine::Log::DebuggerBreak();
        }
        // A missing texture is stored as null and still uses up its index; otherwise all later
        // frames would shift by one.
        textureList[static_cast<size_t>(texIndex++)] = texture;
      }
    }
  }
}

// Works on a copy of the roster and assigns paramList and mainEventParam only after both sheets
// have been read, so a failure leaves these two as they were.
bool customerManager::ReadSheets() {
  std::string error;
  engine::Resources& resources = world().resources();
  std::vector<PARAM> roster = paramList;
  std::optional<engine::DataSheet> sheet = resources.LoadSheet(kCustomerSheet, &error);
  std::optional<engine::TranslatedSheet> texts;
  if (sheet) texts.emplace(*sheet, localizeManager::SheetSuffixOf(world()));
  // The order of the && matters: texts is empty when the sheet did not load, and must not be
  // dereferenced then.
  bool ok = sheet && customerSheets::ReadCustomer(*sheet, roster, &error, &*texts);
  if (ok) texts->ReportUntranslated();
  std::optional<engine::DataSheet> events;
  if (ok) events = resources.LoadSheet(kEventOpenSheet, &error);
  // Each step runs only if the one before succeeded, so error still holds the message of the first
  // failure when it is logged.
  ok = ok && events && customerSheets::ReadEventOpen(*events, roster, sheetMainEvent_, &error);
  if (!ok) {
    engine::Log::Error(error);
    return false;
  }
  sheetParam_ = roster;
  paramList = roster;
  mainEventParam = sheetMainEvent_;
  return true;
}

void customerManager::Update() {
  const tutorialManager::PROGRESS tutorial = tutorialManager::Progress(world());
  // Here and at the tutorial check below, spanTime keeps its value, so the countdown goes on where
  // it stopped.
  if (classWide(world()).bachan.isStoryStop || classWide(world()).gameManager.windowOpen > 0)
    return;
  if (tutorial != tutorialManager::PROGRESS::NONE &&
      tutorial != tutorialManager::PROGRESS::CUSTOMER)
    return;
  spanTime -= world().time().deltaTime;
  if (spanTime < 0) {
    // The next span is set before the attempt, so a full diner or a day without customers waits a
    // whole span instead of trying again every frame.
    CalcNextSpanTime();
    EntryCustomer();
  }
  SetIconNewMark();
}

// The first customer's fixed span goes before fever mode, and fever mode replaces the scene's
// range altogether. Without a gameManager the scene's range applies.
void customerManager::CalcNextSpanTime() {
  if (isFirstCostomer) {
    spanTime = kFirstCustomerSpan;
    return;
  }
  gameManager* game = scriptManager::Get<gameManager>(world());
  bool fever = game && game->isFeverMode;
  spanTime = fever ? world().random().Range(kFeverSpanMin, kFeverSpanMax)
                   : world().random().Range(spanMin, spanMax);
}

void customerManager::EntryCustomer() {
  engine::Log::Debug("customerNow : " + std::to_string(customerNow));
  bool tutorialStep = tutorialManager::Progress(world()) == tutorialManager::PROGRESS::CUSTOMER;
  // During the tutorial's customer step only its first customer comes.
  if (tutorialStep && !isFirstCostomer) return;
  // Keeps CalcCustomerPosition from being asked for a place when none is free.
  if (!hasEmptyPlace()) {
    engine::Log::Debug("customerFull!");
    return;
  }
  // The tutorial's first customer skips the day check, because ChoiceCustomer makes it customer 0
  // whatever the day.
  if (!(tutorialStep && isFirstCostomer) && !isAnyoneComing(Today())) {
    engine::Log::Debug("今日来る客がいません");
    return;
  }
  // Counted only if an object was really made; Bye takes the count back.
  if (NewCustomerObject()) customerNow += 1;
}

// A negative index makes a customer without sending it the load message. Unlike EntryCustomer,
// this leaves customerNow alone.
void customerManager::CreateCustomer(int index) {
  engine::GameObject* customer = NewCustomerObject();
  if (customer && index >= 0) customer->SendMessage(kLoadMessage, index);
}

// Returns null when there is no template, and callers must not count a customer then. A missing
// parent is no obstacle: the object goes to the top of the scene.
engine::GameObject* customerManager::NewCustomerObject() {
  if (!customerObject) {
    // Logged once, since the arrival timer would otherwise repeat it at every span.
    if (!warnedNoTemplate_)
      engine::Log::Info("客のひな形 customer が設定されていないため、客を作りません。");
    warnedNoTemplate_ = true;
    return nullptr;
  }
  engine::GameObject* parent = world().Find(kInputManager);
  if (!parent)
    engine::Log::Warning(std::string(kInputManager) +
                         "が見つかりません。客を場面の直下に置きます。");
  engine::GameObject* customer = world().Instantiate(customerObject.get(), parent, true);
  customer->SetTag(kCustomerTag);
  return customer;
}

RandomEntry* customerManager::Picker(const char* objectName) {
  engine::GameObject* object = world().Find(objectName);
  RandomEntry* picker = object ? object->GetComponent<RandomEntry>() : nullptr;
  if (!picker) engine::Log::Error(std::string(objectName) + "が見つかりません。");
  return picker;
}

// Falls back to Monday in a scene without a weekManager.
int customerManager::Today() const {
  weekManager* week = scriptManager::Get<weekManager>(world());
  return week ? week->GetDayNowIndex() : static_cast<int>(weekManager::DAY::Monday);
}

StoryProgress* customerManager::Story() const { return scriptManager::Get<StoryProgress>(world()); }

// Finished when the last of the consecutive events from event 0 is open; a customer without
// any event has no story to finish and keeps coming.
bool customerManager::isStoryFinished(int c) const {
  // Without StoryProgress no story counts as finished. If events 0, 1 and 2 exist and 3 does not,
  // n stops at 3 and event 2 decides; events after such a gap are not looked at.
  StoryProgress* story = Story();
  if (!story) return false;
  int n = 0;
  while (n < kStoryEventSlots && story->isEventExist(c, n)) ++n;
  return n > 0 && story->isOpen(c, n - 1);
}

bool customerManager::isAnyoneComing(int day) const {
  // Unlike ChoiceCustomer, this takes no "all days" value; callers pass a real day.
  if (day < 0 || day >= kAllDays) return false;
  auto likesToday = [&](int c) {
    const PARAM& p = paramList[static_cast<size_t>(c)];
    return p.canEntry && p.favDay[static_cast<size_t>(day)] && p.weight > 0;
  };
  bool allFinished = true;
  for (int c = firstStoryCustomer; c < customerMax; ++c)
    allFinished = allFinished && isStoryFinished(c);
  bool replacementExists = false;
  for (int c = firstStoryCustomer; c < customerMax; ++c) {
    const PARAM& p = paramList[static_cast<size_t>(c)];
    replacementExists = replacementExists ||
                        (p.weight > 0 && (allFinished || (!p.isInShop && !isStoryFinished(c))));
  }
  for (int c = 0; c < customerMax; ++c) {
    if (!likesToday(c)) continue;
    // A regular is enough even while in the diner, since ChoiceCustomer does not look at isInShop
    // for regulars either.
    if (c < firstStoryCustomer) return true;
    if (paramList[static_cast<size_t>(c)].isInShop) continue;
    if (!isStoryFinished(c) || replacementExists) return true;
  }
  return false;
}

int customerManager::ChoiceCustomer(int createDay) {
  int day = createDay == kAllDays ? Today() : createDay;
  if (day < 0 || day >= kAllDays) {
    engine::Log::Error("おかしな曜日が指定されました: " + std::to_string(createDay));
    return -1;
  }
  RandomEntry* main = Picker(kMainPicker);
  if (!main) return -1;
  randomEntry = main->gameObject();
  auto at = [this](int c) -> PARAM& { return paramList[static_cast<size_t>(c)]; };
  main->Init();
  // Counts finished customers who would have come today; each gives one draw from the spare
  // picker.
  int replacements = 0;
  for (int c = 0; c < customerMax; ++c) {
    const PARAM& p = at(c);
    if (!p.canEntry || !p.favDay[static_cast<size_t>(day)]) continue;
    // Regulars are added without a look at isInShop, so the same regular can be in the diner
    // twice.
    if (c < firstStoryCustomer)
      main->Add(c, p.weight);
    else if (p.isInShop)
      continue;
    else if (isStoryFinished(c))
      ++replacements;
    else
      main->Add(c, p.weight);
  }
  bool allFinished = true;
  for (int c = firstStoryCustomer; c < customerMax; ++c)
    allFinished = allFinished && isStoryFinished(c);
  // Customers 2 and 9 share a story: while it runs, they do not sit in the diner together.
  constexpr int kPairA = 2;
  constexpr int kPairB = 9;
  // The pair is kept apart until both stories are finished, not just one.
  bool pairApart = !(isStoryFinished(kPairA) && isStoryFinished(kPairB));
  if (replacements > 0) {
    if (RandomEntry* spare = Picker(kSparePicker)) {
      spare->Init();
      for (int c = firstStoryCustomer; c < customerMax; ++c)
        if (allFinished || (!at(c).isInShop && !isStoryFinished(c))) spare->Add(c, at(c).weight);
      if (pairApart) {
        if (main->isExist(kPairA) && spare->isExist(kPairB)) spare->Delete(kPairB);
        if (main->isExist(kPairB) && spare->isExist(kPairA)) spare->Delete(kPairA);
      }
      for (int i = 0; i < replacements; ++i) {
        int drawn = spare->Get();
        if (drawn != -1 && !at(drawn).isInShop) main->Add(drawn, at(drawn).weight);
      }
    }
  }
  if (pairApart) {
    if (at(kPairA).isInShop && main->isExist(kPairB)) main->Delete(kPairB);
    if (at(kPairB).isInShop && main->isExist(kPairA)) main->Delete(kPairA);
  }
  int result = main->Get();
  const tutorialManager::PROGRESS tutorial = tutorialManager::Progress(world());
  if (isFirstCostomer && tutorial == tutorialManager::PROGRESS::CUSTOMER) {
    // Replaces whatever was drawn, even -1.
    result = 0;
    isFirstCostomer = false;
  } else if (isFirstCostomer && tutorial == tutorialManager::PROGRESS::NONE && result != -1) {
    // Without the tutorial's customer step the first customer is simply the first one chosen;
    // otherwise every later arrival would keep the first customer's short interval.
    isFirstCostomer = false;
  }
  if (result == -1) return -1;
  PARAM& chosen = at(result);
  chosen.isInShop = true;
  // isNewComer stays set here and is cleared through deleteNewComer; until then another visit
  // marks the customer as new again.
  if (chosen.isNewComer) {
    chosen.isNew = true;
    Open(result);
    SetIconNewMark();
  }
  return result;
}

// Picks at random among the places that are enabled and free. With none free it stops in the
// debugger and returns -1 without claiming anything.
int customerManager::CalcCustomerPosition(int id) {
  // Filled in ascending order, which is why place.front() below can tell whether place 0 is free.
  place.clear();
  for (int p = 0; p < placeMax; ++p)
    if (enablePlace[static_cast<size_t>(p)] && isUsedPlace[static_cast<size_t>(p)] == -1)
      place.push_back(p);
  if (place.empty()) {
    engine::Log::DebuggerBreak();
    return -1;
  }
  int chosen =
      place[static_cast<size_t>(world().random().Range(0, static_cast<int>(place.size())))];
  // The tutorial seats its customer at place 0, when that place is free.
  if (tutorialManager::Progress(world()) == tutorialManager::PROGRESS::CUSTOMER &&
      place.front() == 0)
    chosen = 0;
  // Claimed at once, so the next customer to ask cannot get the same place.
  isUsedPlace[static_cast<size_t>(chosen)] = id;
  return chosen;
}

// Hands out a pointer into paramList, so anything that reallocates the list makes it invalid. For
// a bad identifier the caller's pointer keeps its old value.
void customerManager::InitParam(int id, PARAM*& param) {
  if (ValidCustomer(id))
    param = &paramList[static_cast<size_t>(id)];
  else
    engine::Log::Error("おかしな客の番号が指定されました: " + std::to_string(id));
}

// The head count falls whatever the identifier, but not below 0. The place stays claimed until
// SetEmptyPlace.
void customerManager::Bye(int id) {
  if (ValidCustomer(id)) paramList[static_cast<size_t>(id)].isInShop = false;
  customerNow = std::max(customerNow - 1, 0);
}

int customerManager::GetEmptyPlace() const {
  int free = 0;
  for (int p = 0; p < placeMax; ++p)
    free += enablePlace[static_cast<size_t>(p)] && isUsedPlace[static_cast<size_t>(p)] == -1;
  return free;
}

int customerManager::GetPlaceNum() const {
  return static_cast<int>(std::count(enablePlace.begin(), enablePlace.end(), true));
}

// Counts claims on places that are not enabled too, so this and GetEmptyPlace need not add up to
// GetPlaceNum.
int customerManager::GetIsUsedPlaceNum() const {
  return static_cast<int>(
      std::count_if(isUsedPlace.begin(), isUsedPlace.end(), [](int id) { return id != -1; }));
}

void customerManager::EnablePlace(int placeIndex) {
  if (ValidPlace(placeIndex)) enablePlace[static_cast<size_t>(placeIndex)] = true;
}

void customerManager::SetEmptyPlace(int placeIndex) {
  if (ValidPlace(placeIndex)) isUsedPlace[static_cast<size_t>(placeIndex)] = -1;
}

// Takes the place even if it is not enabled or somebody else holds it; the earlier claim is
// overwritten.
void customerManager::ForceUsePlace(int placeIndex, int id) {
  engine::Log::Debug("ForceUsePlace " + std::to_string(placeIndex));
  if (ValidPlace(placeIndex) && ValidCustomer(id))
    isUsedPlace[static_cast<size_t>(placeIndex)] = id;
}

engine::GameObject* customerManager::GetChairTransform(int index) const {
  return index >= 0 && static_cast<size_t>(index) < chairTransform.size()
             ? chairTransform[static_cast<size_t>(index)].get()
             : nullptr;
}

engine::Vec3 customerManager::GetChairBasePos(int index) const {
  return index >= 0 && static_cast<size_t>(index) < chairBasePos.size()
             ? chairBasePos[static_cast<size_t>(index)]
             : engine::Vec3{};
}

const engine::TextureInfo* customerManager::GetTexture(int id, int index) const {
  // index follows kFrameGroups: 0..3 walk to the front, 8..13 are the full front eating run and 23
  // is idle.
  if (!ValidCustomer(id) || index < 0 || index >= animMax) return nullptr;
  return textureList[static_cast<size_t>(id * animMax + index)];
}

engine::Sprite customerManager::GetFaceSprite(int id) const {
  return id >= 0 && static_cast<size_t>(id) < customerFace.size()
             ? customerFace[static_cast<size_t>(id)]
             : engine::Sprite{};
}

const std::string& customerManager::GetName(int id) const {
  // Static, because the function returns a reference that must outlive the call. The bound is the
  // length of the list, so records after the ten customers have a name here, while GetExplain
  // stops at ten.
  static const std::string kNobody;
  return id >= 0 && static_cast<size_t>(id) < paramList.size()
             ? paramList[static_cast<size_t>(id)].name
             : kNobody;
}

const std::string& customerManager::GetExplain(int id) const {
  static const std::string kNobody;
  return ValidCustomer(id) ? paramList[static_cast<size_t>(id)].explain : kNobody;
}

int customerManager::GetFavFood(int id, int index) const {
  if (!ValidCustomer(id) || index < 0 || index >= FAVMAX) return -1;
  return paramList[static_cast<size_t>(id)].favFood[static_cast<size_t>(index)];
}

const customerManager::EVENTPARAM& customerManager::Event(int customerID, int eventID) const {
  // foodID is -1, meaning no dish is asked for; the struct's own default of 0 would not read that
  // way.
  static const EVENTPARAM kNoEvent{0, -1, 0, 0};
  if (!ValidCustomer(customerID) || eventID < 0 || eventID >= EVENTMAX) return kNoEvent;
  return paramList[static_cast<size_t>(customerID)].eventParam[static_cast<size_t>(eventID)];
}

bool customerManager::isFavFood(int customerID, int foodID) const {
  // Unused favFood slots hold -1, so without this test "no food" would match as a favourite.
  if (foodID == -1 || !ValidCustomer(customerID)) return false;
  const auto& fav = paramList[static_cast<size_t>(customerID)].favFood;
  return std::find(fav.begin(), fav.end(), foodID) != fav.end();
}

int customerManager::GetSatisfaction(int customerID) const {
  return ValidCustomer(customerID) ? paramList[static_cast<size_t>(customerID)].satisfaction : 0;
}

// A favourite dish gives 4 points, another 2, up to SATISMAX: 97 plus 4 becomes 100. Regulars gain
// nothing. One dish opens at most one event, so if two thresholds have been passed, the second
// event waits for a later dish.
void customerManager::AddSatisfaction(int customerID, int foodID) {
  if (!ValidCustomer(customerID) || customerID < firstStoryCustomer) return;
  PARAM& p = paramList[static_cast<size_t>(customerID)];
  p.satisfaction = std::min(p.satisfaction + (isFavFood(customerID, foodID) ? 4 : 2), SATISMAX);
  StoryProgress* story = Story();
  if (!story) return;
  for (int e = 0; e < EVENTMAX; ++e) {
    if (!story->isEventExist(customerID, e) || story->isOpen(customerID, e)) continue;
    const EVENTPARAM& event = p.eventParam[static_cast<size_t>(e)];
    if (p.satisfaction < event.satisfaction) continue;
    // A dish-locked event holds the customer at its threshold until that dish is eaten; the
    // events after it cannot be passed meanwhile.
    if (event.foodID != -1 && foodID != event.foodID) {
      // With a threshold of 40, a customer at 39 who eats some other favourite reaches 43 and is
      // set back to 40.
      p.satisfaction = event.satisfaction;
      return;
    }
    // The story moves on before the notice board is looked up, so a scene without a board loses
    // only the notice.
    story->OnEvent(customerID, e);
    engine::GameObject* board = world().Find(kInfomationManager);
    if (infomationManager* notices = board ? board->GetComponent<infomationManager>() : nullptr)
      notices->EntryEventInfo(customerID, e);
    else
      engine::Log::Info(std::string(kInfomationManager) + "がないため、話のお知らせを出しません。");
    return;
  }
}

// Names the dish of an unopened event whose predecessor is open, whether or not satisfaction has
// reached its threshold. If event 0 is open and event 1 needs no dish, the search passes on, but
// event 2 fails because event 1 is still closed, and the result is -1.
int customerManager::GetNeedFood(int customerID) const {
  StoryProgress* story = Story();
  if (!ValidCustomer(customerID) || !story) return -1;
  for (int e = 0; e < EVENTMAX; ++e) {
    if (!story->isEventExist(customerID, e) || story->isOpen(customerID, e)) continue;
    int foodID = Event(customerID, e).foodID;
    if (foodID != -1 && (e == 0 || story->isOpen(customerID, e - 1))) return foodID;
  }
  return -1;
}

void customerManager::AddEntry(int i) {
  if (ValidCustomer(i)) paramList[static_cast<size_t>(i)].canEntry = true;
}
bool customerManager::isClear(int i) const {
  return ValidCustomer(i) && paramList[static_cast<size_t>(i)].isClear;
}
void customerManager::SetClear(int i) {
  if (ValidCustomer(i)) paramList[static_cast<size_t>(i)].isClear = true;
}
bool customerManager::isNew(int i) const {
  return ValidCustomer(i) && paramList[static_cast<size_t>(i)].isNew;
}
void customerManager::deleteNew(int i) {
  if (ValidCustomer(i)) paramList[static_cast<size_t>(i)].isNew = false;
  // Update leaves the icon alone while a window is open or the story is stopped, so it is brought
  // up to date here.
  SetIconNewMark();
}
bool customerManager::isNewComer(int i) const {
  return ValidCustomer(i) && paramList[static_cast<size_t>(i)].isNewComer;
}
void customerManager::deleteNewComer(int i) {
  if (ValidCustomer(i)) paramList[static_cast<size_t>(i)].isNewComer = false;
}
bool customerManager::isOpen(int i) const {
  return ValidCustomer(i) && paramList[static_cast<size_t>(i)].isOpen;
}
void customerManager::Open(int i) {
  if (ValidCustomer(i)) paramList[static_cast<size_t>(i)].isOpen = true;
}

// Leaves isNew alone, so customers opened this way do not light the new mark.
void customerManager::AddAllCustomer() {
  for (int i = 0; i < customerMax; ++i) {
    AddEntry(i);
    Open(i);
  }
}

// Starts after the regulars: ChoiceCustomer sets isNew for them as well, but they do not light the
// mark.
bool customerManager::isThereNew() const {
  for (int c = firstStoryCustomer; c < customerMax; ++c)
    if (paramList[static_cast<size_t>(c)].isNew) return true;
  return false;
}

void customerManager::SetIconNewMark() {
  if (!zukanNewMark) return;
  StoryProgress* story = Story();
  bool show = isThereNew() || (story && story->isThereNew());
  // The main story's slots are asked one by one, only while nothing new has been found.
  for (int e = 0; e < kStoryEventSlots && !show && story; ++e) show = story->isNew(kMainStory, e);
  zukanNewMark->SetActive(show);
}

void customerManager::CreateBackGroundCustomer(int num) {
  // Read once before the loop, since customers may claim places as they are made; counting again
  // would lower the limit twice. With num 5 and 3 places free, three customers come.
  int free = GetEmptyPlace();
  int day = Today();
  if (num <= 0 || free <= 0) return;
  for (int i = 0; i < std::min(num, free); ++i) {
    engine::GameObject* customer = NewCustomerObject();
    // Leaves before the counters, so they hold only customers that were really made.
    if (!customer) return;
    customer->SendMessage(kBackGroundStartMessage, day);
    customer->SendMessage(kOnIsBackGroundCustomerMessage);
    customerNow += 1;
    backGroundSeated += 1;
  }
}
