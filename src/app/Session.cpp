#include "app/Session.h"

#include "app/Scenes.h"
#include "engine/Log.h"

Session::Session(Config config) : config_(std::move(config)) {}

Session::~Session() { TearDown(); }

void Session::Launch() {
  TearDown();
  prefs_ = std::make_unique<engine::PlatformPrefs>(config_.dataFolder, config_.saveFiles);
  engine::Platform platform;
  platform.clock = config_.clock;
  platform.audio = &config_.backend->audio();
  platform.text = &config_.backend->text();
  platform.runtimeDir = config_.runtimeDir;
  platform.seed = config_.seed;
  platform.settings = config_.settings;
  platform.prefs = prefs_.get();
  platform.dataFolder = config_.dataFolder;
  platform.deviceId = config_.deviceId;
  world_ = std::make_unique<engine::World>(std::move(platform));
  notifications_.LendTo(*world_);
  BrowserService& browser = config_.backend->interactive()
                                ? static_cast<BrowserService&>(desktopBrowser_)
                                : recordingBrowser_;
  browser.LendTo(*world_);
  inBackground_ = false;
  RegisterScenes(*world_);
  world_->LoadScene("title");
  engine::Log::Info("app started");
}

void Session::Quit() {
  if (!world_) return;
  world_->Notify(engine::AppEvent::Quit);
  engine::Log::Info("app quit");
  TearDown();
}

void Session::Crash() {
  if (!world_) return;
  engine::Log::Info("app killed without saving");
  TearDown();
}

void Session::TearDown() {
  world_.reset();
  prefs_.reset();
  inBackground_ = false;
}

void Session::ToBackground() {
  if (!world_ || inBackground_) return;
  inBackground_ = true;
  world_->Notify(engine::AppEvent::ToBackground);
}

void Session::ToForeground() {
  if (!world_ || !inBackground_) return;
  inBackground_ = false;
  world_->Notify(engine::AppEvent::ToForeground);
}

bool Session::Handle(const std::vector<engine::AppEvent>& events) {
  for (engine::AppEvent e : events) {
    switch (e) {
      case engine::AppEvent::ToBackground:
        ToBackground();
        break;
      case engine::AppEvent::ToForeground:
        ToForeground();
        break;
      case engine::AppEvent::Quit:
        Quit();
        return false;
    }
  }
  return true;
}

void Session::Frame(float seconds, bool present) {
  if (!world_) return;
  if (!Handle(config_.backend->PollEvents(*world_)) || !world_) return;
  if (inBackground_) return;
  world_->Step(seconds);
  if (world_->quitRequested()) {
    Quit();
    return;
  }
  if (present) config_.backend->Present(*world_);
}
