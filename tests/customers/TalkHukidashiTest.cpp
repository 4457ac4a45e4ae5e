/*
 * Checks the story bubble that hangs over a customer or over the grandmother while a story event
 * is new. The events' isOpen and isNew flags drive it: a test sets them, runs a frame so the
 * bubble can react, then taps it or changes a flag. A tap plays the story, clears the new flag and
 * removes the bubble; for a customer it also sends the visitor out. Fever mode only hides the
 * bubble, which keeps its story for later.
 */
#include "story/TalkHukidashi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BubbleWorld.h"
#include "story/eventDataManager.h"

namespace {

class TalkHukidashiTest : public BubbleWorld {
 protected:
  static constexpr int kStoryCustomer = 4;

  // The base set-up runs first, because the sheets are copied into its runtime folder. They must
  // be in place before the event manager is added. The two asserts stop a test early if the
  // scripts lack the first event that all the tests rely on.
  void SetUp() override {
    BubbleWorld::SetUp();
    // The game's own scripts and titles: the customer and the main story have a first event.
    for (int n = 1; n <= 9; ++n) CopySheet("eventData" + std::to_string(n) + ".tsv");
    CopySheet("eventTitle.tsv");
    events_ = Add<eventDataManager>(eventDataManager::kObjectName);
    ASSERT_TRUE(events_->isEventExist(kStoryCustomer, 0));
    ASSERT_TRUE(events_->isEventExist(bachan::mainStoryIndex, 0));
  }

  void CopySheet(const std::string& file) {
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(DINER_RUNTIME) / "data" / file, data_.Path() / "data" / file,
                  fs::copy_options::overwrite_existing);
  }

  // Marks event 0 of character c as open and sets its new flag. Call it before a frame runs with a
  // bubble, since a bubble whose story is not new removes itself.
  void New(int c, bool isNew) {
    events_->eventOpen[static_cast<size_t>(c)].isOpen[0] = true;
    events_->eventOpen[static_cast<size_t>(c)].isNew[0] = isNew;
  }

  // A story customer who has paid and waits with its bubble.
  engine::GameObject* CustomerBubble() {
    visit_ = Customer(kStoryCustomer, {-1, -1, -1}, 1);
    // The state is set by hand, which skips the meal and the payment that would normally come
    // before it.
    visit_->state = baseCustomer::STATE::STORY;
    engine::GameObject* bubble = Bubble("TalkHukidashi", visit_->gameObject());
    bubble->GetComponent<TalkHukidashi>()->SetCustomerIndex(kStoryCustomer);
    return bubble;
  }

  eventDataManager* events_ = nullptr;
  baseCustomer* visit_ = nullptr;
};

TEST_F(TalkHukidashiTest, TapPlaysTheStorySendsTheCustomerOutAndPops) {
  New(kStoryCustomer, true);
  engine::GameObject* bubble = CustomerBubble();
  Run(1);
  // The bubble has to outlive a frame on its own, so that its absence later can only come from the
  // tap.
  ASSERT_FALSE(bubble->destroyed());
  Played();
  Tap(bubble);
  EXPECT_TRUE(PlayedClip(Played(), "SE/TALK_HUKIDASHI_TAP"));
  EXPECT_EQ(visit_->GetState(), baseCustomer::STATE::OUT);
  EXPECT_FALSE(events_->isNew(kStoryCustomer, 0));
  // The conversation was asked for (this world has no conversation screen to show it).
  EXPECT_TRUE(Logged("会話を表示できません"));
  EXPECT_EQ(world().Find("TalkHukidashi(Clone)"), nullptr);
}

TEST_F(TalkHukidashiTest, FeverHidesItAndRefusesTapsUntilItEnds) {
  New(kStoryCustomer, true);
  engine::GameObject* bubble = CustomerBubble();
  TalkHukidashi* talk = bubble->GetComponent<TalkHukidashi>();
  game_->isFeverMode = true;
  Run(1);
  EXPECT_TRUE(talk->isHide);
  EXPECT_FALSE(talk->talkAnim->activeSelf());
  // The tap during fever must change nothing: the customer stays in STORY, the event stays new and
  // the bubble stays hidden. Were the flag cleared here, the bubble would have no story left when
  // fever ends.
  Tap(bubble);
  EXPECT_EQ(visit_->GetState(), baseCustomer::STATE::STORY);
  EXPECT_TRUE(events_->isNew(kStoryCustomer, 0));
  EXPECT_FALSE(talk->talkAnim->activeSelf());
  game_->isFeverMode = false;
  Run(1);
  EXPECT_FALSE(talk->isHide);
  EXPECT_TRUE(talk->talkAnim->activeSelf());
}

TEST_F(TalkHukidashiTest, GoesByItselfOnceItsStoryIsNoLongerNew) {
  New(kStoryCustomer, true);
  // A Ref turns false once its object is destroyed, so it can be tested after the frame that
  // removes the bubble, where a raw pointer would dangle.
  engine::Ref<engine::GameObject> bubble = CustomerBubble();
  Run(1);
  ASSERT_TRUE(bubble);
  // The flag is cleared without a tap, so the bubble has to notice the change itself in its next
  // frame.
  events_->deleteNew(kStoryCustomer, 0);
  Run(1);
  EXPECT_FALSE(bubble);
}

TEST_F(TalkHukidashiTest, TheGrandmotherCarriesTheMainStoryBubbleWhileItsChapterIsNew) {
  Run(1);
  // The grandmother has no bubble until the chapter is new; the next frame after New creates it.
  EXPECT_EQ(cook_->storyRequestData.get(), nullptr);
  New(bachan::mainStoryIndex, true);
  Run(1);
  engine::GameObject* bubble = cook_->storyRequestData.get();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->parent(), cook_->gameObject());
  // The bubble sits 50 units above her, as her child.
  EXPECT_EQ(bubble->position(), (cook_->gameObject()->position() + engine::Vec3{0, 50, 0}));
  EXPECT_EQ(bubble->GetComponent<TalkHukidashi>()->customerIndex, bachan::mainStoryIndex);
  EXPECT_EQ(world().inspector().Snapshot()["bachan"]["storyBubble"], true);
  Run(5);
  EXPECT_EQ(cook_->storyRequestData.get(), bubble);  // one bubble, however long she waits

  Tap(bubble);
  EXPECT_FALSE(events_->isNew(bachan::mainStoryIndex, 0));
  EXPECT_EQ(cook_->storyRequestData.get(), nullptr);
  EXPECT_EQ(world().Find("TalkHukidashi(Clone)"), nullptr);
  // The tap was the bubble's: she is not woken or hurried by it.
  EXPECT_EQ(cook_->GetState(), bachan::STATE::DRINK1);
}

}  // namespace
