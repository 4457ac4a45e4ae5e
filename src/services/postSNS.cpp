/*
 * Takes a screenshot and posts it in two steps that meet only in the fields imageName and
 * written_. TakeScreenShot sets the name and asks for the capture, whose callback records in
 * written_ whether the file was saved. Post, behind Tweet, Facebook and LINE, reads both later and
 * does nothing while written_ is false. Callers therefore have to leave time between the two
 * steps, as Share does with its delay.
 */
#include "services/postSNS.h"

#include <cstdio>

#include "core/TextTable.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"
#include "platform/services/NativeDialogs.h"
#include "platform/services/ScreenCapture.h"
#include "services/DirectoryUtils.h"
#include "services/permissionChecker.h"

namespace {

// The picture is saved before it is posted: the share follows the screenshot by these delays.
constexpr float kShareDelay = 0.3f;

}  // namespace

std::string postSNS::ImageName(engine::Ticks localTime) {
  engine::DateTime t = engine::FromTicks(localTime);
  // Hours 0 and 12 both become 12, and 15 becomes 3.
  int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  // The remainder is taken first, which leaves the ticks within the current second: a remainder of
  // 1'230'000 gives 123.
  int millis = static_cast<int>(localTime % engine::kTicksPerSecond / 10'000);
  char name[32];
  // The usual name has 17 digits and 4 characters of extension, 21 in all, so it fits the buffer
  // with its ending zero.
  std::snprintf(name, sizeof name, "%04d%02d%02d%02d%02d%02d%03d.png", t.year, t.month, t.day,
                hour12, t.minute, t.second, millis);
  return name;
}

void postSNS::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("message", message);
  config.Read("url", url);
  config.Read("lineError", lineError);
  config.Read("facebookError", facebookError);
  config.Read("savedAt", savedAt);
}

void postSNS::RegisterMessages(engine::MessageTable& table) {
  table.On(kShare, [this] { Share(); });
  table.On(kTakeScreenShot, [this] { TakeScreenShot(); });
  table.On(kTweet, [this] { Tweet(); });
  table.On(kFacebook, [this] { Facebook(); });
  table.On(kLINE, [this] { LINE(); });
}

void postSNS::Awake() {
  world().DontDestroyOnLoad(gameObject());
  world().inspector().AddAction("postSNS.Share", this, [this] { Share(); });
}

void postSNS::Start() {
  // savedAt is not localized here: Post looks it up itself when it fills in the path.
  message = TextTable::Text(world(), message);
  lineError = TextTable::Text(world(), lineError);
  facebookError = TextTable::Text(world(), facebookError);
}

void postSNS::Share() {
  TakeScreenShot();
  // The timer does not wait for the capture's callback: Tweet shares the picture only if written_
  // has become true by then.
  world().scheduler().Invoke(this, kShareDelay, [this] { Tweet(); });
}

void postSNS::TakeScreenShot() {
  ShareService* share = world().GetService<ShareService>();
  // Returning here leaves imageName and written_ as they are, so they still describe the
  // screenshot last started.
  if (isRunning || !share || !share->WritePermissionGranted()) return;
  ScreenCapture* capture = world().GetService<ScreenCapture>();
  if (!capture) {
    engine::Log::Error("postSNS: no screen capture");
    return;
  }
  NativeDialogs* dialogs = world().GetService<NativeDialogs>();
  if (dialogs) dialogs->SetBusy(true);
  isRunning = true;
  // Cleared along with the change of name, so that Post cannot pair the new name with the previous
  // picture's result.
  written_ = false;
  imageName = ImageName(world().clock().Now());
  // Ends the running state and the busy display together. Each way out below has to lead here, or
  // isRunning would refuse all later screenshots.
  auto finish = [this, dialogs] {
    isRunning = false;
    if (dialogs) dialogs->SetBusy(false);
  };
  if (!DirectoryUtils::SafeCreateDirectory(world().dataFolder())) {
    finish();
    return;
  }
  DirectoryUtils::DeleteDirectoryFiles(world().dataFolder(), imageName);
  capture->Request(ImagePath(), this, [this, finish](bool written) {
    written_ = written;
    // The result counts at once, but the running state and the busy display last until the next
    // frame.
    world().scheduler().NextFrame(this, finish);
  });
}

void postSNS::Tweet() { Post(ShareService::Network::TWITTER, ""); }

void postSNS::Facebook() { Post(ShareService::Network::FACEBOOK, facebookError); }

void postSNS::LINE() { Post(ShareService::Network::LINE, lineError); }

// Follows the current imageName, which is empty before the first screenshot; Post does not get
// this far while written_ is false.
std::filesystem::path postSNS::ImagePath() const { return world().dataFolder() / imageName; }

// Every network gets the link: a web share page has nothing to share without one.
void postSNS::Post(ShareService::Network network, const std::string& appMissing) {
  // A screenshot that was not saved has said so already: there is nothing to share.
  if (!written_) return;
  ShareService* share = world().GetService<ShareService>();
  if (!share) {
    engine::Log::Error("postSNS: no share plugin");
    return;
  }
  const ShareService::Post post{network, message, url, ImagePath().string()};
  if (!share->Share(post, appMissing)) {
    engine::Log::Error(std::string("postSNS: the share plugin failed to post to ") +
                       ShareService::NetworkName(network));
    return;
  }
  // The share page cannot take the picture: the player is told where it is, to attach it.
  NativeDialogs* dialogs = world().GetService<NativeDialogs>();
  // Only the localized button label is borrowed from the permission component, with a fixed "OK"
  // when it is not there.
  permissionChecker* texts = scriptManager::Get<permissionChecker>(world());
  if (dialogs)
    dialogs->ShowMessageBox(
        TextTable::Fill(TextTable::Text(world(), savedAt), "path", share->PictureLocation(post)),
        texts ? texts->ok : "OK", [](const std::string&) {});
}
