/*
 * Finds data sheets, textures and audio clips by name under the runtime folder. Texture and clip
 * lookups are remembered, failed ones included, so each name touches the disk once; data files are
 * looked up and read anew on each call.
 */
#include "engine/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {

Vec2 Sprite::pixelSize() const {
  if (!texture) return {};
  // Both sides must be positive for the region to count; otherwise the size of the whole texture
  // is given.
  if (source.w > 0 && source.h > 0) return {source.w, source.h};
  return {static_cast<float>(texture->width), static_cast<float>(texture->height)};
}

Resources::Resources(std::filesystem::path runtimeDir) : root_(std::move(runtimeDir)) {}

void Resources::LogMissingOnce(std::string_view kind, std::string_view name) {
  std::string key = std::string(kind) + ":" + std::string(name);
  // insert tells whether the key is new, so a name asked for every frame logs one line. The kind
  // is part of the key: a texture and a clip of the same name are reported separately.
  if (reported_.insert(key).second) Log::Warning("missing " + key);
}

std::optional<std::filesystem::path> Resources::DataPath(std::string_view name) const {
  std::string_view rest = name;
  // The prefix is optional: "Data/foodParam" and "foodParam" lead to the same file. If several
  // extensions exist, the first in the list below wins.
  if (rest.substr(0, 5) == "Data/") rest.remove_prefix(5);
  for (const char* ext : {".tsv", ".json", ".txt"}) {
    auto path = root_ / "data" / (std::string(rest) + ext);
    if (std::filesystem::is_regular_file(path)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  auto path = DataPath(name);
  if (!path) {
    LogMissingOnce("data", name);
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened has the fail bit set without the end bit. An empty file passes
  // and gives an empty text.
  if (!in.good() && !in.eof()) {
    Log::Error("cannot read " + path->string());
    return std::nullopt;
  }
  return text.str();
}

std::optional<DataSheet> Resources::LoadSheet(std::string_view name, std::string* error) {
  // Looked up here as well as in LoadText, so that a missing sheet and an unreadable one get
  // different messages.
  auto path = DataPath(name);
  if (!path) {
    if (error)
      *error = "data sheet " + std::string(name) + " not found under " + (root_ / "data").string();
    return std::nullopt;
  }
  auto text = LoadText(name);
  if (!text) {
    if (error) *error = "cannot read " + path->string();
    return std::nullopt;
  }
  return DataSheet::Parse(*text, path->string(), error);
}

const TextureInfo* Resources::Texture(std::string_view name) {
  auto it = textures_.find(name);
  if (it == textures_.end()) {
    std::optional<TextureInfo> info;
    auto path = root_ / "assets" / "textures" / (std::string(name) + ".png");
    if (auto size = ReadPngSize(path))
      info = TextureInfo{std::string(name), path, size->first, size->second};
    else
      LogMissingOnce("texture", name);
    // An empty entry is stored for a missing texture too, so a file added later is not noticed by
    // this object.
    it = textures_.emplace(std::string(name), std::move(info)).first;
  }
  // Map entries do not move when others are added, so the pointer stays good for as long as this
  // object lives.
  return it->second ? &*it->second : nullptr;
}

// For a missing texture the sprite holds null and valid() is false.
Sprite Resources::GetSprite(std::string_view name) { return Sprite{Texture(name), {}}; }

std::optional<std::filesystem::path> Resources::AudioClip(std::string_view name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    std::optional<std::filesystem::path> found;
    for (const char* ext : {".wav", ".ogg"}) {
      auto path = root_ / "assets" / "audio" / (std::string(name) + ext);
      if (std::filesystem::is_regular_file(path)) {
        found = path;
        break;
      }
    }
    if (!found) LogMissingOnce("audio clip", name);
    it = clips_.emplace(std::string(name), std::move(found)).first;
  }
  return it->second;
}

std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24];
  // 24 bytes reach just past the size: 8 of signature, 4 of chunk length, 4 of chunk type, then
  // width at 16 and height at 20. A shorter file gives nothing.
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i)
    if (header[i] != kSignature[i]) return std::nullopt;
  // PNG stores numbers with the highest byte first: 00 00 01 00 is 256.
  auto be32 = [&](int at) {
    return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                            header[at + 3]);
  };
  return std::make_pair(be32(16), be32(20));
}

}  // namespace engine
