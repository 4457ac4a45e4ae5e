#pragma once

// What the roster asks of the story progress, the tutorial and the grandmother's story pause.
// The story progress (eventDataManager), the tutorial (tutorialManager) and the grandmother
// (bachan) join the game later; until then this built-in answer holds: no story event exists,
// the tutorial is over and no story pause runs. Each answer then becomes one call to its owner.
class CustomerStoryLink {
 public:
  // Tutorial progress values the roster tells apart.
  static constexpr int kTutorialCustomer = 1;
  static constexpr int kTutorialNone = 3;

  virtual ~CustomerStoryLink() = default;

  virtual int TutorialProgress() const { return kTutorialNone; }
  virtual bool isStoryStop() const { return false; }
  // The script has lines for event e of character c.
  virtual bool isEventExist(int /*c*/, int /*e*/) const { return false; }
  virtual bool isOpen(int /*c*/, int /*e*/) const { return false; }
  virtual bool isNew(int /*c*/, int /*e*/) const { return false; }
  virtual bool isThereNew() const { return false; }
  // Opens event e of character c (open and new).
  virtual void OnEvent(int /*c*/, int /*e*/) const {}
};
