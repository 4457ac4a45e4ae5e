#include "services/ServiceTypes.h"

#include "engine/ComponentTypes.h"
#include "services/CloseSnsWindow.h"
#include "services/MyTrakly.h"
#include "services/SkyhubAnalytics.h"
#include "services/SkyhubMessagingInitializer.h"
#include "services/SnsIcon.h"
#include "services/TraklyTrackerCallbacks.h"
#include "services/localNotification.h"
#include "services/permissionChecker.h"
#include "services/postSNS.h"

void AddServiceTypes(engine::ComponentTypes& types) {
  types.Add<localNotification>("localNotification");
  types.Add<SkyhubAnalytics>("SkyhubAnalytics");
  types.Add<SkyhubMessagingInitializer>("SkyhubMessagingInitializer");
  types.Add<MyTrakly>("MyTrakly");
  types.Add<TraklyTrackerCallbacks>("TraklyTrackerCallbacks");
  types.Add<postSNS>("postSNS");
  types.Add<SnsIcon>("SnsIcon");
  types.Add<permissionChecker>("permissionChecker");
  types.Add<CloseSnsWindow>("CloseSnsWindow");
}
