#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SceneConfig.h"

// Configured references of a scene's components: a scene file names an object, and the field
// receives that object or its component of type T once the scene is built. An unknown name is
// reported with the field that gave it.
namespace engine {

namespace sceneFields {

template <class T>
void Assign(Ref<T>& out, GameObject* o) {
  if constexpr (std::is_same_v<T, GameObject>)
    out = o;
  else
    out = o->GetComponent<T>();
}

template <class T>
void Named(Config& config, SceneLinks& links, const char* field, std::string name, Ref<T>& out) {
  links.Object(
      std::move(name), [&out](GameObject* o) { Assign(out, o); }, config.where() + "/" + field);
}

}  // namespace sceneFields

// An optional reference: a field left out leaves the reference as it is.
template <class T>
void Link(Config& config, SceneLinks& links, const char* field, Ref<T>& out) {
  std::string name;
  config.Read(field, name);
  if (!name.empty()) sceneFields::Named(config, links, field, std::move(name), out);
}

// A reference the component cannot work without: a field left out or empty is reported with
// `missing`.
template <class T>
void LinkRequired(Config& config, SceneLinks& links, const char* field, Ref<T>& out,
                  const char* missing) {
  std::string name;
  config.Read(field, name);
  if (name.empty()) return config.Error(field, missing);
  sceneFields::Named(config, links, field, std::move(name), out);
}

// A fixed number of references, named in a list; any other length is reported.
template <class T, size_t N>
void LinkAll(Config& config, SceneLinks& links, const char* field, std::array<Ref<T>, N>& out) {
  std::vector<std::string> names;
  config.Read(field, names);
  if (names.empty()) return;
  if (names.size() != N)
    return config.Error(
        field, "expected " + std::to_string(N) + " names, found " + std::to_string(names.size()));
  for (size_t i = 0; i < N; ++i) sceneFields::Named(config, links, field, names[i], out[i]);
}

// A fixed number of references the component cannot work without: no list, or a list of any
// other length, is reported with `wrongCount`.
template <class T, size_t N>
void LinkAllRequired(Config& config, SceneLinks& links, const char* field,
                     std::array<Ref<T>, N>& out, const std::string& wrongCount) {
  std::vector<std::string> names;
  config.Read(field, names);
  if (names.size() != N) return config.Error(field, wrongCount);
  for (size_t i = 0; i < N; ++i) sceneFields::Named(config, links, field, names[i], out[i]);
}

// Any number of references, named in a list, in the list's order; returns how many were named,
// for a caller whose count has a rule of its own.
template <class T>
size_t LinkEach(Config& config, SceneLinks& links, const char* field, std::vector<Ref<T>>& out) {
  std::vector<std::string> names;
  config.Read(field, names);
  out.assign(names.size(), Ref<T>{});
  for (size_t i = 0; i < names.size(); ++i)
    links.Object(
        names[i], [&out, i](GameObject* o) { sceneFields::Assign(out[i], o); },
        config.where() + "/" + field);
  return names.size();
}

}  // namespace engine
