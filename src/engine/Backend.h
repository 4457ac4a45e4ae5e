#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/World.h"

namespace engine {

class AudioBackend;
class TextMeasurer;

// A platform the game runs on: the desktop window (SDL) or nothing at all (headless).
class Backend {
 public:
  virtual ~Backend() = default;

  virtual AudioBackend& audio() = 0;
  virtual TextMeasurer& text() = 0;
  // Moves pending window and input events into the world (pointer and back key into its
  // input queue, the window size into its screen size) and returns the lifecycle events
  // seen: minimised = ToBackground, restored = ToForeground, closed = Quit.
  virtual std::vector<AppEvent> PollEvents(World& world) = 0;
  // Draws the world as it stands.
  virtual void Present(World& world) = 0;
  // Writes what the window shows as a PNG.
  virtual bool SaveScreenshot(const std::filesystem::path& file, std::string* error) = 0;
  // The platform's message box over the window, with one button: returns once it is pressed;
  // false, with the reason, when none can be shown.
  virtual bool ShowMessageBox(const std::string& message, const std::string& button,
                              std::string* error) = 0;
  // The platform's busy indicator (the waiting mouse pointer on the desktop).
  virtual void ShowBusy(bool busy) = 0;
  // True for a real window that a person looks at.
  virtual bool interactive() const = 0;
  // The dots per inch of the display the window is on (160, a phone's baseline, without one).
  struct Dpi {
    float diagonal = 160, horizontal = 160, vertical = 160;
  };
  virtual Dpi displayDpi() const { return {}; }
};

}  // namespace engine
