#pragma once

#include <optional>
#include <string>

#include "platform/sdl/FontFile.h"

struct _FcConfig;
typedef struct _FcConfig FcConfig;

namespace sdl {

// The fonts installed on this machine, as fontconfig knows them.
class InstalledFonts {
 public:
  InstalledFonts();
  ~InstalledFonts();
  InstalledFonts(const InstalledFonts&) = delete;
  InstalledFonts& operator=(const InstalledFonts&) = delete;

  // The face of `family` in the regular or bold weight. Nothing when that family (or, for bold,
  // a bold face of it) is not installed: fontconfig would otherwise offer some other font.
  std::optional<FontFile> Find(const std::string& family, bool bold) const;

 private:
  // Fontconfig's configuration; the browser has none (WebInstalledFonts.cpp).
  [[maybe_unused]] FcConfig* config_;
};

}  // namespace sdl
