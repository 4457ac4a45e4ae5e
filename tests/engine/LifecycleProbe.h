#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

// A component that counts its lifecycle calls and, given a journal, writes them down in order
// as "<object>.<call>". `onUpdate` lets a test act from inside a frame.
class LifecycleProbe : public Behaviour<LifecycleProbe> {
 public:
  // The journal is given at construction, so the Awake of AddComponent is written down too.
  explicit LifecycleProbe(std::vector<std::string>* journal = nullptr) : journal(journal) {}

  int awake = 0, enable = 0, disable = 0, start = 0, update = 0, lateUpdate = 0, destroy = 0;
  std::vector<std::string>* journal;
  std::function<void()> onUpdate;

  void Awake() override { Note(awake, "Awake"); }
  void OnEnable() override { Note(enable, "OnEnable"); }
  void OnDisable() override { Note(disable, "OnDisable"); }
  void Start() override { Note(start, "Start"); }
  void Update() override {
    Note(update, "Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note(lateUpdate, "LateUpdate"); }
  void OnDestroy() override { Note(destroy, "OnDestroy"); }

 private:
  void Note(int& count, const char* call) {
    ++count;
    if (journal) journal->push_back(gameObject()->name() + "." + call);
  }
};

}  // namespace engine
