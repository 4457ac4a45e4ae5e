/*
 * Draws the items of a draw list in order through an SDL renderer, either the whole frame or just
 * what reaches into one area. Triangles gather in a batch while texture and clip stay the same; a
 * change of either, a text line or the end of a pass flushes it, so the order on screen stays the
 * list's. Bounds works out which pixels an item may touch, and Repaint picks the items to draw
 * again by such rectangles. The clip last set is remembered across draws and forgotten at the end
 * of a pass.
 */
#include "platform/sdl/DrawListPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/FontLibrary.h"

namespace sdl {
namespace {

using engine::DrawItem;

Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

SDL_Color ToSdl(const engine::Color& c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Rounds the edges rather than the size, so rectangles sharing an edge meet without gap or
// overlap: x 0.4 and w 1.2 end at 1.6, which gives x 0 and width 2, where rounding w alone would
// give 1.
SDL_Rect ToSdl(const engine::Rect& r) {
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
          static_cast<int>(std::lround(r.y + r.h)) - y0};
}

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, FontLibrary& fonts,
                                 DecodedPictures pictures)
    : renderer_(renderer),
      fonts_(fonts),
      textures_(renderer, std::move(pictures)),
      texts_(renderer, fonts) {}

void DrawListPainter::Paint(const engine::DrawList& list, const ViewMapping& view) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipSet_ = false;
  ClearAround(ToSdl(view.viewport()), ToSdl(list.clearColor));
  for (const DrawItem& item : list.items) Draw(item, view, ClipOf(item, view));
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipSet_ = false;
}

// `bounds` must hold one rectangle for each item, in the list's order, since both are read with
// the same index.
void DrawListPainter::Repaint(const engine::DrawList& list, const std::vector<SDL_Rect>& bounds,
                              const ViewMapping& view, SDL_Rect area) {
  // The background and the bars, as ClearAround leaves them, within the area only.
  SDL_Rect viewport = ToSdl(view.viewport());
  SDL_Color background = ToSdl(list.clearColor);
  // SDL_RenderClear ignores the clip, so the area is filled instead: black first for the bars,
  // then the background over the viewport, which this clip cuts down to the area.
  SetClip(area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_, &area);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  SDL_RenderFillRect(renderer_, &viewport);
  for (size_t i = 0; i < list.items.size(); ++i) {
    if (!SDL_HasIntersection(&bounds[i], &area)) continue;
    SDL_Rect clip = ClipOf(list.items[i], view);
    // Narrowing the item's own clip to the area keeps pixels outside it as they were.
    if (SDL_IntersectRect(&clip, &area, &clip)) Draw(list.items[i], view, clip);
  }
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipSet_ = false;
}

// Gives an empty rectangle for whatever the drawing would skip: an empty clip, triangles with no
// visible vertex, or a picture or text image that cannot be had.
SDL_Rect DrawListPainter::Bounds(const DrawItem& item, const ViewMapping& view) {
  SDL_Rect clip = ClipOf(item, view), bounds{};
  if (clip.w <= 0 || clip.h <= 0) return {};
  if (item.kind == DrawItem::Kind::TextLine) {
    if (!TextOf(item, view, &bounds)) return {};
  } else {
    if (item.vertices.empty() || !Visible(item)) return {};
    if (item.texture && !textures_.Get(*item.texture)) return {};
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (const engine::DrawVertex& v : item.vertices) {
      engine::Vec2 at = view.ToPixels(v.position);
      left = std::min(left, at.x), right = std::max(right, at.x);
      top = std::min(top, at.y), bottom = std::max(bottom, at.y);
    }
    // A pixel is drawn when its centre is inside a triangle: one pixel of margin is plenty.
    int x0 = static_cast<int>(std::floor(left)) - 1, y0 = static_cast<int>(std::floor(top)) - 1;
    // Left and right edges at 10.2 and 20.5 give x0 9 and width 22 - 9 = 13, so pixels 9 to 21 are
    // covered.
    bounds = {x0, y0, static_cast<int>(std::ceil(right)) + 1 - x0,
              static_cast<int>(std::ceil(bottom)) + 1 - y0};
  }
  SDL_Rect shown{};
  return SDL_IntersectRect(&bounds, &clip, &shown) ? shown : SDL_Rect{};
}

void DrawListPainter::Draw(const DrawItem& item, const ViewMapping& view, SDL_Rect clip) {
  if (clip.w <= 0 || clip.h <= 0) return;
  if (item.kind == DrawItem::Kind::Triangles) {
    AddTriangles(item, view, clip);
  } else {
    // The triangles still in the batch come earlier in the list, so they must be drawn before the
    // text that may lie over them.
    Flush();
    DrawText(item, view, clip);
  }
}

// One vertex with some alpha is enough, as colours are blended between the corners.
bool DrawListPainter::Visible(const DrawItem& item) {
  for (const engine::DrawVertex& v : item.vertices)
    if (v.color.a > 0) return true;
  return false;
}

