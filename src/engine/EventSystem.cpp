#include "engine/EventSystem.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/World.h"

namespace engine {
namespace {

template <class Handler>
bool HasHandler(const GameObject& object) {
  for (auto& c : object.components())
    if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
  return false;
}

// The first object from `hit` upwards with an active handler of one of the kinds.
template <class... Handlers>
GameObject* FindHandler(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent())
    if ((HasHandler<Handlers>(*o) || ...)) return o;
  return nullptr;
}

// Delivers the event to every active handler of the kind on `target`. Any of them may destroy
// the target or the others, so each is checked again before its turn.
template <class Handler>
void Send(const Ref<GameObject>& target, PointerEvent e,
          void (Handler::*handle)(const PointerEvent&)) {
  GameObject* o = target.get();
  if (!o) return;
  e.target = o;
  std::vector<Ref<Component>> components;
  for (auto& c : o->components()) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<Handler*>(c)) (handler->*handle)(e);
  }
}

}  // namespace

GameObject* EventSystem::RaycastTopmost(World& world, Vec2 worldPoint) const {
  std::vector<Renderer*> hits = world.RaycastAll(worldPoint);
  return hits.empty() ? nullptr : hits.front()->gameObject();
}

void EventSystem::Process(World& world) {
  pressConsumed_ = false;
  const Input& input = world.input();
  if (input.GetPointerDown()) Press(world);
  if (!pressing_) return;
  Track(world);
  if (input.GetPointerUp()) Release(world);
  lastScreen_ = input.pointerScreen();
  lastWorld_ = input.pointerWorld();
}

PointerEvent EventSystem::MakeEvent(World& world) const {
  const Input& input = world.input();
  return {input.pointerWorld(), input.pointerScreen(), input.pointerWorld() - lastWorld_,
          pressWorld_, nullptr};
}

void EventSystem::Press(World& world) {
  const Input& input = world.input();
  pressing_ = true;
  dragStarted_ = false;
  pressScreen_ = lastScreen_ = input.pointerScreen();
  pressWorld_ = lastWorld_ = input.pointerWorld();
  // Each kind of handler is looked for on its own: a button in a scroll area takes the press
  // and the click, the area above it the drag.
  GameObject* hit = RaycastTopmost(world, pressWorld_);
  pressConsumed_ = hit != nullptr;
  upTarget_ = FindHandler<IPointerUpHandler>(hit);
  clickTarget_ = FindHandler<IPointerClickHandler>(hit);
  dragTarget_ = FindHandler<IBeginDragHandler, IDragHandler>(hit);
  Send(Ref<GameObject>(FindHandler<IPointerDownHandler>(hit)), MakeEvent(world),
       &IPointerDownHandler::OnPointerDown);
}

void EventSystem::Track(World& world) {
  const Input& input = world.input();
  Vec2 screen = input.pointerScreen();
  if (!dragStarted_ && dragTarget_ && (screen - pressScreen_).Length() > dragThreshold) {
    dragStarted_ = true;
    Send(dragTarget_, MakeEvent(world), &IBeginDragHandler::OnBeginDrag);
    // A drag taken by another object ends the press where it began: the pressed button lets
    // go now and will not click. The dragging object itself lets go at the release, when the
    // drag is over, not as it begins.
    if (dragTarget_.get() != clickTarget_.get()) {
      if (upTarget_.get() != dragTarget_.get()) {
        Send(upTarget_, MakeEvent(world), &IPointerUpHandler::OnPointerUp);
        upTarget_ = nullptr;
      }
      clickTarget_ = nullptr;
    }
  }
  if (dragStarted_ && !(screen == lastScreen_))
    Send(dragTarget_, MakeEvent(world), &IDragHandler::OnDrag);
}

void EventSystem::Release(World& world) {
  PointerEvent e = MakeEvent(world);
  Send(upTarget_, e, &IPointerUpHandler::OnPointerUp);
  // Still alive, and still the first click handler above what is under the pointer now.
  if (GameObject* clicked = clickTarget_.get();
      clicked && FindHandler<IPointerClickHandler>(RaycastTopmost(world, e.world)) == clicked)
    Send(clickTarget_, e, &IPointerClickHandler::OnPointerClick);
  if (dragStarted_) Send(dragTarget_, e, &IEndDragHandler::OnEndDrag);
  pressing_ = false;
  dragStarted_ = false;
  upTarget_ = nullptr;
  clickTarget_ = nullptr;
  dragTarget_ = nullptr;
}

}  // namespace engine
