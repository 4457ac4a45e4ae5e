#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/SceneConfig.h"

namespace engine {

// The component types a scene file may name, each with how to create and configure it.
class ComponentTypes {
 public:
  using Factory = std::function<void(GameObject& object, Config& config, SceneLinks& links)>;

  void Add(std::string type, Factory factory);
  // A type whose class has `void Configure(Config&, SceneLinks&)`.
  template <class T>
  void Add(std::string type) {
    Add(std::move(type), [](GameObject& object, Config& config, SceneLinks& links) {
      object.AddComponentConfigured<T>([&](T& c) { c.Configure(config, links); });
    });
  }
  const Factory* Find(std::string_view type) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
