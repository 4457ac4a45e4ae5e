#include <emscripten.h>

#include "platform/sdl/SdlBackend.h"

namespace sdl {

// This SDL shows no message box in the browser; the page's own alert is one, with the
// browser's button in place of ours (a box has only the one). It holds the page until closed,
// as the desktop's box holds the window.
bool SdlBackend::ShowMessageBox(const std::string& message, const std::string&, std::string*) {
  EM_ASM({ alert(UTF8ToString($0)); }, message.c_str());
  // The box hid the page's picture: the next frame is drawn whole.
  mustRedraw_ = true;
  return true;
}

}  // namespace sdl
