/*
 * Plays the title screen from its scene files and checks the logo, the music, the way into the
 * main scene and the back key. Open() fills the preference store, registers the scenes and loads
 * the title; RunUntil() then steps to a time counted from that moment. The saved switches have to
 * be stored before the title loads, because they decide its first sounds. Most checks sit just
 * before and just after a moment when something should change.
 */
#include "presentation/Title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/TitleScene.h"
#include "core/PreferenceStore.h"
#include "core/scriptManager.h"
#include "engine/LogCapture.h"
#include "engine/PlatformPrefs.h"
#include "engine/TempFolder.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/RecordingAudio.h"
#include "presentation/SoundManager.h"

namespace {

// The title as the app opens it, from the game's own scene files, with the switches of an
// earlier session in the store, a device that records what it plays, a stand-in "main" scene
// that leaves a marker object and, when asked, an empty house advertisement scene.
class TitleTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.1f;

  // The world holds bare pointers to the clock, the audio device and the preferences, so it goes
  // first, while they still exist.
  ~TitleTest() override { world_.reset(); }

  void Open(std::optional<std::string> isBgm = {}, std::optional<std::string> isSe = {},
            bool withHouseAd = false) {
    prefs_ = std::make_unique<engine::PlatformPrefs>(data_.Path());
    engine::Platform platform;
    platform.clock = &clock_;
    platform.audio = &audio_;
    platform.runtimeDir = DINER_RUNTIME;
    platform.prefs = prefs_.get();
    platform.dataFolder = data_.Path();
    world_ = std::make_unique<engine::World>(std::move(platform));
    PreferenceStore& store = PreferenceStore::Of(*world_);
    if (isBgm) store.SetString("isBgm", *isBgm);
    if (isSe) store.SetString("isSe", *isSe);
    world_->RegisterScene("title", BuildTitleScene);
    world_->RegisterScene("main",
                          [](engine::World& w, engine::Scene&) { w.CreateObject("mainMarker"); });
    // Without this scene the back key goes straight to the quit panel; with it the title loads the
    // advertisement as well.
    if (withHouseAd)
      world_->RegisterScene(Title::kHouseAdScene, [](engine::World&, engine::Scene&) {});
    world_->LoadScene("title");
    title_ = world_->FindObjectOfType<Title>();
    ASSERT_NE(title_, nullptr);
  }

  // Frames until `seconds` have passed since the title opened.
  void RunUntil(float seconds) {
    // The half frame absorbs rounding. For 0.3 s, three steps may add up to slightly less than
    // 0.3, and a plain comparison would then run a fourth.
    while (elapsed_ + kFrame / 2 < seconds) {
      world_->Step(kFrame);
      elapsed_ += kFrame;
    }
  }
  // Press and release in the middle of the screen, on two frames.
  void Tap() {
    engine::Vec2 centre = world_->screenSize() * 0.5f;
    world_->input().QueuePointerDown(centre);
    // One frame further, so that press and release are seen on separate frames.
    RunUntil(elapsed_ + kFrame);
    world_->input().QueuePointerUp(centre);
    RunUntil(elapsed_ + kFrame);
  }
  void Back() {
    world_->input().QueueBackKey();
    RunUntil(elapsed_ + kFrame);
  }
  float LogoOpacity() const {
    engine::GameObject* logo = world_->Find("logo");
    // A logo that has been removed counts as fully transparent.
    return logo ? logo->GetComponent<engine::CanvasGroup>()->alpha : 0;
  }
  SoundManager* Sound() const { return world_->FindObjectOfType<SoundManager>(); }

  engine::TempFolder data_;
  engine::SimulatedWallClock clock_{engine::ToTicks({2026, 1, 5, 9, 0, 0})};
  engine::LogCapture log_;
  RecordingAudio audio_;
  std::unique_ptr<engine::PlatformPrefs> prefs_;
  std::unique_ptr<engine::World> world_;
  Title* title_ = nullptr;
  float elapsed_ = 0;
};

TEST_F(TitleTest, TheLogoStaysTwoSecondsThenFadesInHalfASecondIntoTheMainTheme) {
  Open();
  RunUntil(1.9f);
  EXPECT_FLOAT_EQ(LogoOpacity(), 1);
  EXPECT_EQ(audio_.music, "");
  // 2.3 s lies inside the fade, which runs from 2 s to 2.5 s; 2.7 s is past its end.
  RunUntil(2.3f);
  EXPECT_GT(LogoOpacity(), 0);
  EXPECT_LT(LogoOpacity(), 1);
  EXPECT_EQ(audio_.music, "");
  EXPECT_FALSE(title_->isLogo);
  RunUntil(2.7f);
  EXPECT_TRUE(title_->isLogo);
  EXPECT_EQ(world_->Find("logo"), nullptr);
  EXPECT_EQ(audio_.music, "MAIN");
  EXPECT_TRUE(audio_.musicLoops);
}

