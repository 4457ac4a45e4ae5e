/*
 * Moves `content` behind a view by dragging, by scrollbars, and by the speed left after a drag.
 * The drag handlers place the content directly, while LateUpdate takes in scrollbar changes, runs
 * the spring or the glide, measures the drag's speed and then writes the scrollbars. MeasureBounds
 * gives view and content in the view's local space, and Offset tells how far the content must move
 * to close a gap at an edge; the other steps build on these two.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Axis.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// How far the content follows a drag `overStretch` units past its end in a view of
// `viewSize`: less and less, never more than the view.
float RubberDelta(float overStretch, float viewSize) {
  // Pulling 100 units past the end of a 100 unit view gives k = 1 - 1 / 1.55, so the content
  // follows by about 35.
  float k = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
  return k * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

// A critically damped spring from `current` towards `target` over about `smoothTime`
// seconds; `speed` carries the motion from one frame to the next.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // Keeps the division below finite when the smoothing time is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // A cheap approximation of exp(-x), which stays between 0 and 1 for long frames too.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  // The two tests agree once the target is passed: from 0 to 10, a next of 11 makes both true;
  // from 10 to 0, a next of -1 makes both false.
  if ((target - current > 0) == (next > target)) {  // never overshoot
    speed = 0;
    return target;
  }
  return next;
}

}  // namespace

GameObject* ScrollRect::View() const { return viewport ? viewport.get() : gameObject(); }

Scrollbar* ScrollRect::Bar(int axis) const {
  return axis == 0 ? horizontalScrollbar.get() : verticalScrollbar.get();
}

// Needs `content` to be set; callers check it. The corners go through world space, so turned or
// scaled content is measured by the upright box around it.
ScrollRect::Bounds ScrollRect::MeasureBounds() const {
  const GameObject& view = *View();
  Bounds b{view.LocalRect(), {}};
  const GameObject& c = *content;
  Rect local = c.LocalRect();
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (Vec2 corner :
       {Vec2{local.x, local.y}, Vec2{local.x + local.w, local.y}, Vec2{local.x, local.y + local.h},
        Vec2{local.x + local.w, local.y + local.h}}) {
    Vec2 p = view.InverseTransformPoint(c.TransformPoint(corner));
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  b.content = {x0, y0, x1 - x0, y1 - y0};
  // Content shorter than the view counts as filling it, grown about its pivot: a short list
  // pivoted at its top stays at the top.
  if (b.content.w < b.view.w) {
    b.content.x -= (b.view.w - b.content.w) * c.pivot.x;
    b.content.w = b.view.w;
  }
  if (b.content.h < b.view.h) {
    // With a view 100 high, content 40 high and a pivot at the top (1), the lower edge drops by 60
    // and the top edge stays.
    b.content.y -= (b.view.h - b.content.h) * c.pivot.y;
    b.content.h = b.view.h;
  }
  return b;
}

// Gives the correction for the content as if it had already moved by `delta`, so a move can be
// tested before it is made.
Vec2 ScrollRect::Offset(const Bounds& b, Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  constexpr float kTolerance = 0.001f;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    // A negative low gap or a positive high gap means empty view at that end. With the view at
    // 0..100 and the content at 10..210, lowGap is -10, which is also the move that closes it.
    float lowGap = RectMin(b.view, axis) - (RectMin(b.content, axis) + Along(delta, axis));
    float highGap = RectMin(b.view, axis) + RectSize(b.view, axis) -
                    (RectMin(b.content, axis) + RectSize(b.content, axis) + Along(delta, axis));
    // Vertically the top end wins, horizontally the left end: where a list begins.
    if (axis == 1 ? highGap > kTolerance : lowGap < -kTolerance)
      Along(offset, axis) = axis == 1 ? highGap : lowGap;
    else if (axis == 1 ? lowGap < -kTolerance : highGap > kTolerance)
      Along(offset, axis) = axis == 1 ? lowGap : highGap;
  }
  return offset;
}

Vec2 ScrollRect::ContentPosition() const { return content->localPosition.xy(); }

// An axis that does not scroll keeps its position, so callers may work out both.
void ScrollRect::SetContentPosition(Vec2 position) {
  Vec3& p = content->localPosition;
  if (horizontal) p.x = position.x;
  if (vertical) p.y = position.y;
}

float ScrollRect::NormalizedPosition(int axis) const {
  if (!content) return 0;
  Bounds b = MeasureBounds();
  float hidden = RectSize(b.content, axis) - RectSize(b.view, axis);
  // Nothing is hidden, so there is no range to divide by: only the side the content is pushed to
  // counts.
  if (hidden <= 0) return RectMin(b.view, axis) > RectMin(b.content, axis) ? 1.f : 0.f;
  // With a view of 100 at 0 and content of 300 starting at -50, 50 of the 200 hidden units lie
  // before the view: 0.25.
  return std::clamp((RectMin(b.view, axis) - RectMin(b.content, axis)) / hidden, 0.f, 1.f);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  if (!content) return;
  Bounds b = MeasureBounds();
  float hidden = RectSize(b.content, axis) - RectSize(b.view, axis);
  float wantedMin = RectMin(b.view, axis) - std::clamp(value, 0.f, 1.f) * hidden;
  Vec3& p = content->localPosition;
  (axis == 0 ? p.x : p.y) += wantedMin - RectMin(b.content, axis);
  // Otherwise leftover speed would carry the content away from the place just set.
  Along(velocity_, axis) = 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  if (!content) return;
  velocity_ = {};
  // From the press, not from where the drag was recognised: the content stays under the finger.
  pointerStart_ = View()->InverseTransformPoint(e.pressWorld);
  contentStart_ = ContentPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  if (!dragging_ || !content) return;
  // Worked out from the drag's start, not added up per event, so limits met on the way leave no
  // lasting shift between finger and content.
  Vec2 position = contentStart_ + (View()->InverseTransformPoint(e.world) - pointerStart_);
  Bounds b = MeasureBounds();
  Vec2 offset = Offset(b, position - ContentPosition());
  // The full correction puts the content back at its edge; an elastic view then gives part of the
  // pull back, in the same direction, through RubberDelta.
  position += offset;
  if (movementType == MovementType::Elastic)
    for (int axis = 0; axis < 2; ++axis)
      if (Along(offset, axis) != 0)
        Along(position, axis) -= RubberDelta(Along(offset, axis), RectSize(b.view, axis));
  SetContentPosition(position);
}

// `velocity_` is left as it is: LateUpdate glides on with it.
void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::RemapReferences(const CloneMap& map) {
  map.Remap(content);
  map.Remap(viewport);
  map.Remap(horizontalScrollbar);
  map.Remap(verticalScrollbar);
}

// A bar whose value differs from the one UpdateScrollbars last noted was moved by something else,
// and the content follows it. During a drag the content leads.
void ScrollRect::FollowScrollbars() {
  if (dragging_) return;
  for (int axis = 0; axis < 2; ++axis)
    if (Scrollbar* bar = Bar(axis);
        bar && barValues_[axis] >= 0 && bar->value() != barValues_[axis])
      SetNormalizedPosition(axis, bar->value());
}

void ScrollRect::UpdateScrollbars(const Bounds& b, Vec2 offset) {
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = Bar(axis);
    if (!bar) continue;
    float contentSize = RectSize(b.content, axis);
    // Pulling past an end shortens the handle: 20 units over, in a view of 100 with content of
    // 400, gives 0.2 instead of 0.25.
    float shown = RectSize(b.view, axis) - std::fabs(Along(offset, axis));
    bar->SetSize(contentSize > 0 ? shown / contentSize : 1);
    bar->SetValueWithoutNotify(NormalizedPosition(axis));
    // Read back from the bar, so whatever it made of the value is not taken for a move in the next
    // frame.
    barValues_[axis] = bar->value();
  }
}

// The order matters: the layout settles the content's size before anything is measured, and the
// bars are read before they are written again.
void ScrollRect::LateUpdate() {
  if (!content) return;
  if (auto* layout = content->GetComponent<VerticalLayoutGroup>(); layout && layout->enabled())
    layout->Rebuild();
  FollowScrollbars();

  float dt = world().time().unscaledDeltaTime;
  Bounds b = MeasureBounds();
  Vec2 offset = Offset(b, {});
  if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = ContentPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = Along(velocity_, axis);
      float& at = Along(position, axis);
      if (movementType == MovementType::Elastic && Along(offset, axis) != 0) {
        at = SmoothDamp(at, at + Along(offset, axis), speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
      } else if (inertia) {
        // The rate is the share of speed left after one second, whatever the frame rate: 0.25
        // leaves half after 0.5 s.
        speed *= std::pow(decelerationRate, dt);
        if (std::fabs(speed) < 1) speed = 0;
        at += speed * dt;
      } else {
        speed = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += Offset(b, position - ContentPosition());
    SetContentPosition(position);
    // The content has moved, so the bars need fresh bounds.
    b = MeasureBounds();
    offset = Offset(b, {});
  }
  if (dragging_ && inertia && dt > 0) {
    Vec2 moved = (ContentPosition() - previousPosition_) * (1 / dt);
    // Blends the drag's speed over several frames: a 0.02 s frame counts for a fifth, one of 0.1 s
    // or more replaces it. A finger that rests before release lets the speed die down.
    float k = std::min(1.f, dt * 10);
    velocity_ = velocity_ + (moved - velocity_) * k;
  }
  // Noted outside drags too, so a drag's first frame does not count earlier movement as its speed.
  previousPosition_ = ContentPosition();
  UpdateScrollbars(b, offset);
}

}  // namespace engine
