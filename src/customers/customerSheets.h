#pragma once

#include <array>
#include <string>
#include <vector>

#include "customers/customerManager.h"

namespace engine {
class DataSheet;
class TranslatedSheet;
}  // namespace engine

// The two roster sheets, read and checked whole: false and `error` naming the file, row and
// column when a sheet is broken, and the roster left as it was.
namespace customerSheets {

// "Data/customer": row k fills the sheet's fields of roster entry k; ten rows. Names and
// profiles come through `texts` (the player's language) when given, else in Japanese.
bool ReadCustomer(const engine::DataSheet& sheet, std::vector<customerManager::PARAM>& roster,
                  std::string* error, engine::TranslatedSheet* texts = nullptr);

// "Data/eventOpen": character 9 rows fill the main story thresholds, the others the events of
// customer chrID + 1. Entries without a row stay 0.
bool ReadEventOpen(
    const engine::DataSheet& sheet, std::vector<customerManager::PARAM>& roster,
    std::array<customerManager::MAINEVENTPARAM, customerManager::mainEventMax>& mainEvents,
    std::string* error);

// The favourite days of a `week` cell; false when it holds anything but the day letters.
bool ParseWeek(const std::string& week, std::array<bool, 7>& days);

}  // namespace customerSheets
