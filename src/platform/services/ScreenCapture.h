#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Backend;
class World;
}  // namespace engine

// Screenshots of the game's own frames: a request is answered once the frame being built has
// been drawn, with the whole picture written as a PNG (24-bit colour).
class ScreenCapture : public engine::Object {
 public:
  explicit ScreenCapture(engine::Backend& backend) : backend_(backend) {}

  // Writes the next frame drawn to `file`; `done` hears whether it was written (a failure is
  // logged once, with the reason). Nothing is heard once `owner` is gone.
  void Request(const std::filesystem::path& file, const engine::Object* owner,
               std::function<void(bool written)> done);
  // The app calls it after each frame of the world: draws the frame if a picture is waited
  // for, and answers the requests.
  void AfterFrame(engine::World& world);

  // Lends this service to a world: components find it there.
  void LendTo(engine::World& world);

 private:
  struct Waiting {
    std::filesystem::path file;
    engine::Ref<const engine::Object> owner;
    std::function<void(bool)> done;
  };
  engine::Backend& backend_;
  std::vector<Waiting> waiting_;
};
