// The story's saved progress and its loading: scripts from the sheets, titles, and the flags.
#include "story/eventDataManager.h"

#include <optional>
#include <string>

#include "core/PreferenceStore.h"
#include "core/StoredValue.h"
#include "engine/DataSheet.h"
#include "engine/Log.h"
#include "engine/TranslatedSheet.h"
#include "engine/World.h"
#include "presentation/localizeManager.h"
#include "story/storySheets.h"

namespace {

constexpr const char* kIsOpenKey = "eventOpenIsOpen";
constexpr const char* kIsNewKey = "eventOpenIsNew";
// Written with every save, so its presence says that all the flags are there.
constexpr const char* kMarkerKey = "0eventOpenIsOpen0";

// Character index, flag name and event index run together: character 2, event 0 gives
// "2eventOpenIsOpen0". kMarkerKey is this key for character 0, event 0, spelled out, so a change
// of format must change it too, or LoadFlags finds no marker and keeps the defaults.
std::string Key(int c, const char* name, int e) {
  return std::to_string(c) + name + std::to_string(e);
}

}  // namespace

void eventDataManager::LoadTitles() {
  std::string error;
  std::optional<engine::DataSheet> sheet = world().resources().LoadSheet(kTitleSheet, &error);
  std::optional<engine::TranslatedSheet> texts;
  if (sheet) texts.emplace(*sheet, localizeManager::SheetSuffixOf(world()));
  // Without a sheet `texts` was not made, and testing the sheet first keeps &*texts from being
  // evaluated. ReadTitles replaces eventName only when every row reads, so a failure keeps the
  // names already there.
  if (!sheet || !storySheets::ReadTitles(*sheet, eventName, &error, &*texts))
    engine::Log::Error("物語の題名が読めません。題名は null と表示されます: " + error);
  else
    texts->ReportUntranslated();
}

void eventDataManager::LoadScripts(bool reportUntranslated) {
  const std::string language = localizeManager::SheetSuffixOf(world());
  for (int c = 0; c < charMax; ++c) {
    // Emptied before reading, so a character whose sheet fails has no lines instead of those of an
    // earlier load.
    eventData[static_cast<size_t>(c)] = EVENTDATA{};
    if (c < 2) continue;  // the everyday regulars have no story
    // Sheets number characters one lower: character 2 reads the sheet ending in 1.
    std::string name = kScriptSheet + std::to_string(c - 1);
    std::string error;
    std::optional<engine::DataSheet> sheet = world().resources().LoadSheet(name, &error);
    std::optional<engine::TranslatedSheet> texts;
    if (sheet) texts.emplace(*sheet, language);
    if (!sheet ||
        !storySheets::ReadScript(*sheet, eventData[static_cast<size_t>(c)].talks, &error, &*texts))
      engine::Log::Error(
          "物語の台本 " + name +
          " が読めません。この人物の話は出てきません（進み具合は残ります）: " + error);
    else if (reportUntranslated)
      texts->ReportUntranslated();
  }
  IndexScripts();
}

void eventDataManager::LoadFlags() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  // Reset first: without a marker the flags stay at their defaults, and a key that cannot be read
  // leaves its flag there.
  for (EVENTOPEN& flags : eventOpen) flags = EVENTOPEN{};
  if (!prefs.HasKey(kMarkerKey)) return;
  int damaged = 0;
  std::string firstDamaged;
  // A failed read leaves `out` alone, adds to the count and keeps the key if it is the first, so
  // one warning covers them all.
  auto read = [&](const std::string& key, bool& out) {
    std::optional<bool> value = StoredValue::GetBool(prefs, key);
    if (value) return void(out = *value);
    if (damaged++ == 0) firstDamaged = key;
  };
  for (int c = 0; c < charMax; ++c) {
    EVENTOPEN& flags = eventOpen[static_cast<size_t>(c)];
    for (int e = 0; e < eventMax; ++e)
      read(Key(c, kIsOpenKey, e), flags.isOpen[static_cast<size_t>(e)]);
    for (int e = 0; e < eventMax; ++e)
      read(Key(c, kIsNewKey, e), flags.isNew[static_cast<size_t>(e)]);
  }
  if (damaged > 0)
    engine::Log::Warning("物語の記録の一部が読めませんでした（" + std::to_string(damaged) +
                         "件、最初は " + firstDamaged +
                         "）。読めなかった話は閉じたままにして続けます。");
}

void eventDataManager::Load() {
  LoadScripts(false);
  LoadFlags();
}

// Characters 0 and 1 are written too, though they have no story: the first key written is the
// marker itself, which LoadFlags looks for.
void eventDataManager::Save() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  for (int c = 0; c < charMax; ++c) {
    const EVENTOPEN& flags = eventOpen[static_cast<size_t>(c)];
    for (int e = 0; e < eventMax; ++e)
      StoredValue::SetBool(prefs, Key(c, kIsOpenKey, e), flags.isOpen[static_cast<size_t>(e)]);
    for (int e = 0; e < eventMax; ++e)
      StoredValue::SetBool(prefs, Key(c, kIsNewKey, e), flags.isNew[static_cast<size_t>(e)]);
  }
}
