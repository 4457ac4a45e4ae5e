/*
 * Plays scripted conversations in the StoryWorld fixture and checks balloons, portraits, buttons,
 * the diner's pause and scrolling. WriteScript has to come before Story(), because Story() is what
 * loads the sheets. StartEvent then opens the player, taps arrive as direct OnClick calls or as
 * queued input, and Run or Settle lets frames pass before the result is read. Sheets number events
 * from 1 while StartEvent counts from 0. Player() is null when no conversation is open, so it is
 * looked up again after a close.
 */
#include <gtest/gtest.h>

#include "core/ClassWide.h"
#include "engine/ui/Image.h"
#include "story/StoryWorld.h"

namespace {

using Conversation = StoryWorld;

constexpr int kDaisuke = 5;  // 6 events

engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
  return root->FindChild(path);
}

TEST_F(Conversation, AOneLineEventShowsOneBalloonThenTheFinishButton) {
  // The second row belongs to event 2, so event 0 of StartEvent ends after its single line and the
  // next tap brings the finish button.
  WriteScript(kDaisuke, {"1\t普通\t大輔\tどうも。", "2\t普通\t大輔\tまた。"});
  Story().StartEvent(kDaisuke, 0);
  Settle();
  EXPECT_EQ(Balloons(), (std::vector<std::string>{"どうも。"}));
  Player()->OnClick();
  Run(1);
  ASSERT_TRUE(Player()->lastButton);
  EXPECT_EQ(Player()->lastButton->name(), "finishButton(Clone)");
  Player()->lastButton->SendMessage("OnClick");
  Run(1);
  EXPECT_EQ(Player(), nullptr);
}

TEST_F(Conversation, ATapWhileTypingCompletesTheLineAndTheNextTapAdvances) {
  WriteScript(kDaisuke,
              {"1\t普通\t大輔\tずいぶん長いせりふなんだよ、これ。", "1\t普通\t婆\tそうかい。"});
  Story().StartEvent(kDaisuke, 0);
  // Four frames are enough for the balloon to appear but too few for this long line to type itself
  // out.
  Run(4);
  ASSERT_EQ(Balloons().size(), 1u);
  EXPECT_NE(Balloons()[0], "ずいぶん長いせりふなんだよ、これ。");
  Player()->OnClick();
  // The tap fills in the whole text within the call, with no frame in between.
  EXPECT_EQ(Balloons()[0], "ずいぶん長いせりふなんだよ、これ。");
  // Shows that the completing tap did not also ask for the next line; that takes a second tap.
  Run(10);
  EXPECT_EQ(Balloons().size(), 1u);
  Player()->OnClick();
  Settle();
  EXPECT_EQ(Balloons(),
            (std::vector<std::string>{"ずいぶん長いせりふなんだよ、これ。", "そうかい。"}));
}

TEST_F(Conversation, TapsInTheWaitAreIgnoredAndSkipThenShowsEachLineOnce) {
  WriteScript(kDaisuke, {"1\t普通\t大輔\t一。", "1\t笑い\t婆\t二。", "1\t普通\t大輔\t三。",
                         "1\t普通\t婆\t四。"});
  Story().StartEvent(kDaisuke, 0);
  Settle();
  Player()->OnClick();  // asks for line two: 0.15 s until it comes
  Player()->OnClick();
  Player()->OnClick();
  Run(1);
  EXPECT_EQ(Balloons().size(), 1u);
  Player()->OnSkip();
  EXPECT_EQ(Balloons(), (std::vector<std::string>{"一。", "二。", "三。", "四。"}));
  // Line two was still pending when the skip came. If the skip left that request alive, it would
  // add a fifth balloon during these frames.
  Run(30);
  EXPECT_EQ(Balloons().size(), 4u);
  ASSERT_TRUE(Player()->lastButton);
  // Newest on top: every balloon stands above the older ones, none overlapping.
  const auto& windows = Player()->messageWindows;
  // Written as i + 1 < size because size() - 1 would wrap around for an empty list.
  for (size_t i = 0; i + 1 < windows.size(); ++i)
    EXPECT_GE(windows[i + 1]->localPosition.y, windows[i]->localPosition.y + windows[i]->size.y);
}

