/*
 * Turns the rows of a script sheet or a title sheet into records. Both readers check the columns,
 * read the rows into a local vector, stop at the first problem with its text in `error`, and hand
 * the vector over only at the end. A failed read thus leaves the caller's records as they were.
 */
#include "story/storySheets.h"

#include <cmath>

#include "engine/DataSheet.h"
#include "engine/TranslatedSheet.h"

namespace storySheets {

namespace {

// MissingColumn's answer is empty when the columns are there and otherwise serves as the error
// text.
bool HasColumns(const engine::DataSheet& sheet, std::initializer_list<const char*> columns,
                std::string* error) {
  std::string missing = sheet.MissingColumn(columns);
  if (error && !missing.empty()) *error = missing;
  return missing.empty();
}

// A cell cannot hold a line break, so the sheets write it as the two characters \n.
std::string WithLineBreaks(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Adding this bool to i skips the n of an escape: the four characters a\nb become three. A
    // backslash at the very end is kept.
    bool escape = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
    out += escape ? '\n' : text[i];
    i += escape;
  }
  return out;
}

}  // namespace

bool ReadScript(const engine::DataSheet& sheet, std::vector<eventDataManager::TALKDATA>& talks,
                std::string* error, engine::TranslatedSheet* texts) {
  if (!HasColumns(sheet, {"eventID", "face", "talker", "message"}, error)) return false;
  engine::TranslatedSheet japanese(sheet, "");
  engine::TranslatedSheet& translated = texts ? *texts : japanese;
  std::vector<eventDataManager::TALKDATA> read;
  // One string collects trouble from the cells of a row, so a single test after them is enough.
  std::string problem;
  for (size_t row = 0; row < sheet.rowCount(); ++row) {
    eventDataManager::TALKDATA line;
    // Some sheets write "3.0"; the range is checked on the number as written, since a huge one
    // (or "nan") has no whole-number value at all.
    float eventID = sheet.Float(row, "eventID", &problem);
    line.face = sheet.Text(row, "face", &problem);
    line.talker = sheet.Text(row, "talker", &problem);
    line.message = WithLineBreaks(translated.Text(row, "message", &problem));
    // Written as a negated range so that nan, which fails both comparisons, is refused. 3.5 passes
    // and is cut to 3 below.
    if (problem.empty() && !(eventID >= 1 && eventID < eventDataManager::eventMax + 1))
      problem = sheet.ErrorAt(row, "eventID", "events are numbered 1..14");
    // The cast runs only on a number in range, as converting others to int is undefined; "3.0"
    // becomes index 2.
    line.eventID = problem.empty() ? static_cast<int>(std::trunc(eventID)) - 1 : 0;
    if (!problem.empty()) {
      if (error) *error = problem;
      return false;
    }
    read.push_back(std::move(line));
  }
  talks = std::move(read);
  return true;
}

bool ReadTitles(const engine::DataSheet& sheet, std::vector<eventDataManager::EVENTNAME>& names,
                std::string* error, engine::TranslatedSheet* texts) {
  if (!HasColumns(sheet, {"charID", "eventID", "Title"}, error)) return false;
  engine::TranslatedSheet japanese(sheet, "");
  engine::TranslatedSheet& translated = texts ? *texts : japanese;
  std::vector<eventDataManager::EVENTNAME> read;
  std::string problem;
  for (size_t row = 0; row < sheet.rowCount(); ++row) {
    eventDataManager::EVENTNAME name;
    // charID 1 becomes index 2, the first character LoadScripts reads a script for, and eventID 1
    // becomes index 0.
    name.costomerID = sheet.Int(row, "charID", &problem) + 1;
    name.eventID = sheet.Int(row, "eventID", &problem) - 1;
    name.title = translated.Text(row, "Title", &problem);
    if (!problem.empty()) {
      if (error) *error = problem;
      return false;
    }
    read.push_back(std::move(name));
  }
  names = std::move(read);
  return true;
}

}  // namespace storySheets
