#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class ComponentTypes;
class World;
}  // namespace engine

// Builds one screen from its scene files (data/scenes/<screen>) and the parts every screen
// shares (data/scenes/common: the back key and its quit panel), with the component types the
// caller brings. A broken file is reported line by line and the app ends: no screen runs
// without its managers. An overlay over another screen (`withCommon` false) leaves the shared
// parts to the screen under it.
void BuildScreen(engine::World& world, const std::string& screen,
                 const engine::ComponentTypes& types, bool withCommon = true);

// The picture files that a screen's own scene files name (their "sprite" fields), each once, in
// the order they first appear; names without a picture are left out.
std::vector<std::filesystem::path> ScreenPictures(const std::filesystem::path& runtimeDir,
                                                  const std::string& screen);
