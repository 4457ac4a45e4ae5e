#include "engine/Render.h"

namespace engine {

void DrawContext::Quad(const TextureInfo* texture, const Vec2 corners[4], const Vec2 uvs[4],
                       Color color) {
  color.a *= alpha;
  DrawItem item;
  item.texture = texture;
  static const int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int i : kOrder) item.vertices.push_back({corners[i], uvs[i], color});
  Add(std::move(item));
}

DrawItem& DrawContext::Add(DrawItem item) {
  item.clipped = clipped;
  item.clip = clip;
  list.items.push_back(std::move(item));
  return list.items.back();
}

}  // namespace engine
