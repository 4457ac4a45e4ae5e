#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/Render.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/ViewMapping.h"

namespace sdl {

class FontLibrary;

// Draws a frame's draw list on the window's renderer: black around the camera's viewport, the
// camera's background inside it, then every item in order, clipped to the viewport and to its
// masks. Runs of triangles that share a texture and a clip go to the renderer in one call.
class DrawListPainter {
 public:
  // `pictures` decoded ahead are drawn without being read again.
  DrawListPainter(SDL_Renderer* renderer, FontLibrary& fonts, DecodedPictures pictures = {});

  void Paint(const engine::DrawList& list, const ViewMapping& view);
  // Draws again only the pixels of `area`: every item that reaches into it, clipped to it.
  // `bounds` are the items' own (Bounds); the pixels come out as a full Paint draws them.
  void Repaint(const engine::DrawList& list, const std::vector<SDL_Rect>& bounds,
               const ViewMapping& view, SDL_Rect area);
  // The pixels `item` may touch; empty when it shows nothing.
  SDL_Rect Bounds(const engine::DrawItem& item, const ViewMapping& view);

 private:
  // The pixels an item may cover; empty when it is clipped away entirely.
  SDL_Rect ClipOf(const engine::DrawItem& item, const ViewMapping& view) const;
  void ClearAround(SDL_Rect viewport, SDL_Color background);
  // Draws `item` within `clip`.
  void Draw(const engine::DrawItem& item, const ViewMapping& view, SDL_Rect clip);
  // The line of a text item and where it lands; null when it shows nothing.
  const TextImage* TextOf(const engine::DrawItem& item, const ViewMapping& view, SDL_Rect* target);
  // Whether any of the item's vertices shows.
  static bool Visible(const engine::DrawItem& item);
  void AddTriangles(const engine::DrawItem& item, const ViewMapping& view, SDL_Rect clip);
  void DrawText(const engine::DrawItem& item, const ViewMapping& view, SDL_Rect clip);
  void Flush();
  void SetClip(SDL_Rect clip);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  TextureCache textures_;
  TextCache texts_;
  std::vector<SDL_Vertex> batch_;
  SDL_Texture* batchTexture_ = nullptr;
  SDL_Rect batchClip_{};
  bool batchTranslucent_ = false;
  SDL_Rect currentClip_{};
  bool clipSet_ = false;
};

}  // namespace sdl
