/*
 * Walks the tutorial scene through its steps and checks, after each tap, wait or opened window,
 * which state the walk-through is in and which of its parts can be found. Build() makes the scene,
 * Tap() and Run() carry the introduction, and later steps move on through TapButton() or through
 * objects and flags the test sets itself. The states build on one another, so tests of later steps
 * first play the introduction or write the state directly. The stored "Help" key ties the ends
 * together: it is written when the walk-through finishes, and a scene built with it skips
 * everything.
 */
#include "TutorialWorld.h"
#include "core/ClassWide.h"

using PROGRESS = tutorialManager::PROGRESS;

class TutorialManagerTest : public TutorialWorld {
 protected:
  // Plays the first run up to the tap that lets the first customer come (FIRST_TAP).
  void ThroughIntroduction() {
    // While this object exists the introduction stays in HELP_AND_INTRO, so it has to go before
    // the tap can cut the wait short.
    world_.DestroyImmediate(world_.Find("HelpManager"));
    Tap();
    // Just over the 4 s fade, which a tap does not shorten.
    Run(4.2f);
    // A failed ASSERT here leaves this helper but not the test that called it.
    ASSERT_EQ(tutorial->state, tutorialManager::FIRST_TAP);
  }
  engine::GameObject* Part(const char* name) { return world_.Find(name); }
};

TEST_F(TutorialManagerTest, WithHelpStoredTheWalkThroughIsGoneFromTheFirstFrame) {
  Build(/*helpStored=*/true);
  EXPECT_EQ(tutorial->GetProgress(), PROGRESS::NONE);
  EXPECT_EQ(tutorial->state, tutorialManager::SKIPPED);
  for (const char* part :
       {"tutorialBG", "tutorialHukidashi", "tutorialText", "tutorialTouchStop",
        "tutorialTouchStop2", "tutorialIntro", "tutorialIntroText", "tutorialIntroBoard"})
    EXPECT_EQ(Part(part), nullptr) << part;
}

TEST_F(TutorialManagerTest, HelpPagesHoldTheIntroductionAndATapSkipsOnlyItsWait) {
  Build();
  EXPECT_EQ(tutorial->GetProgress(), PROGRESS::START);
  Tap();  // turns a help page; the introduction does not count it
  // Longer than the ten second wait, so an unchanged state shows that the wait does not run out
  // while the help pages are there.
  Run(12);
  EXPECT_EQ(tutorial->state, tutorialManager::HELP_AND_INTRO);
  world_.DestroyImmediate(world_.Find("HelpManager"));
  Tap();
  Frames();
  EXPECT_EQ(tutorial->state, tutorialManager::INTRO_FADE);
  Run(3.5f);  // the 4 s fade is not skipped
  ASSERT_NE(Part("tutorialIntro"), nullptr);
  Tap();
  EXPECT_EQ(tutorial->state, tutorialManager::INTRO_FADE);
  Run(0.7f);
  EXPECT_EQ(Part("tutorialIntro"), nullptr);
  EXPECT_EQ(tutorial->state, tutorialManager::FIRST_TAP);
  Tap();
  EXPECT_EQ(tutorial->GetProgress(), PROGRESS::CUSTOMER);
  EXPECT_EQ(tutorial->state, tutorialManager::WAIT_SEATED);
  EXPECT_FALSE(Part("tutorialBG"));
}

TEST_F(TutorialManagerTest, WithoutATapTheIntroductionWaitsTenSeconds) {
  Build();
  world_.DestroyImmediate(world_.Find("HelpManager"));
  // 9.8 s and then 0.3 s more make 10.1 s, which puts the end of the wait between the two checks.
  Run(9.8f);
  EXPECT_EQ(tutorial->state, tutorialManager::HELP_AND_INTRO);
  Run(0.3f);
  EXPECT_EQ(tutorial->state, tutorialManager::INTRO_FADE);
}

TEST_F(TutorialManagerTest, TapButtonActsOnlyInTheStepsThatWaitForAnAction) {
  Build();
  // OPEN_DISH_LIST, COOK and CONFIRM_COOK are left out because TapButton() does move those on.
  for (int state :
       {tutorialManager::HELP_AND_INTRO, tutorialManager::INTRO_FADE, tutorialManager::FIRST_TAP,
        tutorialManager::WAIT_SEATED, tutorialManager::WAIT_COOKED, tutorialManager::SHOW_DISH,
        tutorialManager::WAIT_EATEN, tutorialManager::CLOSING, tutorialManager::FINISHED}) {
    SCOPED_TRACE(state);
    tutorial->state = state;
    tutorial->TapButton();
    EXPECT_EQ(tutorial->state, state);
  }
}

