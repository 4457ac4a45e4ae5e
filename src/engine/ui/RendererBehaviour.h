#pragma once

#include <memory>

#include "engine/Renderer.h"

namespace engine {

// Base for concrete renderers: supplies the clone by copy construction, as Behaviour<T> does
// for plain components. `Base` is the renderer class the concrete one extends.
template <class Derived, class Base = Renderer>
class RendererBehaviour : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
