#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/DataSheet.h"
#include "engine/Math.h"

namespace engine {

// A texture known by name: where its PNG is and how large it is. Pixels are loaded by the
// desktop renderer when first drawn; the headless backend never loads them.
struct TextureInfo {
  std::string name;
  std::filesystem::path path;
  int width = 0;
  int height = 0;
};

// A region of a texture to draw. An empty `source` means the whole texture.
struct Sprite {
  const TextureInfo* texture = nullptr;
  Rect source;  // in pixels, origin top-left of the texture

  bool valid() const { return texture != nullptr; }
  Vec2 pixelSize() const;
  bool operator==(const Sprite&) const = default;
};

// Resources by name, under the runtime folder:
//   data sheets  "Data/foodParam"                    -> data/foodParam.tsv (or .json, .txt)
//   textures     "CHAR/cha01_anm_walk_front01"       ->
//   assets/textures/CHAR/cha01_anm_walk_front01.png audio clips  "SE/COIN" ->
//   assets/audio/SE/COIN.wav (or .ogg)
// A missing resource is logged once and the caller gets nothing.
class Resources {
 public:
  explicit Resources(std::filesystem::path runtimeDir);

  const std::filesystem::path& runtimeDir() const { return root_; }
  std::optional<std::string> LoadText(std::string_view name);
  // Loads and parses a sheet; a missing or broken sheet sets `error` (file, row, column).
  std::optional<DataSheet> LoadSheet(std::string_view name, std::string* error);
  const TextureInfo* Texture(std::string_view name);
  Sprite GetSprite(std::string_view name);
  // The file of an audio clip, or nothing.
  std::optional<std::filesystem::path> AudioClip(std::string_view name);

 private:
  std::optional<std::filesystem::path> DataPath(std::string_view name) const;
  void LogMissingOnce(std::string_view kind, std::string_view name);
  std::filesystem::path root_;
  std::map<std::string, std::optional<TextureInfo>, std::less<>> textures_;
  std::map<std::string, std::optional<std::filesystem::path>, std::less<>> clips_;
  std::set<std::string, std::less<>> reported_;
};

// Reads the width and height from a PNG file's header.
std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& path);

}  // namespace engine
