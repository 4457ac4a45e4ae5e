/*
 * Keeps the player's money, switches and fever state, and leads the loading and saving of the
 * other managers. Start loads everything through StartupLoad, in an order the managers depend on;
 * SaveAll writes it back, with the time of saving, when the app pauses or quits. That time is what
 * the return from a pause or the next start measures the absence by, to serve the customers who
 * came meanwhile. Presents from video adverts arrive through Update and are drawn by weight. Other
 * managers are mostly reached by messages sent by name, so this class needs few of their types.
 */
#include "core/gameManager.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/AutoSave.h"
#include "core/ClassWide.h"
#include "core/ControllerCalls.h"
#include "core/ExecManager.h"
#include "core/PreferenceStore.h"
#include "core/RandomEntry.h"
#include "core/StoredValue.h"
#include "core/scriptManager.h"
#include "core/weekManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace {

using namespace controllerCalls;

// The controller's keys of the preference store.
constexpr const char* kIsPush = "isPush";
constexpr const char* kIsReview = "isReview";
constexpr const char* kMoney = "money";
constexpr const char* kTotalMoney = "totalMoney";
constexpr const char* kReviewCount = "reviewCount";
constexpr const char* kIsFeverMode = "isFeverMode";
// The moment of the last save, as EndTimeText writes it; the absence is counted from here.
constexpr const char* kEndTime = "endTime";
// Marks that the first present has been given. Only the key's presence is tested, not its value;
// the running state is under kIsFeverMode.
constexpr const char* kFever = "fever";

// A missing or unreadable switch reads as false.
bool ReadBool(PreferenceStore& prefs, const char* key) {
  return StoredValue::GetBool(prefs, key).value_or(false);
}

// "MM/dd/yyyy HH:mm:ss", the invariant culture's short date and long time.
std::string EndTimeText(engine::Ticks ticks) {
  engine::DateTime d = engine::FromTicks(ticks);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", d.month, d.day, d.year, d.hour,
                d.minute, d.second);
  return buf;
}

// Reads back what EndTimeText writes, and nothing looser. The last %c catches trailing text: with
// one more character behind the seconds sscanf returns 7 instead of 6, and the text is refused.
std::optional<engine::Ticks> ParseEndTime(const std::string& text) {
  engine::DateTime d;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &d.month, &d.day, &d.year, &d.hour,
                  &d.minute, &d.second, &tail) != 6)
    return std::nullopt;
  // The scan accepts any six numbers, a month 13 among them, so the result also goes through the
  // ISO parser before it is turned into ticks.
  std::string iso = engine::FormatIsoDateTime(d);
  if (!engine::ParseIsoDateTime(iso)) return std::nullopt;
  return engine::ToTicks(d);
}

}  // namespace

// Takes the scene's values and links. The three page addresses read here serve as defaults in
// Awake, where a setting can replace them.
void gameManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  config.Read("reviewTiming", reviewTiming);
  config.Read("adPresentWeight", adPresentWeight);
  config.Read("iosStoreUrl", iosStoreUrl);
  config.Read("androidStorUrl", androidStorUrl);
  config.Read("tosUrl", tosUrl);
  config.Read("sctUrl", sctUrl);
  config.Read("privacyPolicyUrl", privacyPolicyUrl);
  engine::Link(config, links, "feverTemplate", feverTemplate);
  engine::Link(config, links, "coinBurstTemplate", coinBurstTemplate);
  engine::Link(config, links, "coinObj", coinObj);
  engine::Link(config, links, "reviewTemplate", reviewTemplate);
  engine::Link(config, links, "recoverInfo", recoverInfo);
  engine::Link(config, links, "moneyText", moneyText);
  engine::LinkEach(config, links, "shopItem", shopItem);
}

void gameManager::Awake() {
  RegisterInspection();
  // The legal pages' addresses are settings, so that a release can point them at its own site;
  // an empty one leaves the page to the game's own copy.
  if (engine::Settings* settings = world().settings()) {
    tosUrl = settings->GetString("tosUrl", tosUrl);
    sctUrl = settings->GetString("sctUrl", sctUrl);
    privacyPolicyUrl = settings->GetString("privacyPolicyUrl", privacyPolicyUrl);
  }
}

