/*
 * Answers dependency checks and fetches from the world's settings. The answers of FixDependencies
 * and Fetch come through the scheduler on the next frame, and the settings are read then, not at
 * the call. A successful fetch fills only the base class's fetched texts; Activate must follow
 * before GetLong sees them.
 */
#include "platform/services/ScriptedRemoteConfig.h"

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"
#include "engine/World.h"

namespace {

constexpr const char* kValuePrefix = "remoteConfig.";
// One hour, in engine ticks.
constexpr engine::Ticks kThrottle = 3600 * engine::kTicksPerSecond;

}  // namespace

ScriptedRemoteConfig::ScriptedRemoteConfig(engine::World& world) : world_(world) {}

std::string ScriptedRemoteConfig::Setting(const std::string& name,
                                          const std::string& byDefault) const {
  return world_.settingsOrNone().GetString(name, byDefault);
}

bool ScriptedRemoteConfig::DependenciesAvailable() const {
  // `fixable` fails here just as `missing` does; the two part only in FixDependencies, where
  // `fixable` succeeds.
  return Setting("remoteDependencies", "available") == "available";
}

void ScriptedRemoteConfig::FixDependencies(std::function<void(bool, const std::string&)> done) {
  world_.scheduler().NextFrame(this, [this, done = std::move(done)] {
    if (Setting("remoteDependencies", "available") == "missing")
      done(false, "UnavailableMissing");
    else
      done(true, "Available");
  });
}

void ScriptedRemoteConfig::Fetch(FetchDone done) {
  world_.scheduler().NextFrame(this, [this, done = std::move(done)] {
    const std::string outcome = Setting("remoteFetch", "success");
    auto time = [this](engine::Ticks later) {
      return engine::FormatIsoDateTime(engine::FromTicks(world_.clock().Now() + later));
    };
    FetchResult result;
    if (outcome == "success") {
      // Dropping the old texts lets a key whose setting has gone fall back to its default after
      // Activate. The other outcomes leave the texts of the last success in place.
      fetched_.clear();
      // Only keys with a default are looked up, so SetDefaults must have run before this callback.
      for (const auto& [key, value] : defaults())
        if (const engine::Settings& settings = world_.settingsOrNone();
            settings.Has(kValuePrefix + key))
          fetched_[key] = settings.GetString(kValuePrefix + key);
      result.status = FetchStatus::Success;
      result.fetchTime = time(0);
    } else if (outcome == "throttled") {
      result.outcome = Outcome::Faulted;
      result.status = FetchStatus::Throttled;
      // A fetch answered at 10:00 reports 11:00 here.
      result.throttledUntil = time(kThrottle);
    } else if (outcome == "pending") {
      result.status = FetchStatus::Pending;
    } else if (outcome == "canceled") {
      result.outcome = Outcome::Canceled;
      result.status = FetchStatus::Failure;
    } else {
      if (outcome != "failure")
        engine::Log::Warning("remoteFetch: unknown outcome '" + outcome + "', taken as failure");
      result.outcome = Outcome::Faulted;
      result.status = FetchStatus::Failure;
    }
    done(result);
  });
}
