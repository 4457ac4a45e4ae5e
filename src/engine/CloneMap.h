#pragma once

#include <unordered_map>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Component;

// Template object or component -> its copy, for the objects of one cloned subtree.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }

  // References that point into the cloned subtree move to the copy; others stay.
  template <class T>
  void Remap(T*& ref) const {
    auto it = map_.find(ref);
    if (it != map_.end()) ref = static_cast<T*>(it->second);
  }
  template <class T>
  void Remap(Ref<T>& ref) const {
    T* p = ref.get();
    Remap(p);
    ref = p;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
