#include "platform/services/ScreenCapture.h"

#include "engine/Backend.h"
#include "engine/Log.h"
#include "engine/World.h"

void ScreenCapture::Request(const std::filesystem::path& file, const engine::Object* owner,
                            std::function<void(bool written)> done) {
  waiting_.push_back({file, owner, std::move(done)});
}

void ScreenCapture::AfterFrame(engine::World& world) {
  if (waiting_.empty()) return;
  // A frame that was presented already is not drawn again: the backend keeps what it showed.
  backend_.Present(world);
  std::vector<Waiting> answering;
  answering.swap(waiting_);
  for (Waiting& w : answering) {
    if (!w.owner) continue;
    std::string error;
    bool written = backend_.SaveScreenshot(w.file, &error);
    if (!written) {
      // What a full disk let through is no picture: nothing half-written stays behind.
      std::error_code ignored;
      std::filesystem::remove(w.file, ignored);
      engine::Log::Error("screenshot not saved: " + error);
    }
    w.done(written);
  }
}

void ScreenCapture::LendTo(engine::World& world) { world.SetService<ScreenCapture>(this); }
