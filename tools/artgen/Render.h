#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "Texture.h"

namespace artgen {

// Draws a texture into a fresh transparent surface of its size; the caller destroys it.
cairo_surface_t* renderSurface(const Texture& t);
// The texture as PNG file bytes.
std::vector<unsigned char> renderPng(const Texture& t);

// Writes every texture as <dir>/<name>.png (sub-folders as the names say) using `threads`
// workers, then the manifest <dir>/manifest.tsv. Returns the number of failures.
int writeAll(const Catalog& catalog, const std::string& dir, unsigned threads);

// The manifest: one line per texture, "name<TAB>width<TAB>height<TAB>purpose", after a header.
std::string manifestText(const Catalog& catalog);

}  // namespace artgen
