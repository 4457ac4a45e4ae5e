/*
 * Runs the window, menu icon and back key classes in a small test world and reads the outcome from
 * the shared windowOpen count, from which objects can still be found, and from the recorded sound
 * effects. The fixture's constructor builds the scene for each test. A test then opens a window or
 * pop-up, presses the back key or clicks a button, and checks the result. Counts change at once,
 * while sounds and removals are looked at after frames have run, so the place of a Frames() call
 * is part of what is tested.
 */
#include <string>

#include "PresentationWorld.h"
#include "core/ClassWide.h"
#include "engine/LogCapture.h"
#include "presentation/BackKey.h"
#include "presentation/BackKeyButton.h"
#include "presentation/CloseWindow.h"
#include "presentation/baseMenuIcon.h"
#include "presentation/baseWindow.h"
#include "presentation/baseWindowClose.h"
#include "presentation/closeButton.h"

namespace {

using ICON = baseMenuIcon::ICON;

// The main screen: the controller, the sound, the menu tab, "Canvas" with "window", the back
// key manager with a quit panel, and window templates for the menu icons.
class WindowTest : public PresentationWorld {
 protected:
  WindowTest() {
    AddSound();
    tab = AddMenuTab();
    AddController();
    canvas = world_.CreateObject("Canvas");
    world_.CreateObject("window", canvas);
    // The quit panel's copy is later found by BackKey::kPanelName, and its BackKeyButton is what
    // the tests tap.
    engine::GameObject* panel = world_.CreateTemplate("quitPanel");
    panel->AddComponent<BackKeyButton>();
    back = world_.CreateObject("BackKeyManager")->AddComponentConfigured<BackKey>([&](BackKey& b) {
      b.backKeyTemplate = panel;
    });
    // Frames run before the list is cleared, so a sound made while the scene starts is dropped and
    // each test compares only the sounds it caused.
    Frames();
    audio_.effects.clear();
  }

  // Copies of the template are found under its name plus "(Clone)", so "OptionWindow" becomes
  // "OptionWindow(Clone)".
  engine::GameObject* WindowTemplate(const std::string& name) {
    engine::GameObject* t = world_.CreateTemplate(name);
    t->AddComponent<baseWindow>();
    t->AddComponent<CloseWindow>();
    return t;
  }
  // The window may be null, which stands for an icon whose window cannot be opened.
  baseMenuIcon* Icon(ICON type, engine::GameObject* window) {
    return world_.CreateObject("icon")->AddComponentConfigured<baseMenuIcon>([&](baseMenuIcon& i) {
      i.iconType = type;
      i.openWindow = window;
    });
  }
  // Runs frames so that the opening is finished on return. The result is a plain pointer: a test
  // that lets the window be destroyed keeps it in an engine::Ref, which turns false once the
  // object is gone.
  engine::GameObject* OpenOptions() {
    Icon(ICON::OPTION, WindowTemplate("OptionWindow"))->OnClick();
    Frames();
    return world_.Find("OptionWindow(Clone)");
  }

  MainIconSound* tab;
  engine::GameObject* canvas;
  BackKey* back;
};

TEST_F(WindowTest, WindowsCountThemselvesAndClickOnTheMenuTab) {
  engine::GameObject* window = world_.Instantiate(WindowTemplate("zukan"));
  EXPECT_EQ(classWide(world_).gameManager.windowOpen, 1);
  // The count rises during Instantiate, but the click is only noted in the tab's state; the sound
  // is played, and the state reset, once frames run.
  EXPECT_EQ(tab->state, MainIconSound::kOpened);
  Frames();
  EXPECT_EQ(audio_.EffectClips(), std::vector<std::string>{"BUTTON_OK"});
  EXPECT_EQ(tab->state, MainIconSound::kNothing);

  window->SetActive(false);
  // Hiding is enough to lower the count; the window need not be destroyed.
  EXPECT_EQ(classWide(world_).gameManager.windowOpen, 0);
  Frames();
  EXPECT_EQ(audio_.effects.back().clip, "BUTTON_CANCEL");

  // Destroyed while hidden it is not taken off again; destroyed while shown it is.
  world_.Destroy(window);
  Frames();
  EXPECT_EQ(classWide(world_).gameManager.windowOpen, 0);
  world_.Destroy(world_.Instantiate(WindowTemplate("buildViewRoot")));
  // Destroy takes effect with the following frames, so the count is still 1 here and drops to 0
  // only after Frames().
  EXPECT_EQ(classWide(world_).gameManager.windowOpen, 1);
  Frames();
  EXPECT_EQ(classWide(world_).gameManager.windowOpen, 0);
}

TEST_F(WindowTest, MenuIconOpensItsWindowInPlaceOfAnother) {
  baseMenuIcon* food = Icon(ICON::FOOD, WindowTemplate("foodList"));
  baseMenuIcon* option = Icon(ICON::OPTION, WindowTemplate("OptionWindow"));
  option->OnClick();
  engine::GameObject* options = world_.Find("OptionWindow(Clone)");
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->parent(), world_.Find("window"));
  EXPECT_EQ(options->localPosition, (engine::Vec3{0, 52, 0}));
  Frames();