TEST_F(TutorialManagerTest, TheFirstCustomerSittingStartsTheStepsAndEachActionMovesOn) {
  Build();
  ThroughIntroduction();
  Tap();
  // No customer exists in this world, so the test raises the flag that reports one as seated.
  classWide(world_).tutorialManager.isSitWait = true;
  Frames();
  EXPECT_EQ(tutorial->GetProgress(), PROGRESS::DOING);
  EXPECT_EQ(tutorial->state, tutorialManager::OPEN_DISH_LIST);
  EXPECT_TRUE(Part("tutorialBG") && Part("tutorialHukidashi"));
  EXPECT_NE(Part("Effe_Tutorial_MenuFood(Clone)"), nullptr);

  // The dish list opens: the next step points at the cook button and lights its ring.
  world_.CreateObject("foodList(Clone)");
  tutorial->TapButton();
  EXPECT_EQ(tutorial->state, tutorialManager::COOK);
  EXPECT_NE(Part("Effe_Tutorial_CookButton(Clone)"), nullptr);
  EXPECT_NE(Part("tutorialCookHint"), nullptr);
  // The pointer is kept for the next step too, so the same bubble must be moved and mirrored, not
  // replaced.
  engine::GameObject* bubble = Part("tutorialHukidashi");
  EXPECT_FLOAT_EQ(bubble->localPosition.x, 28);

  world_.CreateObject("cookWindow(Clone)");
  tutorial->TapButton();
  EXPECT_EQ(tutorial->state, tutorialManager::CONFIRM_COOK);
  EXPECT_LT(bubble->localScale.x, 0);                  // mirrored bubble
  EXPECT_GT(Part("tutorialText")->lossyScale().x, 0);  // readable text

  tutorial->TapButton();
  EXPECT_EQ(tutorial->state, tutorialManager::WAIT_COOKED);
  EXPECT_FALSE(Part("tutorialBG"));
  EXPECT_EQ(Part("Effe_Tutorial_CookWindow(Clone)"), nullptr);
}

TEST_F(TutorialManagerTest, ClosingTheWindowAStepIsAboutAsksAgainForWhatOpensIt) {
  Build();
  ThroughIntroduction();
  Tap();
  classWide(world_).tutorialManager.isSitWait = true;
  Frames();
  engine::GameObject* list = world_.CreateObject("foodList(Clone)");
  tutorial->TapButton();
  engine::GameObject* cook = world_.CreateObject("cookWindow(Clone)");
  tutorial->TapButton();
  ASSERT_EQ(tutorial->state, tutorialManager::CONFIRM_COOK);

  // Closing a window falls back on the next frame without TapButton(). With the list still open
  // the step drops to COOK; once the list is gone too it drops to OPEN_DISH_LIST.
  world_.DestroyImmediate(cook);
  Frames();
  EXPECT_EQ(tutorial->state, tutorialManager::COOK);  // the dish list is still open: cook again
  EXPECT_GT(Part("tutorialHukidashi")->localScale.x, 0);
  world_.DestroyImmediate(list);
  Frames();
  EXPECT_EQ(tutorial->state, tutorialManager::OPEN_DISH_LIST);  // open the dish list again
  EXPECT_NE(Part("Effe_Tutorial_MenuFood(Clone)"), nullptr);
}

TEST_F(TutorialManagerTest, ServingWithoutTheCustomerGoesOnToTheClosingWordsAndTheEndWritesHelp) {
  Build();
  ThroughIntroduction();
  tutorial->state =
      tutorialManager::SERVE;  // the customer is not there (it never came in this world)
  Frames();
  EXPECT_EQ(tutorial->state, tutorialManager::CLOSING);
  EXPECT_FALSE(store().HasKey("Help"));
  // Empties the list of sounds, so the check below sees the closing tap's sound alone.
  Played();
  Tap();
  EXPECT_EQ(tutorial->state, tutorialManager::FINISHED);
  EXPECT_EQ(tutorial->GetProgress(), PROGRESS::NONE);
  EXPECT_EQ(store().GetInt("Help"), 1);
  EXPECT_EQ(Played(), std::vector<std::string>{"BUTTON_OK"});
  Frames();
  EXPECT_FALSE(Part("tutorialHukidashi"));
}
