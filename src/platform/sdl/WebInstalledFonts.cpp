#include <algorithm>

#include "platform/sdl/InstalledFonts.h"

namespace sdl {
namespace {

// The page's data package brings the faces the game needs, cut down to the characters it shows
// (tools/web/package.py, subset_fonts): "Noto Sans CJK JP" bold is NotoSansCJKJP-Bold.otf.
constexpr const char* kFontFolder = "/assets/fonts/";

}  // namespace

// A browser has no font configuration to ask.
InstalledFonts::InstalledFonts() : config_(nullptr) {}

InstalledFonts::~InstalledFonts() = default;

std::optional<FontFile> InstalledFonts::Find(const std::string& family, bool bold) const {
  std::string name = family;
  std::erase(name, ' ');
  std::filesystem::path file = kFontFolder + name + (bold ? "-Bold.otf" : "-Regular.otf");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return FontFile{file, 0, family};
}

}  // namespace sdl
