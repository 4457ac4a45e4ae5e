#include "services/ServiceTypes.h"

#include "engine/ComponentTypes.h"
#include "services/MyTrakly.h"
#include "services/SkyhubAnalytics.h"
#include "services/SkyhubMessagingInitializer.h"
#include "services/TraklyTrackerCallbacks.h"
#include "services/localNotification.h"

void AddServiceTypes(engine::ComponentTypes& types) {
  types.Add<localNotification>("localNotification");
  types.Add<SkyhubAnalytics>("SkyhubAnalytics");
  types.Add<SkyhubMessagingInitializer>("SkyhubMessagingInitializer");
  types.Add<MyTrakly>("MyTrakly");
  types.Add<TraklyTrackerCallbacks>("TraklyTrackerCallbacks");
}