  option->OnClick();  // already open: nothing
  EXPECT_EQ(classWide(world_).gameManager.windowOpen, 1);

  audio_.effects.clear();
  food->OnClick();
  Frames();
  EXPECT_EQ(world_.Find("OptionWindow(Clone)"), nullptr);
  EXPECT_NE(world_.Find("foodList(Clone)"), nullptr);
  // One window went and one came, so the count ends at 1 again, not at 2.
  EXPECT_EQ(classWide(world_).gameManager.windowOpen, 1);
  // The replaced window's close comes first, so the new one's opening click is heard.
  EXPECT_EQ(audio_.EffectClips(), std::vector<std::string>{"BUTTON_OK"});
}

TEST_F(WindowTest, MenuIconWithoutItsWindowOpensNothing) {
  engine::GameObject* options = OpenOptions();
  engine::LogCapture log;
  Icon(ICON::BUILD, nullptr)->OnClick();
  Frames();
  EXPECT_EQ(log.Lines(),
            std::vector<std::string>{"menu icon BUILD: its window is not in the game yet"});
  // The same object is still there: an icon without a window must not close the one that is open.
  EXPECT_EQ(world_.Find("OptionWindow(Clone)"), options);
}

TEST_F(WindowTest, BackKeyClosesAWindowOnItsSecondPressAndNeverOpensTheQuitPanelWithIt) {
  // Held as a Ref because the window is destroyed during the test and a plain pointer would be
  // left dangling.
  engine::Ref<engine::GameObject> options = OpenOptions();
  Back();
  EXPECT_TRUE(options->activeSelf());
  Back();
  EXPECT_EQ(classWide(world_).gameManager.windowOpen, 0);
  // The press that closes the window must not also open the quit panel. That takes one more press,
  // the third, which sets backKeyData.
  EXPECT_FALSE(back->backKeyData);
  EXPECT_FALSE(options);  // a closed copy does not linger
  Back();
  EXPECT_TRUE(back->backKeyData);
}

TEST_F(WindowTest, BackKeyLeavesAWindowAloneUnderAScreenThatOwnsTheKey) {
  engine::GameObject* options = OpenOptions();
  Back();
  // An object with this name is enough to claim the key; it has no components. Without it this
  // second press would close the window, as in the test before.
  world_.CreateObject("cookWindow(Clone)");
  Back();
  EXPECT_TRUE(options->activeSelf());
}

TEST_F(WindowTest, CloseButtonHidesItsWindowAndCountsTowardsAnAdvertisement) {
  // Counts the "ShowInterstitial" messages that reach the object named "AdNetManager", so the test
  // needs no real advertisement.
  struct AdProbe : engine::Behaviour<AdProbe> {
    int shown = 0;
    void RegisterMessages(engine::MessageTable& t) override {
      t.On("ShowInterstitial", [this] { ++shown; });
    }
  };
  AdProbe* ads = world_.CreateObject("AdNetManager")->AddComponent<AdProbe>();
  engine::Ref<engine::GameObject> options = OpenOptions();
  // The button is made a child of the window, which is how it comes to close that one. The count
  // drops at the click, and the object itself is gone after the frames.
  world_.CreateObject("close", options.get())->AddComponent<baseWindowClose>()->OnClick();
  EXPECT_EQ(classWide(world_).gameManager.windowOpen, 0);
  EXPECT_EQ(ads->shown, 1);
  Frames();
  EXPECT_FALSE(options);
}

