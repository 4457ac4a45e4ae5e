#pragma once

#include <filesystem>
#include <string>

#include "engine/Component.h"
#include "engine/WallClock.h"
#include "platform/services/ShareService.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// Takes the screenshot and hands it to the share plugin (on "postSNS", kept across scene
// changes). One screenshot runs at a time; each gets a new time-stamped name in the private
// data folder, and older ones stay there.
class postSNS : public engine::Behaviour<postSNS> {
 public:
  static constexpr const char* kObjectName = "postSNS";
  static constexpr const char* kShare = "Share";
  static constexpr const char* kTakeScreenShot = "TakeScreenShot";
  static constexpr const char* kTweet = "Tweet";
  static constexpr const char* kFacebook = "Facebook";
  static constexpr const char* kLINE = "LINE";

  // Configured localization keys (localized when it first starts) and the link.
  std::string message = "テスト";
  std::string url;
  std::string lineError = "テスト";
  std::string facebookError = "テスト";
  // Localization key of the line that tells where the picture was saved.
  std::string savedAt = "share_savedAt";
  std::string imageName;   // file name of the last screenshot
  bool isRunning = false;  // a screenshot is being taken

  // The screenshot's file name for a local time: "yyyyMMddhhmmssfff.png", the hour on the
  // 12-hour clock.
  static std::string ImageName(engine::Ticks localTime);

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Start() override;

  // Starts a screenshot, and 0.3 s later posts it to Twitter.
  void Share();
  // Starts a screenshot of the next frame drawn, unless one runs or the storage permission is
  // missing.
  void TakeScreenShot();
  // Post the screenshot last started to one network.
  void Tweet();
  void Facebook();
  void LINE();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void Post(ShareService::Network network, const std::string& appMissing);
  std::filesystem::path ImagePath() const;
  // Whether the screenshot of `imageName` was written: only a written picture is shared.
  bool written_ = false;
};
