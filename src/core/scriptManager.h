#pragma once

#include <string>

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

  // The component that implements I (an interface of the caller's layer) on the scene object
  // named I::kObjectName: how a layer asks a manager above it, which it cannot name. Found and
  // kept like the accessors' managers, and logged the same way when missing.
  template <class I>
  static I* Find(engine::World& world) {
    static engine::Ref<engine::Component> slot;  // one class-wide cache slot per interface
    if (engine::Component* cached = slot.get(); cached && &cached->world() == &world) return dynamic_cast<I*>(cached);
    slot = nullptr;
    engine::GameObject* object = world.Find(I::kObjectName);
    I* found = object ? object->GetComponent<I>() : nullptr;
    if (found) {
      slot = dynamic_cast<engine::Component*>(found);
    } else {
      engine::Log::Error(std::string(I::kObjectName) + "が見つかりません。");
      engine::Log::DebuggerBreak();
    }
    return found;
  }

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
};
