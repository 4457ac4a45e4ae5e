/*
 * Checks the notices of the game: banners that infomationManager queues and shows one after
 * another, floating messages that it creates at once, and the motion of a single banner or sliding
 * board. Plain templates with a probe record when each banner wakes and which id it receives, so
 * the queue tests compare names, times and ids. The motion tests drive infoBoardMove and infoBoard
 * frame by frame without the queues. The last fixture builds the real templates from the scene
 * file and checks their texts and layout.
 */
#include "guidance/infomationManager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "GuidanceWorld.h"
#include "core/ClassWide.h"
#include "core/scriptManager.h"
#include "engine/Inspector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guidance/infoBoard.h"
#include "guidance/infoBoardMove.h"
#include "guidance/infomation.h"

namespace {

using ::testing::ElementsAre;

// A banner as it appeared: its object's name, when, and what it was asked to show (-1: nothing).
struct Shown {
  std::string name;
  float at;
  int id = -1;
};

// Notes on a shared list when its banner wakes and what "SetInfo" asks it to show.
class BannerProbe : public engine::Behaviour<BannerProbe> {
 public:
  // Borrowed from the fixture, which owns the list. It must be set before Awake runs, since Awake
  // writes through it without a check.
  std::vector<Shown>* shown = nullptr;
  void Awake() override {
    shown->push_back({gameObject()->name(), static_cast<float>(world().time().time)});
  }

 protected:
  void RegisterMessages(engine::MessageTable& table) override {
    // The id goes to the newest entry, which is right only if a banner gets its message before
    // another one wakes.
    table.OnInt(infomationManager::kSetInfo, [this](int id) { shown->back().id = id; });
  }
};

// The notice board with plain templates: banners that only note their appearance, floating
// messages with a plate and a white label.
class InfomationManagerTest : public GuidanceWorld {
 protected:
  InfomationManagerTest() {
    board = world_.CreateObject(infomationManager::kObjectName)
                ->AddComponentConfigured<infomationManager>([&](infomationManager& m) {
                  m.levelUpWindow = Banner("levelUpInfo");
                  m.addFoodWindow = Banner("addFoodInfo");
                  m.addEventWindow = Banner("addEventInfo");
                  m.NewCutomerWindow = Banner("NewCustomerInfo");
                  m.noMoneyInfo = Message("noMoneyInfo");
                  m.noLifeInfo = Message("noLifeInfo");
                  m.noSpaceInfo = Message("noSpaceInfo");
                  m.errorInfo = Message("errorInfo");
                });
    Frames();
  }

  engine::GameObject* Banner(const std::string& name) {
    engine::GameObject* t = world_.CreateTemplate(name);
    // The list is set after the component has been added, which works because a template's Awake
    // does not run; only the clones report.
    t->AddComponent<BannerProbe>()->shown = &shown;
    return t;
  }
  engine::GameObject* Message(const std::string& name) {
    engine::GameObject* t = world_.CreateTemplate(name);
    auto* plate = t->AddComponent<engine::Image>();
    engine::GameObject* label = world_.CreateObject("label", t);
    auto* text = label->AddComponent<engine::Text>();
    // White with full alpha gives the fade test a known start, so the alpha read later is the fade
    // itself.
    text->color = {1, 1, 1, 1};
    t->AddComponentConfigured<infomation>([&](infomation& i) {
      i.text = text;
      i.image = plate;
    });
    return t;
  }

