/*
 * Keeps two tables of callbacks by name, one giving JSON values and one running text commands, and
 * turns command arguments from text into numbers and flags. Each entry holds a weak reference to
 * its owner. Entries of a destroyed owner stay in the table, but every lookup and listing tests
 * the reference first and passes over them, so their callbacks no longer run.
 */
#include "engine/Inspector.h"

#include <charconv>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace engine {

void Inspector::AddSnapshot(std::string key, const Object* owner, SnapshotFn fn) {
  // Registering a key again replaces the former entry and its owner. The cast is needed because
  // Ref takes a non-const pointer.
  snapshots_[std::move(key)] = Snap{Ref<Object>(const_cast<Object*>(owner)), std::move(fn)};
}

void Inspector::AddCommand(std::string name, const Object* owner, std::string usage, CommandFn fn) {
  commands_[std::move(name)] =
      Command{Ref<Object>(const_cast<Object*>(owner)), std::move(usage), std::move(fn)};
}

void Inspector::AddAction(std::string name, const Object* owner, std::function<void()> action) {
  // Copied before the name is moved away in the call below.
  std::string usage = name;
  AddCommand(std::move(name), owner, std::move(usage),
             [action = std::move(action)](const std::vector<std::string>& args) -> std::string {
               if (!args.empty()) return "takes no arguments";
               action();
               return "";
             });
}

nlohmann::json Inspector::Snapshot() const {
  nlohmann::json out = nlohmann::json::object();
  for (auto& [key, snap] : snapshots_)
    if (snap.owner) out[key] = snap.fn();
  return out;
}

bool Inspector::HasCommand(std::string_view name) const {
  auto it = commands_.find(name);
  return it != commands_.end() && it->second.owner;
}

bool Inspector::Call(std::string_view name, const std::vector<std::string>& args,
                     std::string* error) const {
  auto it = commands_.find(name);
  if (it == commands_.end() || !it->second.owner) {
    if (error) *error = "no operation " + std::string(name);
    return false;
  }
  // An empty result means success; any other text becomes the error, with the usage added.
  std::string problem = it->second.fn(args);
  if (!problem.empty()) {
    if (error) *error = std::string(name) + ": " + problem + " (usage: " + it->second.usage + ")";
    return false;
  }
  return true;
}

std::vector<std::string> Inspector::CommandNames() const {
  std::vector<std::string> names;
  for (auto& [name, command] : commands_)
    if (command.owner) names.push_back(name);
  return names;
}

// Succeeds only when the whole text is consumed: "12a" stops at the 'a' and returns false, though
// *out already holds 12.
bool ParseIntArg(const std::string& text, int* out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseFloatArg(const std::string& text, float* out) {
  char* end = nullptr;
  *out = std::strtof(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

bool ParseBoolArg(const std::string& text, bool* out) {
  // The comma assigns first and then returns true; for any other spelling *out stays untouched.
  if (text == "true" || text == "True" || text == "1") return *out = true, true;
  if (text == "false" || text == "False" || text == "0") return *out = false, true;
  return false;
}

}  // namespace engine
