// Data sheets of any bytes, read as the game reads them. The first byte of an input picks the
// reader for the rest:
//   0  any sheet, every cell read as text, whole number, number and flag
//   1  the customers' sheet      2  the story thresholds' sheet
//   3  a story's script sheet    4  the story titles' sheet
// and, by its next bit, whether the readers take their texts in Chinese (the "_CHN" columns,
// the Japanese ones where a row has none). Nothing crashes, and a refusal says why.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "customers/customerSheets.h"
#include "engine/DataSheet.h"
#include "engine/TranslatedSheet.h"
#include "story/storySheets.h"

namespace {

void ReadEveryCell(const engine::DataSheet& sheet) {
  for (size_t row = 0; row < sheet.rowCount(); ++row) {
    for (const std::string& column : sheet.columns()) {
      std::string error;
      sheet.Text(row, column, &error);
      sheet.Int(row, column, &error);
      sheet.Float(row, column, &error);
      sheet.Bool(row, column, &error);
    }
  }
}

// Runs a reader on fresh records.
template <class Records, class Read>
void ReadInto(Records records, Read read) {
  std::string error;
  if (!read(records, &error)) fuzz::Require(!error.empty(), "a refused sheet says why");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int reader = data[0] % 5;
  const bool chinese = data[0] / 5 % 2 == 1;
  std::string error;
  auto sheet = engine::DataSheet::Parse(fuzz::Bytes(data + 1, size - 1), "sheet.tsv", &error);
  if (!sheet) {
    fuzz::Require(!error.empty(), "a refused sheet says why");
    return 0;
  }
  engine::TranslatedSheet texts(*sheet, chinese ? "_CHN" : "");
  using Roster = std::vector<customerManager::PARAM>;
  switch (reader) {
    case 0:
      ReadEveryCell(*sheet);
      break;
    case 1:
      ReadInto(Roster(customerManager::customerMax), [&](Roster& roster, std::string* e) {
        return customerSheets::ReadCustomer(*sheet, roster, e, &texts);
      });
      break;
    case 2: {
      Roster roster(customerManager::customerMax);
      std::array<customerManager::MAINEVENTPARAM, customerManager::mainEventMax> main{};
      ReadInto(std::make_pair(roster, main), [&](auto& records, std::string* e) {
        return customerSheets::ReadEventOpen(*sheet, records.first, records.second, e);
      });
      break;
    }
    case 3:
      ReadInto(std::vector<eventDataManager::TALKDATA>(), [&](auto& talks, std::string* e) {
        return storySheets::ReadScript(*sheet, talks, e, &texts);
      });
      break;
    case 4:
      ReadInto(std::vector<eventDataManager::EVENTNAME>(), [&](auto& names, std::string* e) {
        return storySheets::ReadTitles(*sheet, names, e, &texts);
      });
      break;
  }
  return 0;
}
