#pragma once

namespace engine {
class World;
}

// Whether the first-run walk-through is over, as the back key and the windows ask before
// acting; tutorialManager answers. Where the scene has none (the title) it is over.
class WalkThrough {
 public:
  static constexpr const char* kObjectName = "tutorialManager";
  virtual bool IsOver() const = 0;

 protected:
  ~WalkThrough() = default;
};

bool TutorialIsOver(engine::World& world);
