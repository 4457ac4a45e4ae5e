#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"

namespace engine {

class World;

// Builds a scene from its description:
//   {"objects": [OBJECT...], "templates": [OBJECT...]}
//   OBJECT = {"name", "tag", "active", "position": [x,y(,z)], "rotation", "scale": [x,y],
//             "size": [w,h], "pivot": [x,y], "components": [{"type": T, ...fields}],
//             "children": [OBJECT...], "parent": name (top-level objects only: placed as the
//             last child of that object, which may come from another file)}
// Templates are kept aside (never found, updated or drawn) for components to clone.
// Components are created with their fields set before they wake, and references between
// objects are resolved when the whole file has been read. Returns false with every problem
// in `errors` (file and place); nothing of a broken file is left in the scene.
struct SceneFilePart {
  std::string fileName;
  nlohmann::json description;
};
bool BuildScene(World& world, const std::vector<SceneFilePart>& parts, const ComponentTypes& types,
                std::vector<std::string>& errors);
bool BuildScene(World& world, const nlohmann::json& description, const ComponentTypes& types,
                const std::string& fileName, std::vector<std::string>& errors);

// Reads every "*.json" file of a folder, in name order, as the parts of one scene (so that
// several people can each own a file of the same scene). Problems go to `errors`.
std::vector<SceneFilePart> ReadSceneFolder(const std::filesystem::path& folder,
                                           std::vector<std::string>& errors);

}  // namespace engine
