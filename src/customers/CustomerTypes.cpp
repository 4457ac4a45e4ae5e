/*
 * Registers the roster, the welcome-back card and the first-visit notice, then the visit and diner
 * groups, so one call covers them all.
 */
#include "customers/CustomerTypes.h"

#include "customers/CustomerInfo.h"
#include "customers/customerManager.h"
#include "customers/welcomeBack.h"
#include "engine/ComponentTypes.h"

void AddCustomerTypes(engine::ComponentTypes& types) {
  types.Add<customerManager>("customerManager");
  types.Add<welcomeBack>("welcomeBack");
  types.Add<CustomerInfo>("CustomerInfo");
  AddVisitTypes(types);
  AddDinerTypes(types);
}
