/*
 * Taps the options panel's buttons and follows each change to where it lands: the switch picture,
 * the controller's setting, and the sound, reminder or browser behind it. The fixture builds the
 * panel by hand with three switch children and hands them to OptionButton. Tests that need other
 * settings at the start change them before Start(), which runs the first frame and forgets the
 * sounds so far.
 */
#include "presentation/OptionButton.h"

#include "PresentationWorld.h"
#include "engine/LogCapture.h"
#include "engine/ui/Image.h"
#include "presentation/switchImage.h"
#include "services/localNotification.h"

namespace {

// The options panel with its three switches, over the controller, the sound and the reminder.
class OptionButtonTest : public PresentationWorld {
 protected:
  OptionButtonTest() {
    sound = AddSound();
    game = AddController();
    reminder =
        world_.CreateObject(localNotification::kObjectName)->AddComponent<localNotification>();
    panel = world_.CreateObject("OptionWindow(Clone)");
    auto addSwitch = [&](const char* name) {
      // The switches are children of the panel, so copying the panel copies them as well.
      engine::GameObject* o = world_.CreateObject(name, panel);
      o->AddComponent<engine::Image>();
      o->AddComponentConfigured<switchImage>([](switchImage& s) {
        // The "on" picture comes first and the "off" picture second.
        s.onoffImage = {"UI/toggle_on", "UI/toggle_off"};
      });
      return o;
    };
    engine::GameObject* bgm = addSwitch("bgm");
    engine::GameObject* se = addSwitch("se");
    engine::GameObject* push = addSwitch("push");
    options = panel->AddComponentConfigured<OptionButton>([&](OptionButton& b) {
      b.bgmButtonObj = bgm;
      b.seButtonObj = se;
      b.pushButtonObj = push;
    });
  }
  int Side(const engine::Ref<engine::GameObject>& o) {
    return o->GetComponent<switchImage>()->nowSide;
  }
  void Start() {
    Frames();
    audio_.effects.clear();
  }

  SoundManager* sound;
  gameManager* game;
  localNotification* reminder;
  engine::GameObject* panel;
  OptionButton* options;
};

TEST_F(OptionButtonTest, ShowsTheOffPictureOfEverySettingThatIsOff) {
  // Set before the first frame, so the panel has to pick the settings up by itself as it starts.
  game->SetIsBgm(false);
  game->isPush = false;
  Start();
  EXPECT_EQ(Side(options->bgmButtonObj), switchImage::kOff);
  EXPECT_EQ(Side(options->seButtonObj), switchImage::kOn);
  EXPECT_EQ(Side(options->pushButtonObj), switchImage::kOff);
  EXPECT_EQ(options->bgmButtonObj->GetComponent<engine::Image>()->sprite.texture->name,
            "UI/toggle_off");
}

TEST_F(OptionButtonTest, EffectsSwitchClicksBeforeItChanges) {
  Start();
  struct Case {
    bool onBefore;
    std::vector<std::string> heard;
  };
  // The click is played under the old setting. Switching off is heard because effects are still on
  // at that moment; switching on is silent because they are still off.
  for (const Case& c : {Case{true, {"BUTTON_OK"}}, Case{false, {}}}) {
    SCOPED_TRACE(c.onBefore);
    // The controller and the sound manager each keep a flag of their own, so both are set to the
    // same side before the tap.
    game->SetIsSe(c.onBefore);
    sound->SetSEMode(c.onBefore);
    audio_.effects.clear();
    options->TapSeButton();
    EXPECT_EQ(audio_.EffectClips(), c.heard);
    EXPECT_EQ(game->GetIsSe(), !c.onBefore);
    EXPECT_EQ(sound->canPlaySE, !c.onBefore);
  }
}

TEST_F(OptionButtonTest, MusicSwitchStopsAndRestartsTheMusic) {
  Start();
  sound->PlayBGM(SoundManager::BGM::MAIN, true);
  options->TapBgmButton();
  EXPECT_FALSE(game->GetIsBgm());
  EXPECT_EQ(audio_.music, "");
  // Nobody asks for the clip again: the sound manager still knows MAIN and starts it when music
  // comes back on.
  options->TapBgmButton();
  EXPECT_TRUE(game->GetIsBgm());
  EXPECT_EQ(audio_.music, "MAIN");
  EXPECT_EQ(audio_.EffectClips(), (std::vector<std::string>{"BUTTON_OK", "BUTTON_OK"}));
}

TEST_F(OptionButtonTest, NotificationSwitchGoesThroughTheControllerToTheReminder) {
  Start();
  // Something must be pending first, or the empty list after the tap would prove nothing.
  reminder->addLocalNotification(1, 900);
  options->TapPushButton();
  EXPECT_FALSE(game->GetIsPush());
  EXPECT_FALSE(reminder->canNotification);
  EXPECT_TRUE(notifications_.Pending().empty());
  options->TapPushButton();
  EXPECT_TRUE(game->GetIsPush());
  EXPECT_TRUE(reminder->canNotification);
}

TEST_F(OptionButtonTest, LegalPagesOpenTheControllersAddresses) {
  Start();
  options->TapTOSButton();
  options->TapSctButton();
  options->TapPrivacyPolicyButton();
  // The addresses are those AddController() sets, in the order of the taps.
  EXPECT_EQ(browser_.opened(), (std::vector<std::string>{"https://diner.example.jp/terms",
                                                         "https://diner.example.jp/legal-notice",
                                                         "https://diner.example.jp/privacy"}));
  EXPECT_EQ(audio_.effects.size(), 3u);
}

TEST_F(OptionButtonTest, HelpWithoutItsPagesOpensNothing) {
  Start();
  engine::LogCapture log;
  options->TapHelpButton();
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"help pages are not in the game yet"});
  // The tap is silent too, unlike those on the legal pages, which each play a sound.
  EXPECT_TRUE(audio_.effects.empty());
}

TEST_F(OptionButtonTest, ClonedPanelDrivesItsOwnSwitches) {
  engine::GameObject* copy = world_.Instantiate(panel);
  OptionButton* copied = copy->GetComponent<OptionButton>();
  // The copy's references must lead to its own children. If they still led to the first panel, a
  // click on the copy would turn the original switch.
  EXPECT_EQ(copied->seButtonObj->parent(), copy);
  copied->seButtonObj->GetComponent<switchImage>()->OnClick();
  EXPECT_EQ(Side(copied->seButtonObj), switchImage::kOff);
  EXPECT_EQ(Side(options->seButtonObj), switchImage::kOn);
}

}  // namespace
