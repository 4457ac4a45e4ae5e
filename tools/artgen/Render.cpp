/*
 * Runs the draw callback of each catalogue texture on a cairo surface, encodes the result as PNG
 * and saves it, with a tab-separated manifest beside the pictures. writeAll drives the rest:
 * worker threads take textures from a shared counter, call renderPng and then writeFile, and the
 * manifest follows once they have joined.
 */
#include "Render.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace artgen {

cairo_surface_t* renderSurface(const Texture& t) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.width, t.height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  Painter painter(cr);
  t.draw(painter);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

// Cairo hands over the PNG in pieces, so each call adds to the end of the vector passed as
// closure.
static cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

std::vector<unsigned char> renderPng(const Texture& t) {
  cairo_surface_t* surface = renderSurface(t);
  std::vector<unsigned char> bytes;
  cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

std::string manifestText(const Catalog& catalog) {
  std::string out = "name\twidth\theight\tpurpose\n";
  for (const Texture& t : catalog) {
    out += t.name + "\t" + std::to_string(t.width) + "\t" + std::to_string(t.height) + "\t" +
           t.purpose + "\n";
  }
  return out;
}

static bool writeFile(const std::filesystem::path& path, const void* data, size_t size) {
  // The error_code overload keeps a failed create_directories from throwing; the stream, which
  // cannot open in a missing folder, then carries the failure.
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

int writeAll(const Catalog& catalog, const std::string& dir, unsigned threads) {
  std::atomic<size_t> nextIndex{0};
  std::atomic<int> failures{0};
  auto worker = [&] {
    // The atomic nextIndex++ gives each index to one worker, and a worker stops at its first index
    // past the end.
    for (size_t i = nextIndex++; i < catalog.size(); i = nextIndex++) {
      const Texture& t = catalog[i];
      const std::vector<unsigned char> png = renderPng(t);
      if (png.empty() ||
          !writeFile(std::filesystem::path(dir) / (t.name + ".png"), png.data(), png.size())) {
        std::fprintf(stderr, "artgen: could not write %s\n", t.name.c_str());
        ++failures;
      }
    }
  };
  std::vector<std::thread> pool;
  // Zero threads still gives one worker.
  for (unsigned k = 0; k < std::max(1u, threads); ++k) pool.emplace_back(worker);
  for (std::thread& th : pool) th.join();
  const std::string manifest = manifestText(catalog);
  if (!writeFile(std::filesystem::path(dir) / "manifest.tsv", manifest.data(), manifest.size())) {
    ++failures;
  }
  return failures;
}

}  // namespace artgen
