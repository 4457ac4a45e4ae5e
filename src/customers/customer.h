#pragma once

#include <memory>

#include "customers/baseCustomer.h"

// The component on the customer template: a visit as baseCustomer plays it.
class customer : public baseCustomer {
 public:
  std::unique_ptr<engine::Component> Clone() const override;
};
