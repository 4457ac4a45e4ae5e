#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SceneConfig.h"

// Configured references of the windows' components: a scene file names an object, and the
// field receives that object or its component of type T once the scene is built.
namespace sceneFields {

template <class T>
void Link(engine::Config& config, engine::SceneLinks& links, const char* field,
          engine::Ref<T>& out) {
  std::string name;
  config.Read(field, name);
  if (name.empty()) return;
  links.Object(
      name,
      [&out](engine::GameObject* o) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
          out = o;
        else
          out = o->GetComponent<T>();
      },
      config.where() + "/" + field);
}

// A fixed number of references, named in a list; any other length is reported.
template <class T, class Array>
void LinkAll(engine::Config& config, engine::SceneLinks& links, const char* field, Array& out) {
  std::vector<std::string> names;
  config.Read(field, names);
  if (names.empty()) return;
  if (names.size() != out.size())
    return config.Error(field, "expected " + std::to_string(out.size()) + " names, found " +
                                   std::to_string(names.size()));
  for (size_t i = 0; i < names.size(); ++i)
    links.Object(
        names[i],
        [&out, i](engine::GameObject* o) {
          if constexpr (std::is_same_v<T, engine::GameObject>)
            out[i] = o;
          else
            out[i] = o->GetComponent<T>();
        },
        config.where() + "/" + field);
}

}  // namespace sceneFields
