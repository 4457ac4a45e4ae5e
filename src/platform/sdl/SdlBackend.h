#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/Render.h"
#include "platform/sdl/SdlOptions.h"
#include "platform/sdl/SdlPtr.h"
#include "platform/sdl/ViewMapping.h"

union SDL_Event;
struct SDL_Cursor;

namespace sdl {

class DrawListPainter;
struct FrameShape;
class FontLibrary;
class SdlAudio;
class SdlTextMeasurer;
class WindowPicture;

// The desktop: a resizable window showing the portrait layout scaled to fit (letterboxed by
// the main camera's viewport), the mouse or a finger as the touch, Escape as the back key,
// sound through the mixer and text in the real fonts.
class SdlBackend : public engine::Backend {
 public:
  // Opens the window. Null, with the reason in `error`, when there is no display or no font.
  static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, std::string* error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  engine::AudioBackend& audio() override;
  engine::TextMeasurer& text() override;
  std::vector<engine::AppEvent> PollEvents(engine::World& world) override;
  void Present(engine::World& world) override;
  // Writes the frame last presented (while its world still exists) as a PNG.
  bool SaveScreenshot(const std::filesystem::path& file, std::string* error) override;
  // SDL's message box, modal over the window, and the waiting pointer (SdlDialogs.cpp).
  bool ShowMessageBox(const std::string& message, const std::string& button,
                      std::string* error) override;
  void ShowBusy(bool busy) override;
  bool interactive() const override { return !hidden_; }
  Dpi displayDpi() const override;
  // Frames handed to Present, and those of them that were drawn (their picture had changed).
  int framesOffered() const { return framesOffered_; }
  int framesDrawn() const { return framesDrawn_; }
  // Pixels of the window that the last frame drawn pushed onto the screen: the areas that
  // changed where the window keeps its picture, all of them otherwise.
  long long pixelsShown() const;

 private:
  SdlBackend() = default;
  // The size of the window's drawing area in pixels (larger than the window on HiDPI screens).
  engine::Vec2 OutputSize() const;
  // Window coordinates (those of mouse events) to output pixels.
  engine::Vec2 ToPixels(int x, int y) const;
  void Translate(const SDL_Event& event, engine::World& world,
                 std::vector<engine::AppEvent>& events);
  void GoToBackground(std::vector<engine::AppEvent>& events);
  void ComeToForeground(std::vector<engine::AppEvent>& events);

  bool videoStarted_ = false;
  bool hidden_ = false;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<SdlTextMeasurer> measurer_;
  std::unique_ptr<SdlAudio> audio_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  std::unique_ptr<DrawListPainter> painter_;
  std::unique_ptr<WindowPicture> picture_;  // the picture shown, kept between frames

  engine::DrawList frame_;  // the last presented frame, kept for screenshots
  engine::DrawList next_;   // the frame being collected, compared with the last
  // Their items' pixels and fingerprints.
  std::unique_ptr<FrameShape> frameShape_, nextShape_;
  bool mustRedraw_ = true;
  int framesOffered_ = 0;
  int framesDrawn_ = 0;
  ViewMapping frameView_{{}, {}, 1};
  bool inBackground_ = false;
  bool fingerDown_ = false;
  int64_t finger_ = 0;                // the finger that acts as the pointer while it touches
  SDL_Cursor* busyCursor_ = nullptr;  // made at its first use; SDL frees it as video ends
};

}  // namespace sdl
