#include "services/ServiceTypes.h"

#include "engine/ComponentTypes.h"
#include "services/CloseSnsWindow.h"
#include "services/SnsIcon.h"
#include "services/localNotification.h"
#include "services/permissionChecker.h"
#include "services/postSNS.h"

void AddServiceTypes(engine::ComponentTypes& types) {
  types.Add<localNotification>("localNotification");
  types.Add<postSNS>("postSNS");
  types.Add<SnsIcon>("SnsIcon");
  types.Add<permissionChecker>("permissionChecker");
  types.Add<CloseSnsWindow>("CloseSnsWindow");
}
