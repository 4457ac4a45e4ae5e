#include "app/ScreenFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/TempFolder.h"

namespace {

// A screen's pictures are those its own scene files name, found however deep the object,
// each once; a sprite without a picture file and other screens' files are left out.
TEST(ScreenFilesTest, AScreensPicturesAreThoseItsSceneFilesName) {
  engine::TempFolder root;
  std::filesystem::path scenes = root / "data" / "scenes", textures = root / "assets" / "textures";
  for (auto folder : {scenes / "title", scenes / "common", textures / "BG", textures / "UI"})
    std::filesystem::create_directories(folder);
  // A PNG's header, which is all of a picture that the names are resolved with.
  const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x08\0\0\0\x08";
  for (auto picture : {"BG/room", "UI/logo", "UI/button"})
    std::ofstream(textures / (std::string(picture) + ".png"), std::ios::binary)
        .write(header, sizeof header - 1);
  std::ofstream(scenes / "title" / "00-title.json") << R"({"objects": [
    {"name": "Canvas", "children": [
      {"name": "background", "components": [{"type": "Image", "sprite": "BG/room"}]},
      {"name": "logo", "components": [{"type": "Image", "sprite": "UI/logo"}]},
      {"name": "gone", "components": [{"type": "Image", "sprite": "UI/nowhere"}]}]}],
    "templates": [{"name": "again", "components": [{"type": "Image", "sprite": "UI/logo"}]}]})";
  std::ofstream(scenes / "common" / "back.json")
      << R"({"objects": [{"name": "b", "components": [{"type": "Image", "sprite": "UI/button"}]}]})";

  EXPECT_EQ(
      ScreenPictures(root.Path(), "title"),
      (std::vector<std::filesystem::path>{textures / "BG/room.png", textures / "UI/logo.png"}));
  EXPECT_TRUE(ScreenPictures(root.Path(), "nowhere").empty());
}

}  // namespace
