/*
 * Drives the help pages through touches and the back key and checks the page number, the position
 * of the page strip and the sounds played. TutorialWorld supplies the input helpers, and SetUp
 * opens the help before each test.
 */
#include "TutorialWorld.h"

class HelpManagerTest : public TutorialWorld {
 protected:
  void SetUp() override {
    Build();
    help = Help();
    ASSERT_NE(help, nullptr);
    // Makes page 2 the last one, so two taps from page 0 reach it.
    help->zukanPageMax = 2;
  }
  float StripX() { return world_.Find("helpPages(Clone)")->localPosition.x; }
  HelpManager* help = nullptr;
};

TEST_F(HelpManagerTest, PlaysItsSoundAsItAppearsAndTurnsAPagePerTap) {
  EXPECT_EQ(Played(), std::vector<std::string>{"HELP_PAGE"});
  Tap();
  EXPECT_EQ(help->nowPage, 1);
  EXPECT_EQ(Played(), std::vector<std::string>{"HELP_PAGE"});
  Run(2);
  EXPECT_FLOAT_EQ(StripX(), -640);
}

TEST_F(HelpManagerTest, TheSlideEasesInWithoutOvershooting) {
  Tap();
  float last = 0;
  for (int i = 0; i < 20; ++i) {
    Frames();
    // The strip may only move left, and never beyond the -640 of page 1.
    EXPECT_LE(StripX(), last);
    EXPECT_GE(StripX(), -640);
    last = StripX();
  }
}

TEST_F(HelpManagerTest, SwipesTurnBothWaysButNotBeforeTheFirstPage) {
  struct Case {
    float dx;
    int from;
    int expected;
  };
  for (const Case& c : {Case{60, 0, 0}, Case{60, 1, 0}, Case{-60, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.dx << " from page " << c.from);
    help->nowPage = c.from;
    Press({260, 568});
    Move({260 + c.dx, 568});
    Release({260 + c.dx, 568});
    EXPECT_EQ(help->nowPage, c.expected);
  }
}

TEST_F(HelpManagerTest, ASlowSwipeCountsAsATap) {
  Press({300, 568});
  // Five moves and the release add up to 200 to the right, more than the 60 that turns a page in
  // the quick swipe above.
  for (float x = 300; x < 500; x += 40) Move({x, 568});
  Release({500, 568});
  EXPECT_EQ(help->nowPage, 1);  // a right swipe would have stayed on page 0
}

TEST_F(HelpManagerTest, TheEmptyLastPageTakesNoInputAndClosesTheHelp) {
  Tap();
  Tap();
  EXPECT_EQ(help->nowPage, 2);
  Tap();  // no input on the last page
  EXPECT_EQ(help->nowPage, 2);
  Run(3);
  EXPECT_EQ(Help(), nullptr);
}

TEST_F(HelpManagerTest, TheBackKeyClosesTheHelpAtOnce) {
  Back();
  EXPECT_EQ(Help(), nullptr);
}

TEST_F(HelpManagerTest, TheCloseButtonClosesTheHelpWithoutTurningThePage) {
  Tap();
  Run(2);
  // Empties the record of sounds, so that the last check sees only those of the close button.
  Played();
  engine::GameObject* close = world_.Find(HelpManager::kCloseButton);
  ASSERT_NE(close, nullptr);
  engine::Vec2 at = close->WorldRect().Center();
  // Converts canvas units, centred with y up, to screen pixels from the top left: (0, 0) becomes
  // (320, 568).
  Tap({at.x + 320, 568 - at.y});
  EXPECT_EQ(Help(), nullptr);
  EXPECT_EQ(Played(), std::vector<std::string>{"BUTTON_CANCEL"});  // and no page sound
}
