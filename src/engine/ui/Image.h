#pragma once

#include <string_view>

#include "engine/Resources.h"
#include "engine/ui/DrawMemory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RendererBehaviour.h"

namespace engine {

class SpriteMesh;

// A picture stretched over its object's rectangle, tinted by its colour; a plain coloured
// rectangle while it has no sprite. A filled image shows only a share of itself (a gauge,
// a countdown ring). A sliced image is a nine-slice frame (windows, buttons, rows): its
// corners keep their size, its edges stretch along their side and its centre both ways, so
// one small texture frames a rectangle of any size without blurring its rim.
class Image : public RendererBehaviour<Image, Graphic> {
 public:
  enum class Type { Simple, Filled, Sliced };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Sprite sprite;
  // Drawn instead of `sprite` while valid: a button's sprite swap leaves `sprite` alone.
  Sprite overrideSprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;  // Radial360 only
  float fillAmount = 1;       // 0..1
  // Keeps the sprite's proportions, centred in the rectangle, instead of stretching it
  // (not for a sliced image, which is made to stretch).
  bool preserveAspect = false;

  // Sliced only: the width of the sprite's rim on each side, in texture pixels. A local unit
  // is a texture pixel here, so a 24 px corner covers 24 units; when the rectangle is smaller
  // than two opposite borders together, both are shrunk in proportion to fit.
  struct Border {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Border&) const = default;
  };
  Border border;
  // Sliced only: false leaves the middle empty, a frame around whatever shows through.
  bool fillCenter = true;

  // The sprite of that resource name (nothing, logged, if it is missing).
  void SetSprite(std::string_view name);
  const Sprite& activeSprite() const { return overrideSprite.valid() ? overrideSprite : sprite; }
  // Sizes the object to the sprite's pixels.
  void SetNativeSize();

  void Draw(DrawContext& context) const override;

 private:
  // What a drawing is made from (what changes most often first).
  struct Drawn {
    Affine toWorld;
    float fillAmount;
    Color color;
    float alpha;
    Sprite sprite;
    Vec2 size, pivot;
    Type type;
    FillMethod fillMethod;
    int fillOrigin;
    bool fillClockwise;
    bool preserveAspect;
    bool fillCenter;
    Border border;
    bool operator==(const Drawn&) const = default;
  };
  Rect DrawnRect() const;
  void AddFill(SpriteMesh& mesh, Rect r, float amount) const;
  void AddRadialFill(SpriteMesh& mesh, Rect r, float amount) const;
  void AddSliced(SpriteMesh& mesh, Rect r) const;

  mutable DrawMemory<Drawn> drawn_;
};

}  // namespace engine
