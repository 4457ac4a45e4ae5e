/*
 * Keeps from each presented frame just the screen size and the camera's background colour, and
 * turns them into a one-colour picture when a screenshot is asked for. Before the first Present, a
 * screenshot uses the members' initial values.
 */
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/World.h"
#include "platform/headless/BlankPng.h"

namespace headless {
namespace {

// Clamped first, so values outside 0 to 1 still fit a byte: 1.2 gives 255, and 0.5 gives 127.5,
// rounded to 128.
unsigned char Channel(float value) {
  return static_cast<unsigned char>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

}  // namespace

void HeadlessBackend::Present(engine::World& world) {
  screen_ = world.screenSize();
  // The blank picture has only the camera's background: nothing need be drawn for it.
  const engine::Camera* camera = world.mainCamera();
  background_ = camera ? camera->backgroundColor : engine::Color{0, 0, 0, 1};
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
  // A PNG cannot be zero pixels wide or high, hence at least 1.
  const int width = std::max(1, static_cast<int>(screen_.x));
  const int height = std::max(1, static_cast<int>(screen_.y));
  const unsigned char rgb[3] = {Channel(background_.r), Channel(background_.g),
                                Channel(background_.b)};
  std::string reason;
  if (WriteBlankPng(file, width, height, rgb, &reason)) return true;
  if (error) *error = "cannot save the screenshot " + file.string() + ": " + reason;
  return false;
}

bool HeadlessBackend::ShowMessageBox(const std::string&, const std::string&, std::string* error) {
  if (error) *error = "no window to show a message box over (headless run)";
  return false;
}

}  // namespace headless
