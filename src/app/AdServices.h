#pragma once

#include <memory>

#include "engine/Backend.h"
#include "platform/services/BusyIndicator.h"
#include "platform/services/DisplayMetrics.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/RemoteConfig.h"

namespace engine {
class World;
}

// The advertising services of one launch, lent to its world: our local ad network (drawn in a
// window a person looks at, played out by script in headless runs), the remote configuration
// (the data folder's file on the desktop, the settings in headless runs), the busy indicator
// and the display's metrics. They must outlive the world they are lent to.
struct AdServices {
  AdServices(engine::World& world, const engine::Backend& backend);

  std::unique_ptr<LocalAdNetwork> network;
  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<BusyIndicator> indicator;
  std::unique_ptr<DisplayMetrics> display;
};
