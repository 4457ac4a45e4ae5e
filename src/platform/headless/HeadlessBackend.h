#pragma once

#include "engine/AudioBackend.h"
#include "engine/Backend.h"
#include "engine/TextMeasurer.h"

namespace headless {

// No window and no audio device: the world runs as it would on the desktop, nothing is shown
// or heard. What would have played is still recorded by the world's AudioPlayer.
class HeadlessBackend : public engine::Backend {
 public:
  engine::AudioBackend& audio() override { return audio_; }
  engine::TextMeasurer& text() override { return text_; }
  std::vector<engine::AppEvent> PollEvents(engine::World&) override { return {}; }
  void Present(engine::World&) override {}
  bool SaveScreenshot(const std::filesystem::path& file, std::string* error) override;
  bool interactive() const override { return false; }

 private:
  engine::SilentAudio audio_;
  engine::ApproxTextMeasurer text_;
};

}  // namespace headless
