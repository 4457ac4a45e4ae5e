#pragma once

#include "core/ControllerCalls.h"

// What the roster, the customers and the grandmother ask of the story progress (story's
// eventDataManager answers). Characters 0..9 are the customers, mainStoryID the grandmother's
// own story.
class StoryProgress {
 public:
  static constexpr const char* kObjectName = controllerCalls::kEventDataManager;
  static constexpr int mainStoryID = 10, eventMax = 14;

  virtual bool isEventExist(int charID, int eventID) const = 0;
  virtual bool isOpen(int charIndex, int eventIndex) const = 0;
  virtual bool isNew(int charIndex) const = 0;
  virtual bool isNew(int charIndex, int eventIndex) const = 0;
  virtual bool isThereNew() const = 0;
  // Opens one event (open and new).
  virtual void OnEvent(int charIndex, int eventIndex) = 0;

 protected:
  ~StoryProgress() = default;
};
