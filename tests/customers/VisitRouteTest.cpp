#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/ClassWide.h"
#include "customers/VisitWorld.h"

namespace {

using STATE = baseCustomer::STATE;
using DIRECTION = baseCustomer::DIRECTION;

// Where a customer was after each frame.
struct Step {
  float t;
  engine::Vec3 at;
  DIRECTION direction;
};

class Routes : public VisitWorld {
 protected:
  static constexpr float kDt = 0.01f;

  // Frames until `done` holds, the customer is gone or a minute has passed, with the
  // customer's trace.
  std::vector<Step> Trace(baseCustomer* customer, const std::function<bool(baseCustomer&)>& done) {
    engine::Ref<baseCustomer> c(customer);
    std::vector<Step> trace;
    for (int i = 0; i < 6000 && c && !done(*c); ++i) {
      Run(1, kDt);
      if (!c || c->removed()) break;
      trace.push_back({(i + 1) * kDt, c->gameObject()->localPosition, c->direction});
    }
    return trace;
  }
  bool Gone(baseCustomer* customer) {
    engine::Ref<baseCustomer> c(customer);
    Trace(customer, [](baseCustomer&) { return false; });
    return !c;
  }

  // The times at which the trace passes each point (x, y) in order; nothing for a point it
  // never reaches.
  static std::vector<std::optional<Step>> Passes(const std::vector<Step>& trace,
                                                 const std::vector<engine::Vec2>& points) {
    std::vector<std::optional<Step>> found;
    size_t from = 0;
    for (engine::Vec2 p : points) {
      std::optional<Step> hit;
      for (size_t i = from; i < trace.size() && !hit; ++i)
        if (std::hypot(trace[i].at.x - p.x, trace[i].at.y - p.y) < 0.01f) {
          hit = trace[i];
          from = i;
        }
      found.push_back(hit);
    }
    return found;
  }

