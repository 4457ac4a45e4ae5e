#pragma once

#include <filesystem>
#include <string>

namespace headless {

// Writes a picture of `width` x `height` pixels all of one colour (red, green, blue) as a 24-bit
// PNG; false with the reason when it cannot.
bool WriteBlankPng(const std::filesystem::path& file, int width, int height,
                   const unsigned char (&rgb)[3], std::string* reason);

}  // namespace headless
