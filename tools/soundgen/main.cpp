// soundgen OUT_DIR STAMP_FILE: renders every sound clip of the game into OUT_DIR, then touches
// STAMP_FILE so the build knows the clips are complete.
#include <exception>
#include <filesystem>
#include <iostream>

#include "Clips.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: soundgen OUT_DIR STAMP_FILE\n";
    return 2;
  }
  try {
    const std::filesystem::path out = argv[1];
    for (const soundgen::Clip& clip : soundgen::RenderClips()) {
      soundgen::WriteFile(out / clip.path, clip.wav);
    }
    soundgen::WriteFile(argv[2], {});
  } catch (const std::exception& error) {
    std::cerr << "soundgen: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
