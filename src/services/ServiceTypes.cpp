/*
 * Registers the service components in the engine's type table, each under its class name written
 * out as text. The template argument picks the class and the string is the name it is registered
 * by.
 */
#include "services/ServiceTypes.h"

#include "engine/ComponentTypes.h"
#include "services/AdIcon.h"
#include "services/AdNetManager.h"
#include "services/AdNetMediationController.h"
#include "services/AdWindow.h"
#include "services/CloseSnsWindow.h"
#include "services/HouseAdManager.h"
#include "services/Indicator.h"
#include "services/MyTrakly.h"
#include "services/RecommendIcon.h"
#include "services/RemoteConfigManager.h"
#include "services/SkyhubAnalytics.h"
#include "services/SkyhubMessagingInitializer.h"
#include "services/SnsIcon.h"
#include "services/TraklyTrackerCallbacks.h"
#include "services/localNotification.h"
#include "services/pellam.h"
#include "services/permissionChecker.h"
#include "services/postSNS.h"

void AddServiceTypes(engine::ComponentTypes& types) {
  // Nothing ties the two spellings together at compile time: renaming a class leaves its
  // registered name as it was, and a mistyped string still compiles. Case counts too, as in
  // localNotification and postSNS. A new component needs its header included above and a line of
  // its own here.
  types.Add<localNotification>("localNotification");
  types.Add<SkyhubAnalytics>("SkyhubAnalytics");
  types.Add<SkyhubMessagingInitializer>("SkyhubMessagingInitializer");
  types.Add<MyTrakly>("MyTrakly");
  types.Add<TraklyTrackerCallbacks>("TraklyTrackerCallbacks");
  types.Add<postSNS>("postSNS");
  types.Add<SnsIcon>("SnsIcon");
  types.Add<permissionChecker>("permissionChecker");
  types.Add<CloseSnsWindow>("CloseSnsWindow");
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
