#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"

namespace engine {

class GameObject;
class Scrollbar;

// A scroll area: dragging anywhere on it moves its content inside the viewport. Past the
// content's ends the content follows the pointer less and less and springs back when let go
// (elastic), or stops at the ends (clamped); a flick keeps it moving and slowing down
// (inertia). Dragging over a button in the content scrolls and cancels the button's click.
//
// The content is a child of the viewport; the viewport usually carries a RectMask2D, and this
// object a graphic that catches the pointer between the rows.
class ScrollRect : public Behaviour<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<GameObject> content;
  Ref<GameObject> viewport;  // this object when none is set
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // about the seconds it takes to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;

  // Where the view is along the content, per axis: 0 at the left or bottom end, 1 at the
  // right or top end; clamped to 0..1.
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
  // Content units per second, in the viewport's units.
  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }

  // Springs back, glides and keeps the scroll bars in step, by real frame time.
  void LateUpdate() override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  struct Bounds {
    Rect view;     // the viewport's rectangle, in its own units
    Rect content;  // the content's, in the viewport's units, at least as large as the view
  };
  GameObject* View() const;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Scrollbar* Bar(int axis) const;
  Bounds MeasureBounds() const;
  // How far the content, moved by `delta`, would have to move back to fill the view.
  Vec2 Offset(const Bounds& b, Vec2 delta) const;
  Vec2 ContentPosition() const;
  void SetContentPosition(Vec2 position);
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  void FollowScrollbars();
  void UpdateScrollbars(const Bounds& b, Vec2 offset);

  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStart_;  // viewport units
  Vec2 contentStart_;
  Vec2 previousPosition_;
  // What this area last wrote into its bars (negative: nothing yet, the content leads).
  float barValues_[2] = {-1, -1};
};

}  // namespace engine
