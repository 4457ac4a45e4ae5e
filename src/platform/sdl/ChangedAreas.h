#pragma once

// Spelled with its folder so that the tests, which do not see SDL's include path, can use it.
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <vector>

#include "engine/Render.h"

namespace sdl {

// The items of one frame with the pixels each may touch (empty for those that show nothing).
struct FrameShape {
  const engine::DrawList* list = nullptr;
  std::vector<SDL_Rect> bounds;
  std::vector<uint64_t> fingerprints;
};

// Where the picture of the next frame differs from the last one drawn, found from their draw
// lists: the pixels of every item that is not in both, in the same order. Redrawing those
// areas, every item that reaches into them drawn again clipped to them, gives the very pixels
// of a full redraw: an item shows only in its own area, and the items kept over an area are
// the same ones in the same order.
class ChangedAreas {
 public:
  // Areas are merged until at most this many are left.
  static constexpr size_t kMostAreas = 8;

  static uint64_t Fingerprint(const engine::DrawItem& item);
  // The areas to redraw, none when the pictures are the same. Overlapping areas are merged.
  static std::vector<SDL_Rect> Between(const FrameShape& last, const FrameShape& next);
};

}  // namespace sdl
