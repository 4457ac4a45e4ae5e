#include "services/ServiceTypes.h"

#include "engine/ComponentTypes.h"
#include "services/AdIcon.h"
#include "services/AdNetManager.h"
#include "services/AdNetMediationController.h"
#include "services/AdWindow.h"
#include "services/HouseAdManager.h"
#include "services/Indicator.h"
#include "services/RecommendIcon.h"
#include "services/RemoteConfigManager.h"
#include "services/localNotification.h"
#include "services/pellam.h"

void AddServiceTypes(engine::ComponentTypes& types) {
  types.Add<localNotification>("localNotification");
  types.Add<AdNetManager>("AdNetManager");
  types.Add<AdNetMediationController>("AdNetMediationController");
  types.Add<AdIcon>("AdIcon");
  types.Add<AdWindow>("AdWindow");
  types.Add<RecommendIcon>("RecommendIcon");
  types.Add<HouseAdManager>("HouseAdManager");
  types.Add<Indicator>("Indicator");
  types.Add<RemoteConfigManager>("RemoteConfigManager");
  types.Add<pellam>("pellam");
}
