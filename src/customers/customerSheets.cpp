/*
 * Turns the two roster sheets into customer entries and main story thresholds. Both readers check
 * the columns, fill a copy of the roster row by row, give up at the first bad row and hand the
 * copy over only after the last one. Each writes only its own fields and the copy carries the rest
 * along, so they can run on one roster in either order.
 */
#include "customers/customerSheets.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/DataSheet.h"
#include "engine/TranslatedSheet.h"

namespace customerSheets {

namespace {

// Monday comes first, and the position here is the index into the favDay flags.
constexpr const char* kDayLetters[7] = {"月", "火", "水", "木", "金", "土", "日"};
constexpr int kFoodMax = 64;
constexpr int kMainStoryChr = 9;

bool HasColumns(const engine::DataSheet& sheet, std::initializer_list<const char*> columns,
                std::string* error) {
  std::string missing = sheet.MissingColumn(columns);
  if (error && !missing.empty()) *error = missing;
  return missing.empty();
}

// Always returns false, so a reader can report and leave in one statement; a null error just drops
// the message.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

bool ValidDish(int id) { return id >= -1 && id < kFoodMax; }

// "0,6,16": the first three favourites, -1 where the list is shorter.
bool ParseFavFood(const std::string& text, std::array<int, customerManager::FAVMAX>& out) {
  out.fill(-1);
  size_t index = 0;
  size_t start = 0;
  // An empty cell skips the loop and is valid, with no favourites. A trailing comma, as in "0,6,",
  // leaves start at the end of the text, so one more empty item is read and refused.
  while (start <= text.size() && !text.empty()) {
    size_t comma = text.find(',', start);
    std::string item =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    size_t used = 0;
    int value = 0;
    try {
      // std::stoi throws on an empty item, on text without a number and on overflow; all three
      // make the cell invalid. It also stops quietly at the first odd character, so "6x" gives
      // used 1 against a size of 2 and fails below.
      value = std::stoi(item, &used);
    } catch (...) {
      return false;
    }
    if (used != item.size() || !ValidDish(value)) return false;
    // Items beyond the array are checked but not stored: "1,2,3,99" is refused even though the
    // fourth would have been dropped.
    if (index < out.size()) out[index] = value;
    ++index;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

}  // namespace

// An empty week is valid and sets no day. On failure the days matched so far stay set, so the
// caller must discard them.
bool ParseWeek(const std::string& week, std::array<bool, 7>& days) {
  days.fill(false);
  size_t at = 0;
  while (at < week.size()) {
    bool matched = false;
    for (int d = 0; d < 7 && !matched; ++d) {
      std::string letter = kDayLetters[d];
      // The letters take several bytes each, so whole letters are compared and the position moves
      // by the letter's size. "月水" sets days 0 and 2; a repeated letter changes nothing.
      if (week.compare(at, letter.size(), letter) != 0) continue;
      days[static_cast<size_t>(d)] = true;
      at += letter.size();
      matched = true;
    }
    if (!matched) return false;
  }
  return true;
}

bool ReadCustomer(const engine::DataSheet& sheet, std::vector<customerManager::PARAM>& roster,
                  std::string* error, engine::TranslatedSheet* texts) {
  if (!HasColumns(sheet,
                  {"name", "favFood", "week", "entryCustomer", "talkNumber", "explain", "weight",
                   "isChild"},
                  error))
    return false;
  // Rows carry no customer number: the position alone decides which entry a row fills, so a
  // missing or extra row could shift everyone after it.
  if (sheet.rowCount() != static_cast<size_t>(customerManager::customerMax))
    return Fail(error, sheet.fileName() + ": expected 10 customer rows, found " +
                           std::to_string(sheet.rowCount()));
  std::vector<customerManager::PARAM> out = roster;
  out.resize(std::max(out.size(), static_cast<size_t>(customerManager::customerMax)));
  engine::TranslatedSheet japanese(sheet, "");
  engine::TranslatedSheet& translated = texts ? *texts : japanese;
  for (size_t r = 0; r < sheet.rowCount(); ++r) {
    customerManager::PARAM& p = out[r];
    std::string problem;
    p.name = translated.Text(r, "name", &problem);
    p.explain = translated.Text(r, "explain", &problem);
    std::string favFood = sheet.Text(r, "favFood", &problem);
    std::string week = sheet.Text(r, "week", &problem);
    p.entryCustomer = sheet.Int(r, "entryCustomer", &problem);
    p.talkNumer = sheet.Int(r, "talkNumber", &problem);
    p.weight = sheet.Int(r, "weight", &problem);
    p.isChild = sheet.Bool(r, "isChild", &problem);
    // The cell parsers run only while the row has no problem, so an earlier error is not
    // overwritten by a later one.
    if (problem.empty() && !ParseFavFood(favFood, p.favFood))
      problem = sheet.ErrorAt(
          r, "favFood", "'" + favFood + "' is not a list of dish numbers -1..63 such as 0,6,16");
    if (problem.empty() && !ParseWeek(week, p.favDay))
      problem = sheet.ErrorAt(
          r, "week", "'" + week + "' holds something other than the day letters 月火水木金土日");
    if (problem.empty() && p.weight < 0) problem = sheet.ErrorAt(r, "weight", "negative");
    if (!problem.empty()) return Fail(error, problem);
  }
  roster = std::move(out);
  return true;
}

bool ReadEventOpen(
    const engine::DataSheet& sheet, std::vector<customerManager::PARAM>& roster,
    std::array<customerManager::MAINEVENTPARAM, customerManager::mainEventMax>& mainEvents,
    std::string* error) {
  if (!HasColumns(
          sheet,
          {"chrID", "eventID", "satisfaction", "foodID", "foodLevel", "addGBPoint", "needGBPoint"},
          error))
    return false;
  std::vector<customerManager::PARAM> out = roster;
  out.resize(std::max(out.size(), static_cast<size_t>(customerManager::customerMax)));
  std::array<customerManager::MAINEVENTPARAM, customerManager::mainEventMax> main{};
  // Old events are cleared first, so one whose row has left the sheet does not survive a reload.
  for (customerManager::PARAM& p : out) p.eventParam = {};
  std::set<std::pair<int, int>> seen;
  for (size_t r = 0; r < sheet.rowCount(); ++r) {
    std::string problem;
    int chrID = sheet.Int(r, "chrID", &problem);
    int eventID = sheet.Int(r, "eventID", &problem);
    customerManager::EVENTPARAM e;
    e.satisfaction = sheet.Int(r, "satisfaction", &problem);
    e.foodID = sheet.Int(r, "foodID", &problem);
    e.foodLevel = sheet.Int(r, "foodLevel", &problem);
    e.addGBP = sheet.Int(r, "addGBPoint", &problem);
    int needGBPoint = sheet.Int(r, "needGBPoint", &problem);
    bool isMain = chrID == kMainStoryChr;
    int eventMax = isMain ? customerManager::mainEventMax : customerManager::EVENTMAX;
    // Customer 0 has no story: the sheet numbers from customer 1.
    if (problem.empty() && (chrID < 0 || chrID > kMainStoryChr))
      problem = sheet.ErrorAt(r, "chrID", std::to_string(chrID) + " is not 0..9");
    if (problem.empty() && (eventID < 1 || eventID > eventMax))
      problem = sheet.ErrorAt(r, "eventID",
                              std::to_string(eventID) + " is not 1.." + std::to_string(eventMax));
    // The same event number may occur under different characters; only the pair must be unique, or
    // a later row would silently replace an earlier one.
    if (problem.empty() && !seen.insert({chrID, eventID}).second)
      problem = sheet.ErrorAt(r, "eventID",
                              "event " + std::to_string(eventID) + " of character " +
                                  std::to_string(chrID) + " is given twice");
    // Main story rows skip these checks because only their needGBPoint is kept.
    if (problem.empty() && !isMain &&
        (e.satisfaction < 0 || e.satisfaction > customerManager::SATISMAX))
      problem = sheet.ErrorAt(r, "satisfaction", std::to_string(e.satisfaction) + " is not 0..100");
    if (problem.empty() && !isMain && !ValidDish(e.foodID))
      problem = sheet.ErrorAt(r, "foodID", std::to_string(e.foodID) + " is not -1..63");
    if (!problem.empty()) return Fail(error, problem);
    // Events count from 1 in the sheet and from 0 in the arrays: chrID 2 with eventID 1 fills
    // eventParam[0] of roster entry 3.
    size_t i = static_cast<size_t>(eventID - 1);
    if (isMain)
      main[i].needGBP = needGBPoint;
    else
      out[static_cast<size_t>(chrID + 1)].eventParam[i] = e;
  }
  roster = std::move(out);
  mainEvents = main;
  return true;
}

}  // namespace customerSheets
