/*
 * Reads the developer key and app identifier in Awake and passes them to the attribution service
 * in Start, before asking it for the conversion data, which is addressed to the callbacks object
 * by name.
 */
#include "services/MyTrakly.h"

#include "engine/Settings.h"
#include "platform/services/AttributionService.h"
#include "services/OutsideService.h"
#include "services/TraklyTrackerCallbacks.h"

void MyTrakly::Awake() {
  world().DontDestroyOnLoad(gameObject());
  if (const engine::Settings* settings = world().settings()) {
    devKey = settings->GetString(kDevKeySetting);
    packageName = settings->GetString(kPackageNameSetting);
  }
}

void MyTrakly::Start() {
  auto* attribution = OutsideService<AttributionService>(
      world(), "MyTrakly: no install-attribution service to set up");
  // OutsideService has already logged the missing service, so nothing more is reported here.
  if (!attribution) return;
  attribution->Init(devKey);
  attribution->SetAppId(packageName);
  attribution->LoadConversionData(world(), TraklyTrackerCallbacks::kObjectName,
                                  TraklyTrackerCallbacks::kDidReceiveConversionData,
                                  TraklyTrackerCallbacks::kDidReceiveConversionDataWithError);
}
