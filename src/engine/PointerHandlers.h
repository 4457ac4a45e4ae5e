#pragma once

#include "engine/Math.h"

namespace engine {

class GameObject;

// A pointer event as delivered to the handlers of a user-interface element.
struct PointerEvent {
  Vec2 world;          // pointer position in world units
  Vec2 screen;         // in screen pixels
  Vec2 delta;          // world units moved since the last event of this press
  Vec2 pressWorld;     // where the press began
  GameObject* target;  // the object whose component handles the event
};

// Components implement the interfaces of the events they handle. The event system sends each
// event to the first object, from the topmost element hit upwards through its parents, that
// has a handler for it. An element that catches the pointer but has no handler on its way up
// swallows the event: that is how a blocking panel protects what lies under it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEvent& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& e) = 0;
};

}  // namespace engine