void gameManager::Start() {
  // Loading comes before ShowMoney because it writes the money field directly, without touching
  // the label.
  StartupLoad();
  ShowMoney();
  // A diner without advertising (a test's) has none: no video, no present.
  if (engine::GameObject* videos = world().Find(VideoReward::kObjectName))
    videoReward_ = dynamic_cast<engine::Component*>(videos->GetComponent<VideoReward>());
}

// The reward is polled each frame, so the present is given on the game's own update.
void gameManager::Update() {
  auto* reward = dynamic_cast<VideoReward*>(videoReward_.get());
  if (reward && reward->TakeReward()) GetPresent();
}

void gameManager::ShowMoney() {
  if (moneyText) moneyText->text = std::to_string(money);
}

// The sum is made in 64 bits and then held to 0 to MONEYMAX, so a large amount cannot overflow the
// int. With addXP the amount also counts towards totalMoney, and the shop level manager is told
// after the total has changed.
void gameManager::AddMoney(int add, bool addXP) {
  money = static_cast<int>(std::clamp<long long>(static_cast<long long>(money) + add, 0, MONEYMAX));
  ShowMoney();
  if (addXP) {
    totalMoney = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(totalMoney) + add, 0, MONEYMAX));
    scriptManager::Send(world(), kShopLvManager, kUpdateXP);
  }
}

// Does not check whether the player can pay: with 50 in hand, a price of 80 leaves 0, so callers
// that must refuse a purchase compare first. totalMoney stays as it is, since spending does not
// undo what was earned.
void gameManager::SubMoney(int sub) {
  money = static_cast<int>(std::clamp<long long>(static_cast<long long>(money) - sub, 0, MONEYMAX));
  ShowMoney();
  // What was bought is kept at once, not a minute later.
  if (AutoSave* saver = gameObject()->GetComponent<AutoSave>()) saver->Request();
}

// Looked up at every call instead of being kept; null when the object or its component is absent,
// which callers have to test.
LocalReminder* gameManager::Reminder() const {
  engine::GameObject* o = world().Find(LocalReminder::kObjectName);
  return o ? o->GetComponent<LocalReminder>() : nullptr;
}

// Sets both the saved switch and the reminder's own one; writing to isPush alone would leave the
// reminder as it was.
void gameManager::SetIsPush(bool v) {
  isPush = v;
  if (LocalReminder* reminder = Reminder()) reminder->SetNotifitationMode(v);
}

void gameManager::GotoFeverMode() {
  engine::GameObject* timers = world().Find(kTimerGrp);
  // Without its timer fever mode could never end (and would be saved on): refuse it.
  if (!timers || !feverTemplate) {
    engine::Log::Error("fever mode cannot start: no TimerGrp or fever timer template");
    return;
  }
  // A second fever while one runs starts the rush over, with one timer, one gauge and one
  // show: two timers would end it twice and play over each other.
  if (engine::GameObject* running = world().Find(kFeverTimer)) world().DestroyImmediate(running);
  isFeverMode = true;
  world().Instantiate(feverTemplate.get(), timers);
  // Sent once isFeverMode is set, so the customer manager works out its next interval with the
  // fever state already in place.
  scriptManager::Send(world(), kCustomerManager, kCalcNextSpanTime);
}

