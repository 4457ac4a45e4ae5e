#pragma once

#include <string>
#include <vector>

#include "story/eventDataManager.h"

namespace engine {
class DataSheet;
class TranslatedSheet;
}  // namespace engine

// Reading the story sheets into the story's records. The sheets number characters one below
// the character index and events from 1; the records use indices from 0. The texts a player
// reads come through `texts` (the player's language) when given, else in Japanese.
namespace storySheets {

// One script sheet, every row a line in sheet order. A message writes its line breaks as "\n".
bool ReadScript(const engine::DataSheet& sheet, std::vector<eventDataManager::TALKDATA>& talks,
                std::string* error, engine::TranslatedSheet* texts = nullptr);
// The title sheet, one record per row.
bool ReadTitles(const engine::DataSheet& sheet, std::vector<eventDataManager::EVENTNAME>& names,
                std::string* error, engine::TranslatedSheet* texts = nullptr);

}  // namespace storySheets
