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
  // Nothing is drawn; the screen's size is kept for screenshots.
  void Present(engine::World& world) override;
  // A blank picture of the screen's size, in the background colour of the frame last
  // presented (nothing is drawn without a window), written as a 24-bit PNG.
  bool SaveScreenshot(const std::filesystem::path& file, std::string* error) override;
  bool ShowMessageBox(const std::string&, const std::string&, std::string* error) override;
  void ShowBusy(bool) override {}
  bool interactive() const override { return false; }

 private:
  engine::SilentAudio audio_;
  engine::ApproxTextMeasurer text_;
  engine::Vec2 screen_{640, 1136};
  engine::Color background_;
};

}  // namespace headless