// The first present is fever mode without a draw. Later ones are drawn through the scene's
// RandomEntry, where an entry's id is its index in adPresentWeight and also the kind GrantPresent
// takes.
void gameManager::GetPresent() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  if (!prefs.HasKey(kFever)) {
    GotoFeverMode();
    prefs.SetInt(kFever, 1);
    return;
  }
  engine::GameObject* pickerObject = world().Find(RandomEntry::kObjectName);
  RandomEntry* picker = pickerObject ? pickerObject->GetComponent<RandomEntry>() : nullptr;
  if (!picker) {
    engine::Log::Error("randomEntryが見つかりません。");
    return;
  }
  // The picker is shared through the scene, so entries left from an earlier draw are cleared
  // first.
  picker->Init();
  const int feverWeight =
      classWide(world()).buildManager.feverWeight;  // the equipment's, for entry 0
  // With weights 50, 30, 20 and a feverWeight of 10, the list becomes 60, 30, 20, and fever comes
  // up in 60 of 110 draws.
  for (size_t i = 0; i < adPresentWeight.size(); ++i)
    picker->Add(static_cast<int>(i), adPresentWeight[i] + (i == 0 ? feverWeight : 0));
  // An empty list or weights that are all 0 give -1, which ends in GrantPresent's default case as
  // a logged error.
  GrantPresent(picker->Get());
}

// Also reached from the inspector command, which bypasses the draw.
void gameManager::GrantPresent(int kind) {
  switch (kind) {
    case kPresentFever:
      GotoFeverMode();
      break;
    case kPresentCoinBurst:
      if (coinBurstTemplate)
        world().Instantiate(coinBurstTemplate.get());
      else
        engine::Log::Error("coin burst not created: no coin burst template");
      break;
    case kPresentRecovery:
      if (engine::GameObject* canvas = world().Find(kCanvas); canvas && recoverInfo)
        world().Instantiate(recoverInfo.get(), canvas);
      // Sent even when the info panel could not be shown: the recovery itself does not depend on
      // the canvas.
      scriptManager::Send(world(), kCookPointManager, kFullRecover);
      break;
    default:
      engine::Log::Error("動画広告おもみエラー！！！");
  }
}

// Scatters one coin per shop level, or a single coin where there is no ShopLevel.
void gameManager::GetCoin() {
  ShopLevel* shopLv = scriptManager::Get<ShopLevel>(world());
  ScatterCoins(coinObj.get(), shopLv ? shopLv->GetLv() : 1);
}

// Makes `count` copies of the template around the camera's x position; a count of 0 or less makes
// none.
void gameManager::ScatterCoins(const engine::GameObject* coinTemplate, int count) {
  if (!coinTemplate) {
    engine::Log::Error("no coins scattered: no coin template");
    return;
  }
  engine::GameObject* canvas = world().Find(kCanvas);
  engine::Camera* camera = world().mainCamera();
  float cameraX = camera ? camera->gameObject()->position().x : 0;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* coin = world().Instantiate(coinTemplate);
    coin->SetPosition({cameraX + world().random().Range(-100.f, 100.f),
                       world().random().Range(-200.f, 200.f), 0});
    coin->localRotation = 0;
    // The coin gets its place and rotation before its parent. Without a canvas it stays where
    // Instantiate put it in the hierarchy.
    if (canvas) coin->SetParent(canvas, true);
    coin->SendMessage(kSetCanGetXP, 0);
  }
}

