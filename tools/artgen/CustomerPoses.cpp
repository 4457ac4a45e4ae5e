/*
 * Holds the table of animation categories and computes the pose for a category index and frame.
 * The table and the switch in customerPose are tied together only by position, so reordering,
 * adding or removing a row means changing both. Poses are built afresh on each call and nothing
 * carries over between frames.
 */
#include "CustomerPoses.h"

namespace artgen {

// The frame counts must agree with the cases in eatFront and eatBack; a frame without a case there
// gets the plain starting pose.
const std::vector<Category>& customerCategories() {
  static const std::vector<Category> all = {
      {"_anm_walk_front", 4, "walking, front (mirrored for right)"},
      {"_anm_walk_back", 4, "walking, back (mirrored for left)"},
      {"_anm_eat_front", 6, "eating at a place facing the viewer"},
      {"_anm_eat_back", 5, "eating at a place facing away"},
      {"_anm_idle", 1, "seated and waiting, facing the viewer"},
  };
  return all;
}

namespace {

// A four-step walk: a foot lifts, the body passes over, the other foot lifts. Arms swing
// against the legs.
Pose walk(View view, int frame) {
  Pose p;
  p.view = view;
  // Frames 0 to 3 give side -1, 0, 1, 0. In frame 0 the left foot lifts by 5 and moves in to x -5,
  // the hands go to (-14, 15) and (18, 23), and the lean is -2.5.
  const int side = frame == 0 ? -1 : frame == 2 ? 1 : 0;
  p.bob = side == 0 ? 2 : 0;
  p.liftL = side < 0 ? 5 : 0;
  p.liftR = side > 0 ? 5 : 0;
  p.footL = {side < 0 ? -5.0 : -8.0, 0};
  p.footR = {side > 0 ? 5.0 : 8.0, 0};
  p.handL = {-16.0 - side * 2, 19.0 + side * 4};
  p.handR = {16.0 - side * 2, 19.0 - side * 4};
  p.lean = side * 2.5;
  p.mouth = Mouth::Smile;
  // Frames 1 and 3 are otherwise the same passing pose, so the smiling eyes are what sets them
  // apart from the front.
  if (view == View::Front && frame == 3) p.eyes = Eyes::Smile;
  return p;
}

Pose seatedFront() {
  Pose p;
  p.seated = true;
  p.footL = {-8, 0};
  p.footR = {8, 0};
  return p;
}

// Bowl in the viewer's-right hand, chopsticks in the other: lift, bite, chew, sip, smile.
Pose eatFront(int frame) {
  Pose p = seatedFront();
  p.prop = Prop::BowlAndChopsticks;
  p.handL = {-9, 21};
  p.handR = {11, 20};
  // Each case changes only what differs from the resting pose above. handR rises from y 20 to 9
  // and then -2 for the bite, and is back at rest in frame 3.
  switch (frame) {
    case 0:
      break;
    case 1:
      p.handR = {8, 9};
      p.mouth = Mouth::Open;
      break;
    case 2:
      p.handR = {4, -2};
      p.handL = {-8, 17};
      p.mouth = Mouth::Open;
      p.eyes = Eyes::Closed;
      break;
    case 3:
      p.mouth = Mouth::Chew;
      p.eyes = Eyes::Smile;
      p.headTilt = -4;
      break;
    case 4:
      p.handL = {-3, 4};
      p.handR = {10, 12};
      // With this prop, drawHeldProp applies the tilt to the bowl alone.
      p.propTilt = 18;
      p.eyes = Eyes::Closed;
      p.mouth = Mouth::Small;
      break;
    case 5:
      p.mouth = Mouth::Grin;
      p.eyes = Eyes::Smile;
      p.headTilt = 5;
      p.bob = 1;
      break;
  }
  return p;
}

// From behind only the arm, the elbow and the bobbing head tell that someone is eating.
Pose eatBack(int frame) {
  Pose p;
  p.view = View::Back;
  p.seated = true;
  // This prop has no chopsticks, so handR moves empty.
  p.prop = Prop::RiceBowl;
  p.handL = {-11, 19};
  p.handR = {12, 19};
  switch (frame) {
    case 0:
      break;
    case 1:
      p.handR = {13, 5};
      p.headTilt = 3;
      break;
    case 2:
      p.handR = {8, -3};
      p.headLift = -1.5;
      p.headTilt = 2;
      break;
    case 3:
      p.handR = {14, 13};
      p.headTilt = -3;
      break;
    case 4:
      p.handL = {-7, 4};
      p.handR = {7, 4};
      p.headLift = 1.5;
      p.bob = 1;
      break;
  }
  return p;
}

}  // namespace

Pose customerPose(int categoryIndex, int frame) {
  switch (categoryIndex) {
    case 0:
      return walk(View::Front, frame);
    case 1:
      return walk(View::Back, frame);
    case 2:
      return eatFront(frame);
    case 3:
      return eatBack(frame);
    // Index 4 ends up here, as does any index outside the table.
    default: {
      Pose p = seatedFront();
      p.handL = {-8, 25};
      p.handR = {8, 25};
      return p;
    }
  }
}

}  // namespace artgen