TEST_F(WindowTest, QuitPanelTogglesOnTheBackKey) {
  // The first press puts the panel under the canvas and the second takes it away.
  Back();
  engine::GameObject* panel = world_.Find(BackKey::kPanelName);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->parent(), canvas);
  Back();
  EXPECT_EQ(world_.Find(BackKey::kPanelName), nullptr);

  Back();
  audio_.effects.clear();
  world_.Find(BackKey::kPanelName)->GetComponent<BackKeyButton>()->TapReturn();
  Frames();
  EXPECT_EQ(world_.Find(BackKey::kPanelName), nullptr);
  EXPECT_EQ(audio_.EffectClips(), std::vector<std::string>{"BUTTON_CANCEL"});
  Back();  // the panel that went by its button is not "shown" any more
  ASSERT_NE(world_.Find(BackKey::kPanelName), nullptr);
  // Returning from the panel must not ask to quit; only TapEnd does that.
  EXPECT_FALSE(world_.quitRequested());
  world_.Find(BackKey::kPanelName)->GetComponent<BackKeyButton>()->TapEnd();
  EXPECT_TRUE(world_.quitRequested());
}

TEST_F(WindowTest, QuitPanelWaitsWhileAWindowOrAPopUpIsOpen) {
  for (const char* popUp : {"ReviewWindow(Clone)", "SnsWindow(Clone)", "EventManager(Clone)",
                            "cookWindow(Clone)", "AdPopWindow"}) {
    SCOPED_TRACE(popUp);
    engine::GameObject* o = world_.CreateObject(popUp);
    Back();
    EXPECT_EQ(world_.Find(BackKey::kPanelName), nullptr);
    // Removed at once, so that each name is tried alone and an earlier pop-up cannot hold the
    // panel back for a later one.
    world_.DestroyImmediate(o);
  }
  // The count is set by hand with no window present, which shows that the count alone keeps the
  // panel away.
  classWide(world_).gameManager.windowOpen = 1;
  Back();
  EXPECT_EQ(world_.Find(BackKey::kPanelName), nullptr);
}

TEST_F(WindowTest, BackKeyOnTheTitleClosesTheHouseAdvertisementFirst) {
  // The scene is empty because only its being loaded matters to the back key.
  world_.RegisterScene("HouseAd", [](engine::World&, engine::Scene&) {});
  world_.LoadSceneAsync("HouseAd", true)->allowSceneActivation = true;
  Frames();
  ASSERT_TRUE(world_.IsSceneLoaded("HouseAd"));
  world_.CreateObject("Title");
  // The first press unloads the advertisement and shows no panel; the second finds nothing else to
  // close and opens the panel.
  Back();
  Frames();
  EXPECT_FALSE(world_.IsSceneLoaded("HouseAd"));
  EXPECT_EQ(world_.Find(BackKey::kPanelName), nullptr);
  Back();
  EXPECT_NE(world_.Find(BackKey::kPanelName), nullptr);
}

TEST_F(WindowTest, CloseButtonGoesWithItsParentUnlessAConversationHasTheBackKey) {
  engine::Ref<engine::GameObject> popUp = world_.CreateObject("popUp");
  world_.CreateObject("x", popUp.get())->AddComponent<closeButton>();
  // While this object exists the press leaves the pop-up alone. It is then destroyed at once, so
  // the next press already finds the key free.
  engine::GameObject* talk = world_.CreateObject("EventManager(Clone)");
  Back();
  EXPECT_TRUE(popUp);
  world_.DestroyImmediate(talk);
  audio_.effects.clear();
  Back();
  // The button sits on the child "x", yet the whole pop-up above it goes.
  EXPECT_FALSE(popUp);
  EXPECT_EQ(audio_.EffectClips(), std::vector<std::string>{"BUTTON_CANCEL"});
}

}  // namespace
