#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sdl {

// How the desktop window is opened.
struct SdlOptions {
  // A portrait window that fits a laptop screen; the layout is scaled to whatever size it gets.
  int width = 450;
  int height = 800;
  std::string title = "おばあちゃんの食堂";
  // Opened without showing (screenshots, tests); such a window is not interactive.
  bool hidden = false;
  // Font files for the texts; empty paths let fontconfig find the installed Noto Sans CJK.
  std::filesystem::path fontPath;
  std::filesystem::path fontBoldPath;
  // The game's texts are Chinese: draw them with the simplified-Chinese faces.
  bool chinese = false;
  // The picture files the first screen draws, decoded while the window opens so that its first
  // frame need not wait for them. One that cannot be read is read again when drawn.
  std::vector<std::filesystem::path> firstPictures;
};

}  // namespace sdl
