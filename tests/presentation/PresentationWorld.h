#pragma once

#include <gtest/gtest.h>

#include <string>

#include "RecordingAudio.h"
#include "core/gameManager.h"
#include "engine/GameObject.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/services/RecordingBrowser.h"
#include "platform/services/RecordingNotifications.h"
#include "presentation/MainIconSound.h"
#include "presentation/SoundManager.h"

// A world for the presentation components: the built game's data and clips, a device that
// records what it plays, the recording browser and notifications, and no camera (a screen pixel
// is one canvas unit). Helpers add the managers the components talk to.
class PresentationWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 30.f;

  PresentationWorld() {
    notifications_.LendTo(world_);
    browser_.LendTo(world_);
  }

  SoundManager* AddSound() {
    return world_.CreateObject("SoundManager")->AddComponent<SoundManager>();
  }
  MainIconSound* AddMenuTab() {
    return world_.CreateObject(MainIconSound::kObjectName)->AddComponent<MainIconSound>();
  }
  gameManager* AddController() {
    return world_.CreateObject("gameManager")
        ->AddComponentConfigured<gameManager>([](gameManager& g) {
          g.tosUrl = "https://diner.example.jp/terms";
          g.sctUrl = "https://diner.example.jp/legal-notice";
          g.privacyPolicyUrl = "https://diner.example.jp/privacy";
          g.androidStorUrl = "https://play.google.com/store/apps/details?id=jp.example.diner";
        });
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world_.Step(kFrame);
  }
  void Back() {
    world_.input().QueueBackKey();
    Frames();
  }
  // Press and release, on two frames, at a canvas point.
  void TapAt(engine::Vec2 at) {
    world_.input().QueuePointerDown(ToScreen(at));
    Frames();
    world_.input().QueuePointerUp(ToScreen(at));
    Frames();
  }
  void Tap(const engine::GameObject* o) { TapAt(o->WorldRect().Center()); }
  void TapNamed(const std::string& name) {
    engine::GameObject* o = world_.Find(name);
    ASSERT_NE(o, nullptr) << name;
    Tap(o);
  }
  static engine::Vec2 ToScreen(engine::Vec2 canvas) { return {canvas.x + 320, 568 - canvas.y}; }

  engine::SimulatedWallClock clock_{engine::ToTicks({2026, 1, 5, 9, 0, 0})};
  RecordingAudio audio_;
  RecordingNotifications notifications_;
  RecordingBrowser browser_;
  engine::World world_{Lend(clock_, audio_)};

 private:
  static engine::Platform Lend(engine::WallClock& clock, engine::AudioBackend& audio) {
    engine::Platform platform;
    platform.clock = &clock;
    platform.audio = &audio;
    platform.runtimeDir = DINER_RUNTIME;
    return platform;
  }
};
