/*
 * Implements the scene node: its place in the tree, its transform relative to the parent, and the
 * waking, enabling and disabling of its components. World values are computed on demand by walking
 * up the parents, so moving a parent needs no update below it. Changes of parent or activity
 * compare activeInHierarchy before and after, and PropagateActivation carries a real change down
 * to components and children. Changes that can affect drawing also tell the world that its order
 * is out of date.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Every component is marked before the members are destroyed, thus before the first component is
  // freed.
  for (auto& c : components_) c->MarkDead();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // Refuses a parent that is this object or lies below it, since the walks up the parents would
  // then never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // The world values and the activity must be taken before the parent changes, because they are
  // computed through it.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec2 worldScale = lossyScale();
  bool wasActive = activeInHierarchy();
  // Has to run while parent_ and scene_ still hold the old values: they tell which list to leave.
  DetachFromParent();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    scene_ = parent->scene_;
  } else if (scene_) {
    scene_->roots.push_back(this);
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    // Undoes what the new parent adds: a world rotation of 90 under a parent at 30 becomes 60, and
    // a world scale of 3 under a parent scale of 2 becomes 1.5. A parent scale of 0 cannot be
    // divided out, so that axis gets 0.
    localRotation = worldRot - (parent ? parent->rotation() : 0);
    Vec2 ps = parent ? parent->lossyScale() : Vec2{1, 1};
    localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0};
  }
  if (!isTemplate_) {
    bool nowActive = activeInHierarchy();
    if (nowActive != wasActive) PropagateActivation(nowActive);
    world_->MarkOrderDirty();
  }
}

void GameObject::DetachFromParent() {
  if (parent_) {
    std::erase(parent_->children_, this);
  } else if (scene_) {
    std::erase(scene_->roots, this);
  }
  parent_ = nullptr;
}

// For "a/b" each child named "a" is searched for "b" in turn, so a first "a" without a "b" does
// not end the search.
GameObject* GameObject::FindChild(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (GameObject* child : children_) {
    if (child->name_ != head) continue;
    if (slash == std::string_view::npos) return child;
    if (GameObject* deeper = child->FindChild(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child.
GameObject* GameObject::FindDescendant(std::string_view name) const {
  for (GameObject* child : children_) {
    if (child->name_ == name) return child;
    if (GameObject* deeper = child->FindDescendant(name)) return deeper;
  }
  return nullptr;
}

int GameObject::GetSiblingIndex() const {
  // A root without a scene is in no list; its own children_ stands in, never contains it, and so
  // gives 0.
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots : children_);
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  std::vector<GameObject*>* list =
      parent_ ? &parent_->children_ : (scene_ ? &scene_->roots : nullptr);
  if (!list) return;
  std::erase(*list, this);
  // The index counts positions after the object has been taken out: moving A to 1 in [A, B, C]
  // gives [B, A, C]. The clamp allows size() itself, which appends.
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, this);
  world_->MarkOrderDirty();
}

// Relies on the clamp in SetSiblingIndex to turn the huge index into the end of the list.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// An object is not its own child, and a null ancestor gives false.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

Affine GameObject::LocalToWorld() const {
  Affine local = Affine::Make(localPosition.xy(), localRotation, localScale);
  // The local transform applies first, then the parent's, up to the root.
  return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 GameObject::position() const {
  Vec2 p = parent_ ? parent_->TransformPoint(localPosition.xy()) : localPosition.xy();
  // Depth simply adds up and ignores rotation and scale: 2 under a parent at 5 is 7.
  float z = localPosition.z + (parent_ ? parent_->position().z : 0);
  return {p.x, p.y, z};
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vec2 local = parent_->InverseTransformPoint(world.xy());
  localPosition = {local.x, local.y, world.z - parent_->position().z};
}

float GameObject::rotation() const { return localRotation + (parent_ ? parent_->rotation() : 0); }

// Multiplies axis by axis without regard to rotation, so it is not exact under a rotated parent
// with unequal scales.
Vec2 GameObject::lossyScale() const {
  Vec2 ps = parent_ ? parent_->lossyScale() : Vec2{1, 1};
  return {ps.x * localScale.x, ps.y * localScale.y};
}

Rect GameObject::WorldRect() const {
  Rect r = LocalRect();
  Affine m = LocalToWorld();
  Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}),
                     m.Apply({r.x + r.w, r.y + r.h}), m.Apply({r.x, r.y + r.h})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  // All four corners count because rotation can make any of them the extreme: a 2 by 2 square
  // turned by 45 degrees has bounds about 2.83 wide.
  for (auto& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_ || o->destroyed_) return false;
  return !isTemplate_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  bool now = activeInHierarchy();
  // Under an inactive parent only the flag changes; handlers run later, when the parent becomes
  // active.
  if (was != now) PropagateActivation(now);
  world_->MarkOrderDirty();
}

void GameObject::PropagateActivation(bool nowActive) {
  // Runs over this object (whose change it is: it may be the one just switched off) and the
  // descendants whose own flags keep them active.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (nowActive) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // Activity is asked again because Awake may have switched the object off. The flag is set
      // before OnEnable, so a nested change of activity does not call it twice.
      if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    } else if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  auto children = children_;  // a handler may reparent
  for (GameObject* child : children)
    if (child->parent_ == this && child->activeSelf_) child->PropagateActivation(nowActive);
}

// On an inactive object the component is only stored; Awake then waits for PropagateActivation.
void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  AttachSilently(std::move(component));
  if (isTemplate_ || !activeInHierarchy()) return;
  c->awoken_ = true;
  c->Awake();
  if (c->enabled_ && !c->enabledCalled_ && c->gameObject_ && activeInHierarchy()) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void GameObject::AttachSilently(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  if (auto* renderer = dynamic_cast<Renderer*>(component.get())) renderers_.push_back(renderer);
  components_.push_back(std::move(component));
  world_->OnComponentAdded(components_.back().get());
}

std::unique_ptr<Component> GameObject::Remove(Component* component) {
  for (auto it = components_.begin(); it != components_.end(); ++it) {
    if (it->get() != component) continue;
    // Ownership is taken out before the slot is erased, so the component lives on until the caller
    // drops the result. The renderer list must lose it too, or it would keep a dangling pointer.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    std::erase_if(renderers_, [&](const Renderer* r) { return r == component; });
    world_->MarkOrderDirty();
    return owned;
  }
  return nullptr;
}

bool GameObject::SendMessage(std::string_view name, const Arg& arg) {
  if (!activeInHierarchy()) return false;
  Ref<GameObject> self(this);
  bool handled = false;
  // The call stands left of the "or", so later components get the message even after one has
  // answered.
  for (size_t i = 0; i < components_.size() && self; ++i)
    handled = components_[i]->HandleMessage(name, arg) || handled;
  if (!handled) Log::Debug("no receiver for message " + std::string(name) + " on " + name_);
  return handled;
}

}  // namespace engine
