/*
 * Measures what an absence brought by taking figures before the time is credited and subtracting
 * them afterwards. The away message runs AwayBegin, which stores the starting figures and sets a
 * two-step countdown. LateUpdate counts down and calls Show, which completes the report, clones
 * the card template under the canvas and fills its text from Lines. The same LateUpdate removes
 * the card on a tap or the back key. AwayBegin must therefore run before the catch-up changes the
 * managers, or the differences come out too small.
 */
#include "customers/welcomeBack.h"

#include <nlohmann/json.hpp>

#include "core/ControllerCalls.h"
#include "core/PreferenceStore.h"
#include "core/TextTable.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "core/weekManager.h"
#include "customers/customerManager.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "food/cookPointManager.h"

namespace {

constexpr const char* kCardText = "welcomeBackText";

}  // namespace

void welcomeBack::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "cardTemplate", cardTemplate);
}

void welcomeBack::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(controllerCalls::kAwayBegin, [this](int minutes) { AwayBegin(minutes); });
}

void welcomeBack::Awake() {
  // The snapshot is null while no card is up, so a reader can tell "no card" from a card whose
  // figures are zero.
  world().inspector().AddSnapshot("welcomeBack", this, [this]() -> nlohmann::json {
    const Report* shown = Shown();
    if (!shown) return nullptr;
    return {{"minutes", shown->minutes},
            {"customers", shown->customers},
            {"cookPoints", shown->cookPoints},
            {"days", shown->days}};
  });
}

void welcomeBack::AwayBegin(int minutes) {
  // A shorter absence returns before anything is touched, so a card or countdown already under way
  // keeps its report.
  if (minutes < kLeastMinutes) return;
  report_ = Report{};
  report_.minutes = minutes;
  auto* roster = scriptManager::Get<customerManager>(world());
  // Only the starting count is kept here; the report's customers and days stay 0 until Show works
  // out the differences.
  seatedBefore_ = roster ? roster->backGroundSeated : 0;
  auto* week = scriptManager::Get<weekManager>(world());
  daysBefore_ = week ? week->daysPassed : 0;
  // The points as last saved: at a start the manager has not read them yet, on a return they
  // were saved on the way out.
  PreferenceStore& prefs = PreferenceStore::Of(world());
  // -1 marks that no points were ever saved, which is different from a saved 0: Show then leaves
  // the figure out instead of counting all present points as refilled.
  cookPointsBefore_ =
      prefs.HasKey(cookPointManager::kLifeNow) ? prefs.GetInt(cookPointManager::kLifeNow, 0) : -1;
  // Show runs in the second LateUpdate from here: the first lowers 2 to 1, the next reaches 0.
  framesLeft_ = 2;
}

void welcomeBack::LateUpdate() {
  // Closing comes before the countdown, so a tap released in the frame a new card appears cannot
  // close that card at once. Clearing card_ also makes Shown() answer null straight away.
  if (card_ && (world().input().GetPointerUp() || world().input().GetBackKeyUp())) {
    world().Destroy(card_.get());
    card_ = nullptr;
  }
  if (framesLeft_ > 0 && --framesLeft_ == 0) Show();
}

const welcomeBack::Report* welcomeBack::Shown() const { return card_ ? &report_ : nullptr; }

void welcomeBack::Show() {
  auto* roster = scriptManager::Get<customerManager>(world());
  report_.customers = roster ? roster->backGroundSeated - seatedBefore_ : 0;
  auto* week = scriptManager::Get<weekManager>(world());
  report_.days = week ? static_cast<int>(week->daysPassed - daysBefore_) : 0;
  auto* cookPoints = scriptManager::Get<cookPointManager>(world());
  // With 3 points saved and 5 now the card reports 2. A lower present value gives 0, because a
  // negative result would read as "leave this out".
  report_.cookPoints = cookPoints && cookPointsBefore_ >= 0
                           ? std::max(0, cookPoints->lifeNow - cookPointsBefore_)
                           : -1;

  engine::GameObject* canvas = world().Find(gameManager::kCanvas);
  // The report is already complete here, but without a new card Shown() does not offer it unless
  // an earlier card is still up.
  if (!cardTemplate || !canvas) {
    engine::Log::Warning("welcome-back card not shown: no Canvas or no card template");
    return;
  }
  // A second absence can end while the first card is still open; the old one goes first so that
  // two never overlap.
  if (card_) world().DestroyImmediate(card_.get());
  card_ = world().Instantiate(cardTemplate.get(), canvas);
  if (engine::GameObject* label = card_->FindDescendant(kCardText))
    if (auto* text = label->GetComponent<engine::Text>()) text->text = Lines();
}

std::string welcomeBack::Text(const char* key) const { return TextTable::Text(world(), key); }

std::string welcomeBack::Lines() const {
  // The time is split into whole units: 1500 minutes give 1 day, 1 hour and 0 minutes. Only the
  // two largest units are worded, so from one day on the minutes are dropped, and 90 minutes read
  // as 1 hour 30.
  const int days = report_.minutes / (24 * 60), hours = report_.minutes / 60 % 24,
            minutes = report_.minutes % 60;
  std::string away =
      days > 0
          ? TextTable::Fill(TextTable::Fill(Text("welcome_awayDays"), "d", std::to_string(days)),
                            "h", std::to_string(hours))
      : hours > 0
          ? TextTable::Fill(TextTable::Fill(Text("welcome_awayHours"), "h", std::to_string(hours)),
                            "m", std::to_string(minutes))
          : TextTable::Fill(Text("welcome_awayMinutes"), "m", std::to_string(minutes));
  std::string lines = TextTable::Fill(Text("welcome_while"), "time", away);
  // A difference of zero or below gets the "no customers" text, so a negative count is never
  // printed.
  lines += "\n" + (report_.customers > 0 ? TextTable::Fill(Text("welcome_customers"), "n",
                                                           std::to_string(report_.customers))
                                         : Text("welcome_noCustomers"));
  // A refill of 0 still gets its line, since the present and maximum points are worth showing;
  // only -1 or an absent manager omits it.
  if (auto* cookPoints = scriptManager::Get<cookPointManager>(world());
      cookPoints && report_.cookPoints >= 0)
    lines +=
        "\n" + TextTable::Fill(TextTable::Fill(TextTable::Fill(Text("welcome_cookPoints"), "n",
                                                               std::to_string(report_.cookPoints)),
                                               "now", std::to_string(cookPoints->lifeNow)),
                               "max", std::to_string(cookPoints->lifeMax));
  if (report_.days > 0) {
    auto* week = scriptManager::Get<weekManager>(world());
    std::string today = week ? week->weekString[static_cast<size_t>(week->GetDayNowIndex())] : "";
    lines += "\n" + TextTable::Fill(
                        TextTable::Fill(Text("welcome_days"), "n", std::to_string(report_.days)),
                        "day", today);
  }
  return lines;
}
