/*
 * Keeps the registry behind `Get`, keyed by object name and shared by the lookups of one world.
 */
#include "core/scriptManager.h"

#include <string>

#include "core/ClassWide.h"
#include "engine/Log.h"

engine::Component* scriptManager::Remembered(engine::World& world, const char* objectName) {
  auto& registry = classWide(world).registry;
  auto it = registry.find(objectName);
  return it == registry.end() ? nullptr : it->second.get();
}

// Overwrites the entry, so a manager looked up again replaces the one that is gone.
void scriptManager::Remember(engine::World& world, const char* objectName,
                             engine::Component* found) {
  classWide(world).registry[objectName] = found;
}

void scriptManager::Missing(const char* name) {
  engine::Log::Error(std::string(name) + "が見つかりません。");
  engine::Log::DebuggerBreak();
}
