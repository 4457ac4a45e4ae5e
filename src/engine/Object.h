#pragma once

#include <memory>

namespace engine {

// Base of scene objects and components: carries the lifetime token that Ref<T> watches, so a
// reference to something destroyed reads as null instead of dangling.
class Object {
 public:
  Object() : life_(std::make_shared<bool>(true)) {}
  Object(const Object&) : life_(std::make_shared<bool>(true)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { *life_ = false; }

  bool alive() const { return *life_; }

  // Marks the object dead for every Ref before its memory goes (engine use: destroy).
  void MarkDead() { *life_ = false; }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<bool> life_;
};

// A weak reference to a scene object or component: null once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) { Reset(target); }  // NOLINT: implicit, like a pointer
  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }

  T* get() const { return (ptr_ && life_ && *life_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  void Reset(T* target) {
    ptr_ = target;
    life_ = target ? static_cast<const Object*>(target)->life_ : nullptr;
  }
  T* ptr_ = nullptr;
  std::shared_ptr<bool> life_;
};

}  // namespace engine
