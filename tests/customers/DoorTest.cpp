/*
 * Drives the two shop doors with open and close messages and watches them slide between
 * startPosition and goalPosition. isOpen and isClose are true only while the door is moving that
 * way, so the tests use them to see when it has arrived. The doors slide in opposite directions:
 * side B towards larger x, side A towards smaller x.
 */
#include "customers/door.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BubbleWorld.h"

namespace {

class DoorTest : public BubbleWorld {
 protected:
  door* Door(const char* name) { return world().Find(name)->GetComponent<door>(); }
};

TEST_F(DoorTest, SlidesOpenWithASoundShakingOnTheWayAndRestsStraight) {
  door* entrance = Door(door::kSideB);
  engine::GameObject* o = entrance->gameObject();
  Played();
  o->SendMessage(door::kOpen);
  EXPECT_TRUE(PlayedClip(Played(), "SE/DOOR_OPEN"));
  float lastX = o->localPosition.x;
  bool shook = false;
  // The limit of 90 frames lets a door that never arrives fail the check below instead of looping
  // forever.
  for (int frame = 0; frame < 90 && entrance->isOpen; ++frame) {
    Run(1);
    EXPECT_GE(o->localPosition.x, lastX);  // always towards the open side, never past it
    EXPECT_LE(o->localPosition.x, entrance->goalPosition.x);
    EXPECT_LE(std::fabs(o->localRotation), door::shakeDegrees);
    shook = shook || o->localRotation != 0;
    lastX = o->localPosition.x;
  }
  EXPECT_FALSE(entrance->isOpen);
  EXPECT_TRUE(shook);
  EXPECT_EQ(o->localPosition, entrance->goalPosition);
  // The rotation is checked one frame after the arrival, since the last moving frame may still
  // leave the door tilted.
  Run(1);
  EXPECT_EQ(o->localRotation, 0);
}

TEST_F(DoorTest, ClosingOnTheWayTurnsItBackAtOnce) {
  door* exit = Door(door::kSideA);
  engine::GameObject* o = exit->gameObject();
  o->SendMessage(door::kOpen);
  Run(3);
  float openedTo = o->localPosition.x;
  EXPECT_LT(openedTo, exit->startPosition.x);
  Played();
  o->SendMessage(door::kClose);
  EXPECT_TRUE(PlayedClip(Played(), "SE/DOOR_CLOSE"));
  Run(1);
  EXPECT_GT(o->localPosition.x, openedTo);
  Run(90);
  EXPECT_FALSE(exit->isClose);
  EXPECT_EQ(o->localPosition, exit->startPosition);
}

TEST_F(DoorTest, ALongFrameNeverCarriesItPastItsTarget) {
  door* entrance = Door(door::kSideB);
  engine::GameObject* o = entrance->gameObject();
  o->SendMessage(door::kOpen);
  // Five frames of a third of a second make each step large; the door must stop exactly on the
  // goal, not beyond it.
  Run(5, 1 / 3.f);
  EXPECT_EQ(o->localPosition, entrance->goalPosition);
}

}  // namespace
