#include "platform/headless/HeadlessBackend.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace headless {
namespace {

unsigned char Channel(float value) {
  return static_cast<unsigned char>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

}  // namespace

void HeadlessBackend::Present(engine::World& world) {
  screen_ = world.screenSize();
  engine::DrawList frame;
  world.CollectDrawList(frame);
  background_ = frame.clearColor;
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
  auto fail = [&](const std::string& reason) {
    if (error) *error = "cannot save the screenshot " + file.string() + ": " + reason;
    return false;
  };
  const int width = std::max(1, static_cast<int>(screen_.x));
  const int height = std::max(1, static_cast<int>(screen_.y));
  std::vector<unsigned char> row;
  for (int x = 0; x < width; ++x)
    row.insert(row.end(), {Channel(background_.r), Channel(background_.g), Channel(background_.b)});
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> pixels;
  pixels.reserve(row.size() * height);
  for (int y = 0; y < height; ++y) pixels.insert(pixels.end(), row.begin(), row.end());
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr))
    return fail(image.message);
  return true;
}

bool HeadlessBackend::ShowMessageBox(const std::string&, const std::string&, std::string* error) {
  if (error) *error = "no window to show a message box over (headless run)";
  return false;
}

}  // namespace headless
