/*
 * Runs a component's enable switching and its named messages, calling the lifecycle hooks at most
 * once per change of state.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

// Only the enabled flag is copied. A clone must awake for itself and build its own message table,
// whose handlers may hold the original's `this`.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

World& Component::world() const { return gameObject_->world(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On a template or inactive object only the flag changes; no hook runs.
  if (!gameObject_ || gameObject_->isTemplate() || !gameObject_->activeInHierarchy()) return;
  if (enabled && !enabledCalled_) {
    if (!awoken_) {
      // Set before the call, so a nested SetEnabled inside Awake cannot run Awake again.
      awoken_ = true;
      Awake();
    }
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && !gameObject_->destroyed() && gameObject_->activeInHierarchy();
}

bool Component::HandleMessage(std::string_view name, const Arg& arg) {
  if (!tableBuilt_) {
    tableBuilt_ = true;
    RegisterMessages(table_);
  }
  return table_.Dispatch(name, arg);
}

bool Component::AnswersTo(std::string_view name) {
  if (!tableBuilt_) {
    tableBuilt_ = true;
    RegisterMessages(table_);
  }
  return table_.Has(name);
}

}  // namespace engine
