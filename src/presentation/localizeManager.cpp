/*
 * Loads the text sheet into one map per language and answers lookups by key. Awake picks the
 * language from the settings; Start or the first GetString, whichever comes earlier, loads the
 * sheet. Both languages are kept, and currentLanguage selects the map at each lookup.
 */
#include "presentation/localizeManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/Settings.h"
#include "engine/World.h"

void localizeManager::Configure(engine::Config&, engine::SceneLinks&) {}

void localizeManager::Awake() {
  world().DontDestroyOnLoad(gameObject());
  if (engine::Settings* settings = world().settings()) {
    std::string language = settings->GetString("language", "JPN");
    // An unknown language is only warned about and leaves currentLanguage at its default.
    if (language == "CHN")
      currentLanguage = LANGUAGE::CHN;
    else if (language != "JPN")
      engine::Log::Warning("language " + language + " is not JPN or CHN; using JPN");
  }
}

void localizeManager::Start() { EnsureLoaded(); }

void localizeManager::EnsureLoaded() {
  if (loaded_) return;
  // Set before the load is tried, so a failure is logged once and not repeated at every lookup;
  // lookups then return their keys.
  loaded_ = true;
  std::string error;
  auto sheet = world().resources().LoadSheet(kSheet, &error);
  if (!sheet) {
    engine::Log::Error("localizeText: " + error);
    return;
  }
  std::string currentSheet;
  for (size_t row = 0; row < sheet->rowCount(); ++row) {
    std::string name = sheet->Text(row, "sheet", &error);
    // The sheet name only groups the debug log. Keys of all groups share one map, so they must be
    // unique across the whole table.
    if (name != currentSheet) {
      if (!currentSheet.empty()) engine::Log::Debug("---------- END ----------");
      engine::Log::Debug("----------" + name + "----------");
      currentSheet = name;
    }
    std::string id = sheet->Text(row, "ID", &error);
    std::string jpn = sheet->Text(row, "JPN", &error);
    std::string chn = sheet->Text(row, "CHN", &error);
    // The reads of a row share one error string, so a single check covers them. Loading stops at
    // the first bad row and keeps the rows before it.
    if (!error.empty()) {
      engine::Log::Error("localizeText: " + error);
      return;
    }
    engine::Log::Debug("ID : " + id + " JPN : " + jpn + " CHN : " + chn);
    // A repeated key is reported, yet the later row still replaces the earlier texts.
    if (dic[0].count(id)) engine::Log::Error(sheet->ErrorAt(row, "ID", "repeated key " + id));
    // Texts may hold line breaks written as "\n".
    auto unescape = [](std::string s) {
      // Each pass turns a backslash and an n into one line break, so the four characters a\nb
      // become three and the search runs out.
      for (size_t at; (at = s.find("\\n")) != std::string::npos;) s.replace(at, 2, "\n");
      return s;
    };
    dic[0][id] = unescape(jpn);
    dic[1][id] = unescape(chn);
  }
  if (!currentSheet.empty()) engine::Log::Debug("---------- END ----------");
}

std::string localizeManager::GetString(std::string_view key) {
  EnsureLoaded();
  // The enum value is the index, so JPN must stay 0 and CHN 1 to match what EnsureLoaded fills.
  auto& table = dic[static_cast<size_t>(currentLanguage)];
  auto it = table.find(key);
  if (it == table.end()) {
    engine::Log::Debug("ローカライズデータにキーがありません！ : " + std::string(key));
    return std::string(key);
  }
  return it->second;
}

std::string localizeManager::SheetSuffix() const {
  return currentLanguage == LANGUAGE::CHN ? "_CHN" : "";
}

std::string localizeManager::SheetSuffixOf(engine::World& world) {
  // Not the registry: a world without the string table (a unit test of one manager) is no fault.
  engine::GameObject* object = world.Find(kObjectName);
  const localizeManager* manager = object ? object->GetComponent<localizeManager>() : nullptr;
  return manager ? manager->SheetSuffix() : "";
}
