#pragma once

#include <string>
#include <vector>

#include "core/ControllerCalls.h"
#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
}  // namespace engine

// The reminder that the diner has free seats (on "localNotification"), scheduled through the
// world's notification service when the app leaves and cancelled when it returns.
class localNotification : public engine::Behaviour<localNotification>, public LocalReminder {
 public:
  static constexpr const char* kObjectName = LocalReminder::kObjectName;

  // Localization keys of the texts by tag; the first is the text shown (localized on creation).
  std::vector<std::string> message{"notification_freeSeats", "notification_waiting"};
  bool canNotification = true;  // mirrors the controller's notification switch
  // Localization key of the app's name that the device shows with the text (localized on
  // creation).
  std::string appName = "notification_appName";

  void Configure(engine::Config& config, engine::SceneLinks& links);
  // Cancels what an earlier run left pending, and localizes the text and the app's name.
  void Awake() override;

  // Cancels every pending reminder, then schedules this one if allowed and due later.
  void addLocalNotification(int tag, int seconds) override;
  void CancelLocalNotification() override;
  void SetNotifitationMode(bool mode) override;
};