  engine::Vec2 XY(const char* name) { return At(name).xy(); }
};

TEST_F(Routes, EnteringLegsReachTheirPointsInTheirTimesAndEndOnTheSeat) {
  struct Case {
    int place;
    const char* way;
    bool kitchenSide;
    std::optional<engine::Vec2> seatPoint;  // the short leg of places 0..7
    float wayZ;                             // z along the aisle leg (NaN: the waypoint's own)
    bool fever;
  };
  const float own = NAN;
  for (const Case& k : {Case{0, "customerWayA1", true, engine::Vec2{-219, 147}, own, false},
                        Case{3, "customerWayB2", false, engine::Vec2{32, 115}, -210, false},
                        Case{6, "customerWayA4", true, engine::Vec2{-261, 91}, own, false},
                        Case{9, "customerWayC2", false, std::nullopt, -305, false},
                        Case{7, "customerWayB4", false, engine::Vec2{-189, 31}, -225, true}}) {
    SCOPED_TRACE(k.place);
    game_->isFeverMode = k.fever;
    OnlyPlace(k.place);
    int before = roster_->GetCustomerNow();
    roster_->CreateCustomer(-1);
    baseCustomer* c = Visits().back();
    Run(1, kDt);  // it starts: in the side B doorway, the door opening
    EXPECT_EQ(c->gameObject()->localPosition.xy(), XY("customerEntryB"));
    EXPECT_EQ(doorB_->Count("Open"), 1);
    auto trace = Trace(c, [](baseCustomer& v) { return v.GetState() == STATE::SITWAIT; });
    std::vector<engine::Vec2> points{
        {163, 232}, k.kitchenSide ? engine::Vec2{38, 280} : engine::Vec2{281, 188}, XY(k.way)};
    if (k.seatPoint) points.push_back(*k.seatPoint);
    auto passes = Passes(trace, points);
    float f = k.fever ? 4.8f : 1;
    std::vector<float> legs{1.25f / f, 1.25f / f, (k.seatPoint ? 1.25f : 0.625f) / f, 0.625f / f};
    for (size_t i = 0; i < passes.size(); ++i) {
      ASSERT_TRUE(passes[i]) << "leg " << i;
    }
    // The walk starts 0.3125 s after the customer appears.
    EXPECT_NEAR(passes[0]->t + kDt, 0.3125f + legs[0], 0.03f);
    for (size_t i = 1; i < passes.size(); ++i)
      // A leg shows its end for a frame before the next one begins.
      EXPECT_NEAR(passes[i]->t - passes[i - 1]->t, legs[i] + kDt, 0.011f) << "leg " << i;
    for (const Step& s : trace) {
      if (s.t > passes[0]->t + kDt && s.t < passes[1]->t - kDt) {
        ASSERT_EQ(s.direction, k.kitchenSide ? DIRECTION::LEFT : DIRECTION::RIGHT) << s.t;
      }
    }
    float expectedWayZ = std::isnan(k.wayZ) ? At(k.way).z : k.wayZ;
    EXPECT_NEAR(passes[2]->at.z, expectedWayZ, 1e-3);
    // Seated on the place's seat, facing the viewer; the door closed behind it.
    EXPECT_EQ(c->gameObject()->position(), At(("goal" + std::to_string(k.place + 1)).c_str()));
    EXPECT_EQ(c->direction, DIRECTION::FRONT);
    EXPECT_EQ(doorB_->Count("Close"), 1);
    EXPECT_EQ(roster_->GetCustomerNow(), before);  // the roster counts its own arrivals
    doorB_->received.clear();
    c->SetOut();
    EXPECT_TRUE(Gone(c));
  }
}

TEST_F(Routes, LeavingRetracesTheWayThroughTheSideADoorAndIsRemovedOnce) {
  struct Case {
    int place;
    std::vector<const char*> named;  // waypoints, before the fixed points
    std::vector<engine::Vec2> fixed;
  };
  for (const Case& k : {Case{0, {"customerWayA1"}, {{38, 280}, {125, 247}}},
                        Case{9, {"customerWayC2"}, {{281, 188}, {125, 247}}}}) {
    SCOPED_TRACE(k.place);
    baseCustomer* c = Seated(k.place);
    int before = roster_->GetCustomerNow();
    c->SetOut();
    EXPECT_EQ(roster_->isUsedPlace[static_cast<size_t>(k.place)], -1);
    engine::Ref<baseCustomer> alive(c);
    auto trace = Trace(c, [](baseCustomer&) { return false; });
    std::vector<engine::Vec2> points;
    for (const char* n : k.named) points.push_back(XY(n));
    points.insert(points.end(), k.fixed.begin(), k.fixed.end());
    auto passes = Passes(trace, points);
    for (size_t i = 0; i < passes.size(); ++i) EXPECT_TRUE(passes[i]) << "point " << i;
    // Gone on the step that reached the exit point.
    EXPECT_FALSE(alive);
    engine::Vec3 last = trace.back().at, exit = At("customerEntryA");
    EXPECT_LT(std::hypot(last.x - exit.x, last.y - exit.y), 3 + 120 * kDt);
    EXPECT_EQ(roster_->GetCustomerNow(), before - 1);
    EXPECT_EQ(doorA_->received, (std::vector<std::string>{"Open", "Close"}));
    EXPECT_TRUE(doorB_->received.empty());
    Run(3);
    EXPECT_TRUE(Visits().empty());
    EXPECT_EQ(roster_->GetCustomerNow(), before - 1);
    doorA_->received.clear();
  }
}

TEST_F(Routes, ACustomerWalkingOffScreenIsRemovedOnceAndItsDoorStaysOpen) {
  baseCustomer* c = Seated(0);
  engine::Ref<baseCustomer> alive(c);
  int before = roster_->GetCustomerNow();
  c->SetOut();
  Run(1, kDt);
  c->gameObject()->localPosition = {1000, 0, -3};
  Run(2, kDt);
  EXPECT_FALSE(alive);
  EXPECT_EQ(roster_->GetCustomerNow(), before - 1);
  EXPECT_TRUE(doorA_->received.empty());
  Run(2, kDt);
  EXPECT_EQ(roster_->GetCustomerNow(), before - 1);
}

}  // namespace

TEST_F(Routes, AnOpenWindowHoldsTheEnteringWalkAndItsDoorUntilItCloses) {
  OnlyPlace(0);
  roster_->CreateCustomer(-1);
  baseCustomer* c = Visits().back();
  Run(50, kDt);
  ASSERT_EQ(c->GetState(), STATE::WALK);
  engine::Vec3 held = c->gameObject()->localPosition;
  classWide(world()).gameManager.windowOpen = 1;
  Run(300, kDt);
  classWide(world()).gameManager.windowOpen = 0;
  EXPECT_EQ(c->gameObject()->localPosition, held);
  EXPECT_EQ(c->GetState(), STATE::WALK);
  // The door waits with the walk: it closes 0.8 s of walking after the start.
  EXPECT_EQ(doorB_->Count("Close"), 0);
  Run(70, kDt);
  EXPECT_EQ(doorB_->Count("Close"), 1);
  Trace(c, [](baseCustomer& v) { return v.GetState() == STATE::SITWAIT; });
  EXPECT_EQ(c->gameObject()->position(), At("goal1"));
}
