/*
 * Stores handlers of different argument types under one signature by wrapping each in a lambda
 * that checks the variant and reports whether the argument fitted. Dispatch looks up the name and
 * passes that answer on. Registering a name again replaces its handler, whatever type the former
 * one took.
 */
#include "engine/Message.h"

namespace engine {

void MessageTable::On(std::string name, std::function<void()> handler) {
  // The argument is ignored, so this handler runs and reports success whatever was sent.
  handlers_[std::move(name)] = [h = std::move(handler)](const Arg&) {
    h();
    return true;
  };
}

void MessageTable::OnInt(std::string name, std::function<void(int)> handler) {
  handlers_[std::move(name)] = [h = std::move(handler)](const Arg& arg) {
    if (auto* v = std::get_if<int>(&arg)) {
      h(*v);
      return true;
    }
    return false;
  };
}

void MessageTable::OnFloat(std::string name, std::function<void(float)> handler) {
  handlers_[std::move(name)] = [h = std::move(handler)](const Arg& arg) {
    if (auto* v = std::get_if<float>(&arg)) {
      h(*v);
      return true;
    }
    // A whole number is accepted too: 3 arrives as 3.0f. OnInt has no such conversion and refuses
    // a float.
    if (auto* i = std::get_if<int>(&arg)) {
      h(static_cast<float>(*i));
      return true;
    }
    return false;
  };
}

void MessageTable::OnString(std::string name, std::function<void(const std::string&)> handler) {
  handlers_[std::move(name)] = [h = std::move(handler)](const Arg& arg) {
    if (auto* v = std::get_if<std::string>(&arg)) {
      h(*v);
      return true;
    }
    return false;
  };
}

void MessageTable::OnObject(std::string name, std::function<void(GameObject*)> handler) {
  handlers_[std::move(name)] = [h = std::move(handler)](const Arg& arg) {
    if (auto* v = std::get_if<GameObject*>(&arg)) {
      // A null GameObject* still matches the type, so the handler must be ready for null.
      h(*v);
      return true;
    }
    return false;
  };
}

bool MessageTable::Has(std::string_view name) const {
  return handlers_.find(name) != handlers_.end();
}

bool MessageTable::Dispatch(std::string_view name, const Arg& arg) const {
  auto it = handlers_.find(name);
  return it != handlers_.end() && it->second(arg);
}

}  // namespace engine