  std::vector<Shown> shown;
  infomationManager* board = nullptr;
};

// Times count from the moment of queueing. In the first case the levels come at 1.0 s and 1.0 +
// 2.5 = 3.5 s, and the dish at 3.5 + 1.0 = 4.5 s. In the second the customer is queued first but
// still comes after the event, so the kind decides and not the order of the calls.
TEST_F(InfomationManagerTest, BannersFollowEachOtherByKindAndTiming) {
  struct Case {
    const char* what;
    std::function<void(infomationManager&)> queue;
    std::vector<Shown> expected;  // times from the queueing
  };
  const Case cases[] = {
      {"two dish levels and a new dish: 1 s, 2.5 s later, then 1 s after the last level",
       [](infomationManager& m) {
         m.EntryLevelUpInfo(5);
         m.EntryLevelUpInfo(6);
         m.EntryAddFoodInfo(7);
       },
       {{"levelUpInfo(Clone)", 1.0f, 5},
        {"levelUpInfo(Clone)", 3.5f, 6},
        {"addFoodInfo(Clone)", 4.5f, 7}}},
      {"a story event before a new customer, who comes 1 s after the event queue is empty",
       [](infomationManager& m) {
         m.EntryNewCutomerInfo(4);
         m.EntryEventInfo(3, 2);
       },
       {{"addEventInfo(Clone)", 1.0f}, {"NewCustomerInfo(Clone)", 2.0f, 4}}},
      {"by message, as the dish catalogue and the customers send them",
       [](infomationManager& m) {
         m.gameObject()->SendMessage(infomationManager::kEntryNewCutomerInfo, 9);
         m.gameObject()->SendMessage(infomationManager::kEntryAddFoodInfo, 12);
       },
       {{"addFoodInfo(Clone)", 1.0f, 12}, {"NewCustomerInfo(Clone)", 2.0f, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shown.clear();
    float start = Now();
    c.queue(*board);
    // Six seconds outlast the latest banner, due at 4.5 s, so the queues are empty again when the
    // next case starts.
    Run(6);
    // Fatal on purpose: the loop below indexes both lists by the same number.
    ASSERT_EQ(shown.size(), c.expected.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].name, c.expected[i].name);
      EXPECT_NEAR(shown[i].at - start, c.expected[i].at, 2 * kFrame) << shown[i].name;
      EXPECT_EQ(shown[i].id, c.expected[i].id) << shown[i].name;
    }
  }
}

// The level-up is queued at 0.5 s and shows 1 s later, at 1.5 s. The customer still has 0.5 s to
// wait and shows at 2.0 s; a countdown that began again would give 2.5 s.
TEST_F(InfomationManagerTest, AHigherQueuePausesTheCountdownOfALowerOne) {
  float start = Now();
  board->EntryNewCutomerInfo(1);
  Run(0.5f);
  board->EntryLevelUpInfo(2);
  Run(4);
  // The customer's countdown had 0.5 s left when the level-up arrived and resumes after it.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].name, "levelUpInfo(Clone)");
  EXPECT_NEAR(shown[0].at - start, 1.5f, 2 * kFrame);
  EXPECT_EQ(shown[1].name, "NewCustomerInfo(Clone)");
  EXPECT_NEAR(shown[1].at - start, 2.0f, 2 * kFrame);
}

// An open window holds the countdown itself and not just the display: after five seconds of
// waiting the level-up still needs a full second once the window closes. The event comes after it,
// so 1.2 s shows one banner only.
TEST_F(InfomationManagerTest, BannersWaitWhileAWindowIsOpen) {
  classWide(world_).gameManager.windowOpen = 1;
  board->EntryLevelUpInfo(3);
  board->EntryEventInfo(2, 1);
  Run(5);
  EXPECT_TRUE(shown.empty());
  classWide(world_).gameManager.windowOpen = 0;
  float closed = Now();
  Run(1.2f);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NEAR(shown[0].at - closed, 1.0f, 2 * kFrame);
}

// The Add methods are called directly, which skips the queues and their delays. No frame passes,
// so the position read is the one given at creation, before the banner glides in.
TEST_F(InfomationManagerTest, BannersStartAtTheRightEdgeOfTheCanvas) {
  struct Case {
    std::function<void()> create;
    const char* name;
    float y;
  };
  const Case cases[] = {{[&] { board->AddLevelUpInfo(1); }, "levelUpInfo(Clone)", 306},
                        {[&] { board->AddFoodInfo(1); }, "addFoodInfo(Clone)", 90},
                        {[&] { board->AddEventInfo(1, 2); }, "addEventInfo(Clone)", -127},
                        {[&] { board->NewCustomerInfo(1); }, "NewCustomerInfo(Clone)", -127}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.create();
    // The banners of the earlier cases are still on the canvas, so the new one is the last child.
    ASSERT_EQ(canvas->children().back()->name(), c.name);
    EXPECT_EQ(canvas->children().back()->localPosition, (engine::Vec3{590, c.y, 0}));
  }
}

// The message rises by 80 in the first 1.5 s at full alpha, then loses about 1 of alpha per
// second: 0.5 is left at 2.0 s, and it is gone by 2.6 s.
TEST_F(InfomationManagerTest, FloatingMessagesRiseThenFadeAndGoWithoutAQueue) {
  // Ten calls in a row give ten messages at once, where banners would wait for each other.
  for (int i = 0; i < 10; ++i) board->CreateNoMoneyInfo();
  EXPECT_EQ(Count("noMoneyInfo(Clone)"), 10);
  // A plain pointer is enough, because the message lives past the last use of it at 2.0 s; after
  // that only the count is read.
  engine::GameObject* message = canvas->children().front();
  auto* plate = message->GetComponent<engine::Image>();
  auto* label = message->GetComponentInChildren<engine::Text>();
  float y0 = message->localPosition.y;

  Run(1.5f);
  EXPECT_NEAR(message->localPosition.y, y0 + 80, 0.01f);
  EXPECT_NEAR(label->color.a, 1, 0.05f);
  Run(0.5f);
  EXPECT_NEAR(label->color.a, 0.5f, 0.07f);
  // The plate must fade together with its label. Both start white here, so the whole colours can
  // be compared.
  EXPECT_EQ(plate->color, label->color);
  Run(0.6f);
  EXPECT_EQ(Count("noMoneyInfo(Clone)"), 0);
}

TEST_F(InfomationManagerTest, EveryFloatingMessageHasItsTemplate) {
  board->CreateNoLifeInfo();
  board->gameObject()->SendMessage(infomationManager::kCreateNoSpaceInfo);
  // The same error message is made once by message and once by a direct call; each clone must show
  // the text it was given.
  board->gameObject()->SendMessage(infomationManager::kCreateErrorInfo,
                                   std::string("これ以上作れません"));
  board->CreateErrorInfo("お店のレベルが足りません");
  EXPECT_EQ(Count("noLifeInfo(Clone)"), 1);
  EXPECT_EQ(Count("noSpaceInfo(Clone)"), 1);
  std::vector<std::string> texts;
  for (engine::GameObject* o : canvas->children())
    if (o->name() == "errorInfo(Clone)")
      texts.push_back(o->GetComponentInChildren<engine::Text>()->text);
  EXPECT_THAT(texts, ElementsAre("これ以上作れません", "お店のレベルが足りません"));
}

// Arguments arrive as strings. No frame is stepped, so the banners stay queued and the snapshot
// shows exactly what was entered: one level-up and two events.
TEST_F(InfomationManagerTest, TheRunnerSeesTheQueuesAndQueuesBanners) {
  engine::Inspector& inspector = world_.inspector();
  std::string error;
  EXPECT_TRUE(inspector.Call("infomationManager.EntryLevelUpInfo", {"4"}, &error)) << error;
  EXPECT_TRUE(inspector.Call("infomationManager.EntryEventInfo", {"2", "3"}, &error)) << error;
  EXPECT_TRUE(inspector.Call("infomationManager.EntryEventInfo", {"5", "0"}, &error)) << error;
  EXPECT_EQ(inspector.Snapshot()["notices"],
            (nlohmann::json{{"levelUp", 1}, {"addFood", 0}, {"event", 2}, {"newCustomer", 0}}));
  // A call with too few arguments or with a word where a number belongs is refused, and the
  // refused dish must not reach its queue.
  EXPECT_FALSE(inspector.Call("infomationManager.EntryEventInfo", {"2"}, &error));
  EXPECT_FALSE(inspector.Call("infomationManager.EntryAddFoodInfo", {"curry"}, &error));
  EXPECT_EQ(inspector.Snapshot()["notices"]["addFood"], 0);
  EXPECT_TRUE(inspector.Call("infomationManager.CreateErrorInfo", {"満席です"}, &error)) << error;
  EXPECT_EQ(Count("errorInfo(Clone)"), 1);
}

// One banner's motion, driven frame by frame.
class infoBoardMoveTest : public GuidanceWorld {
 protected:
  // A banner named `name` + "(Clone)" at (590, 90) that rests at (136, 90) and leaves for (590,
  // 90).
  infoBoardMove* Banner(const std::string& name) {
    engine::GameObject* t = world_.CreateTemplate(name);
    t->AddComponent<engine::Image>();
    engine::GameObject* picture = world_.CreateObject("picture", t);
    auto* image2 = picture->AddComponent<engine::Image>();
    engine::GameObject* label = world_.CreateObject("name", t);
    auto* text = label->AddComponent<engine::Text>();
    // A colour other than white lets the fade test tell text that keeps its colour from a
    // background that turns white.
    text->color = engine::Color::Rgb(74, 47, 34);
    t->AddComponentConfigured<infoBoardMove>([&](infoBoardMove& m) {
      // The first goal is where the banner rests, the second where it leaves to, which here is the
      // place it came from.
      m.goalPosition1 = {136, 90};
      m.goalPosition2 = {590, 90};
      m.image2 = image2;
      m.infoText = text;
    });
    engine::GameObject* banner = world_.Instantiate(t, canvas);
    banner->localPosition = {590, 90, 0};
    return banner->GetComponent<infoBoardMove>();
  }
};

// Arrival is taken as the first frame within 10 units of the goal at x = 136, and leaving as the
// first frame with isDeleteMove set. The time between the two has to match waitTime to within two
// frames.
TEST_F(infoBoardMoveTest, GlidesInRestsThenLeavesFadingAndGoes) {
  infoBoardMove* move = Banner("levelUpInfo");
  // The banner destroys itself during the loop, so it is held by a Ref, which then turns false.
  engine::Ref<engine::GameObject> banner = move->gameObject();
  // -1 marks an event not seen yet. If the banner never arrives, the assertion after the loop
  // fails on it.
  float start = Now(), arrived = -1, leaving = -1;
  float lastX = 590;
  // The limit of 10 s keeps a banner that never goes from hanging the test.
  while (banner && Now() - start < 10) {
    Frames();
    // The banner can vanish within the frame just stepped, so it is tested again before its
    // position is read.
    if (!banner) break;
    float x = banner->localPosition.x;
    if (arrived < 0) {
      // Slowing down as it arrives: every step shorter than the one before.
      EXPECT_LT(x, lastX);
      if (x - 136 < 10) arrived = Now();
    }
    if (leaving < 0 && move->isDeleteMove) leaving = Now();
    lastX = x;
  }
  EXPECT_FALSE(banner);
  ASSERT_GT(arrived, 0);
  EXPECT_NEAR(leaving - arrived, infoBoardMove::waitTime, 2 * kFrame);
}

TEST_F(infoBoardMoveTest, FadesTheBackgroundToWhiteAndKeepsTheTextColour) {
  infoBoardMove* move = Banner("addFoodInfo");
  while (!move->isDeleteMove) Frames();
  Run(0.2f);
  const engine::Color background = move->gameObject()->GetComponent<engine::Image>()->color;
  const engine::Color text = move->infoText->color;
  // Alpha falls by 3 per second: after 0.2 s about 1 - 0.6 = 0.4 is left. The tolerance of 0.12
  // allows for a frame more or less, which is worth 3 / 30 = 0.1.
  EXPECT_NEAR(background.a, 1 - 3 * 0.2f, 0.12f);
  // The channels of white add up to 3.
  EXPECT_EQ(background.r + background.g + background.b, 3);
  EXPECT_EQ(move->image2->color.a, background.a);
  // Only the alpha of the text follows the background; its red, green and blue stay those of the
  // template.
  EXPECT_EQ(text, (engine::Color{74 / 255.f, 47 / 255.f, 34 / 255.f, background.a}));
}

// Nothing may sound at 0.9 s, the jingle must have sounded by 1.1 s, and the two seconds after
// that must stay silent. A name without a jingle, such as buildInfo, plays nothing at all.
TEST_F(infoBoardMoveTest, PlaysItsJingleOnceOneSecondAfterAppearingByName) {
  struct Case {
    const char* name;
    std::vector<std::string> jingle;
  };
  const Case cases[] = {{"levelUpInfo", {"JIN_SHOP_LVUP"}},
                        {"addFoodInfo", {"JIN_FOOD_NEW"}},
                        {"addEventInfo", {"JIN_TALK_NEW"}},
                        {"NewCustomerInfo", {"JIN_TALK_NEW"}},
                        {"buildInfo", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops what was recorded before, so that each case sees only its own sounds.
    Played();
    Banner(c.name);
    Run(0.9f);
    EXPECT_TRUE(Played().empty());
    Run(0.2f);
    EXPECT_EQ(Played(), c.jingle);
    Run(2);
    EXPECT_TRUE(Played().empty());
  }
}

// The story pause is the launch's flag the story player sets; the banner reads it every frame.
TEST_F(infoBoardMoveTest, StandsStillWithItsBackgroundHiddenWhileAStoryPlays) {
  infoBoardMove* move = Banner("NewCustomerInfo");
  auto* image = move->gameObject()->GetComponent<engine::Image>();
  // One frame gets the banner moving, so the position and countdown noted next are those of a
  // glide under way.
  Frames();
  engine::Vec3 at = move->gameObject()->localPosition;
  float se = move->seCount;
  engine::Ref<engine::GameObject> banner = move->gameObject();
  classWide(world_).bachan.isStoryStop = true;
  Run(6);  // long past the time it would have come, rested and gone
  ASSERT_TRUE(banner);
  EXPECT_FALSE(image->enabled());
  EXPECT_EQ(move->gameObject()->localPosition, at);
  // The countdown to the jingle stands still too, so a story delays the sound instead of
  // swallowing it.
  EXPECT_EQ(move->seCount, se);
  classWide(world_).bachan.isStoryStop = false;
  Frames();
  EXPECT_TRUE(image->enabled());
  // After a single frame the banner moves on from where it stopped, without starting again at the
  // edge.
  EXPECT_LT(move->gameObject()->localPosition.x, at.x);
}

TEST_F(infoBoardMoveTest, ALongFrameLandsOnTheGoalInsteadOfFlyingPastIt) {
  infoBoardMove* move = Banner("levelUpInfo");
  // Keeps the banner from moving by itself, so the single call below is the only step taken.
  move->SetEnabled(false);
  move->Move(5, false);  // a fast time setting: 20 times 1/4 s
  // The whole way of 590 - 136 = 454 is covered in one call, and the step is cut off exactly at
  // the goal.
  EXPECT_EQ(move->gameObject()->localPosition, (engine::Vec3{136, 90, 0}));
}

TEST_F(InfomationManagerTest, ASlidingBoardGlidesToSeventyThenGoesTwoSecondsLater) {
  engine::GameObject* t = world_.CreateTemplate("buildInfo");
  t->AddComponent<infoBoard>();
  // This local board hides the fixture's member of the same name, the notice manager.
  engine::GameObject* board = world_.Instantiate(t, canvas);
  board->localPosition = {500, -200, 0};
  engine::Ref<engine::GameObject> alive = board;
  Run(1.05f);
  EXPECT_NEAR(board->position().x, 70, 0.01f);
  EXPECT_EQ(board->position().y, -200);
  EXPECT_TRUE(board->GetComponent<infoBoard>()->isFinish);
  Run(1.9f);
  EXPECT_TRUE(alive);
  Run(0.2f);
  EXPECT_FALSE(alive);
}

// The game's own notice templates, built from its scene file.
class NoticeSceneTest : public GuidanceWorld {
 protected:
  NoticeSceneTest() {
    // The fixed messages are translated, so the scene gets a localizeManager beside the guidance
    // objects.
    built = BuildGuidanceScene(
        R"({"objects": [{"name": "localizeManager", "components": [{"type": "localizeManager"}]}]})");
    Frames();
    board = scriptManager::Get<infomationManager>(world_);
  }
  bool built = false;
  infomationManager* board = nullptr;
};

TEST_F(NoticeSceneTest, FixedMessagesAreTranslatedAndBannersAreLaidOutForTheirContent) {
  ASSERT_TRUE(built);
  ASSERT_NE(board, nullptr);
  board->CreateNoMoneyInfo();
  board->CreateNoLifeInfo();
  board->CreateNoSpaceInfo();
  board->CreateErrorInfo("これ以上作れません！");
  Frames();
  std::vector<std::string> texts;
  // Children are listed in the order they were created, so the texts come out in the order of the
  // four calls.
  for (engine::GameObject* o : canvas->children())
    texts.push_back(o->GetComponentInChildren<engine::Text>()->text);
  EXPECT_THAT(texts, ElementsAre("お金が足りません", "元気が足りません",
                                 "これ以上ストックできません", "これ以上作れません！"));

  board->AddLevelUpInfo(0);
  board->AddFoodInfo(0);
  board->AddEventInfo(2, 0);
  board->NewCustomerInfo(2);
  // The first four children are the messages, which are still there, so the banners start at index
  // 4 and the total must be 8.
  const std::vector<engine::GameObject*> children = canvas->children();
  for (size_t i = 4; i < children.size(); ++i) {
    engine::GameObject* banner = children[i];
    SCOPED_TRACE(banner->name());
    auto* move = banner->GetComponent<infoBoardMove>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->image, banner->GetComponent<engine::Image>());
    ASSERT_TRUE(move->image2 && move->infoText);
    // The picture must belong to this clone; a reference still pointing into the template would
    // change the wrong object.
    EXPECT_TRUE(move->image2->gameObject()->IsChildOf(banner));
    // The picture in the circle at 14..102 of the 360 wide banner, the text from 120, relative
    // to the banner's centre; at rest its right edge meets the screen's.
    engine::Vec2 centre = banner->position().xy();
    // The banners are still at their start place, so the rectangles are compared relative to the
    // centre. With a half width of 180 the picture may span -166 to -78 and the text -60 to 180.
    engine::Rect picture = move->image2->gameObject()->WorldRect(),
                 text = move->infoText->gameObject()->WorldRect();
    EXPECT_GE(picture.x - centre.x, 14 - 180);
    EXPECT_LE(picture.x + picture.w - centre.x, 102 - 180);
    EXPECT_GE(text.x - centre.x, 120 - 180);
    EXPECT_LE(text.x + text.w - centre.x, 180);
    // With the rest position at x = 136 the right edge is at 136 + 180 = 316, and 5 units either
    // way are allowed.
    EXPECT_NEAR(move->goalPosition1.x + 180, 316, 5);
  }
  EXPECT_EQ(children.size(), 8u);
}

}  // namespace
