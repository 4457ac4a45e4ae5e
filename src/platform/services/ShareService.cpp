/*
 * Turns the share enums into fixed words and registers the service under its base type, so lookups
 * need not know which plugin runs.
 */
#include "platform/services/ShareService.h"

#include "engine/World.h"

const char* ShareService::NetworkName(Network network) {
  switch (network) {
    case Network::TWITTER:
      return "TWITTER";
    case Network::FACEBOOK:
      return "Facebook";
    case Network::LINE:
      return "LINE";
  }
  // Reached only by a value outside the enumerators; callers still get a valid string.
  return "";
}

const char* ShareService::PermissionName(Permission permission) {
  switch (permission) {
    case Permission::GRANTED:
      return "granted";
    case Permission::ASK_GRANTS:
      return "ask-grants";
    case Permission::ASK_REFUSES:
      return "ask-refuses";
  }
  return "";
}

void ShareService::LendTo(engine::World& world) { world.SetService<ShareService>(this); }
