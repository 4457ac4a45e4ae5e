#include "customers/CustomerTypes.h"

#include "customers/customerManager.h"
#include "engine/SceneFile.h"

void AddCustomerTypes(engine::ComponentTypes& types) {
  types.Add<customerManager>("customerManager");
  AddVisitTypes(types);
  AddDinerTypes(types);
}
