#pragma once

#include <memory>
#include <string_view>

#include "engine/Message.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class World;
class CloneMap;

// Behaviour attached to a scene object. Lifecycle, in the engine's deterministic scene order:
// Awake when the object is first active, OnEnable/OnDisable as it becomes (in)active,
// Start before its first Update (also for objects created during a frame: they start on the
// next frame), Update and LateUpdate every frame, OnDestroy when destroyed.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Lifecycle hooks. A component without an Update (or LateUpdate) of its own reaches the empty
  // one here once, and the world stops calling it: an override must not call these.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() { ownUpdate_ = false; }
  virtual void LateUpdate() { ownLateUpdate_ = false; }
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Named messages: the table is filled by RegisterMessages the first time it is needed.
  bool HandleMessage(std::string_view name, const Arg& arg);
  bool AnswersTo(std::string_view name);

  // A copy of this component for a clone of its object (see Behaviour<T>).
  virtual std::unique_ptr<Component> Clone() const = 0;
  // After cloning a subtree: point references into the template's subtree at the copies.
  virtual void RemapReferences(const CloneMap& /*map*/) {}

 protected:
  virtual void RegisterMessages(MessageTable& /*table*/) {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool ownUpdate_ = true;       // until the empty Update above is reached
  bool ownLateUpdate_ = true;
  bool tableBuilt_ = false;
  MessageTable table_;
};

// Base for concrete components: supplies the clone by copy construction.
template <class Derived>
class Behaviour : public Component {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
