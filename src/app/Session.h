#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/AdServices.h"
#include "app/MeasurementServices.h"
#include "engine/Backend.h"
#include "engine/PlatformPrefs.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/services/DesktopBrowser.h"
#include "platform/services/DesktopDialogs.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/DesktopShare.h"
#include "platform/services/RecordingBrowser.h"
#include "platform/services/RecordingDialogs.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/RecordingShare.h"
#include "platform/services/ScreenCapture.h"

// One run of the app, from its start to its quit (or crash): the preference store read from
// the data folder and the world with the game's scenes. The scenario runner and the desktop
// loop both drive it; a new Launch after Quit or Crash is a new start of the app.
class Session {
 public:
  struct Config {
    engine::Backend* backend = nullptr;
    engine::WallClock* clock = nullptr;
    engine::Settings* settings = nullptr;
    std::filesystem::path dataFolder;
    // The file system the saves go through; null for the plain disk.
    std::shared_ptr<engine::FileOps> saveFiles;
    std::filesystem::path runtimeDir;
    std::string deviceId;
    uint64_t seed = 1;
    // The desktop's own services (reminders, browser, dialogs, sharing) for a person playing in
    // the window; else the recording ones, as in scripts and screenshots, which must neither
    // open a browser nor wait for a message box.
    bool desktopServices = false;
  };

  explicit Session(Config config);
  ~Session();

  void Launch();
  // Quit as the player does: the game saves, then the app ends.
  void Quit();
  // The app ends without a word: whatever was not flushed is lost.
  void Crash();
  void ToBackground();
  void ToForeground();

  bool running() const { return world_ != nullptr; }
  bool inBackground() const { return inBackground_; }
  engine::World* world() const { return world_.get(); }
  engine::PlatformPrefs* prefs() const { return prefs_.get(); }
  Config& config() { return config_; }
  MeasurementServices& measurement() { return measurement_; }
  // The headless share plugin, whose storage permission the runner sets.
  RecordingShare& recordingShare() { return recordingShare_; }

  // One frame of `seconds`: the backend's events, the world's step, the picture. While the app
  // is in the background no frame runs (as on a phone); the wall clock goes on regardless.
  void Frame(float seconds, bool present);
  // Handles the lifecycle events a backend reported; returns false once the app should end.
  bool Handle(const std::vector<engine::AppEvent>& events);

 private:
  void TearDown();
  bool desktop() const { return config_.desktopServices; }
  Config config_;
  // Outside services lent to each start's world.
  RecordingNotifications notifications_;
  DesktopNotifications desktopNotifications_;
  DesktopBrowser desktopBrowser_;
  RecordingBrowser recordingBrowser_;
  MeasurementServices measurement_;
  DesktopDialogs desktopDialogs_;
  RecordingDialogs recordingDialogs_;
  DesktopShare desktopShare_;
  RecordingShare recordingShare_;
  ScreenCapture capture_;
  std::unique_ptr<engine::PlatformPrefs> prefs_;
  std::unique_ptr<engine::World> world_;
  // Lent to one start's world, and dropped after it.
  std::unique_ptr<AdServices> ads_;
  bool inBackground_ = false;
};
