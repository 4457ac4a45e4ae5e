#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Message.h"
#include "engine/Object.h"

namespace engine {

class World;
struct Scene;
class Renderer;

// A named node of a scene: place in the hierarchy, transform, activity and components.
// Created and destroyed only through World.
class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& world() const { return *world_; }
  Scene* scene() const { return scene_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool isTemplate() const { return isTemplate_; }
  bool destroyed() const { return destroyed_; }

  // Hierarchy. Sibling order is draw order (later siblings are drawn on top).
  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<GameObject*>& children() const { return children_; }
  // A child by name, or a path of names separated by "/"; inactive children are found too.
  GameObject* FindChild(std::string_view path) const;
  // The first object of that name anywhere below this one, depth first; inactive ones too.
  GameObject* FindDescendant(std::string_view name) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const GameObject* ancestor) const;

  // Transform, relative to the parent. Rotation is in degrees about the depth axis.
  Vec3 localPosition;
  float localRotation = 0;
  Vec2 localScale{1, 1};
  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;
  Vec2 lossyScale() const;
  Affine LocalToWorld() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

  // The rectangle of a user-interface element, in local units around the pivot
  // (pivot (0.5, 0.5) = centred on the position). Zero size for plain scene objects.
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  // Children are drawn (and hit) by depth, the farthest (largest z) first, instead of in
  // sibling order: people walking among tables and chairs pass in front of or behind them.
  bool depthSorted = false;
  // Under a depth-sorted layer this object and its children are drawn (and hit) after all the
  // rest of the layer: a bubble over a customer is never hidden by a nearer customer.
  bool overLayer = false;
  Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  // The axis-aligned bounds of the rectangle in world units.
  Rect WorldRect() const;

  // Activity.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  // Adds a component whose fields `configure` sets before it wakes.
  template <class T, class Configure>
  T* AddComponentConfigured(Configure&& configure) {
    auto owned = std::make_unique<T>();
    configure(*owned);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The components that draw, in component order: the draw walk visits only these.
  const std::vector<Renderer*>& renderers() const { return renderers_; }

  // Sends a named message to every component of this object that has the operation.
  // Returns true if at least one answered.
  bool SendMessage(std::string_view name, const Arg& arg = {});

 private:
  friend class World;
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    for (auto* child : children_) child->CollectInChildren(found, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component);
  void AttachSilently(std::unique_ptr<Component> component);
  std::unique_ptr<Component> Remove(Component* component);
  void DetachFromParent();
  void PropagateActivation(bool nowActive);

  World* world_;
  Scene* scene_ = nullptr;
  std::string name_;
  std::string tag_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Renderer*> renderers_;  // known when attached, so that no frame asks each component
  bool activeSelf_ = true;
  bool isTemplate_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
