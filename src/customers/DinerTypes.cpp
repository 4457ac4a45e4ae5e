/*
 * Registers the diner's components by the names scene files use, so a class can be renamed in code
 * as long as its string here stays the same.
 */
#include "customers/CustomerTypes.h"
#include "customers/bachan.h"
#include "customers/door.h"
#include "customers/foodRequest.h"
#include "customers/foodRequestObj.h"
#include "customers/pay.h"
#include "customers/placeFurniture.h"
#include "engine/ComponentTypes.h"

void AddDinerTypes(engine::ComponentTypes& types) {
  types.Add<door>("door");
  types.Add<foodRequest>("foodRequest");
  types.Add<foodRequestObj>("foodRequestObj");
  types.Add<pay>("pay");
  types.Add<bachan>("bachan");
  types.Add<placeFurniture>("placeFurniture");
}
