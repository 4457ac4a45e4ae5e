#include "app/ScreenFiles.h"

#include <filesystem>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneFile.h"
#include "engine/World.h"

namespace {

constexpr const char* kCommonFolder = "common";

}  // namespace

void BuildScreen(engine::World& world, const std::string& screen,
                 const engine::ComponentTypes& types, bool withCommon) {
  std::filesystem::path scenes = world.resources().runtimeDir() / "data" / "scenes";
  std::vector<std::string> errors;
  std::vector<engine::SceneFilePart> parts = engine::ReadSceneFolder(scenes / screen, errors);
  if (withCommon)
    for (engine::SceneFilePart& part : engine::ReadSceneFolder(scenes / kCommonFolder, errors))
      parts.push_back(std::move(part));
  if (errors.empty()) engine::BuildScene(world, parts, types, errors);
  if (errors.empty()) return;
  for (const std::string& e : errors) engine::Log::Error(e);
  engine::Log::Error("the " + screen + " scene cannot be built: the game stops");
  world.RequestQuit();
}
