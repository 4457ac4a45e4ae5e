// The shipped story sheets, checked against each other and against the dishes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "customers/customerManager.h"
#include "customers/customerSheets.h"
#include "engine/DataSheet.h"
#include "engine/TextMeasurer.h"
#include "story/eventDataManager.h"
#include "story/storySheets.h"

namespace {

// A balloon line of at most this many characters stays on screen with room for the other
// speaker's side (a balloon is 23 units a character, the screen 640).
constexpr int kBalloonChars = 18;

engine::DataSheet Sheet(const std::string& name) {
  std::ifstream file(std::filesystem::path(DINER_RUNTIME) / "data" / (name + ".tsv"));
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  std::optional<engine::DataSheet> sheet = engine::DataSheet::Parse(text.str(), name, &error);
  EXPECT_TRUE(sheet) << error;
  return sheet ? *sheet : *engine::DataSheet::Parse("x\n", name, &error);
}

std::vector<eventDataManager::TALKDATA> Script(int c) {
  std::vector<eventDataManager::TALKDATA> talks;
  std::string error;
  EXPECT_TRUE(storySheets::ReadScript(Sheet("eventData" + std::to_string(c - 1)), talks, &error))
      << error;
  return talks;
}

class StoryData : public ::testing::Test {
 protected:
  StoryData() {
    std::string error;
    EXPECT_TRUE(customerSheets::ReadCustomer(Sheet("customer"), roster, &error)) << error;
    EXPECT_TRUE(customerSheets::ReadEventOpen(Sheet("eventOpen"), roster, mainEvents, &error))
        << error;
    EXPECT_TRUE(storySheets::ReadTitles(Sheet("eventTitle"), titles, &error)) << error;
    engine::DataSheet food = Sheet("foodParam");
    dishes = static_cast<int>(food.rowCount());
  }
  // The number of events of character c, numbered from 0 without gaps.
  static int EventCount(const std::vector<eventDataManager::TALKDATA>& talks) {
    std::set<int> events;
    for (const auto& line : talks) events.insert(line.eventID);
    return events.empty() ? 0 : *events.rbegin() + 1;
  }

  std::vector<customerManager::PARAM> roster =
      std::vector<customerManager::PARAM>(customerManager::customerMax);
  std::array<customerManager::MAINEVENTPARAM, customerManager::mainEventMax> mainEvents{};
  std::vector<eventDataManager::EVENTNAME> titles;
  int dishes = 0;
};

TEST_F(StoryData, DishesNamedByCustomersAndEventsExist) {
  for (int c = 0; c < customerManager::customerMax; ++c) {
    for (int dish : roster[c].favFood) EXPECT_TRUE(dish >= 0 && dish < dishes) << "customer " << c;
    for (const auto& event : roster[c].eventParam)
      EXPECT_TRUE(event.foodID >= -1 && event.foodID < dishes) << c;
  }
}

// Known speakers: the grandmother (婆, young 婆２), the grandfather (爺), 真琴 (ま, also in the
// grandmother's story), and the customer who owns the sheet under its own name.
TEST_F(StoryData, EventsRunWithoutGapsAndEveryLineHasAKnownSpeakerAndFitsItsBalloon) {
  for (int c = 2; c < eventDataManager::charMax; ++c) {
    SCOPED_TRACE("character " + std::to_string(c));
    std::vector<eventDataManager::TALKDATA> talks = Script(c);
    int count = EventCount(talks);
    EXPECT_GT(count, 0);
    std::set<int> seen;
    int previous = -1;
    for (const auto& line : talks) {
      // The lines of an event lie together, and the events follow each other in order.
      EXPECT_TRUE(line.eventID == previous ||
                  (line.eventID == previous + 1 && !seen.count(line.eventID)))
          << line.message;
      seen.insert(line.eventID);
      previous = line.eventID;
      std::set<std::string> known{"婆", "婆２", "爺", "ま"};
      if (c < customerManager::customerMax) known.insert(roster[c].name);
      EXPECT_TRUE(known.count(line.talker)) << line.talker << ": " << line.message;
      std::stringstream lines(line.message);
      for (std::string part; std::getline(lines, part);) {
        int chars = 0;
        for (size_t pos = 0; pos < part.size(); ++chars) engine::NextCodePoint(part, pos);
        EXPECT_LE(chars, kBalloonChars) << part;
      }
    }
    // Customer events use slots 0..9; every event has a title and, for customers, an opening row.
    EXPECT_LE(count, c == eventDataManager::mainStoryID ? eventDataManager::eventMax
                                                        : eventDataManager::customerEventMax);
    for (int e = 0; e < count; ++e) {
      bool titled = false;
      for (const auto& t : titles)
        titled = titled || (t.costomerID == c && t.eventID == e && !t.title.empty());
      EXPECT_TRUE(titled) << "event " << e;
      if (c < customerManager::customerMax) {
        EXPECT_GT(roster[c].eventParam[e].satisfaction, 0) << "event " << e;
      }
    }
    if (c < customerManager::customerMax) {
      EXPECT_EQ(roster[c].talkNumer, count);
    }
  }
}

TEST_F(StoryData, TheMainStoryCanBeReachedByTheCustomersStoryPoints) {
  int total = 0;
  for (int c = 2; c < customerManager::customerMax; ++c) {
    int count = EventCount(Script(c));
    for (int e = 0; e < count; ++e) total += roster[c].eventParam[e].addGBP;
  }
  int previous = -1;
  for (const auto& event : mainEvents) {
    EXPECT_LE(event.needGBP, total);
    EXPECT_GE(event.needGBP, previous);  // chapters open in order
    previous = event.needGBP;
  }
}

}  // namespace
