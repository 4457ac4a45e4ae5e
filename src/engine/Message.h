#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

class GameObject;

// The one argument a named message may carry.
using Arg = std::variant<std::monostate, int, float, std::string, GameObject*>;

// The named operations a component answers to. Built per instance (never copied with a
// clone, because the handlers capture their own component).
class MessageTable {
 public:
  MessageTable() = default;
  MessageTable(const MessageTable&) {}
  MessageTable& operator=(const MessageTable&) { return *this; }

  void On(std::string name, std::function<void()> handler);
  void OnInt(std::string name, std::function<void(int)> handler);
  void OnFloat(std::string name, std::function<void(float)> handler);
  void OnString(std::string name, std::function<void(const std::string&)> handler);
  void OnObject(std::string name, std::function<void(GameObject*)> handler);

  bool Has(std::string_view name) const;
  // Runs the handler of that name; returns false if there is none or the argument does not fit.
  bool Dispatch(std::string_view name, const Arg& arg) const;
  bool empty() const { return handlers_.empty(); }

 private:
  using Handler = std::function<bool(const Arg&)>;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Handler, Hash, std::equal_to<>> handlers_;
};

}  // namespace engine
