/*
 * Passes one-row scripts to storySheets::ReadScript with the event number written in different
 * ways, and checks that numbers from 1 to 14 become zero-based IDs and that others are refused
 * with an error.
 */
#include "story/storySheets.h"

#include <gtest/gtest.h>

#include "engine/DataSheet.h"

namespace {

engine::DataSheet ScriptSheet(const std::string& eventID) {
  std::string error;
  auto sheet = engine::DataSheet::Parse(
      "eventID\tface\ttalker\tmessage\n" + eventID + "\t普通\t婆\tいらっしゃい\\nどうぞ\n",
      "eventData1.tsv", &error);
  EXPECT_TRUE(sheet) << error;
  return *sheet;
}

}  // namespace

TEST(StorySheets, AScriptLineBelongsToItsEventAndKeepsItsLineBreaks) {
  // The fraction is dropped before 1 is subtracted: 3.5 becomes 3 and is stored as 2.
  for (const char* written : {"3", "3.0", "3.5"}) {
    SCOPED_TRACE(written);
    std::vector<eventDataManager::TALKDATA> talks;
    std::string error;
    ASSERT_TRUE(storySheets::ReadScript(ScriptSheet(written), talks, &error)) << error;
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].eventID, 2);
    EXPECT_EQ(talks[0].message, "いらっしゃい\nどうぞ");
  }
}

TEST(StorySheets, AnEventNumberOutsideTheEventsIsRefusedWithItsPlace) {
  for (const char* written : {"0", "15", "-1", "1e30", "-1e30", "nan", "inf"}) {
    SCOPED_TRACE(written);
    // Starts with one entry, so that the size check at the end shows a refused sheet neither
    // emptied nor extended the list.
    std::vector<eventDataManager::TALKDATA> talks(1);
    std::string error;
    EXPECT_FALSE(storySheets::ReadScript(ScriptSheet(written), talks, &error));
    EXPECT_EQ(error, "eventData1.tsv:2: column 'eventID': events are numbered 1..14");
    EXPECT_EQ(talks.size(), 1u);
  }
}