// Restores what this class itself saves. It also clears away the first-run help and resumes a
// fever that was running, both decided by stored keys.
void gameManager::LoadOwnKeys() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  // SaveAll writes this key together with the others, so its presence stands for an earlier save.
  // Without it the fields keep the values they already have.
  if (prefs.HasKey(kIsBgm)) {
    isBgm = ReadBool(prefs, kIsBgm);
    isSe = ReadBool(prefs, kIsSe);
    isPush = ReadBool(prefs, kIsPush);
    isReview = ReadBool(prefs, kIsReview);
    if (engine::GameObject* sound = world().Find(kSoundManager)) {
      if (!isBgm) sound->SendMessage("OffBGM");
      if (!isSe) sound->SendMessage("OffSE");
    }
    // This start is counted on top of the stored ones, so the stored count leaves room for it.
    reviewCount = StoredValue::GetInt(prefs, kReviewCount, 0, std::numeric_limits<int>::max() - 1)
                      .value_or(0) +
                  1;
    // With a reviewTiming of 5 and a stored count of 4, this start makes 5: the prompt appears and
    // counting begins again at 0. Once isReview is set, the prompt stays away.
    if (reviewCount >= reviewTiming && !isReview) {
      if (engine::GameObject* canvas = world().Find(kCanvas); canvas && reviewTemplate)
        world().Instantiate(reviewTemplate.get(), canvas);
      reviewCount = 0;
    }
    // Held to the same range as AddMoney and SubMoney keep, so a damaged store cannot bring in a
    // negative or oversized amount.
    money = StoredValue::GetInt(prefs, kMoney, 0, MONEYMAX).value_or(0);
    totalMoney = StoredValue::GetInt(prefs, kTotalMoney, 0, MONEYMAX).value_or(0);
    engine::Log::Debug("money : " + std::to_string(money));
    engine::Log::Debug("totalMoney : " + std::to_string(totalMoney));
  }
  // Done outside the block above, so the shop items are switched on at a first run too.
  for (auto& item : shopItem)
    if (item) item->SetActive(true);
  // The first-run help pages go at once, before they start: they never show, so they must not
  // play their page sound either (the controller starts before the walk-through's objects).
  if (prefs.HasKey(kHelp)) {
    if (engine::GameObject* help = world().Find(kHelpManager)) world().DestroyImmediate(help);
  }
  if (ReadBool(prefs, kIsFeverMode)) {
    isFeverMode = true;
    if (engine::GameObject* timers = world().Find(kTimerGrp); timers && feverTemplate) {
      engine::GameObject* timer = world().Instantiate(feverTemplate.get(), timers);
      // Tells the new timer to take up its saved state, where GotoFeverMode lets it start afresh.
      timer->SendMessage(kLoad);
    }
  }
}

// Loads the whole game once, from Start. The order matters: customers are restored before those of
// the absence are added, and the managers a later step relies on have their state by then.
void gameManager::StartupLoad() {
  // Opens the way for SaveAll, which does nothing until this is set.
  isLoad = true;
  LoadOwnKeys();
  TellTimeAway();
  // The managers' own state, in this order.
  scriptManager::Send(world(), kEventDataManager, kLoad);
  scriptManager::Send(world(), kFoodManager, kLoad);
  scriptManager::Send(world(), kBuildManager, kLoad);
  scriptManager::Send(world(), kCustomerManager, kLoad);
  // The week's own state is loaded before the task that drives it.
  if (auto* week = scriptManager::Get<weekManager>(world())) week->Load();
  if (auto* weekTask = scriptManager::Get<ExecManager>(world(), ExecManager::kWeekExecManager)) {
    weekTask->Load();
    // A day saved without its task (a damaged store) would stand still for ever.
    if (weekTask->GetExecID() < 0) {
      engine::Log::Warning("the week's task was not saved: the day starts again from now");
      weekTask->StartExec(0);
    }
  }
  scriptManager::Send(world(), kFoodStockManager, kLoad);
  scriptManager::Send(world(), kCustomerManager, kRestoreCustomers);
  // Comes after the food stock and the seated customers are back, so the newcomers meet the state
  // the player left.
  ServeBackgroundCustomers();
  // Then cook points and shop level, before the cook-point task.
  scriptManager::Send(world(), kCookPointManager, kLoad);
  scriptManager::Send(world(), kShopLvManager, kLoad);
  if (auto* hpTask = scriptManager::Get<ExecManager>(world(), ExecManager::kHpExecManager))
    hpTask->Load();
}

