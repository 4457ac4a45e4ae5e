/*
 * Registers the components of a customer's visit with the engine, each under a text name.
 */
#include "customers/CustomerTypes.h"
#include "customers/customer.h"
#include "customers/eatTimer.h"
#include "engine/ComponentTypes.h"
#include "food/tableFood.h"

void AddVisitTypes(engine::ComponentTypes& types) {
  types.Add<customer>("customer");
  types.Add<eatTimer>("eatTimer");
  types.Add<tableFood>("tableFood");
}
