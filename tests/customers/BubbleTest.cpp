/*
 * Checks what the order and payment bubbles of the customers show, and what a tap on them does to
 * the stock, the customer, the table and the cook. The customers are put by hand into the state a
 * bubble needs, and the bubbles are copies of the scene's templates hung under them. An order
 * bubble learns its dish from a message; a tap on its icon or a kDeleteRequest message then takes
 * a portion from the stock and can end the order. The last tests put a tutorial step, a screen or
 * a window in the way and check that taps are refused.
 */
#include <gtest/gtest.h>

#include "BubbleWorld.h"
#include "core/ClassWide.h"
#include "customers/foodRequest.h"
#include "customers/foodRequestObj.h"
#include "customers/pay.h"
#include "engine/ui/Image.h"
#include "guidance/tutorialManager.h"

namespace {

class BubbleTest : public BubbleWorld {
 protected:
  void SetUp() override {
    // The base builds the world, the stock and the bubble templates, so it has to run before
    // anything here uses them.
    BubbleWorld::SetUp();
    Menu();
  }

  // A customer at place 3 whose second order (slot 1) waits in its bubble.
  engine::GameObject* OrderBubble(int dish) {
    // With eatNum at 1 the first slot counts as served, so the dish in slot 1 is the one being
    // waited for; -1 marks a slot without a dish.
    visit_ = Customer(3, {-1, dish, -1}, 1);
    engine::GameObject* bubble = Bubble("foodRequest", visit_->gameObject());
    bubble->SendMessage(foodRequest::kSetRequest, dish);
    return bubble;
  }
  engine::GameObject* Icon(engine::GameObject* bubble) {
    foodRequest* request = bubble->GetComponent<foodRequest>();
    return request->requestObjList[0].get();
  }
  std::vector<engine::GameObject*> ServedDishes() {
    std::vector<engine::GameObject*> found;
    // Served dishes hang under the floor object. Those already marked as destroyed are passed
    // over, so the count covers just the dishes still on the tables.
    for (engine::GameObject* o : floor_->children())
      if (o->GetComponent<tableFood>() && !o->destroyed()) found.push_back(o);
    return found;
  }

  // The customer made by the latest OrderBubble call. The world owns it, and a further call
  // replaces the pointer.
  baseCustomer* visit_ = nullptr;
};

TEST_F(BubbleTest, OrderShowsTheDishIconInTheBubblesCircle) {
  engine::GameObject* bubble = OrderBubble(kMain);
  engine::GameObject* icon = Icon(bubble);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->parent(), bubble);
  EXPECT_EQ(icon->position(), bubble->position());
  EXPECT_EQ(icon->GetComponent<foodRequestObj>()->id, kMain);
  EXPECT_EQ(bubble->GetComponent<foodRequest>()->requestID[0], kMain);
  // The picture sits on the icon's first child, not on the icon object itself.
  engine::Image* picture = icon->children().front()->GetComponent<engine::Image>();
  EXPECT_EQ(picture->sprite.texture, foods_->GetSprite(kMain).texture);
}

TEST_F(BubbleTest, OneTapServesExactlyOnePortionOnTheTablePointOfItsSlot) {
  foodStock* slot = Stocked(kMain, 3);
  slot->reserveNum = 1;  // the customer's order promised it
  engine::GameObject* bubble = OrderBubble(kMain);
  engine::GameObject* icon = Icon(bubble);
  // The point is kept as a value because serving removes the bubble; the second tap below could no
  // longer ask the icon where it was.
  engine::Vec2 at = icon->position().xy();
  Played();
  Tap(at);
  EXPECT_TRUE(PlayedClip(Played(), "SE/ORDER_FIX"));
  // Serving uses up the portion and the promise together: the stock goes from 3 to 2 and the
  // reservation from 1 to 0.
  EXPECT_EQ(slot->foodNum, 2);
  EXPECT_EQ(slot->reserveNum, 0);
  std::vector<engine::GameObject*> dishes = ServedDishes();
  ASSERT_EQ(dishes.size(), 1u);
  // Point names count from one while places and slots count from zero, so place 3 and slot 1 give
  // foodposition4_2.
  EXPECT_EQ(dishes[0]->position(), world().Find("foodposition4_2")->position());
  EXPECT_EQ(dishes[0]->GetComponent<tableFood>()->foodID, kMain);
  EXPECT_EQ(visit_->eatObject[1].get(), dishes[0]);
  EXPECT_EQ(visit_->GetState(), baseCustomer::STATE::EAT);
  EXPECT_FALSE(visit_->isRequest);
  EXPECT_EQ(world().Find("foodRequest(Clone)"), nullptr);
  // The bubble is gone: a second tap on the same spot serves nothing more.
  Tap(at);
  EXPECT_EQ(slot->foodNum, 2);
  EXPECT_EQ(ServedDishes().size(), 1u);
}