// Writes every part of the game into the store and flushes once at the end.
void gameManager::SaveAll() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  // Before loading, the fields hold initial values that would overwrite a good save. Until the
  // help key exists nothing is saved either, so a first run broken off there begins anew.
  if (!isLoad || !prefs.HasKey(kHelp)) return;
  StoredValue::SetBool(prefs, kIsBgm, isBgm);
  StoredValue::SetBool(prefs, kIsSe, isSe);
  StoredValue::SetBool(prefs, kIsPush, isPush);
  StoredValue::SetBool(prefs, kIsReview, isReview);
  prefs.SetInt(kMoney, money);
  prefs.SetInt(kTotalMoney, totalMoney);
  StoredValue::SetBool(prefs, kIsFeverMode, isFeverMode);
  // The timer object holds the fever's progress, so it saves that itself; outside fever mode there
  // is nothing to keep.
  if (isFeverMode)
    if (engine::GameObject* fever = world().Find(kFeverTimer)) fever->SendMessage(kSave);
  prefs.SetInt(kReviewCount, reviewCount);
  scriptManager::Send(world(), kEventDataManager, kSave);
  scriptManager::Send(world(), kFoodManager, kSave);
  scriptManager::Send(world(), kBuildManager, kSave);
  scriptManager::Send(world(), kCustomerManager, kSave);
  if (auto* week = scriptManager::Get<weekManager>(world())) week->Save();
  if (auto* weekTask = scriptManager::Get<ExecManager>(world(), ExecManager::kWeekExecManager))
    weekTask->Save();
  scriptManager::Send(world(), kCustomerManager, kSaveCustomers);
  // Renewed at each save, not only on leaving, so after a sudden end the absence counts from the
  // last save.
  prefs.SetString(kEndTime, EndTimeText(world().clock().Now()));
  scriptManager::Send(world(), kShopLvManager, kSave);
  scriptManager::Send(world(), kCookPointManager, kSave);
  if (auto* hpTask = scriptManager::Get<ExecManager>(world(), ExecManager::kHpExecManager))
    hpTask->Save();
  scriptManager::Send(world(), kFoodStockManager, kSave);
  // Comes last, so that what the managers have just written is flushed as well.
  if (!prefs.Flush()) engine::Log::Error("the game could not be saved");
}

// Works out how many customers came since the last save and hands the number to the customer
// manager. Without a saved time, as on a first run, it does nothing.
void gameManager::ServeBackgroundCustomers() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  if (!prefs.HasKey(kEndTime)) return;
  std::string text = prefs.GetString(kEndTime, "");
  auto end = ParseEndTime(text);
  if (!end) {
    engine::Log::Error("saved endTime is not a date and time: " + text);
    return;
  }
  engine::Ticks away = world().clock().Now() - *end;
  // A clock set back since the save gives a negative span, which brings no customers.
  if (away <= 0) return;
  // In 64 bits: the calendar's ten thousand years hold more minutes than an int.
  int64_t customers = away / (60 * engine::kTicksPerSecond) / backGroundCustomerTime;
  engine::Log::Info("background customers: " + std::to_string(customers));
  // The roster seats at most its free places.
  int64_t most = std::numeric_limits<int>::max();
  scriptManager::Send(world(), kCustomerManager, kCreateBackGroundCustomer,
                      static_cast<int>(std::min(customers, most)));
}

// Gives the welcome-back card the absence in whole minutes, so 90 seconds count as 1. Stays silent
// without a card, without a readable saved time, or when the clock has not moved past it.
void gameManager::TellTimeAway() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  engine::GameObject* card = world().Find(kWelcomeBack);
  if (!card || !prefs.HasKey(kEndTime)) return;
  // A damaged time is reported where the customers are served.
  auto end = ParseEndTime(prefs.GetString(kEndTime, ""));
  if (!end || world().clock().Now() <= *end) return;
  int64_t minutes = (world().clock().Now() - *end) / (60 * engine::kTicksPerSecond);
  // The message carries an int, so a longer absence is cut to the largest one instead of wrapping
  // round to a negative number.
  card->SendMessage(kAwayBegin,
                    static_cast<int>(std::min<int64_t>(minutes, std::numeric_limits<int>::max())));
}

// Saves before anything else, so the game is kept even where the reminder part returns early, and
// the saved time is the moment of leaving.
void gameManager::GoToBackground() {
  isBackGround = true;
  SaveAll();
  LocalReminder* reminder = Reminder();
  // The reminder's own switch is only set from the option menu, so after a new start it may
  // still allow what the player switched off: the controller's switch decides.
  if (!reminder || !isPush) return;
  EmptyPlaces* places = scriptManager::Get<EmptyPlaces>(world());
  // Each empty place adds 900 seconds: 4 of them set the reminders 3600 seconds ahead. With none
  // empty, or no EmptyPlaces, only notification 1 is set, for 86400 seconds, a full day.
  int seconds = 900 * (places ? places->GetEmptyPlace() : 0);
  if (seconds == 0) {
    reminder->addLocalNotification(1, 86400);
  } else {
    reminder->addLocalNotification(0, seconds);
    reminder->addLocalNotification(1, seconds);
  }
}

