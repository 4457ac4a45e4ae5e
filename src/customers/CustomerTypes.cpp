#include "customers/CustomerTypes.h"

#include "customers/CustomerInfo.h"
#include "customers/customerManager.h"
#include "engine/ComponentTypes.h"

void AddCustomerTypes(engine::ComponentTypes& types) {
  types.Add<customerManager>("customerManager");
  types.Add<CustomerInfo>("CustomerInfo");
  AddVisitTypes(types);
  AddDinerTypes(types);
}
