#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

// The manager registry: the component T on the scene object named `objectName`, found once per
// launch and remembered (in the launch's ClassWide); a manager that is gone is looked up again.
// A failed lookup logs "<name>が見つかりません。", asks for a debugger break and yields null;
// callers skip their work. The name logged is the object's, or T::kRegistryLogName when the
// manager has one. T may be an interface the core owns for a manager above it.
class scriptManager {
 public:
  template <class T>
  static T* Get(engine::World& world, const char* objectName = T::kObjectName) {
    if (T* cached = dynamic_cast<T*>(Remembered(world, objectName))) return cached;
    engine::GameObject* object = world.Find(objectName);
    T* found = object ? object->GetComponent<T>() : nullptr;
    if (found)
      Remember(world, objectName, dynamic_cast<engine::Component*>(found));
    else
      Missing(LogName<T>(objectName));
    return found;
  }
  // A named message to the manager object of that name, found with `world.Find` at each call
  // (it runs at load, save and money events), with the registry's line when the object is
  // missing: how the core calls managers it cannot name. Synchronous, and like `Find` it
  // reaches only an active object.
  static bool Send(engine::World& world, const char* objectName, std::string_view message,
                   const engine::Arg& arg = {}) {
    engine::GameObject* object = world.Find(objectName);
    if (!object) {
      Missing(objectName);
      return false;
    }
    return object->SendMessage(message, arg);
  }

 private:
  template <class T>
  static const char* LogName(const char* objectName) {
    if constexpr (requires { T::kRegistryLogName; })
      return T::kRegistryLogName;
    else
      return objectName;
  }
  static engine::Component* Remembered(engine::World& world, const char* objectName);
  static void Remember(engine::World& world, const char* objectName, engine::Component* found);
  static void Missing(const char* name);
};
