#include "story/storySheets.h"

#include <cmath>

#include "engine/DataSheet.h"

namespace storySheets {

namespace {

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
    bool escape = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
    out += escape ? '\n' : text[i];
    i += escape;
  }
  return out;
}

}  // namespace

bool ReadScript(const engine::DataSheet& sheet, std::vector<eventDataManager::TALKDATA>& talks,
                std::string* error) {
  if (!HasColumns(sheet, {"eventID", "face", "talker", "message"}, error)) return false;
  std::vector<eventDataManager::TALKDATA> read;
  std::string problem;
  for (size_t row = 0; row < sheet.rowCount(); ++row) {
    eventDataManager::TALKDATA line;
    line.eventID = static_cast<int>(std::trunc(sheet.Float(row, "eventID", &problem))) - 1;
    line.face = sheet.Text(row, "face", &problem);
    line.talker = sheet.Text(row, "talker", &problem);
    line.message = WithLineBreaks(sheet.Text(row, "message", &problem));
    if (problem.empty() && (line.eventID < 0 || line.eventID >= eventDataManager::eventMax))
      problem = sheet.ErrorAt(row, "eventID", "events are numbered 1..14");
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
                std::string* error) {
  if (!HasColumns(sheet, {"charID", "eventID", "Title"}, error)) return false;
  std::vector<eventDataManager::EVENTNAME> read;
  std::string problem;
  for (size_t row = 0; row < sheet.rowCount(); ++row) {
    eventDataManager::EVENTNAME name;
    name.costomerID = sheet.Int(row, "charID", &problem) + 1;
    name.eventID = sheet.Int(row, "eventID", &problem) - 1;
    name.title = sheet.Text(row, "Title", &problem);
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
