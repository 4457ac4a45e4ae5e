/*
 * Looks numbers up in two layers: the activated texts first, then the registered defaults. Fetched
 * texts count only after Activate.
 */
#include "platform/services/RemoteConfig.h"

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/World.h"

void RemoteConfig::SetDefaults(const std::map<std::string, int64_t>& defaults) {
  // Merges: a repeated key takes the new value, other keys stay.
  for (const auto& [key, value] : defaults) defaults_[key] = value;
}

int64_t RemoteConfig::GetLong(const std::string& key) const {
  auto fallback = defaults_.find(key);
  int64_t byDefault = fallback == defaults_.end() ? 0 : fallback->second;
  auto it = active_.find(key);
  if (it == active_.end()) return byDefault;
  const std::string& text = it->second;
  // With default 5, an active "12" gives 12, while "abc" logs a warning and gives 5.
  if (auto value = engine::ParseNumber<int64_t>(text)) return *value;
  engine::Log::Warning("remote configuration: " + key + " is not a whole number ('" + text +
                       "'): the default " + std::to_string(byDefault) + " holds");
  return byDefault;
}

void RemoteConfig::LendTo(engine::World& world) { world.SetService<RemoteConfig>(this); }
