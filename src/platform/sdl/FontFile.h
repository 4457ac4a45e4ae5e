#pragma once

#include <filesystem>
#include <string>

namespace sdl {

// One face of a font file: collections (.ttc) hold several, told apart by index.
struct FontFile {
  std::filesystem::path path;
  int index = 0;
  std::string family;

  bool operator==(const FontFile&) const = default;
};

}  // namespace sdl
