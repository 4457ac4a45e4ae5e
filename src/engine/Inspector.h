#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Only the declaration, as nearly every source sees this header through World.h: a source that
// registers a snapshot includes <nlohmann/json.hpp>, where its value converts to json.
#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace engine {

// What the game shows to the scenario runner and the debug panel: snapshot keys and callable
// operations, each registered by the component that owns it and gone when that component is.
class Inspector {
 public:
  using SnapshotFn = std::function<nlohmann::json()>;
  // Gets the arguments as typed text; returns "" on success or a message naming what was wrong.
  using CommandFn = std::function<std::string(const std::vector<std::string>& args)>;

  void AddSnapshot(std::string key, const Object* owner, SnapshotFn fn);
  void AddCommand(std::string name, const Object* owner, std::string usage, CommandFn fn);
  // A command that takes no arguments (its usage is its name) and refuses any.
  void AddAction(std::string name, const Object* owner, std::function<void()> action);

  // Every live snapshot key, with extra engine-wide keys added by the caller.
  nlohmann::json Snapshot() const;
  bool HasCommand(std::string_view name) const;
  // Runs a command; false with `error` set when there is no such command or it refused.
  bool Call(std::string_view name, const std::vector<std::string>& args, std::string* error) const;
  std::vector<std::string> CommandNames() const;

 private:
  struct Snap {
    Ref<Object> owner;
    SnapshotFn fn;
  };
  struct Command {
    Ref<Object> owner;
    std::string usage;
    CommandFn fn;
  };
  std::map<std::string, Snap, std::less<>> snapshots_;
  std::map<std::string, Command, std::less<>> commands_;
};

// Helpers for commands: parse an argument or explain why not.
bool ParseIntArg(const std::string& text, int* out);
bool ParseFloatArg(const std::string& text, float* out);
bool ParseBoolArg(const std::string& text, bool* out);

}  // namespace engine
