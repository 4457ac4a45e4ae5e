/*
 * Drives the wish strip and the ending screen through a simulated story world, from the tap on a
 * conversation's closing button to the view's own closing. The tests first call Open, which sets
 * the language and builds the story, then TapClosingButton, and after that steer by queued touches
 * and back keys. Input and fades advance only through Run, so the frame counts in a test form its
 * timeline. The views are looked up by name each time, and a null result is how a test sees that
 * one has closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "core/scriptManager.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "presentation/localizeManager.h"
#include "story/EndingMove.h"
#include "story/StoryWorld.h"
#include "story/VerticalWriting.h"
#include "story/tanzakuDetail.h"

namespace {

// The story with the texts of a language, where a closing view is opened as a player would:
// the last event of a character skipped to its end and its closing button tapped.
class ClosingView : public StoryWorld {
 protected:
  // The language is stored before localizeManager is added, so it is in place whenever the manager
  // reads it.
  void Open(const char* language = "JPN") {
    settings_.Set("language", language);
    Add<localizeManager>(localizeManager::kObjectName);
    Story();
  }

  // Skipping must bring up lastButton within one frame, because it is used here without a null
  // check. The last Run gives the opened view a frame before a test looks for it.
  void TapClosingButton(int c) {
    story_->StartEvent(c, story_->GetLastEvent(c));
    Settle();
    Player()->OnSkip();
    Run(1);
    Player()->lastButton->SendMessage("OnClick");
    Run(1);
  }

  // Called before Open, so the picture is already gone when the view first asks for it.
  void RemoveTexture(const std::string& name) {
    std::filesystem::remove(data_.Path() / "assets/textures" / (name + ".png"));
  }

  // A touch somewhere: pressed on one frame, released on the next.
  void Touch() {
    world().input().QueuePointerDown({10, 10});
    Run(1);
    world().input().QueuePointerUp({10, 10});
    Run(1);
  }
  void Back() {
    world().input().QueueBackKey();
    Run(1);
  }

  // Gives null both when no object has the name and when the object lacks the component.
  template <class T>
  T* Shown(const char* name) {
    engine::GameObject* view = world().Find(name);
    return view ? view->GetComponent<T>() : nullptr;
  }
  tanzakuDetail* Strip() { return Shown<tanzakuDetail>(tanzakuDetail::kCloneName); }
  EndingMove* TheEnding() { return Shown<EndingMove>(EndingMove::kCloneName); }
};

using WishStrip = ClosingView;
using EndingScreen = ClosingView;

TEST_F(WishStrip, TheButtonClearsTheCustomerAndShowsTheStripOverTheConversation) {
  Open();
  TapClosingButton(5);
  EXPECT_TRUE(roster_->isClear(5));
  ASSERT_NE(Strip(), nullptr);
  EXPECT_EQ(Strip()->gameObject()->parent(), canvas_);
  EXPECT_EQ(Strip()->charID, 5);
  // Three lines, three columns from the right, the middle one in the middle.
  const auto& columns = Strip()->wishColumns;
  EXPECT_EQ(columns[0]->text, VerticalColumn("いつか全国のテレビで"));
  EXPECT_EQ(columns[2]->text, VerticalColumn("笑わせられますように"));
  EXPECT_GT(columns[0]->gameObject()->localPosition.x, 0);
  EXPECT_EQ(columns[1]->gameObject()->localPosition.x, 0);
  // wishText is the field for writing across, so it has to stay empty while the columns are in
  // use.
  EXPECT_EQ(Strip()->wishText->text, "");

  // One press closes one view: the first takes the strip and leaves the conversation beneath, the
  // second takes the conversation.
  Back();
  EXPECT_EQ(Strip(), nullptr);
  ASSERT_NE(Player(), nullptr);
  Back();
  EXPECT_EQ(Player(), nullptr);
}

// In Japanese a line is a column: at most as many as the strip has, each short enough for the
// paper, and without the marks that only read across.
TEST_F(WishStrip, EveryWishFitsItsStripInBothLanguages) {
  Open();
  // Any strip would do here; it is opened only to learn how many columns a strip has.
  TapClosingButton(2);
  const size_t columns = Strip()->wishColumns.size();
  localizeManager& texts = *scriptManager::Get<localizeManager>(world());
  for (int c = tanzakuDetail::kFirstCustomer; c < tanzakuDetail::kFirstCustomer + 8; ++c) {
    // The fixed "0" makes a two-digit number only while c stays below 10, as in 02 or 09.
    std::string key = std::string(tanzakuDetail::kWishKey) + "0" + std::to_string(c);
    SCOPED_TRACE(key);
    // For the second language only the presence of the text is checked, since it is not set in
    // columns.
    ASSERT_TRUE(texts.dic[1].count(key));
    std::istringstream japanese(texts.dic[0].at(key));
    size_t lines = 0;
    for (std::string line; std::getline(japanese, line); ++lines) {
      const std::string column = VerticalColumn(line);
      // Breaks stand between characters, so n characters give n - 1 of them: 15 breaks are 16
      // characters. A space counts as well, since it takes up an empty row.
      EXPECT_LE(std::count(column.begin(), column.end(), '\n'), 15);  // 16 characters
      for (const char* mark : {"、", "。", "「", "」", "『", "』"})
        EXPECT_EQ(line.find(mark), std::string::npos) << line;
    }
    // An empty text gives getline nothing to read, leaves the count at 0 and fails here.
    EXPECT_GE(lines, 1u);
    EXPECT_LE(lines, columns);
  }
}

TEST(VerticalWriting, SetsOneCharacterALineAndASpaceAsAGap) {
  // Nine characters give eight breaks. The wide and the narrow space both become an empty row, and
  // the long vowel mark is exchanged for an upright stroke.
  EXPECT_EQ(VerticalColumn("ゆうと　ラムネ ー"), "ゆ\nう\nと\n\nラ\nム\nネ\n\n丨");
  EXPECT_EQ(VerticalColumn(""), "");
}

struct StripCase {
  int customer;
  const char* language;
  const char* sprite;
  bool across;  // the wish written across instead of in columns
};

class StripOf : public ClosingView, public ::testing::WithParamInterface<StripCase> {};

TEST_P(StripOf, ShowsItsPictureAndItsWishInTheLanguage) {
  const StripCase& c = GetParam();
  Open(c.language);
  TapClosingButton(c.customer);
  ASSERT_NE(Strip(), nullptr);
  EXPECT_EQ(Strip()->image->sprite, world().resources().GetSprite(c.sprite));
  std::string key = std::string(tanzakuDetail::kWishKey) + "0" + std::to_string(c.customer);
  std::string wish = scriptManager::Get<localizeManager>(world())->GetString(key);
  // Rules out a lookup that hands back the key itself, with which the comparison below could pass
  // without a real text.
  EXPECT_NE(wish, key);
  EXPECT_EQ(Strip()->wishText->text, c.across ? wish : "");
  EXPECT_EQ(Strip()->wishColumns[0]->text.empty(), c.across);
}

INSTANTIATE_TEST_SUITE_P(Story, StripOf,
                         ::testing::Values(StripCase{2, "JPN", "UI/tanzaku02", false},
                                           StripCase{9, "CHN", "UI/tanzaku09", true}));

TEST_F(WishStrip, AMissingPictureIsLoggedOnceAndTheStripStillCloses) {
  RemoveTexture("UI/tanzaku03");
  Open();
  // The second round opens the strip again with the picture still absent, which would expose a
  // message written per opening.
  for (int time = 0; time < 2; ++time) {
    TapClosingButton(3);
    ASSERT_NE(Strip(), nullptr);
    Touch();
    EXPECT_EQ(Strip(), nullptr);
    // The conversation is closed too, so the next round starts its event afresh.
    Player()->Close();
    Run(1);
  }
  EXPECT_EQ(LinesAbout("UI/tanzaku03"), 1);
}

TEST_F(EndingScreen, FadesInIgnoresTapsUntilOpaqueAndLeadsToTheReviewPrompt) {
  Open();
  TapClosingButton(StoryWorld::kMain);
  EndingMove* ending = TheEnding();
  ASSERT_NE(ending, nullptr);
  EXPECT_EQ(ending->gameObject()->parent(), canvas_);
  // Kept from before the fade to show later that only the alpha changed.
  const engine::Color text = ending->endingText->color;
  // Half a fade: about 30 frames in, the picture is near alpha 0.5. The touch's two frames and 32
  // more then carry it past the end, where alpha must be exactly 1.
  Run(28);
  EXPECT_NEAR(ending->endingBg->color.a, 0.5f, 0.05f);
  Touch();  // during the picture's fade-in
  Run(32);
  EXPECT_EQ(ending->state, EndingMove::TEXT_IN);
  EXPECT_EQ(ending->endingBg->color.a, 1);
  Touch();  // during the words' fade-in
  Back();   // never closes the conversation behind the ending
  Run(78);
  EXPECT_EQ(ending->state, EndingMove::WAIT_TAP);
  EXPECT_EQ(ending->endingText->color, (engine::Color{text.r, text.g, text.b, 1}));
  ASSERT_NE(Player(), nullptr);

  Touch();
  EXPECT_EQ(ending->state, EndingMove::FADE_OUT);
  // The words must be fully transparent before the prompt appears, which takes up to 31 frames.
  Run(31);
  EXPECT_EQ(ending->state, EndingMove::REVIEW);
  EXPECT_EQ(ending->endingText->color.a, 0);
  ASSERT_TRUE(ending->data);
  EXPECT_EQ(ending->data->parent(), ending->gameObject());
  Back();  // closes the review prompt only
  // The ending goes away after its prompt, hence one more frame before looking. The conversation
  // is still there for the next back key.
  Run(1);
  EXPECT_EQ(TheEnding(), nullptr);
  ASSERT_NE(Player(), nullptr);
  Back();
  EXPECT_EQ(Player(), nullptr);
}

TEST_F(EndingScreen, AMissingPictureIsLoggedOnceAndTheEndingStillCloses) {
  RemoveTexture("UI/ending_bg");
  Open();
  TapClosingButton(StoryWorld::kMain);
  // Covers both fades in one go; the test above spends 143 frames on the same stretch.
  Run(150);
  Touch();
  Run(31);
  ASSERT_NE(TheEnding(), nullptr);
  ASSERT_TRUE(TheEnding()->data);
  // Leaves the prompt through a message to the prompt itself, where the test above uses the back
  // key.
  TheEnding()->data->SendMessage("TapNoButton2");
  Run(2);
  EXPECT_EQ(TheEnding(), nullptr);
  EXPECT_EQ(LinesAbout("UI/ending_bg"), 1);
}

}  // namespace
