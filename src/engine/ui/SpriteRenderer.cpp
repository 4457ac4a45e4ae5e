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
  Vec2 px = sprite.pixelSize();
  Vec2 pivot = gameObject()->pivot;
  Rect frame{-pivot.x * px.x, -pivot.y * px.y, px.x, px.y};
  SpriteMesh mesh(context, sprite, frame, color, context.toWorld);
  mesh.flipX = flipX;
  mesh.flipY = flipY;
  mesh.AddRect(frame);
}

}  // namespace engine
