/*
 * Maps type names to factories; adding a name again replaces its factory, and an unknown name
 * finds null.
 */
#include "engine/ComponentTypes.h"

namespace engine {

void ComponentTypes::Add(std::string type, Factory factory) {
  factories_[std::move(type)] = std::move(factory);
}

const ComponentTypes::Factory* ComponentTypes::Find(std::string_view type) const {
  auto it = factories_.find(type);
  return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace engine
