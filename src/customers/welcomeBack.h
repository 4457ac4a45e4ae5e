#pragma once

#include <string>

#include "core/ControllerCalls.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The "while you were away" card: after an absence of half an hour or more, what the time away
// brought (the customers who came and sit waiting, the cook points refilled, the days that
// passed). The controller tells it the absence before it credits the time away; the card shows
// once the catch-up is done, never holding it up, and goes with a tap or the back key. It is a
// window of the diner (its template carries a baseWindow).
class welcomeBack : public engine::Behaviour<welcomeBack> {
 public:
  static constexpr const char* kObjectName = controllerCalls::kWelcomeBack;
  static constexpr const char* kCardName = "welcomeBackCard(Clone)";
  static constexpr int kLeastMinutes = 30;

  engine::Ref<engine::GameObject> cardTemplate;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void LateUpdate() override;

  // An absence of `minutes` is about to be credited.
  void AwayBegin(int minutes);

  // What the shown card says, or -1 for a figure it leaves out.
  struct Report {
    int minutes = 0;
    int customers = 0;
    int cookPoints = -1;
    int days = 0;
  };
  // The report of the card on screen, if there is one.
  const Report* Shown() const;

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void Show();
  std::string Text(const char* key) const;
  std::string Lines() const;

  Report report_;
  // Frames until the card shows: the catch-up finishes in the frame of the return, and the
  // week's timer hands over the days that passed in the next one.
  int framesLeft_ = 0;
  int seatedBefore_ = 0;
  long long daysBefore_ = 0;
  int cookPointsBefore_ = -1;
  engine::Ref<engine::GameObject> card_;
};
