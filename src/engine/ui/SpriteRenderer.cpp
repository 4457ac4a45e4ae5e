/*
 * Draws one sprite as a rectangle placed around the object's pivot, skipping the mesh when the
 * draw memory can repeat the last drawing.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/SpriteMesh.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view name) {
  sprite = world().resources().GetSprite(name);
}

void SpriteRenderer::Draw(DrawContext& context) const {
  if (!sprite.valid()) return;
  Vec2 pivot = gameObject()->pivot;
  Drawn now{context.toWorld, sprite, color, context.alpha, pivot, flipX, flipY};
  if (drawn_.Repeat(context, now)) return;
  // Taken before the mesh adds its item, so Keep knows where this drawing starts.
  size_t itemsBefore = context.list.items.size();
  Vec2 px = sprite.pixelSize();
  // A 100 by 40 sprite with pivot 0.5, 0.5 starts at -50, -20.
  Rect frame{-pivot.x * px.x, -pivot.y * px.y, px.x, px.y};
  SpriteMesh mesh(context, sprite, frame, color, context.toWorld);
  mesh.flipX = flipX;
  mesh.flipY = flipY;
  mesh.AddRect(frame);
  drawn_.Keep(context, itemsBefore);
}

}  // namespace engine
