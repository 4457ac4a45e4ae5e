/*
 * Answers a fetch from a JSON file in the world's data folder. Fetch defers the work by a frame,
 * Read replaces the fetched values only if the whole file is usable, and the callback gets the
 * result either way.
 */
#include "platform/services/FileRemoteConfig.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "engine/World.h"

FileRemoteConfig::FileRemoteConfig(engine::World& world) : world_(world) {}

// Answers within the call, unlike Fetch.
void FileRemoteConfig::FixDependencies(std::function<void(bool, const std::string&)> done) {
  done(true, "Available");
}

void FileRemoteConfig::Fetch(FetchDone done) {
  // The file is read in the next frame too, not at the time of the call.
  world_.scheduler().NextFrame(this, [this, done = std::move(done)] {
    FetchResult result;
    if (Read()) {
      result.status = FetchStatus::Success;
      result.fetchTime = engine::FormatIsoDateTime(engine::FromTicks(world_.clock().Now()));
    } else {
      result.outcome = Outcome::Faulted;
      result.status = FetchStatus::Failure;
    }
    done(result);
  });
}

bool FileRemoteConfig::Read() {
  const std::filesystem::path file = world_.dataFolder() / kFileName;
  std::ifstream in(file);
  if (!in) {
    // Not an error: a player's folder normally has none, and the game's own values hold.
    engine::Log::Info("remote configuration: no " + file.string() + ", the defaults hold");
    return false;
  }
  nlohmann::json values = engine::ParseJson(in);
  if (!values.is_object()) {
    engine::Log::Warning("remote configuration: " + file.string() +
                         " is not a JSON object: the defaults hold");
    return false;
  }
  // Collected apart from fetched_, so a bad entry halfway through leaves the values of an earlier
  // fetch untouched.
  std::map<std::string, std::string> read;
  // Numbers are kept as their JSON text, so 5 becomes "5"; a boolean, null, array or nested object
  // refuses the whole file.
  for (const auto& [key, value] : values.items()) {
    if (value.is_string())
      read[key] = value.get<std::string>();
    else if (value.is_number())
      read[key] = engine::JsonText(value);
    else {
      engine::Log::Warning("remote configuration: " + key + " in " + file.string() +
                           " is neither a number nor a text: the defaults hold");
      return false;
    }
  }
  fetched_ = std::move(read);
  return true;
}
