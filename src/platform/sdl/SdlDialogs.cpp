#include <SDL.h>

#include "platform/sdl/SdlBackend.h"

namespace sdl {

bool SdlBackend::ShowMessageBox(const std::string& message, const std::string& button,
                                std::string* error) {
  // Enter and Escape press the one button as a click does.
  SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0,
       button.c_str()}};
  SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window_.get(), "",     message.c_str(),
                         SDL_arraysize(buttons),     buttons,       nullptr};
  int pressed = -1;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  // The box hid the window's picture: the next frame is drawn whole.
  mustRedraw_ = true;
  return true;
}

}  // namespace sdl
