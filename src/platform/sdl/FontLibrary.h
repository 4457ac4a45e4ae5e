#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/sdl/FontFile.h"
#include "platform/sdl/SdlPtr.h"

namespace sdl {

// The faces the game's texts are set in.
enum class FontFace { Regular, Bold, Chinese, ChineseBold };

// Finds the game's fonts and opens them at the pixel sizes asked for. Text components name
// their font: "" or "regular" (Japanese), "bold", "sc" (simplified Chinese), "sc-bold".
class FontLibrary {
 public:
  static constexpr std::string_view kRegular = "regular";
  static constexpr std::string_view kBold = "bold";
  static constexpr std::string_view kChinese = "sc";
  static constexpr std::string_view kChineseBold = "sc-bold";

  // Font files chosen in the settings; an empty path means "ask fontconfig".
  struct Files {
    std::filesystem::path regular;
    std::filesystem::path bold;
  };

  // Looks every face up: in the chosen file first, else among the installed Noto Sans CJK
  // faces. A missing bold or Chinese face is replaced by the nearest one found, with a log line.
  // Without a Japanese face no text can be drawn: null, and `error` says what was looked for.
  static std::unique_ptr<FontLibrary> Create(const Files& files, std::string* error);
  // The game's language is Chinese: "regular" and "bold" mean the Chinese faces.
  void PreferChinese(bool on) { chinese_ = on; }
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The face a font name stands for. An unknown name is logged once and set in the regular face.
  FontFace FaceFor(const std::string& name);
  const FontFile& file(FontFace face) const { return files_[static_cast<size_t>(face)]; }

  // `face` at `pixelSize`. Each face is opened once and kept open, set to the size asked for
  // at each call: opening the large collections again for another size would take milliseconds.
  // Null (logged once) when it cannot be opened; null without a word for sizes under one pixel.
  // The pointer is valid until the next call to Open.
  TTF_Font* Open(FontFace face, int pixelSize);

 private:
  using Faces = std::array<FontFile, 4>;
  explicit FontLibrary(Faces files);

  struct OpenFace {
    SdlPtr<TTF_Font> font;  // null when it could not be opened
    bool tried = false;
    int size = 0;  // the pixel size it is set to
  };

  Faces files_;
  std::array<OpenFace, 4> open_;
  std::set<std::string, std::less<>> reported_;
  bool chinese_ = false;
};

}  // namespace sdl
