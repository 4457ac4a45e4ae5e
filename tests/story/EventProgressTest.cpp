/*
 * Checks how meals raise satisfaction, how that opens customer events, and how the story points of
 * those events open the main story, along with saving and looking up events. Story() has to run
 * first, since it builds the scene and sets story_ and roster_. Many cases then write isOpen or
 * satisfaction directly to start from a chosen state and make a single call such as
 * AddSatisfaction or CheckMainStory. Each event carries two flags: open, which stays, and new,
 * which deleteNew clears.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/PreferenceStore.h"
#include "story/StoryWorld.h"

namespace {

using Progress = StoryWorld;

// A dish that is not among 修's favourites and that no event of his tested here waits for; it adds
// 2 points.
constexpr int kOther = 40;

// Counts the keys that contain part anywhere, because the character's number stands before the
// field name and the event's number after it.
int CountKeys(const nlohmann::json& committed, const std::string& part) {
  int n = 0;
  for (auto it = committed.begin(); it != committed.end(); ++it)
    n += it.key().find(part) != std::string::npos;
  return n;
}

TEST_F(Progress, AFreshStoreStartsClosedAndSavesAll308Keys) {
  eventDataManager& story = Story();
  EXPECT_FALSE(story.isThereNew());
  for (int c = 0; c < eventDataManager::charMax; ++c)
    for (int e = 0; e < eventDataManager::eventMax; ++e)
      ASSERT_FALSE(story.isOpen(c, e) || story.isNew(c, e));
  story.Save();
  ASSERT_TRUE(store().Flush());
  nlohmann::json committed = Committed();
  // 11 characters with 14 events each and two flags per event: 11 * 14 * 2 = 308.
  EXPECT_EQ(CountKeys(committed, "eventOpenIsOpen") + CountKeys(committed, "eventOpenIsNew"), 308);
  EXPECT_EQ(committed["0eventOpenIsOpen0"], "False");
  EXPECT_EQ(committed["10eventOpenIsNew13"], "False");
}

TEST_F(Progress, FlagsSurviveASaveAndADamagedValueStaysClosedWithAWarning) {
  Story().OnEvent(kOsamu, 3);
  story_->deleteNew(kOsamu, 3);
  story_->OnEvent(5, 0);
  story_->Save();
  // Overwrites saved flags behind the story's back: "yes" cannot be read and counts as closed,
  // while "TRUE" is accepted.
  store().SetString("7eventOpenIsOpen0", "yes");
  store().SetString("5eventOpenIsNew0", "TRUE");
  story_->Load();
  EXPECT_TRUE(story_->isOpen(kOsamu, 3));
  EXPECT_FALSE(story_->isNew(kOsamu, 3));
  EXPECT_TRUE(story_->isNew(5, 0));  // any letter case
  EXPECT_FALSE(story_->isOpen(7, 0));
  EXPECT_TRUE(Logged("物語の記録の一部が読めませんでした（1件、最初は 7eventOpenIsOpen0）"));
}

struct MealCase {
  int before, food, after;
};

class Meal : public StoryWorld, public ::testing::WithParamInterface<MealCase> {};

TEST_P(Meal, SatisfactionRisesToTheCapOrStopsAtADishBoundThreshold) {
  Story();
  // Events 0..4 open; event 5 (threshold 62) waits for 卵焼き.
  for (int e = 0; e < 5; ++e) story_->eventOpen[kOsamu].isOpen[e] = true;
  roster_->paramList[kOsamu].satisfaction = GetParam().before;
  roster_->AddSatisfaction(kOsamu, GetParam().food);
  EXPECT_EQ(roster_->GetSatisfaction(kOsamu), GetParam().after);
}

// An ordinary dish takes 50 to 52, but 61 + 2 stops at the threshold of 62. There the favourite 28
// changes nothing, while the required dish 31 adds 4 and gives 66.
INSTANTIATE_TEST_SUITE_P(Story, Meal,
                         ::testing::Values(MealCase{50, kOther, 52}, MealCase{61, kOther, 62},
                                           MealCase{62, 28, 62}, MealCase{62, 31, 66}));

TEST_F(Progress, TheCapIsOneHundred) {
  Story();
  // With his 8 events open no threshold holds the value back, so only the cap can: 97 + 4 = 101
  // becomes 100.
  for (int e = 0; e < 8; ++e) story_->eventOpen[kOsamu].isOpen[e] = true;
  roster_->paramList[kOsamu].satisfaction = 97;
  roster_->AddSatisfaction(kOsamu, 31);
  EXPECT_EQ(roster_->GetSatisfaction(kOsamu), 100);
}

TEST_F(Progress, TheRequiredDishOpensItsEventAndAtMostOneEventOpensPerDish) {
  Story();
  for (int e = 0; e < 5; ++e) story_->eventOpen[kOsamu].isOpen[e] = true;
  roster_->paramList[kOsamu].satisfaction = 90;  // past events 5 (62) and 6 (80)
  EXPECT_EQ(roster_->GetNeedFood(kOsamu), 31);
  roster_->AddSatisfaction(kOsamu, kOther);
  // The wrong dish does not just add nothing: it pulls 90 back down to the threshold of the event
  // still waiting.
  EXPECT_EQ(roster_->GetSatisfaction(kOsamu), 62);
  EXPECT_FALSE(story_->isOpen(kOsamu, 5));
  roster_->AddSatisfaction(kOsamu, 31);
  EXPECT_TRUE(story_->isNew(kOsamu, 5));
  // 62 + 4 = 66 is short of the 80 that event 6 needs.
  EXPECT_FALSE(story_->isOpen(kOsamu, 6));
  roster_->paramList[kOsamu].satisfaction = 90;
  roster_->AddSatisfaction(kOsamu, kOther);
  // Event 6 opens with an ordinary dish, so it is not held at its threshold as event 5 was.
  EXPECT_TRUE(story_->isOpen(kOsamu, 6));
  // Event 5 is still marked new and is the one reported, even though event 6 opened later.
  EXPECT_EQ(story_->GetIsNewId(kOsamu), 5);
}

TEST_F(Progress, TheRegularsNeverGainSatisfactionNorOpenEvents) {
  Story();
  // Characters 0 and 1 have no events of their own.
  for (int c : {0, 1}) {
    roster_->AddSatisfaction(c, 0);
    EXPECT_EQ(roster_->GetSatisfaction(c), 0);
    EXPECT_FALSE(story_->isNew(c));
  }
}

TEST_F(Progress, StoryPointsOpenTheMainStoryInTheSameStepWithBannerAndBubble) {
  Story();
  engine::GameObject* bubble = world().CreateTemplate("storyRequest");
  Add<bachan>(eventDataManager::kBachan, [&](bachan& b) { b.storyRequest = bubble; });
  Run(1);
  // Main event 0 needs 1 point: 修's first event is worth 1.
  roster_->paramList[kOsamu].satisfaction = 2;
  // One call does it all: satisfaction goes from 2 to 4, 修's event 0 opens, and its point opens
  // main event 0. No frame runs before the checks.
  roster_->AddSatisfaction(kOsamu, kOther);
  EXPECT_TRUE(story_->isNew(kOsamu, 0));
  EXPECT_TRUE(story_->isNew(kMain, 0));
  EXPECT_FALSE(story_->isOpen(kMain, 1));  // needs 6
  // Two events opened but there is one banner, and it carries the main event's title; the
  // customer's event adds none.
  ASSERT_EQ(canvas_->children().size(), 1u);
  EXPECT_EQ(canvas_->children()[0]->name(), "storyInfo(Clone)");
  EXPECT_EQ(canvas_->children()[0]
                ->FindChild("titlePlate/storyTitle")
                ->GetComponent<engine::Text>()
                ->text,
            story_->GetTitle(kMain, 0));
  EXPECT_NE(world().Find(eventDataManager::kBachan)->FindChild("storyRequest(Clone)"), nullptr);
  // The banner glides in, rests and goes.
  Run(150);
  EXPECT_TRUE(canvas_->children().empty());
}

TEST_F(Progress, SeveralMainEventsMayOpenInOneCheckEachWithItsBanner) {
  Story();
  for (int e = 0; e < 8; ++e) story_->eventOpen[kOsamu].isOpen[e] = true;  // 20 points
  story_->CheckMainStory();
  int opened = 0;
  for (int e = 0; e < eventDataManager::eventMax; ++e) opened += story_->isOpen(kMain, e);
  EXPECT_EQ(opened, 3);  // the chapters at 1, 6 and 14 points; the fourth needs 22
  // 20 points cover the needs of 1, 6 and 14, and each opened chapter puts its own banner on the
  // canvas.
  EXPECT_EQ(canvas_->children().size(), static_cast<size_t>(opened));
  EXPECT_EQ(story_->StoryPoints(), 20);
}

TEST_F(Progress, AMainEventWithoutARequirementOpensAtTheFirstCheck) {
  Story();
  roster_->mainEventParam[3].needGBP = 0;
  story_->CheckMainStory();
  EXPECT_TRUE(story_->isOpen(kMain, 3));
  // Main events are judged one by one, so an earlier one that lacks points does not block a later
  // one whose need is met.
  EXPECT_FALSE(story_->isOpen(kMain, 2));
}

TEST_F(Progress, LookupsOfMissingLinesSayNullAndLogTheirLine) {
  eventDataManager& story = Story();
  EXPECT_EQ(story.GetEventLength(kOsamu, 0), 12);
  EXPECT_EQ(story.GetTalker(kOsamu, 0, 0), "修");
  EXPECT_EQ(story.GetEmote(kOsamu, 0, 0), "普通");
  EXPECT_EQ(story.GetTitle(kOsamu, 0), "夜明けのお客さん");
  struct Case {
    std::string got, log;
  };
  // The three lookups run while the list is being built, before the first check, and each logs a
  // message of its own.
  for (const Case& c :
       {Case{story.GetTalker(kOsamu, 9, 0), "イベントデータから顔情報が取得できません"},
        Case{story.GetMessage(0, 0, 0), "イベントデータからメッセージ情報が取得できません"},
        Case{story.GetEmote(kOsamu, 13, 2),
             "イベントデータからエモーション情報が取得できません"}}) {
    EXPECT_EQ(c.got, "null");
    EXPECT_TRUE(Logged(c.log)) << c.log;
  }
  EXPECT_EQ(story.GetTitle(kOsamu, 9), "null");
}

TEST_F(Progress, TheLastEventIsTheEndOfTheFirstRunOfEvents) {
  eventDataManager& story = Story();
  // -1 stands for a character without events.
  EXPECT_EQ(story.GetLastEvent(0), -1);
  EXPECT_EQ(story.GetLastEvent(1), -1);
  EXPECT_EQ(story.GetLastEvent(kOsamu), 7);
  EXPECT_EQ(story.GetLastEvent(kMain), 13);
  EXPECT_TRUE(story.isLastEvent(kMain, 13));
  EXPECT_FALSE(story.isLastEvent(kOsamu, 6));
}

TEST_F(Progress, NewMarksCountOnlyEventsWithLines) {
  eventDataManager& story = Story();
  // OnEvent sets the flag without looking at the script, so the queries for new marks have to
  // leave out events that have no lines.
  story.OnEvent(kOsamu, 12);  // 修 has no 13th event
  EXPECT_FALSE(story.isNew(kOsamu));
  EXPECT_FALSE(story.isThereNew());
  EXPECT_EQ(story.GetIsNewId(kOsamu), 12);  // the raw flag
  story.OnEvent(kOsamu, 1);
  EXPECT_TRUE(story.isThereNew());
  story.deleteNew(kOsamu, 1);
  EXPECT_FALSE(story.isNew(kOsamu, 1));
  // Reading an event removes its new mark but leaves it open.
  EXPECT_TRUE(story.isOpen(kOsamu, 1));
}

}  // namespace