void DrawListPainter::ClearAround(SDL_Rect viewport, SDL_Color background) {
  // Clearing is much cheaper than filling: clear to the background, then blacken the bars
  // around the viewport, which are usually thin or absent.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  SDL_RenderClear(renderer_);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  int right = viewport.x + viewport.w, bottom = viewport.y + viewport.h;
  // The top and bottom bars span the whole width, so the side bars need only the viewport's
  // height. In an 800 x 600 output with a viewport 600 wide at x 100, both side bars are 100 wide
  // and the other two, of height 0, are skipped.
  const SDL_Rect bars[] = {{0, 0, width, viewport.y},
                           {0, bottom, width, height - bottom},
                           {0, viewport.y, viewport.x, viewport.h},
                           {right, viewport.y, width - right, viewport.h}};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
}

SDL_Rect DrawListPainter::ClipOf(const DrawItem& item, const ViewMapping& view) const {
  SDL_Rect clip = ToSdl(view.viewport());
  if (item.clipped) {
    SDL_Rect mask = ToSdl(view.ToPixels(item.clip));
    // An empty rectangle makes both Draw and Bounds treat the item as showing nothing.
    if (!SDL_IntersectRect(&clip, &mask, &clip)) return {};
  }
  return clip;
}

void DrawListPainter::AddTriangles(const DrawItem& item, const ViewMapping& view, SDL_Rect clip) {
  if (!Visible(item)) return;  // a catch area for taps, a faded-out element
  bool translucent = false;
  for (const engine::DrawVertex& v : item.vertices) translucent = translucent || v.color.a < 1;
  SDL_Texture* texture = nullptr;
  if (item.texture) {
    texture = textures_.Get(*item.texture);
    if (!texture) return;  // a missing picture is drawn as nothing, not as a coloured box
  }
  // Must come before the new texture and clip are stored, because Flush draws with the stored
  // ones.
  if (!batch_.empty() && (texture != batchTexture_ || !SDL_RectEquals(&clip, &batchClip_))) Flush();
  batchTexture_ = texture;
  batchClip_ = clip;
  // One translucent item makes the whole batch blend; opaque items in it look the same, they just
  // cost more.
  batchTranslucent_ = batchTranslucent_ || translucent;
  for (const engine::DrawVertex& v : item.vertices) {
    engine::Vec2 at = view.ToPixels(v.position);
    batch_.push_back({{at.x, at.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
  }
}

void DrawListPainter::Flush() {
  if (batch_.empty()) return;
  SetClip(batchClip_);
  // Blending reads back every pixel it covers: software renderers draw opaque pictures (a
  // room's background) far faster without it.
  Uint32 format = 0;
  // Without a texture the format stays 0, which does not count as having alpha, so the vertex
  // colours alone decide.
  if (batchTexture_) SDL_QueryTexture(batchTexture_, &format, nullptr, nullptr, nullptr);
  bool blend = batchTranslucent_ || SDL_ISPIXELFORMAT_ALPHA(format);
  SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  // SDL_RenderGeometry takes its blend mode from the texture, or from the renderer's draw state
  // when there is none.
  if (batchTexture_)
    SDL_SetTextureBlendMode(batchTexture_, mode);
  else
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()),
                     nullptr, 0);
  batch_.clear();
  batchTranslucent_ = false;
}

// Bounds and DrawText both place text through here, so they agree on its rectangle; `target` is
// left untouched when null is returned. A font size of 30 at scale 1, with 0.5 world units per
// pixel, is rendered at 60.
const TextImage* DrawListPainter::TextOf(const DrawItem& item, const ViewMapping& view,
                                         SDL_Rect* target) {
  // Letters are rendered at the size they take in the window, not scaled from the layout's
  // size, so they stay sharp in any window.
  int pixelSize =
      static_cast<int>(std::lround(item.fontSize * item.textScale / view.worldPerPixel()));
  const TextImage* image = texts_.Get(fonts_.FaceFor(item.font), pixelSize, item.text);
  if (!image) return nullptr;
  engine::Vec2 at = view.ToPixels(item.textOrigin);
  *target = {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)), image->width,
             image->height};
  return image;
}

void DrawListPainter::DrawText(const DrawItem& item, const ViewMapping& view, SDL_Rect clip) {
  SDL_Rect target;
  const TextImage* image = TextOf(item, view, &target);
  if (!image) return;
  SDL_Color color = ToSdl(item.textColor);
  // The image is looked up by face, size and text, without colour, so tint and alpha are set at
  // every draw.
  SDL_SetTextureColorMod(image->texture.get(), color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(image->texture.get(), color.a);
  SetClip(clip);
  SDL_RenderCopy(renderer_, image->texture.get(), nullptr, &target);
}

// Skips the SDL call when the same clip is already set. Code that changes the renderer's clip
// directly must also lower `clipSet_`, or a needed change could be skipped here.
void DrawListPainter::SetClip(SDL_Rect clip) {
  if (clipSet_ && SDL_RectEquals(&clip, &currentClip_)) return;
  SDL_RenderSetClipRect(renderer_, &clip);
  currentClip_ = clip;
  clipSet_ = true;
}

}  // namespace sdl
