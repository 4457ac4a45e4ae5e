#include "platform/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <optional>

#include "engine/Log.h"
#include "platform/sdl/InstalledFonts.h"

namespace sdl {
namespace {

using engine::Log;

// Opening a face to read its names: any size will do.
constexpr int kProbeSize = 16;
constexpr std::string_view kInstalledFamily = "Noto Sans CJK ";

struct FaceWanted {
  std::string_view language;  // the ending of a CJK family name: "JP", "SC"
  bool bold;
  std::string_view name;  // for log lines
};

constexpr FaceWanted kWanted[] = {
    {"JP", false, FontLibrary::kRegular},
    {"JP", true, FontLibrary::kBold},
    {"SC", false, FontLibrary::kChinese},
    {"SC", true, FontLibrary::kChineseBold},
};

// Where a face that cannot be found takes its letters from: the Japanese face has every Chinese
// character too, and the right weight matters more than the regional forms of the glyphs.
constexpr FontFace kStandIn[] = {FontFace::Regular, FontFace::Regular, FontFace::Regular,
                                 FontFace::Bold};

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The face of a font file whose family name ends in the language ("Noto Sans CJK JP" for "JP"),
// or, when `orFirst`, the file's first face. Nothing when the file holds no such face; `problem`
// tells why when the file cannot be read as a font at all.
std::optional<FontFile> FaceInFile(const std::filesystem::path& path, std::string_view language,
                                   bool orFirst, std::string* problem) {
  SdlPtr<TTF_Font> first(TTF_OpenFontIndex(path.c_str(), kProbeSize, 0));
  if (!first) {
    *problem = TTF_GetError();
    return std::nullopt;
  }
  std::string ending = " " + std::string(language);
  long faces = TTF_FontFaces(first.get());
  for (long i = 0; i < faces; ++i) {
    SdlPtr<TTF_Font> other;
    TTF_Font* font = first.get();
    if (i > 0) {
      other.reset(TTF_OpenFontIndex(path.c_str(), kProbeSize, i));
      font = other.get();
    }
    const char* family = font ? TTF_FontFaceFamilyName(font) : nullptr;
    if (family && EndsWith(family, ending)) return FontFile{path, static_cast<int>(i), family};
  }
  if (!orFirst) return std::nullopt;
  const char* family = TTF_FontFaceFamilyName(first.get());
  return FontFile{path, 0, family ? family : path.filename().string()};
}

std::string Describe(const FontFile& file) {
  return file.family + " (" + file.path.string() + " #" + std::to_string(file.index) + ")";
}

}  // namespace

std::unique_ptr<FontLibrary> FontLibrary::Create(const Files& chosen, std::string* error) {
  if (TTF_Init() != 0) {
    if (error) *error = std::string("cannot start the font renderer: ") + TTF_GetError();
    return nullptr;
  }
  InstalledFonts installed;
  std::array<std::optional<FontFile>, 4> found;
  std::string fileProblem;
  for (size_t i = 0; i < found.size(); ++i) {
    const FaceWanted& want = kWanted[i];
    const std::filesystem::path& path = want.bold ? chosen.bold : chosen.regular;
    if (!path.empty()) {
      std::string problem;
      bool japanese = want.language == "JP";
      found[i] = FaceInFile(path, want.language, japanese, &problem);
      if (!problem.empty() && japanese) {
        std::string line = "font file " + path.string() + " cannot be used: " + problem;
        Log::Warning(line + "; looking for the installed fonts instead");
        if (!want.bold) fileProblem = line;
      }
    }
    if (!found[i])
      found[i] =
          installed.Find(std::string(kInstalledFamily) + std::string(want.language), want.bold);
  }

  if (!found[0]) {
    if (error) {
      *error = "no font for Japanese text: fontconfig finds no \"" + std::string(kInstalledFamily) +
               "JP\" (Debian package fonts-noto-cjk)";
      *error += fileProblem.empty() ? " and no font file was set" : " and the " + fileProblem;
    }
    TTF_Quit();
    return nullptr;
  }
  Faces faces;
  std::string summary = "text fonts:";
  for (size_t i = 0; i < found.size(); ++i) {
    if (found[i]) {
      faces[i] = *found[i];
    } else {
      faces[i] = faces[static_cast<size_t>(kStandIn[i])];
      Log::Warning("no " + std::string(kWanted[i].name) + " font face found; using " +
                   faces[i].family + " in its place");
    }
    summary += " " + std::string(kWanted[i].name) + " = " + Describe(faces[i]) +
               (i + 1 < found.size() ? "," : "");
  }
  Log::Info(summary);
  return std::unique_ptr<FontLibrary>(new FontLibrary(std::move(faces)));
}

FontLibrary::FontLibrary(Faces files) : files_(std::move(files)) {}

FontLibrary::~FontLibrary() {
  // Fonts must close before the font renderer stops.
  for (OpenFace& open : open_) open.font.reset();
  TTF_Quit();
}

FontFace FontLibrary::FaceFor(const std::string& name) {
  // In Chinese the texts take the simplified-Chinese glyph forms of the same family.
  if (name.empty() || name == kRegular) return chinese_ ? FontFace::Chinese : FontFace::Regular;
  if (name == kBold) return chinese_ ? FontFace::ChineseBold : FontFace::Bold;
  if (name == kChinese) return FontFace::Chinese;
  if (name == kChineseBold) return FontFace::ChineseBold;
  if (reported_.insert("name:" + name).second)
    Log::Warning("unknown font \"" + name + "\"; using the regular face");
  return FontFace::Regular;
}

TTF_Font* FontLibrary::Open(FontFace face, int pixelSize) {
  if (pixelSize < 1) return nullptr;
  OpenFace& open = open_[static_cast<size_t>(face)];
  const FontFile& source = file(face);
  if (!open.tried) {
    // Tried once: a broken file is not read again every frame.
    open.tried = true;
    open.font.reset(TTF_OpenFontIndex(source.path.c_str(), pixelSize, source.index));
    if (!open.font) {
      Log::Error("cannot open font " + Describe(source) + ": " + TTF_GetError());
      return nullptr;
    }
    // Light hinting keeps advances close to proportional across sizes, so a line measured at
    // the layout's size and drawn at the window's size keeps its width.
    TTF_SetFontHinting(open.font.get(), TTF_HINTING_LIGHT);
    open.size = pixelSize;
  }
  if (!open.font) return nullptr;
  if (open.size != pixelSize) {
    if (TTF_SetFontSize(open.font.get(), pixelSize) != 0) {
      if (reported_.insert("size:" + Describe(source) + std::to_string(pixelSize)).second)
        Log::Error("cannot set font " + Describe(source) + " to " + std::to_string(pixelSize) +
                   " px: " + TTF_GetError());
      return nullptr;
    }
    open.size = pixelSize;
  }
  return open.font.get();
}

}  // namespace sdl
