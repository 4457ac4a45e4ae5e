/*
 * Collects the state of the share service, the dialogs and the postSNS object into one JSON
 * object. Any of the three may be absent; its fields are then still written, as an empty string,
 * false or an empty array, so readers find the same keys each time.
 */
#include "app/ShareSnapshot.h"

#include "app/FindComponent.h"
#include "platform/services/NativeDialogs.h"
#include "platform/services/ShareService.h"
#include "services/postSNS.h"

nlohmann::json ShareSnapshot(engine::World& world) {
  const ShareService* share = world.GetService<ShareService>();
  const NativeDialogs* dialogs = world.GetService<NativeDialogs>();
  const postSNS* poster = FindComponent<postSNS>(world, postSNS::kObjectName);
  // Made an array from the start, so that no posts gives [] and not null.
  nlohmann::json posted = nlohmann::json::array();
  if (share)
    for (const ShareService::Post& p : share->posted())
      posted.push_back({{"network", ShareService::NetworkName(p.network)}, {"path", p.imagePath}});
  return {{"permission", share ? ShareService::PermissionName(share->permission()) : ""},
          {"running", poster && poster->isRunning},
          {"imageName", poster ? poster->imageName : ""},
          {"posted", posted},
          {"messages", dialogs ? nlohmann::json(dialogs->shown()) : nlohmann::json::array()},
          {"busy", dialogs && dialogs->busy()}};
}
