// The story and the roster read in the language of the string table.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "StoryWorld.h"
#include "presentation/localizeManager.h"

namespace {

class StoryInChinese : public StoryWorld {
 protected:
  // The string table wakes first, as it does in the title scene that comes before the diner.
  eventDataManager& StoryIn(const char* language) {
    settings_.Set("language", language);
    Add<localizeManager>(localizeManager::kObjectName);
    std::ofstream sheet(data_.Path() / "data/eventData1.tsv");
    sheet << "eventID\tface\ttalker\tmessage\tmessage_CHN\n"
             "1\t普通\t修\t…やってるか。\t…开着吗？\n"
             "1\t普通\t婆\tいらっしゃい。\\nどうぞ。\t\n";
    sheet.close();
    return Story();
  }
};

TEST_F(StoryInChinese, LinesTitlesAndNamesAreChineseAndAnUntranslatedLineStaysJapanese) {
  eventDataManager& story = StoryIn("CHN");
  EXPECT_EQ(story.GetMessage(2, 0, 0), "…开着吗？");
  EXPECT_EQ(story.GetMessage(2, 0, 1), "いらっしゃい。\nどうぞ。");
  // The speaker stays the sheet's own word, which picks the side of the balloon.
  EXPECT_EQ(story.GetTalker(2, 0, 1), "婆");
  EXPECT_EQ(story.GetTitle(eventDataManager::mainStoryID, 0), "花屋食堂的早晨");
  EXPECT_EQ(roster_->GetName(4), "卢卡");
  // Read when the story wakes and again by the controller's load: said once.
  EXPECT_EQ(LinesAbout("eventData1.tsv: 1 of 2 rows have no _CHN text"), 1);
}

TEST_F(StoryInChinese, JapaneseStaysTheDefault) {
  eventDataManager& story = StoryIn("JPN");
  EXPECT_EQ(story.GetMessage(2, 0, 0), "…やってるか。");
  EXPECT_EQ(story.GetTitle(eventDataManager::mainStoryID, 0), "はなや食堂の朝");
  EXPECT_EQ(roster_->GetName(4), "ルカ");
  EXPECT_EQ(LinesAbout("_CHN text"), 0);
}

}  // namespace
