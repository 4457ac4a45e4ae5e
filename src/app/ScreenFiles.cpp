/*
 * Turns the JSON parts under data/scenes into a live screen, or into the list of picture files
 * that a screen names. Both paths read the screen's folder with ReadSceneFolder, but building
 * gathers every problem in one list and stops the game if there is one, while listing pictures
 * drops the problems. Listing needs just the runtime folder and no world.
 */
#include "app/ScreenFiles.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneFile.h"
#include "engine/World.h"

namespace {

constexpr const char* kCommonFolder = "common";

// Every "sprite" name anywhere in a scene description, in order.
void CollectSprites(const nlohmann::json& value, std::vector<std::string>& names) {
  if (value.is_object()) {
    // nlohmann::json keeps an object's keys sorted, so they are visited in that order and not in
    // the file's; arrays keep their own order.
    for (const auto& [key, field] : value.items()) {
      if (key == "sprite" && field.is_string())
        names.push_back(field.get<std::string>());
      else
        CollectSprites(field, names);
    }
  } else if (value.is_array()) {
    for (const nlohmann::json& element : value) CollectSprites(element, names);
  }
}

}  // namespace

void BuildScreen(engine::World& world, const std::string& screen,
                 const engine::ComponentTypes& types, bool withCommon) {
  std::filesystem::path scenes = world.resources().runtimeDir() / "data" / "scenes";
  std::vector<std::string> errors;
  std::vector<engine::SceneFilePart> parts = engine::ReadSceneFolder(scenes / screen, errors);
  if (withCommon)
    for (engine::SceneFilePart& part : engine::ReadSceneFolder(scenes / kCommonFolder, errors))
      parts.push_back(std::move(part));
  // Building adds to the same list as reading, so a failure in either ends the game below.
  if (errors.empty()) engine::BuildScene(world, parts, types, errors);
  if (errors.empty()) return;
  for (const std::string& e : errors) engine::Log::Error(e);
  engine::Log::Error("the " + screen + " scene cannot be built: the game stops");
  world.RequestQuit();
}

std::vector<std::filesystem::path> ScreenPictures(const std::filesystem::path& runtimeDir,
                                                  const std::string& screen) {
  std::vector<std::string> errors, names;  // a broken file is reported when the screen is built
  for (const engine::SceneFilePart& part :
       engine::ReadSceneFolder(runtimeDir / "data" / "scenes" / screen, errors))
    CollectSprites(part.description, names);
  engine::Resources resources(runtimeDir);
  std::vector<std::filesystem::path> files;
  for (const std::string& name : names) {
    const engine::TextureInfo* texture = resources.Texture(name);
    // Compared by path, not by name: two names that lead to one file give one entry.
    if (texture && std::find(files.begin(), files.end(), texture->path) == files.end())
      files.push_back(texture->path);
  }
  return files;
}
