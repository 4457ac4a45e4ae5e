/*
 * Fills a buffer with the colour repeated, three bytes a pixel, and hands it to libpng's
 * simplified writer, whose message becomes the reason on failure.
 */
#include "platform/headless/BlankPng.h"

#include <png.h>

#include <vector>

namespace headless {

bool WriteBlankPng(const std::filesystem::path& file, int width, int height,
                   const unsigned char (&rgb)[3], std::string* reason) {
  std::vector<unsigned char> pixels;
  pixels.reserve(static_cast<size_t>(width) * height * 3);
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), rgb, rgb + 3);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // The row stride of 0 tells libpng that rows follow each other without padding.
  if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) return true;
  if (reason) *reason = image.message;
  return false;
}

}  // namespace headless
