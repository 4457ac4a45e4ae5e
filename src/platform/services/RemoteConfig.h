#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/Object.h"

namespace engine {
class World;
}

// Remote configuration: values the studio can change without a new release. The game registers
// its defaults, fetches, and activates what the fetch brought; a key the fetch did not bring
// (or a fetch that failed) keeps its default.
class RemoteConfig : public engine::Object {
 public:
  // How the fetch task itself ended, and what the service says about its last fetch.
  enum class Outcome { Completed, Canceled, Faulted };
  enum class FetchStatus { Success, Failure, Throttled, Pending };
  struct FetchResult {
    Outcome outcome = Outcome::Completed;
    FetchStatus status = FetchStatus::Pending;
    std::string throttledUntil;  // local time, when throttled
    std::string fetchTime;       // local time of the last successful fetch
  };
  using FetchDone = std::function<void(const FetchResult&)>;

  ~RemoteConfig() override = default;

  // Whether what the service needs on this device is there; when not, FixDependencies tries
  // to put it right and reports whether it could, with the service's status word.
  virtual bool DependenciesAvailable() const = 0;
  virtual void FixDependencies(std::function<void(bool available, const std::string& status)>) = 0;
  // Fetches the remote values (never from a cache); `done` runs on a later frame.
  virtual void Fetch(FetchDone done) = 0;

  void SetDefaults(const std::map<std::string, int64_t>& defaults);
  // The fetched values take effect.
  void Activate() { active_ = fetched_; }
  // The active value of the key as a whole number; a value that is not one is logged and
  // the default holds (0 for a key without a default).
  int64_t GetLong(const std::string& key) const;

  void LendTo(engine::World& world);

 protected:
  // What the last successful fetch brought, as texts.
  std::map<std::string, std::string> fetched_;
  const std::map<std::string, int64_t>& defaults() const { return defaults_; }

 private:
  std::map<std::string, int64_t> defaults_;
  std::map<std::string, std::string> active_;
};
