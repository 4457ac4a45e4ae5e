// artgen: draws every texture the game loads into an output folder, plus a manifest.
//
//   artgen OUT_DIR [--food SHEET] [--customers SHEET] [--stamp FILE] [--threads N]
//                  [--contact-sheet PNG] [--mock PNG] [--layout]
//
// --layout prints the scene's coordinate tables (markdown) for docs/assets.md.
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "Layout.h"
#include "Preview.h"
#include "Render.h"
#include "Scenery.h"
#include "Sections.h"

namespace {

void printLayout() {
  std::printf("| Object | x | y | Note |\n|---|---|---|---|\n");
  for (const artgen::layout::Anchor& a : artgen::layout::anchors()) {
    std::printf("| %s | %.0f | %.0f | %s |\n", a.name.c_str(), a.at.x, a.at.y, a.note.c_str());
  }
  // The leading newline leaves a blank line after the first table, so that markdown does not read
  // this header as another of its rows.
  std::printf("\n| Sprite | x | y | Note |\n|---|---|---|---|\n");
  for (const artgen::scenery::Placement& p : artgen::scenery::placements()) {
    std::printf("| %s | %.0f | %.0f | %s |\n", p.texture.c_str(), p.centre.x, p.centre.y,
                p.note.c_str());
  }
}

// Returns the exit code for a bad command line, 2, which main passes on; 1 is kept for textures
// that failed.
int usage() {
  std::fprintf(stderr,
               "usage: artgen OUT_DIR [--food SHEET] [--customers SHEET] [--stamp FILE]\n"
               "              [--threads N] [--contact-sheet PNG] [--mock PNG] | --layout\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir, foodSheet, customerSheet, stamp, contactSheet, mock;
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one thread.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the argument after the option and advances i, so the loop does not read it again. An
    // option at the end of the line yields an empty string.
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    // Acts as soon as it is reached, so no output folder is needed and later arguments are
    // ignored.
    if (arg == "--layout") {
      printLayout();
      return 0;
    }
    if (arg == "--food")
      foodSheet = value();
    else if (arg == "--customers")
      customerSheet = value();
    else if (arg == "--stamp")
      stamp = value();
    else if (arg == "--threads")
      threads = static_cast<unsigned>(std::stoul(value()));
    else if (arg == "--contact-sheet")
      contactSheet = value();
    else if (arg == "--mock")
      mock = value();
    else if (!arg.empty() && arg[0] != '-' && outDir.empty())
      outDir = arg;
    else
      return usage();
  }
  if (outDir.empty()) return usage();

  const artgen::Catalog catalog =
      artgen::buildCatalog(artgen::readInputs(foodSheet, customerSheet));
  // Failures add up instead of stopping the run: the contact sheet and mock scene are still
  // attempted after a failed texture, and each can add one to the count.
  int failures = artgen::writeAll(catalog, outDir, threads);
  if (!contactSheet.empty() && !artgen::writeContactSheet(catalog, contactSheet)) ++failures;
  if (!mock.empty() && !artgen::writeMockScene(catalog, mock)) ++failures;
  if (failures > 0) {
    std::fprintf(stderr, "artgen: %d texture(s) failed\n", failures);
    return 1;
  }
  // Written only once nothing has failed, so an unsuccessful run leaves the stamp file untouched.
  if (!stamp.empty()) std::ofstream(stamp) << catalog.size() << " textures\n";
  std::printf("artgen: %zu textures in %s\n", catalog.size(), outDir.c_str());
  return 0;
}
