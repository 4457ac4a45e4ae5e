/*
 * Looks up a setting by name, with settingsOrNone covering a world that has no settings.
 */
#include "services/ServiceSetting.h"

#include "engine/Settings.h"
#include "engine/World.h"

std::string ServiceSetting(const engine::World& world, const char* name,
                           const std::string& fallback) {
  return world.settingsOrNone().GetString(name, fallback);
}
