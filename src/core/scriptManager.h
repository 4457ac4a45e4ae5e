#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

class TimeManager;
class ExecManager;
class weekManager;
class localizeManager;
class fontManager;
class gameManager;
class SoundManager;
class Swipe;
class effectManager;
class infomationManager;
class foodManager;
class cookPointManager;
class foodStockManager;
class shopLvManager;
class customerManager;
class eventDataManager;
class tutorialManager;

// The manager registry: each accessor finds its manager once, by the name of its scene object,
// and keeps it. A slot whose manager is gone (a new start of the app) is looked up again.
// A failed lookup logs "<name>が見つかりません。" and yields null; callers skip their work.
class scriptManager {
 public:
  static TimeManager* timeManagerScript(engine::World& world);
  static ExecManager* weekExecManagerScript(engine::World& world);
  static ExecManager* hpExecManagerScript(engine::World& world);
  static weekManager* weekManagerScript(engine::World& world);
  static localizeManager* localizeManagerScript(engine::World& world);
  static fontManager* fontManagerScript(engine::World& world);
  static gameManager* gameManagerScript(engine::World& world);
  static SoundManager* soundManagerScript(engine::World& world);
  static Swipe* swipeScript(engine::World& world);
  static effectManager* effectManagerScript(engine::World& world);
  static infomationManager* infomationManagerScript(engine::World& world);
  static foodManager* foodManagerScript(engine::World& world);
  static cookPointManager* cookPointManagerScript(engine::World& world);
  static foodStockManager* foodStockManagerScript(engine::World& world);
  static shopLvManager* shopLvManagerScript(engine::World& world);
  static customerManager* customerManagerScript(engine::World& world);
  static eventDataManager* eventDataManagerScript(engine::World& world);
  static tutorialManager* tutorialManagerScript(engine::World& world);

  // The lookup every accessor makes.
  template <class T>
  static T* Lookup(engine::World& world, engine::Ref<T>& slot, const char* objectName,
                   const char* missingLine) {
    if (T* cached = slot.get(); cached && &cached->world() == &world) return cached;
    slot = nullptr;
    if (engine::GameObject* object = world.Find(objectName)) slot = object->GetComponent<T>();
    if (!slot) {
      engine::Log::Error(missingLine);
      engine::Log::DebuggerBreak();
    }
    return slot.get();
  }

  // The component T (a manager, or an interface core owns for a manager above it) on the scene
  // object named `objectName`, looked up at each call, with the accessors' line when missing.
  template <class T>
  static T* Get(engine::World& world, const char* objectName = T::kObjectName) {
    engine::GameObject* object = world.Find(objectName);
    T* found = object ? object->GetComponent<T>() : nullptr;
    if (!found) Missing(objectName);
    return found;
  }
  // A named message to the manager object of that name, with the accessors' line when the
  // object is missing: how the core calls managers it cannot name. Synchronous, and like
  // `Find` it reaches only an active object.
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
  static void Missing(const char* objectName) {
    engine::Log::Error(std::string(objectName) + "が見つかりません。");
    engine::Log::DebuggerBreak();
  }
};
