#pragma once

#include <cstddef>
#include <vector>

#include "engine/Render.h"

namespace engine {

// What a renderer drew last, kept with what it drew it from. Most of a scene stands still from
// one frame to the next: while those inputs stay the same, the renderer hands the same vertices
// on instead of working them out again. `Inputs` holds every value the drawing reads, the
// object's transform and the canvas-group alpha included, and compares them all (a sprite's
// texture by its address: textures do not change once loaded). A drawing is kept once its
// inputs were the same two frames running, so what keeps moving costs little more.
template <class Inputs>
class DrawMemory {
 public:
  // Draws again what `inputs` drew, if they are the last ones and that was kept; false when
  // the renderer must draw (and then call Keep).
  bool Repeat(DrawContext& context, const Inputs& inputs) {
    if (!(inputs_ == inputs)) {
      inputs_ = inputs;
      state_ = State::Seen;
      return false;
    }
    if (state_ != State::Kept) {
      state_ = State::Keep;
      return false;
    }
    if (drew_) {
      DrawItem& item = context.Add(DrawItem::Kind::Triangles);
      item.texture = texture_;
      item.vertices.assign(vertices_.begin(), vertices_.end());
    }
    return true;
  }

  // After drawing: the item the context's list gained past its first `itemsBefore` is kept if
  // Repeat asked for it (one shape item at most; anything else is not kept).
  void Keep(const DrawContext& context, size_t itemsBefore) {
    if (state_ != State::Keep) return;
    const std::vector<DrawItem>& items = context.list.items;
    size_t drawn = items.size() - itemsBefore;
    if (drawn > 1 || (drawn == 1 && items.back().kind != DrawItem::Kind::Triangles)) return;
    state_ = State::Kept;
    drew_ = drawn == 1;
    if (!drew_) return;
    texture_ = items.back().texture;
    vertices_.assign(items.back().vertices.begin(), items.back().vertices.end());
  }

 private:
  enum class State { Seen, Keep, Kept };
  Inputs inputs_{};
  State state_ = State::Seen;
  bool drew_ = false;
  const TextureInfo* texture_ = nullptr;
  std::vector<DrawVertex> vertices_;
};

}  // namespace engine
