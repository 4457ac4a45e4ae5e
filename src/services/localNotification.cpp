/*
 * Replaces the pending reminders with a new one: each scheduling call first cancels everything,
 * then schedules if it may. Awake has to run before the first scheduling, since until then the
 * text and the app's name are still localization keys.
 */
#include "services/localNotification.h"

#include "core/scriptManager.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"
#include "platform/services/NotificationService.h"
#include "presentation/localizeManager.h"

namespace {

NotificationService* Service(engine::World& world) {
  NotificationService* service = world.GetService<NotificationService>();
  if (!service) engine::Log::Error("localNotification: no notification service");
  return service;
}

}  // namespace

void localNotification::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("message", message);
  config.Read("canNotification", canNotification);
  config.Read("appName", appName);
  // Awake and addLocalNotification index message[0], so the list needs at least one entry.
  if (message.empty()) config.Error("message", "expected at least the key of the reminder's text");
}

void localNotification::Awake() {
  CancelLocalNotification();
  if (localizeManager* texts = scriptManager::Get<localizeManager>(world())) {
    // The text overwrites its own key. When there is no localizeManager, the keys stay and are
    // what gets scheduled.
    message[0] = texts->GetString(message[0]);
    appName = texts->GetString(appName);
  }
}

void localNotification::addLocalNotification(int tag, int seconds) {
  // Cancelling comes before the checks, so a call with 0 seconds still clears what was pending.
  CancelLocalNotification();
  // A reminder due now or in the past would only pop up at once: none is scheduled.
  if (seconds <= 0 || !canNotification) return;
  engine::Log::Info("LocalNotification");
  if (NotificationService* service = Service(world()))
    service->Schedule(tag, seconds, message[0], appName);
}

void localNotification::CancelLocalNotification() {
  if (NotificationService* service = Service(world())) service->CancelAll();
}

void localNotification::SetNotifitationMode(bool mode) {
  canNotification = mode;
  if (!mode) CancelLocalNotification();
}
