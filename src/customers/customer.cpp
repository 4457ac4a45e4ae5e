/*
 * Clones by copy construction, so the copy keeps the concrete type.
 */
#include "customers/customer.h"

std::unique_ptr<engine::Component> customer::Clone() const {
  return std::make_unique<customer>(*this);
}
