/*
 * Plays presses, moves and releases into a small UI world and checks which objects hear of them,
 * and in what order. Results are read from click counters handed to the buttons and from logs that
 * handler components append to; the test owns both. The cases cover blocking, passing an event
 * from child to parent, the drag threshold and an object destroyed in mid-press.
 */
#include "engine/EventSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Writes down every event that reaches its object, into a log that outlives the object.
class Recorder : public Behaviour<Recorder>,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  // Borrowed from the test, and must be set before the first event: the handlers use it without a
  // null check.
  std::vector<std::string>* log = nullptr;

  void OnPointerDown(const PointerEvent&) override { log->push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { log->push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { log->push_back("click"); }
  void OnBeginDrag(const PointerEvent&) override { log->push_back("begin"); }
  void OnDrag(const PointerEvent&) override { log->push_back("drag"); }
  void OnEndDrag(const PointerEvent&) override { log->push_back("end"); }
};

TEST(EventSystem, BlockingPanelStopsTapFromReachingButtonUnderIt) {
  UiWorld ui;
  int clicks = 0;
  ui.CountingButton("button", nullptr, {0, 0}, {200, 100}, clicks);
  // Made after the button and with no parent either, so it lies on top and takes the press, though
  // the test gives it no handler.
  GameObject* panel = ui.Panel("panel", nullptr, {0, 0}, {400, 400});

  ui.Press({0, 0});
  EXPECT_TRUE(ui.world().eventSystem().pressConsumed());
  ui.Release({0, 0});
  EXPECT_EQ(clicks, 0);

  panel->SetActive(false);
  ui.Tap({0, 0});
  EXPECT_EQ(clicks, 1);

  // Outside the button's 200 x 100 rectangle, and the panel is inactive by now, so nothing takes
  // this press.
  ui.Press({300, 500});
  EXPECT_FALSE(ui.world().eventSystem().pressConsumed());
}

TEST(EventSystem, TapOnAChildWithoutHandlersReachesTheButtonAboveIt) {
  UiWorld ui;
  int clicks = 0;
  Button* button = ui.CountingButton("button", nullptr, {0, 0}, {200, 100}, clicks);
  // Covers x 20 to 80 of the button, so the tap at 50 lands on the label first and has to pass up
  // to its parent.
  ui.Panel("label", button->gameObject(), {50, 0}, {60, 40});

  ui.Tap({50, 0});
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, ButtonClicksOncePerTapAndOnlyWhenReleasedOverIt) {
  struct Case {
    const char* name;
    std::vector<Vec2> moves;  // while held, one a frame
    Vec2 release;
    int clicks;
  };
  // The place of the release decides: {0, 200} is beyond the button's half height of 50 and gives
  // no click, while a pointer that went there and came back to {20, 0} still clicks.
  for (const Case& c : {Case{"released where pressed", {}, {10, 0}, 1},
                        Case{"held and nudged", {{12, 3}, {14, 2}, {10, 0}}, {10, 0}, 1},
                        Case{"released elsewhere", {{0, 200}}, {0, 200}, 0},
                        Case{"moved off and back", {{0, 200}, {20, 0}}, {20, 0}, 1}}) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    int clicks = 0;
    ui.CountingButton("button", nullptr, {0, 0}, {200, 100}, clicks);
    ui.Press({10, 0});
    for (Vec2 at : c.moves) ui.MoveTo(at);
    ui.Frames(3);
    ui.Release(c.release);
    // Runs on after the release so that a click sent twice would be counted.
    ui.Frames(3);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST(EventSystem, NonInteractableButtonSwallowsThePressWithoutClicking) {
  UiWorld ui;
  int under = 0, top = 0;
  ui.CountingButton("under", nullptr, {0, 0}, {200, 100}, under);
  // Fills the same rectangle as the button below it, so a press that leaked through would show in
  // `under`.
  Button* button = ui.CountingButton("top", nullptr, {0, 0}, {200, 100}, top);
  button->interactable = false;

  ui.Tap({0, 0});
  EXPECT_EQ(top, 0);
  EXPECT_EQ(under, 0);

  button->interactable = true;
  ui.Tap({0, 0});
  EXPECT_EQ(top, 1);
  EXPECT_EQ(under, 0);
}

TEST(EventSystem, DragBeginsPastTheThresholdAndEndsOnRelease) {
  UiWorld ui;
  std::vector<std::string> log;
  ui.Panel("area", nullptr, {0, 0}, {400, 400})->AddComponent<Recorder>()->log = &log;

  ui.Press({0, 0});
  ui.MoveTo({0, 6});  // within the threshold: still a tap
  EXPECT_THAT(log, ElementsAre("down"));
  ui.MoveTo({0, 40});
  ui.Frames();  // a frame without motion sends nothing
  // This move and the one to 40 are both past the threshold; together they account for one begin
  // and two drags.
  ui.MoveTo({0, 80});
  ui.Release({0, 80});
  // The drag stayed on the pressed object, so the release still clicks it.
  EXPECT_THAT(log, ElementsAre("down", "begin", "drag", "drag", "up", "click", "end"));
}

// Takes clicks and nothing else, as a tap area inside a scrolling view does.
class ClickOnly : public Behaviour<ClickOnly>, public IPointerClickHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerClick(const PointerEvent&) override { log->push_back("child click"); }
};

TEST(EventSystem, DragTakenFromAChildByItsParentEndsTheChildsClickNotTheParentsRelease) {
  UiWorld ui;
  std::vector<std::string> log;
  GameObject* view = ui.Panel("view", nullptr, {0, 0}, {400, 400});
  view->AddComponent<Recorder>()->log = &log;
  // The child covers the whole view, so it is what the pointer hits, but it handles clicks only
  // and the press goes up to the view. Once the view takes the drag, the child's click is dropped,
  // while the view still gets the "up" that pairs with its "down".
  ui.Panel("tapArea", view, {0, 0}, {400, 400})->AddComponent<ClickOnly>()->log = &log;

  ui.Press({0, 0});
  ui.MoveTo({0, 40});
  ui.MoveTo({0, 80});
  ui.Release({0, 80});
  EXPECT_THAT(log, ElementsAre("down", "begin", "drag", "drag", "up", "end"));
}

TEST(EventSystem, EventsForObjectsDestroyedDuringThePressAreDropped) {
  UiWorld ui;
  std::vector<std::string> log;
  GameObject* area = ui.Panel("area", nullptr, {0, 0}, {400, 400});
  area->AddComponent<Recorder>()->log = &log;

  ui.Press({0, 0});
  ui.world().DestroyImmediate(area);
  // Far enough to begin a drag if the object were still there; neither this nor the release may
  // reach it.
  ui.MoveTo({0, 100});
  ui.Release({0, 100});
  EXPECT_THAT(log, ElementsAre("down"));
}

}  // namespace
}  // namespace engine