TEST_F(TitleTest, ATapWithinTwoSecondsStartsTheFadeAtOnceButDoesNotEnterTheMainScene) {
  Open();
  RunUntil(0.3f);
  // The tap takes two frames, from 0.3 s to 0.5 s, so the early fade is over well before 1.2 s.
  Tap();
  EXPECT_LT(LogoOpacity(), 1);
  RunUntil(1.2f);
  EXPECT_TRUE(title_->isLogo);
  EXPECT_EQ(audio_.music, "MAIN");
  // Runs on for a while, so a tap that was merely kept for later would show up as a scene change.
  RunUntil(2.0f);
  EXPECT_EQ(world_->activeSceneName(), "title");
  EXPECT_EQ(world_->Find("mainMarker"), nullptr);
}

// One row of the table: the stored switches, where an empty value means that the key is missing,
// and what should be heard with them.
struct Switches {
  std::optional<std::string> isBgm, isSe;
  std::string music;  // after the fade
  bool logoSound;
};

void PrintTo(const Switches& s, std::ostream* os) {
  *os << "isBgm " << s.isBgm.value_or("missing") << ", isSe " << s.isSe.value_or("missing");
}

class TitleSwitchesTest : public TitleTest, public ::testing::WithParamInterface<Switches> {};

TEST_P(TitleSwitchesTest, TheSavedSwitchesDecideTheLogoSoundAndTheMusic) {
  const Switches& c = GetParam();
  Open(c.isBgm, c.isSe);
  // The logo sound is due between 0.4 s and 0.6 s, so nothing may have played yet.
  RunUntil(0.4f);
  EXPECT_TRUE(audio_.effects.empty());
  RunUntil(0.6f);
  EXPECT_EQ(audio_.EffectClips(),
            c.logoSound ? std::vector<std::string>{"TITLE_LOGO"} : std::vector<std::string>{});
  RunUntil(3.0f);
  EXPECT_EQ(audio_.music, c.music);
  // Effects switched off stay off for the rest of the game.
  Sound()->PlaySE(SoundManager::SE::BUTTON_OK);
  // With effects on, the logo sound and this button make 2. With effects off, neither is heard.
  EXPECT_EQ(audio_.effects.size(), (c.logoSound ? 2u : 0u));
}

// The first row has no stored keys and behaves like "True", so a first start has both music and
// effects.
INSTANTIATE_TEST_SUITE_P(Store, TitleSwitchesTest,
                         ::testing::Values(Switches{{}, {}, "MAIN", true},
                                           Switches{"True", "True", "MAIN", true},
                                           Switches{"False", "True", "", true},
                                           Switches{"True", "False", "MAIN", false},
                                           Switches{"False", "False", "", false}));

TEST_F(TitleTest, ATapOnceTheLogoIsDoneEntersTheMainSceneKeepingOneSoundManager) {
  Open();
  RunUntil(3.0f);
  EXPECT_EQ(world_->activeSceneName(), "title");
  Tap();
  // One more frame after the release, for the scene change to happen.
  RunUntil(elapsed_ + kFrame);
  EXPECT_EQ(world_->activeSceneName(), "main");
  EXPECT_NE(world_->Find("mainMarker"), nullptr);
  EXPECT_EQ(world_->Find("TapArea"), nullptr);
  const auto& lines = log_.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Clicked"), lines.end());
  // The managers that outlive the title are still there, and the music plays on.
  for (const char* name : {"SoundManager", "localizeManager", "fontManager"})
    EXPECT_NE(world_->Find(name), nullptr) << name;
  // The registered sound manager and the one found in the world must be the same object.
  EXPECT_EQ(scriptManager::Get<SoundManager>(*world_), Sound());
  EXPECT_EQ(audio_.music, "MAIN");
  // A single start shows that the music was carried over and not begun again.
  EXPECT_EQ(audio_.musicStarts, 1);
}

TEST_F(TitleTest, TheBackKeyClosesTheHouseAdvertisementFirstThenTogglesTheQuitPanel) {
  Open({}, {}, true);
  RunUntil(3.0f);
  ASSERT_TRUE(world_->IsSceneLoaded(Title::kHouseAdScene));
  Back();
  RunUntil(elapsed_ + kFrame);
  EXPECT_FALSE(world_->IsSceneLoaded(Title::kHouseAdScene));
  // The first press is used up by the advertisement and must not open the panel as well.
  EXPECT_EQ(world_->Find("BackKeyPanel"), nullptr);
  Back();
  engine::GameObject* panel = world_->Find("BackKeyPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->parent(), world_->Find("Canvas"));
  // The panel covers the title: a tap on it does not enter the main scene.
  Tap();
  EXPECT_EQ(world_->activeSceneName(), "title");
  Back();
  EXPECT_EQ(world_->Find("BackKeyPanel"), nullptr);
  // The same tap now gets through, which shows that it was the panel that held it back before.
  Tap();
  RunUntil(elapsed_ + kFrame);
  EXPECT_EQ(world_->activeSceneName(), "main");
}

}  // namespace
