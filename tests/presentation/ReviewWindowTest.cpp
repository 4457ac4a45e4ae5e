/*
 * Answers the review prompt in four ways and checks that it closes, which sound it plays, whether
 * the store page opens and whether isReview is set. The cases share one world, so what they leave
 * behind is reset or counted as a difference.
 */
#include "presentation/ReviewWindow.h"

#include <functional>

#include "PresentationWorld.h"

namespace {

class ReviewWindowTest : public PresentationWorld {
 protected:
  ReviewWindowTest() {
    AddSound();
    game = AddController();
    Frames();
  }
  gameManager* game;
};

TEST_F(ReviewWindowTest, EachAnswerClosesThePromptWithItsSound) {
  struct Case {
    const char* answer;
    std::function<void(ReviewWindow&)> tap;
    const char* sound;
    bool storeOpened;
    bool neverAgain;
  };
  std::vector<Case> cases = {
      {"yes", [](ReviewWindow& w) { w.YesReviewTap(); }, "BUTTON_OK", true, true},
      {"no", [](ReviewWindow& w) { w.TapNoButton(); }, "BUTTON_CANCEL", false, true},
      {"later", [](ReviewWindow& w) { w.TapNoButton2(); }, "BUTTON_CANCEL", false, false},
      {"back key", [this](ReviewWindow&) { world_.input().QueueBackKey(); }, "BUTTON_CANCEL", false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    game->isReview = false;
    size_t opened = browser_.opened().size();
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> prompt = world_.CreateObject("ReviewWindow(Clone)");
    audio_.effects.clear();
    // The back key is merely queued here and takes effect in the frames below.
    c.tap(*prompt->AddComponent<ReviewWindow>());
    Frames(2);
    EXPECT_FALSE(prompt);
    EXPECT_EQ(audio_.EffectClips(), std::vector<std::string>{c.sound});
    EXPECT_EQ(browser_.opened().size(), opened + (c.storeOpened ? 1 : 0));
    EXPECT_EQ(game->isReview, c.neverAgain);
  }
  // "yes" is the one answer that opens a page, so its address is still the last.
  EXPECT_EQ(browser_.opened().back(),
            "https://play.google.com/store/apps/details?id=jp.example.diner");
}

}  // namespace