TEST_F(BubbleTest, DeleteRequestTakesAPortionButOnlyItsOwnDishEndsTheOrder) {
  foodStock* rice = Stocked(kRice, 3);
  foodStock* main = Stocked(kMain, 3);
  engine::GameObject* bubble = OrderBubble(kMain);
  // The message names a dish other than the ordered one. It still costs a portion of that dish,
  // rice going from 3 to 2, but the icon stays and the customer keeps waiting.
  bubble->SendMessage(foodRequest::kDeleteRequest, kRice);
  Run(1);
  EXPECT_EQ(rice->foodNum, 2);
  EXPECT_NE(Icon(bubble), nullptr);
  EXPECT_EQ(visit_->GetState(), baseCustomer::STATE::SITWAIT);
  bubble->SendMessage(foodRequest::kDeleteRequest, kMain);
  Run(1);
  EXPECT_EQ(main->foodNum, 2);
  EXPECT_EQ(visit_->GetState(), baseCustomer::STATE::EAT);
  EXPECT_EQ(world().Find("foodRequest(Clone)"), nullptr);
}

TEST_F(BubbleTest, PaymentSaysByeToItsCustomerWithACoinSoundAndSendsTheCookToWash) {
  baseCustomer* visit = Customer(0, {-1, -1, -1}, 1);
  // The visit component is disabled and cannot reach the paying state by itself, so the state is
  // set before the bubble is attached.
  visit->state = baseCustomer::STATE::PAY;
  engine::GameObject* bubble = Bubble("payHukidashi", visit->gameObject());
  Run(1);
  Played();
  Tap(bubble);
  EXPECT_TRUE(PlayedClip(Played(), "SE/COIN"));
  EXPECT_EQ(visit->GetState(), baseCustomer::STATE::OUT);
  EXPECT_EQ(world().Find("payHukidashi(Clone)"), nullptr);
  EXPECT_EQ(cook_->GetState(), bachan::STATE::WASH);
}

// The walk-through lets the player serve only at its serving step, and hears of the serving.
TEST_F(BubbleTest, DuringTheWalkThroughOnlyItsServingStepServes) {
  foodStock* slot = Stocked(kMain, 3);
  auto* tutorial = Add<tutorialManager>(tutorialManager::kObjectName);
  tutorial->SetEnabled(false);  // only its phase and step matter here
  tutorial->progress = tutorialManager::PROGRESS::DOING;
  tutorial->state = tutorialManager::SHOW_DISH;
  engine::GameObject* bubble = OrderBubble(kMain);
  Tap(Icon(bubble));
  // The refused tap leaves the stock and the bubble as they were, so the same icon can be tapped
  // again once the step allows it.
  EXPECT_EQ(slot->foodNum, 3);
  tutorial->state = tutorialManager::SERVE;
  Tap(Icon(bubble));
  EXPECT_EQ(slot->foodNum, 2);
  // Serving moves the tutorial on by itself; the test never sets this step.
  EXPECT_EQ(tutorial->state, tutorialManager::WAIT_EATEN);
}

// Taps behind the share, advertisement, review or conversation screen, or behind a window, do
// nothing and are not remembered.
TEST_F(BubbleTest, BubbleTapsAreRefusedWhileAScreenIsInFront) {
  foodStock* slot = Stocked(kMain, 9);
  for (const char* screen :
       {"SnsWindow(Clone)", "AdPopWindow", "ReviewWindow(Clone)", "EventManager(Clone)", ""}) {
    SCOPED_TRACE(*screen ? screen : "a window");
    engine::GameObject* front = nullptr;
    // A screen counts as being in front as soon as an object with its name exists. A window has no
    // such object here and is told by windowOpen instead.
    if (*screen)
      front = Object(screen);
    else
      classWide(world()).gameManager.windowOpen = 1;
    engine::GameObject* order = OrderBubble(kMain);
    baseCustomer* payer = Customer(0, {-1, -1, -1}, 1);
    payer->state = baseCustomer::STATE::PAY;
    engine::GameObject* bill = Bubble("payHukidashi", payer->gameObject());
    Run(1);
    Tap(Icon(order));
    Tap(bill);
    EXPECT_EQ(slot->foodNum, 9);
    EXPECT_EQ(visit_->GetState(), baseCustomer::STATE::SITWAIT);
    EXPECT_EQ(payer->GetState(), baseCustomer::STATE::PAY);
    if (front) world().Destroy(front);
    classWide(world()).gameManager.windowOpen = 0;
    // Each round makes its own pair of customers, so the old pair is removed before the next
    // screen is tried.
    for (engine::GameObject* o : {visit_->gameObject(), payer->gameObject()}) world().Destroy(o);
    Run(2);
    // Nothing was remembered: with the screen gone nothing happens by itself either.
    EXPECT_EQ(slot->foodNum, 9);
  }
}

}  // namespace
