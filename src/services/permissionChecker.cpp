/*
 * Answers whether pictures may be written, and runs the dialogue that asks for it: an explanation,
 * the request, then either the caller's callback or a refusal box. Each step starts in the
 * callback of the one before.
 */
#include "services/permissionChecker.h"

#include "core/TextTable.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"
#include "platform/services/NativeDialogs.h"
#include "platform/services/ShareService.h"

void permissionChecker::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("writePermissionInfo", writePermissionInfo);
  config.Read("writePermissionError", writePermissionError);
  config.Read("ok", ok);
  config.Read("allow", allow);
  config.Read("notAllow", notAllow);
}

void permissionChecker::Awake() {
  // The loop goes over pointers so that it overwrites the members themselves; each text is its own
  // lookup key.
  for (std::string* text : {&writePermissionInfo, &writePermissionError, &ok, &allow, &notAllow})
    *text = TextTable::Text(world(), *text);
}

bool permissionChecker::IsGranted() const {
  const ShareService* share = world().GetService<ShareService>();
  // A missing share service counts as not granted.
  return share && share->WritePermissionGranted();
}

void permissionChecker::AskForPermission(const std::function<void()>& granted) {
  ShareService* share = world().GetService<ShareService>();
  NativeDialogs* dialogs = world().GetService<NativeDialogs>();
  // Both services are checked before anything is shown; on this path `granted` never runs.
  if (!share || !dialogs) {
    engine::Log::Error("permissionChecker: no share plugin or message box");
    return;
  }
  // `granted` is captured by value, because the caller's reference may be gone by the time the
  // player answers.
  dialogs->ShowMessageBox(
      writePermissionInfo, ok, [this, share, dialogs, granted](const std::string&) {
        share->RequestWritePermission([this, dialogs, granted](bool given) {
          if (given) {
            engine::Log::Info("WRITE_EXTERNAL_STORAGE is permitted NOW!!");
            granted();
            return;
          }
          engine::Log::Info("WRITE_EXTERNAL_STORAGE id NOT permitted...");
          dialogs->ShowMessageBox(writePermissionError, ok, [](const std::string&) {});
        });
      });
}