// Pending reminders are cancelled first, whether or not a pause came before, since the player is
// back in the game.
void gameManager::ReturnFromBackground() {
  if (LocalReminder* reminder = Reminder()) reminder->CancelLocalNotification();
  // A resume without an earlier pause ends here; otherwise the customers since the last save would
  // be served with no absence behind them.
  if (!isBackGround) return;
  TellTimeAway();
  ServeBackgroundCustomers();
  // Cook points are loaded before their task, in the same order as at startup.
  scriptManager::Send(world(), kCookPointManager, kLoad);
  if (auto* hpTask = scriptManager::Get<ExecManager>(world(), ExecManager::kHpExecManager))
    hpTask->Load();
  isBackGround = false;
}

void gameManager::OnApplicationPause(bool paused) {
  if (paused)
    GoToBackground();
  else
    ReturnFromBackground();
}

void gameManager::OnApplicationQuit() { SaveAll(); }

// Shows the main fields in the inspector and offers the money and present methods as commands. A
// command answers with empty text when it has run, or with the arguments it wants.
void gameManager::RegisterInspection() {
  engine::Inspector& inspector = world().inspector();
  inspector.AddSnapshot("money", this, [this] { return money; });
  inspector.AddSnapshot("totalMoney", this, [this] { return totalMoney; });
  inspector.AddSnapshot("isFeverMode", this, [this] { return isFeverMode; });
  inspector.AddSnapshot("windowOpen", this,
                        [this] { return classWide(world()).gameManager.windowOpen; });
  inspector.AddSnapshot("isBgm", this, [this] { return isBgm; });
  inspector.AddSnapshot("isSe", this, [this] { return isSe; });
  inspector.AddSnapshot("isPush", this, [this] { return isPush; });
  inspector.AddSnapshot("reviewCount", this, [this] { return reviewCount; });
  inspector.AddCommand(
      "gameManager.AddMoney", this, "gameManager.AddMoney N BOOL",
      [this](const auto& a) -> std::string {
        int n = 0;
        bool xp = false;
        // The count is tested first, so a[0] and a[1] are read only when they exist.
        if (a.size() != 2 || !engine::ParseIntArg(a[0], &n) || !engine::ParseBoolArg(a[1], &xp))
          return "wants N and true/false";
        AddMoney(n, xp);
        return "";
      });
  inspector.AddCommand("gameManager.SubMoney", this, "gameManager.SubMoney N",
                       [this](const auto& a) -> std::string {
                         int n = 0;
                         if (a.size() != 1 || !engine::ParseIntArg(a[0], &n)) return "wants N";
                         SubMoney(n);
                         return "";
                       });
  // Wraps a method without arguments as an action. The inner lambda copies `op`, because it runs
  // long after this helper's parameters are gone.
  auto noArgs = [&](const char* name, void (gameManager::*op)()) {
    inspector.AddAction(name, this, [this, op] { (this->*op)(); });
  };
  noArgs("gameManager.GotoFeverMode", &gameManager::GotoFeverMode);
  noArgs("gameManager.GetPresent", &gameManager::GetPresent);
  noArgs("gameManager.GetCoin", &gameManager::GetCoin);
  inspector.AddCommand(
      "gameManager.GrantPresent", this, "gameManager.GrantPresent KIND",
      [this](const auto& a) -> std::string {
        int kind = 0;
        // Refuses unknown kinds here, so that a mistyped command does not end up as GrantPresent's
        // error about the advert weights.
        if (a.size() != 1 || !engine::ParseIntArg(a[0], &kind) || kind < 0 || kind >= kPresentKinds)
          return "wants KIND 0 (fever), 1 (coin burst) or 2 (cook points)";
        GrantPresent(kind);
        return "";
      });
}
