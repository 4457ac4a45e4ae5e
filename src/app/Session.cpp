/*
 * Carries the app through its life: Launch builds the preferences, the world and its services and
 * loads the title, Frame drives them, and Quit or Crash takes them down. The notification,
 * browser, dialog and share objects belong to the session and are lent again to each new world,
 * while the world, preferences and ads are made anew. Without a world, the lifecycle calls and
 * Frame do nothing.
 */
#include "app/Session.h"

#include "app/Scenes.h"
#include "engine/Log.h"

namespace {

// Remembers the reminders handed to the desktop's scheduler, so that a later start cancels them.
constexpr const char* kHandedOverReminders = "reminder-timers";

}  // namespace

Session::Session(Config config)
    : config_(std::move(config)),
      desktopNotifications_(*config_.clock, config_.dataFolder / kHandedOverReminders),
      desktopDialogs_(*config_.backend),
      desktopShare_(desktopBrowser_, desktopDialogs_),
      capture_(*config_.backend) {}

Session::~Session() { TearDown(); }

void Session::Launch() {
  // Launching over a running app drops its world without a Quit event, as Crash does.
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
  measurement_.LendTo(*world_, config_.settings, desktop());
  if (desktop()) {
    desktopNotifications_.LendTo(*world_);
    desktopBrowser_.LendTo(*world_);
    desktopDialogs_.LendTo(*world_);
    desktopShare_.LendTo(*world_);
  } else {
    notifications_.LendTo(*world_);
    recordingBrowser_.LendTo(*world_);
    recordingDialogs_.LendTo(*world_);
    recordingShare_.LendTo(*world_);
  }
  capture_.LendTo(*world_);
  ads_ = std::make_unique<AdServices>(*world_, *config_.backend);
  inBackground_ = false;
  RegisterScenes(*world_);
  // Comes last, once the services are lent and the name "title" is registered.
  world_->LoadScene("title");
  engine::Log::Info("app started");
}

void Session::Quit() {
  if (!world_) return;
  world_->Notify(engine::AppEvent::Quit);
  // Done after the game has handled Quit and before the world goes; Crash skips it, so nothing is
  // handed over then.
  if (desktop()) desktopNotifications_.HandOver();
  engine::Log::Info("app quit");
  TearDown();
}

void Session::Crash() {
  if (!world_) return;
  engine::Log::Info("app killed without saving");
  TearDown();
}

void Session::TearDown() {
  // The world goes first because it holds a plain pointer to the preferences and was lent the ads;
  // freeing those earlier would leave it with dangling pointers during its own destruction.
  world_.reset();
  measurement_.Stop();
  ads_.reset();
  prefs_.reset();
  inBackground_ = false;
}

void Session::ToBackground() {
  // A repeated report is ignored, so the world hears one event for each real change.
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
  // Polled ahead of the background check, so it goes on while the app is in the background and no
  // steps run.
  if (desktop()) desktopNotifications_.Poll();
  if (inBackground_) return;
  world_->Step(seconds);
  if (world_->quitRequested()) {
    Quit();
    // Quit has destroyed the world, so going on to Present would dereference null.
    return;
  }
  if (present) config_.backend->Present(*world_);
  capture_.AfterFrame(*world_);
}
