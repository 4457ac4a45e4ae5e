#include "services/ServiceTypes.h"

#include "engine/ComponentTypes.h"
#include "services/localNotification.h"

void AddServiceTypes(engine::ComponentTypes& types) {
  types.Add<localNotification>("localNotification");
}
