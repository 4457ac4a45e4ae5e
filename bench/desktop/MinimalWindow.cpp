// The yardstick for the desktop game: the least an SDL2 program does to show the game's window
// and keep it moving. It opens the same window as the game (450 x 800, resizable, HiDPI-aware,
// the same renderer choice, no vertical sync) and draws 60 moving rectangles 30 times a second.
//
//   minimal_window --screenshot FILE   draws one frame, writes it to FILE, says "wrote FILE"
//   minimal_window                     says "drawing" once the first frame is shown and draws
//                                      until the window is closed (or the program is
//                                      terminated, which SDL makes a close)
//
// bench/desktop/side-by-side.py runs it beside the game.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr int kWidth = 450;
constexpr int kHeight = 800;
constexpr int kRectangles = 60;
constexpr int kFramesPerSecond = 30;

int Usage() {
  std::fprintf(stderr, "usage: minimal_window [--screenshot FILE]\n");
  return 2;
}

// Ten rows of six rectangles, each swaying on its own phase, so every frame differs.
void Draw(SDL_Renderer* renderer, int frame) {
  SDL_SetRenderDrawColor(renderer, 250, 240, 225, 255);
  SDL_RenderClear(renderer);
  for (int i = 0; i < kRectangles; ++i) {
    int column = i % 6, row = i / 6;
    int sway = static_cast<int>(std::lround(12 * std::sin(0.1 * frame + i)));
    SDL_Rect rect{20 + column * 70 + sway, 20 + row * 76, 50, 56};
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(40 * column), static_cast<Uint8>(25 * row),
                           160, 255);
    SDL_RenderFillRect(renderer, &rect);
  }
}

bool SaveScreenshot(SDL_Renderer* renderer, const char* file) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) return false;
  bool saved = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                    surface->pitch) == 0 &&
               IMG_SavePNG(surface, file) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

// Draws at 30 frames a second until the window is closed.
void Animate(SDL_Renderer* renderer) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::microseconds(1'000'000 / kFramesPerSecond);
  auto next = Clock::now();
  for (int n = 0;; ++n) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) return;
    Draw(renderer, n);
    SDL_RenderPresent(renderer);
    if (n == 0) std::printf("drawing\n"), std::fflush(stdout);
    next += frame;
    if (next < Clock::now()) next = Clock::now();
    std::this_thread::sleep_until(next);
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool screenshot = argc == 3 && std::strcmp(argv[1], "--screenshot") == 0;
  if (argc != 1 && !screenshot) return Usage();

  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("おばあちゃんの食堂", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                       kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  int status = 0;
  if (screenshot) {
    Draw(renderer, 0);
    SDL_RenderPresent(renderer);
    // After presenting, the back buffer is undefined: draw the frame again to read it.
    Draw(renderer, 0);
    if (SaveScreenshot(renderer, argv[2])) {
      std::printf("wrote %s\n", argv[2]);
      std::fflush(stdout);
    } else {
      std::fprintf(stderr, "minimal_window: cannot save %s: %s\n", argv[2], SDL_GetError());
      status = 1;
    }
  } else {
    Animate(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