TEST_F(Conversation, TheYoungGrandmotherSpeaksAloneAndOtherSpeakersBringThePortraitBack) {
  WriteScript(kMain,
              {"1\t普通\t婆２\t若いころ。", "1\t普通\t爺\tハナ。", "1\t普通\t婆\tいまの話。"});
  Story().StartEvent(kMain, 0);
  EventManager& player = *Player();
  engine::GameObject* right = Child(player.gameObject(), "rightSpeaker");
  Settle();
  // 婆２ speaks with the right side hidden; the next speaker, 爺, makes it active again.
  EXPECT_FALSE(right->activeSelf());
  player.OnClick();
  Settle();
  EXPECT_TRUE(right->activeSelf());
  EXPECT_EQ(player.nameText->text, "幸吉");
  // 爺 is drawn with face 10 and the name 幸吉, which the fixture gives to roster entry 10. The
  // speaking side is full white and the listening side is dimmed to half.
  EXPECT_EQ(player.face[1]->sprite, roster_->GetFaceSprite(10));
  EXPECT_EQ(player.face[1]->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(player.face[0]->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(Conversation, TheGrandfatherTakesOverTheRightUntilAnotherSwitch) {
  WriteScript(kDaisuke, {"1\t普通\t大輔\tこんにちは。", "1\t普通\t爺\t（おう）",
                         "1\t普通\t大輔\tあれ？", "1\t普通\tま\tどうも。"});
  Story().StartEvent(kDaisuke, 0);
  EventManager& player = *Player();
  std::vector<std::string> names;
  for (int line = 0; line < 4; ++line) {
    Settle();
    names.push_back(player.nameText->text);
    player.OnClick();
  }
  // The third line is 大輔's, yet the name stays 幸吉: once 爺 has taken the right side, the customer
  // speaking again does not take it back. ま does switch it, to 真琴.
  EXPECT_EQ(names, (std::vector<std::string>{"大輔", "幸吉", "幸吉", "真琴"}));
}

struct LastCase {
  int charID;
  bool skip;
  const char* button;
  // Whether the customer already counts as cleared when the button appears, before it is pressed.
  bool clearedOnAppearance;
};

class LastEvent : public StoryWorld, public ::testing::WithParamInterface<LastCase> {};

TEST_P(LastEvent, EndsWithItsOwnButton) {
  const LastCase& c = GetParam();
  eventDataManager& story = Story();
  int last = story.GetLastEvent(c.charID);
  story.StartEvent(c.charID, last);
  Settle();
  if (c.skip) {
    Player()->OnSkip();
  } else {
    // A round is two taps with a wait between them, and the loop stops once the button exists. The
    // event's length bounds the rounds, so a button that never comes fails the assertion below
    // instead of looping forever.
    for (int i = 0; i < story.GetEventLength(c.charID, last) && !Player()->lastButton; ++i) {
      Player()->OnClick();
      Settle();
      Player()->OnClick();
    }
  }
  Run(1);
  ASSERT_TRUE(Player()->lastButton);
  EXPECT_EQ(Player()->lastButton->name(), std::string(c.button) + "(Clone)");
  bool customer = c.charID != kMain;
  // The main story is not a customer, so the short circuit keeps its ID from being passed to
  // isClear.
  EXPECT_EQ(customer && roster_->isClear(c.charID), c.clearedOnAppearance);
  Player()->lastButton->SendMessage("OnClick");
  Run(1);
  // The wish strip or the ending opens over the conversation, which stays.
  EXPECT_NE(Player(), nullptr);
  EXPECT_TRUE(world().Find(customer ? tanzakuDetail::kCloneName : EndingMove::kCloneName));
  if (customer) {
    // Holds for both customer cases: after a skip the clear is recorded by pressing the button,
    // not by its appearance.
    EXPECT_TRUE(roster_->isClear(c.charID));
  }
}

INSTANTIATE_TEST_SUITE_P(Story, LastEvent,
                         ::testing::Values(LastCase{kDaisuke, false, "tanzakuButton", true},
                                           LastCase{kDaisuke, true, "tanzakuButton", false},
                                           LastCase{eventDataManager::mainStoryID, true,
                                                    "endingButton", false}));

TEST_F(Conversation, ANewEventHidesSkipAndPausesTheDinerUntilClosed) {
  eventDataManager& story = Story();
  // Marks the event as new, which is what makes StartEvent pause the diner and hide the skip
  // button.
  story.OnEvent(kDaisuke, 0);
  story.StartEvent(kDaisuke, 0);
  EXPECT_TRUE(classWide(world()).bachan.isStoryStop);
  EXPECT_FALSE(Child(Player()->gameObject(), "skip")->activeSelf());
  // With the new mark gone, the second StartEvent below treats the same event as already read: no
  // pause, and skip is offered.
  story.deleteNew(kDaisuke, 0);
  Player()->Close();
  Run(1);
  EXPECT_FALSE(classWide(world()).bachan.isStoryStop);
  story.StartEvent(kDaisuke, 0);
  EXPECT_FALSE(classWide(world()).bachan.isStoryStop);
  EXPECT_TRUE(Child(Player()->gameObject(), "skip")->activeSelf());
}

TEST_F(Conversation, TheBackKeyCloses) {
  Story().StartEvent(kDaisuke, 0);
  Run(5);
  // Queued input is handled when frames run, so nothing has closed yet at this point.
  world().input().QueueBackKey();
  Run(2);
  EXPECT_EQ(Player(), nullptr);
}

TEST_F(Conversation, TheLogScrollsBackByDragAndWheelAndTheNextLineBringsItHome) {
  std::vector<std::string> rows;
  for (int i = 0; i < 12; ++i)
    rows.push_back(std::string("1\t普通\t") + (i % 2 ? "婆" : "大輔") + "\tはい。");
  WriteScript(kDaisuke, rows);
  Story().StartEvent(kDaisuke, 0);
  Settle();
  // The first line comes by itself and ten taps add ten more, which makes 11 of the 12 rows and
  // leaves one for the end.
  for (int i = 0; i < 10; ++i) {
    Player()->OnClick();
    Settle();
  }
  engine::GameObject* column = Player()->column.get();
  ASSERT_TRUE(Player()->scrollBar->activeSelf());
  const float range = Player()->talkLength;
  // The drag below covers 100 units, so the range must be longer or the clamp would hide the
  // distance measured.
  ASSERT_GT(range, 150);
  // Through the real input path: canvas units, y up, onto the screen's pixels.
  auto screen = [](engine::Vec2 canvas) { return engine::Vec2{canvas.x + 320, 568 - canvas.y}; };
  engine::Input& input = world().input();
  // The pointer goes from y -300 to -200 on the canvas, which is 868 to 768 on the screen, and the
  // column follows by the same 100 units.
  input.QueuePointerDown(screen({0, -300}));
  Run(1);
  for (float y : {-280.f, -240.f, -200.f}) {
    input.QueuePointerMove(screen({0, y}));
    Run(1);
  }
  input.QueuePointerUp(screen({0, -200}));
  Run(1);
  EXPECT_FLOAT_EQ(column->localPosition.y, 100);
  EXPECT_EQ(Balloons().size(), 11u);  // the release of a drag does not advance
  input.QueueWheel(1);
  Run(1);
  EXPECT_FLOAT_EQ(column->localPosition.y, 100 - EventManager::kWheelStep);
  // Far more than the log holds, so the position stops at the end of the range.
  input.QueueWheel(-100);
  Run(1);
  EXPECT_FLOAT_EQ(column->localPosition.y, range);
  Player()->OnClick();
  Settle();
  EXPECT_EQ(Balloons().size(), 12u);
  // A new line returns the column to 0, its resting place, wherever it had been scrolled.
  EXPECT_FLOAT_EQ(column->localPosition.y, 0);
}

TEST_F(Conversation, WithoutAPlayerTemplateThePauseIsLiftedAtOnce) {
  eventDataManager& story = Story();
  story.eventManager = nullptr;
  story.OnEvent(kDaisuke, 0);
  story.StartEvent(kDaisuke, 0);
  // Read without running a frame: the pause must be gone by the time StartEvent returns, since no
  // player exists that could lift it on closing.
  EXPECT_FALSE(classWide(world()).bachan.isStoryStop);
  EXPECT_TRUE(Logged("会話を表示できません"));
}

TEST_F(Conversation, ABalloonIsSizedForItsLongestLine) {
  Story();
  engine::GameObject* balloon = Object("balloon");
  auto* face = balloon->AddComponent<messageFace>();
  face->SetWindow("abc\nde");
  // 23 units a character plus 50: three characters give 119. The shorter second line adds height
  // but no width.
  EXPECT_EQ(balloon->size, (engine::Vec2{3 * 23 + 50, 108}));
  EXPECT_EQ(face->GetMaxLength(), 3);
  EXPECT_EQ(face->GetLine(), 2);
  EXPECT_FLOAT_EQ(balloon->localPosition.x, -(640 - balloon->size.x) * 0.5f + 60);
  face->SetWindow("あいうえおかきくけこさしすせそたち");  // the longest line so far wins
  // 17 characters give 17 * 23 + 50 = 441.
  EXPECT_FLOAT_EQ(balloon->size.x, 17 * 23 + 50);
  balloon->localScale = {-1, 1};
  // The width does not shrink for a shorter text: it stays 441, so the mirrored balloon lands at
  // (640 - 441) * 0.5 - 60 = 39.5, on the right half.
  face->SetWindow("a");
  EXPECT_FLOAT_EQ(balloon->localPosition.x, (640 - balloon->size.x) * 0.5f - 60);
}

TEST_F(Conversation, EitherSpeakersWritingKeepsItsPaddingInsideTheBalloonsBody) {
  Story();
  for (float mirror : {1.f, -1.f}) {
    SCOPED_TRACE(mirror > 0 ? "the grandmother's, tail on the left"
                            : "mirrored, tail on the right");
    engine::GameObject* balloon = Object("balloon");
    balloon->localScale = {mirror, 1};
    engine::GameObject* label = world().CreateObject("label", balloon);
    // The label is mirrored along with its parent, and -1 * -1 = 1 keeps the letters readable.
    label->localScale = {mirror, 1};
    auto* face = balloon->AddComponent<messageFace>();
    face->text = label->AddComponent<engine::Text>();
    face->SetWindow("あいうえお");
    engine::Rect outer = balloon->WorldRect(), writing = label->WorldRect();
    // Mirroring moves the tail to the other side, so the two insets swap while the padding
    // expected on either side stays the same.
    float leftInset = mirror > 0 ? messageFace::kTailWidth : messageFace::kEdgeWidth;
    float rightInset = mirror > 0 ? messageFace::kEdgeWidth : messageFace::kTailWidth;
    EXPECT_FLOAT_EQ(writing.x - (outer.x + leftInset), messageFace::kPadding);
    EXPECT_FLOAT_EQ(outer.x + outer.w - rightInset - (writing.x + writing.w),
                    messageFace::kPadding);
  }
}

}  // namespace
