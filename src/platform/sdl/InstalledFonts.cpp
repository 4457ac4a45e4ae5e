/*
 * Asks fontconfig for the closest match to a family and weight, then accepts it only if it really
 * is that family in a fitting weight. The constructor loads the configuration, lookups match
 * against it, and the destructor releases it. With no configuration loaded, a lookup finds
 * nothing.
 */
#include "platform/sdl/InstalledFonts.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

namespace sdl {
namespace {

bool HasFamily(FcPattern* pattern, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
  return false;
}

}  // namespace

// A configuration of our own rather than fontconfig's process-wide one, released with us.
InstalledFonts::InstalledFonts() : config_(FcInitLoadConfigAndFonts()) {}

InstalledFonts::~InstalledFonts() {
  if (config_) FcConfigDestroy(config_);
}

std::optional<FontFile> InstalledFonts::Find(const std::string& family, bool bold) const {
  if (!config_) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // FcFontMatch expects both substitutions to have been applied to the pattern first.
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;

  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  // Semi-bold divides the two: a medium face (100) passes as regular, a semi-bold one (180) only
  // as bold. A match that states no weight counts as regular.
  bool weightFits = bold ? weight >= FC_WEIGHT_DEMIBOLD : weight < FC_WEIGHT_DEMIBOLD;
  if (HasFamily(match, family) && weightFits &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The path points into the match, so it is copied before the match is destroyed.
    found = FontFile{reinterpret_cast<const char*>(file), index, family};
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace sdl
