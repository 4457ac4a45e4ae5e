#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

// A loaded scene: a named group of root objects.
struct Scene {
  std::string name;
  std::vector<GameObject*> roots;
  bool persistent = false;  // the scene of objects kept across scene changes
};

// A scene load running "in the background": it waits, at 90 %, until activation is allowed.
struct SceneLoad {
  std::string name;
  bool additive = false;
  bool allowSceneActivation = true;
  bool isDone = false;
  float progress() const { return isDone ? 1.0f : 0.9f; }
};

}  // namespace engine
