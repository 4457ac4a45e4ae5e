// The walking routes: in through the side B door along timed legs to the place, and out
// through the side A door at a jittering speed. Positions are in the floor layer's space.
#include "customers/baseCustomer.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/gameManager.h"
#include "customers/door.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/SpriteRenderer.h"

namespace {

constexpr float kLongLeg = 2.5f;
constexpr float kShortLeg = 1.25f;
constexpr float kCloseDoorDelay = 0.8f;
constexpr float kHallZ = -3;
constexpr float kTatamiHallZ = -5;
constexpr float kArrived = 3;  // a walk ends this close to its goal
constexpr float kCloseTheDoor = 10;
constexpr float kSpeedChange = 0.1f;
constexpr float kSpeedMin = 40;
constexpr float kSpeedMax = 120;
constexpr int kFirstTatamiPlace = 8;  // places 8..11 sit on the tatami, without a seat leg
constexpr float kOwnZ = std::numeric_limits<float>::quiet_NaN();  // the z of the object or seat

// Doorway points both routes pass.
constexpr engine::Vec3 kInside{163, 232, kHallZ};
constexpr engine::Vec3 kKitchenSide{38, 280, kHallZ};
constexpr engine::Vec3 kEntranceSide{281, 188, kHallZ};
constexpr engine::Vec3 kExitInside{125, 247, kHallZ};

// The aisle leg of each place: the waypoint, and the z taken at once (or, for kOwnZ, the
// waypoint's own z, reached along the leg).
struct AisleLeg {
  const char* way;
  float z;
};
constexpr AisleLeg kAisle[] = {
    {"customerWayA1", kOwnZ}, {"customerWayB1", -210}, {"customerWayA2", kOwnZ},
    {"customerWayB2", -210},  {"customerWayA3", -20},  {"customerWayB3", -210},
    {"customerWayA4", kOwnZ}, {"customerWayB4", -225}, {"customerWayC1", -275},
    {"customerWayC2", -305},  {"customerWayC3", -240}, {"customerWayC4", -240}};

// The last leg of places 0..7, from the aisle to beside the seat, and the first leg out (from
// that point back to the aisle). Place 6 sits at table 4: its point lies beside its own seat
// (goal7), so that the customer neither jumps onto the seat nor away from it.
struct SeatLeg {
  float x, y;
  bool faceRight;
  float zIn;   // z while walking in; kOwnZ keeps the z the customer has
  float zOut;  // z at the start of the way out; kOwnZ is the seat's z
  float wayZ;  // z of the way-out goal; kOwnZ is the waypoint's z
};
constexpr SeatLeg kSeat[] = {
    {-219, 147, true, -150, kOwnZ, kOwnZ}, {-96, 69, false, -210, -210, -210},
    {-90, 194, true, -90, kOwnZ, kOwnZ},   {32, 115, false, kOwnZ, kOwnZ, kOwnZ},
    {9, 231, true, -30, kOwnZ, kOwnZ},     {125, 152, false, kOwnZ, -210, -210},
    {-261, 91, true, -148, -190, -190},    {-189, 31, false, -225, -225, -225}};

// The depth of the tatami places on their way out, and of the hall legs of the floor places.
constexpr float kTatamiOutZ[] = {-260, -260, -240, -240};
constexpr float kSecondLegZ[] = {-3, -210, -3, -210, -3, -210, -3, -225};

float Distance2D(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Walking in.

float baseCustomer::LegDuration(bool longLeg) const {
  float f = FeverMode() ? gameManager::feverSpeedRate * feverModeSpeed : 1;
  return baseWalkDuration * (longLeg ? kLongLeg : kShortLeg) / f;
}

void baseCustomer::EnterLeg(engine::Vec3 to, bool longLeg, void (baseCustomer::*next)()) {
  enterLeg_ = EnterWalk{gameObject()->localPosition, to, LegDuration(longLeg), 0, next};
}

// One frame of the entering walk. A leg that arrives calls the next one, which starts moving
// on the following frame.
void baseCustomer::EnterStep() {
  float dt = world().time().deltaTime;
  if (closeDoorIn_ >= 0) {
    closeDoorIn_ -= dt;
    if (closeDoorIn_ < 0) SendDoor(door::kClose);
  }
  if (!enterLeg_) return;
  EnterWalk& leg = *enterLeg_;
  leg.elapsed += dt;
  if (leg.elapsed < leg.duration) {
    gameObject()->localPosition = leg.from + (leg.to - leg.from) * (leg.elapsed / leg.duration);
    return;
  }
  gameObject()->localPosition = leg.to;
  auto next = leg.next;
  enterLeg_.reset();
  (this->*next)();
}

void baseCustomer::StartWalk() {
  if (state != STATE::STANDWAIT || removed_) return;
  ChangeAnimation(STATE::WALK);
  gameObject()->localPosition.z = kHallZ;
  closeDoorIn_ = kCloseDoorDelay;
  EnterLeg(kInside, true, &baseCustomer::EnterSecondLeg);
}

void baseCustomer::EnterSecondLeg() {
  bool kitchenSide = placeIndex < kFirstTatamiPlace && placeIndex % 2 == 0;
  ChangeDirection(kitchenSide ? DIRECTION::LEFT : DIRECTION::RIGHT);
  EnterLeg(kitchenSide ? kKitchenSide : kEntranceSide, true, &baseCustomer::EnterPlaceLeg);
}

void baseCustomer::EnterPlaceLeg() {
  ChangeDirection(DIRECTION::FRONT);
  const AisleLeg& leg = kAisle[placeIndex];
  engine::Vec3 way = ObjectPosition(leg.way);
  if (!std::isnan(leg.z)) {
    gameObject()->localPosition.z = leg.z;
    way.z = leg.z;
  }
  bool tatami = placeIndex >= kFirstTatamiPlace;
  EnterLeg(way, !tatami, tatami ? &baseCustomer::OnGoal : &baseCustomer::EnterSeatLeg);
}

void baseCustomer::EnterSeatLeg() {
  const SeatLeg& leg = kSeat[placeIndex];
  ChangeDirection(leg.faceRight ? DIRECTION::RIGHT : DIRECTION::LEFT);
  if (!std::isnan(leg.zIn)) gameObject()->localPosition.z = leg.zIn;
  EnterLeg({leg.x, leg.y, gameObject()->localPosition.z}, false, &baseCustomer::OnGoal);
}

// Walking out.

void baseCustomer::SetOut() {
  if (state == STATE::OUT) return;
  if (customerManager* roster = Roster()) {
    roster->SetEmptyPlace(placeIndex);
    if (engine::GameObject* chair = roster->GetChairTransform(placeIndex))
      chair->SetPosition(roster->GetChairBasePos(placeIndex));
  }
  entrySide = ENTRYSIDE::SIDEA;
  state = STATE::OUT;
  direction = DIRECTION::BACK;
}

void baseCustomer::OutStep() {
  speedChangeCount += world().time().deltaTime;
  if (speedChangeCount >= kSpeedChange) {
    moveSpeed = world().random().Range(kSpeedMin, kSpeedMax);
    speedChangeCount = 0;
  }
  bool tatami = placeIndex >= kFirstTatamiPlace;
  switch (outState) {
    case 0:
      OutFirstLeg();
      outState = 1;
      break;
    case 1:
      WalkToGoal();
      break;
    case 2:
      OutSecondLeg();
      outState = 3;
      break;
    case 3:
      WalkToGoal();
      break;
    case 4:
      if (tatami)
        SendDoor(door::kOpen);
      else
        OutThirdLeg();
      outState = 5;
      break;
    case 5:
      if (tatami) {
        OutThirdLeg();
        outState = 6;
      } else {
        WalkToGoal();
      }
      break;
    case 6:
      if (tatami) {
        WalkToGoal();
        ExitChecks();
      } else {
        SendDoor(door::kOpen);
        outState = 7;
      }
      break;
    case 7:
      if (!tatami) {
        OutFourthLeg();
        outState = 8;
      }
      break;
    default:
      WalkToGoal();
      ExitChecks();
      break;
  }
  if (!removed_ && OffScreen()) Remove();
}

void baseCustomer::SetLeg(engine::Vec3 goal) {
  goalPosition = goal;
  engine::Vec3 d = goal - gameObject()->localPosition;
  float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  moveDirec = length > 0 ? engine::Vec3{d.x / length, d.y / length, 0} : engine::Vec3{};
}

void baseCustomer::FaceByDirection() {
  ChangeDirection(moveDirec.x > 0 ? DIRECTION::RIGHT : DIRECTION::LEFT);
}

bool baseCustomer::WalkToGoal() {
  engine::Vec3& at = gameObject()->localPosition;
  at = at + moveDirec * (moveSpeed * world().time().deltaTime);
  if (Distance2D(at, goalPosition) >= kArrived) return false;
  at = goalPosition;
  outState += 1;
  return true;
}

void baseCustomer::ExitChecks() {
  float d = Distance2D(gameObject()->localPosition, goalPosition);
  if (d < kCloseTheDoor && !isClose) {
    if (placeIndex >= kFirstTatamiPlace) entrySide = ENTRYSIDE::SIDEA;
    SendDoor(door::kClose);
    isClose = true;
  }
  if (d < kArrived) Remove();
}

void baseCustomer::OutFirstLeg() {
  engine::Vec3& at = gameObject()->localPosition;
  if (placeIndex >= kFirstTatamiPlace) {
    const AisleLeg& leg = kAisle[placeIndex];
    float z = kTatamiOutZ[placeIndex - kFirstTatamiPlace];
    engine::Vec3 way = ObjectPosition(leg.way);
    at = {way.x, way.y, z};
    SetLeg({kEntranceSide.x, kEntranceSide.y, z});
    ChangeDirection(DIRECTION::BACK);
    return;
  }
  const SeatLeg& leg = kSeat[placeIndex];
  at = {leg.x, leg.y, std::isnan(leg.zOut) ? at.z : leg.zOut};
  engine::Vec3 way = ObjectPosition(kAisle[placeIndex].way);
  if (!std::isnan(leg.wayZ)) way.z = leg.wayZ;
  SetLeg(way);
  FaceByDirection();
}

void baseCustomer::OutSecondLeg() {
  engine::Vec3& at = gameObject()->localPosition;
  if (placeIndex >= kFirstTatamiPlace) {
    at.z = kTatamiHallZ;
    SetLeg({kExitInside.x, kExitInside.y, at.z});
    ChangeDirection(DIRECTION::LEFT);
    return;
  }
  ChangeDirection(DIRECTION::BACK);
  at.z = kSecondLegZ[placeIndex];
  bool kitchenSide = placeIndex % 2 == 0;
  engine::Vec3 goal = kitchenSide ? kKitchenSide : kEntranceSide;
  SetLeg({goal.x, goal.y, at.z});
}

void baseCustomer::OutThirdLeg() {
  gameObject()->localPosition.z = kHallZ;
  bool sideB = entrySide == ENTRYSIDE::SIDEB;
  if (placeIndex >= kFirstTatamiPlace) {
    ChangeDirection(DIRECTION::BACK);
    SetLeg(ObjectPosition(sideB ? kEntryB : kEntryA));
    return;
  }
  SetLeg(sideB ? kInside : kExitInside);
  FaceByDirection();
}

void baseCustomer::OutFourthLeg() {
  ChangeDirection(DIRECTION::BACK);
  SetLeg(ObjectPosition(entrySide == ENTRYSIDE::SIDEB ? kEntryB : kEntryA));
}

void baseCustomer::SendDoor(const char* message) const {
  const char* name = entrySide == ENTRYSIDE::SIDEB ? door::kSideB : door::kSideA;
  if (engine::GameObject* object = world().Find(name)) object->SendMessage(message);
}

bool baseCustomer::OffScreen() const {
  engine::GameObject* canvas = world().Find(kCanvas);
  if (!canvas || !material || !material->sprite.valid()) return false;
  engine::Rect screen = canvas->WorldRect();
  engine::Vec2 half = material->sprite.pixelSize();
  engine::Vec2 scale = gameObject()->lossyScale();
  half = {std::abs(half.x * scale.x) / 2, std::abs(half.y * scale.y) / 2};
  engine::Vec3 at = gameObject()->position();
  return at.x + half.x < screen.x || at.x - half.x > screen.x + screen.w ||
         at.y + half.y < screen.y || at.y - half.y > screen.y + screen.h;
}

void baseCustomer::Remove() {
  if (removed_) return;
  removed_ = true;
  state = STATE::OUT;
  if (customerManager* roster = Roster()) roster->Bye(param->ID);
  world().Destroy(gameObject());
}
