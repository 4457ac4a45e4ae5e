#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/AudioPlayer.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Inspector.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/WallClock.h"

namespace engine {

class Camera;
class AudioBackend;
class TextMeasurer;
class Renderer;
class Settings;
class PlatformPrefs;

// What the app and its backend lend the world. Only `clock` is required.
struct Platform {
  WallClock* clock = nullptr;
  AudioBackend* audio = nullptr;     // silent when absent
  TextMeasurer* text = nullptr;      // estimated metrics when absent
  std::filesystem::path runtimeDir;  // holds data/ and assets/
  uint64_t seed = 1;
  Settings* settings = nullptr;      // configured values, the language, secrets
  PlatformPrefs* prefs = nullptr;    // the platform preference store
  std::filesystem::path dataFolder;  // the app's private data folder
  std::string deviceId;
};

// App lifecycle notices the backend forwards.
enum class AppEvent { ToBackground, ToForeground, Quit };

// The running game: loaded scenes and their objects, and the services every component uses.
// One frame (Step): input, Start of new components, pointer events, Update, due delayed calls,
// tweens, LateUpdate, end-of-frame calls, then the queued destructions.
class World {
 public:
  explicit World(Platform platform);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Objects. New objects go to the scene being built, else the last loaded scene.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // A template kept aside: never found, updated or drawn; its components are not awoken.
  GameObject* CreateTemplate(std::string name, GameObject* parent = nullptr);
  // A copy of `original` and its subtree, named original's name + "(Clone)", carrying copies of
  // its components. Local transform is kept relative to `parent` unless worldPositionStays.
  GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr,
                          bool worldPositionStays = false);
  // Destroyed at the end of the frame (or after `delaySeconds` of frame time).
  void Destroy(GameObject* object, float delaySeconds = 0);
  void Destroy(Component* component);
  // Destroyed at once: gone from the scene now; its memory is freed at the end of the frame.
  void DestroyImmediate(GameObject* object);
  void DontDestroyOnLoad(GameObject* object);

  // Finding. Only active objects are found; order is scene order.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    VisitActive([&](GameObject* o) {
      if (!found) found = o->GetComponent<T>();
      return !found;
    });
    return found;
  }
  // Visits active objects depth-first in scene order until `visit` returns false.
  template <class Visit>
  void VisitActive(Visit&& visit) const {
    for (auto& scene : scenes_)
      for (GameObject* root : scene->roots)
        if (!VisitActiveFrom(root, visit)) return;
  }

  // Scenes.
  using SceneBuilder = std::function<void(World&, Scene&)>;
  void RegisterScene(std::string name, SceneBuilder builder);
  // Replaces every loaded scene (but the persistent one) at the end of this frame.
  void LoadScene(std::string_view name);
  // A background load; it completes at the first frame end where activation is allowed.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name, bool additive);
  void UnloadScene(std::string_view name);
  bool IsSceneLoaded(std::string_view name) const;
  bool HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  // The name of the last scene loaded in place of the others ("" before any).
  const std::string& activeSceneName() const { return activeScene_; }

  // Services.
  Time& time() { return time_; }
  Random& random() { return random_; }
  // The seed the world's randomness started from, for sources of a subsystem's own.
  uint64_t seed() const { return platform_.seed; }
  Input& input() { return input_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  EventSystem& eventSystem() { return eventSystem_; }
  Resources& resources() { return resources_; }
  AudioPlayer& audio() { return audio_; }
  WallClock& clock() { return *platform_.clock; }
  TextMeasurer& text() { return *platform_.text; }
  Inspector& inspector() { return inspector_; }
  // Null when the app lent none (unit tests of single components).
  Settings* settings() const { return platform_.settings; }
  // The settings lent, or none at all when the app lent none: every read gives its default.
  const Settings& settingsOrNone() const;
  PlatformPrefs* prefs() const { return platform_.prefs; }
  const std::filesystem::path& dataFolder() const { return platform_.dataFolder; }
  const std::string& deviceId() const { return platform_.deviceId; }
  // Outside services the app lends the game (notifications, the browser, ...), by type.
  template <class T>
  void SetService(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* GetService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  // One object of type T for this world, made at its first use (from the world when T takes
  // one) and destroyed with the world, after its objects: what the game keeps for one launch.
  template <class T>
  T& Shared() {
    std::shared_ptr<void>& slot = shared_[std::type_index(typeid(T))];
    if (!slot) {
      if constexpr (std::is_constructible_v<T, World&>)
        slot = std::make_shared<T>(*this);
      else
        slot = std::make_shared<T>();
    }
    return *static_cast<T*>(slot.get());
  }
  Vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
  Camera* mainCamera() const;
  Vec2 ScreenToWorld(Vec2 screenPixel) const;

  // The frame.
  void Step(float realDeltaSeconds);
  void Notify(AppEvent event);
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Drawing (desktop): the list of the active hierarchy, in draw order.
  void CollectDrawList(DrawList& out) const;
  // Renderers that catch the pointer at `world`, topmost first.
  std::vector<Renderer*> RaycastAll(Vec2 worldPoint) const;

  // Used by the engine's own components.
  void RegisterCamera(Camera* camera);
  void UnregisterCamera(Camera* camera);
  void MarkOrderDirty() { orderDirty_ = true; }
  void OnComponentAdded(Component* component);
  Scene* SceneForNewObject();

 private:
  friend class GameObject;
  // Visits `o` and its subtree if active; false once `visit` asked to stop.
  template <class Visit>
  static bool VisitActiveFrom(GameObject* o, Visit& visit) {
    if (!o->activeSelf_ || o->destroyed_ || o->isTemplate_) return true;
    if (!visit(o)) return false;
    for (GameObject* child : o->children_)
      if (!VisitActiveFrom(child, visit)) return false;
    return true;
  }
  void RebuildOrder();
  void SortUpdaters();
  void RunStarts();
  // Whether a started component gets this frame's Update and LateUpdate.
  bool Due(const Component& component) const;
  void ProcessDestroyQueue();
  void DestroyNow(GameObject* object);
  void ActivateScene(const std::string& name, bool additive);
  void ProcessSceneLoads();
  GameObject* CloneTree(const GameObject* source, GameObject* parent, CloneMap& map,
                        std::vector<GameObject*>& created);
  void AwakeTree(GameObject* root);
  void Detach(GameObject* object);
  struct DrawLayer;
  DrawLayer& LayerFor(int sortingOrder) const;

  Platform platform_;
  Time time_;
  Random random_;
  Input input_;
  Scheduler scheduler_;
  Tweens tweens_;
  EventSystem eventSystem_;
  Resources resources_;
  AudioPlayer audio_;
  Inspector inspector_;
  Vec2 screenSize_{640, 1136};
  // Declared before the objects, so it outlives them while they are torn down.
  std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* building_ = nullptr;
  std::string activeScene_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::string pendingLoad_;

  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<GameObject*> graveyard_;  // destroyed at once, freed at the frame's end
  std::vector<std::unique_ptr<Component>> graveyard_components_;
  std::vector<Component*> order_;  // components of active objects, scene order
  size_t unstarted_ = 0;           // of those, the ones that have not started
  // Of those again, the ones with an Update (a LateUpdate) of their own, or not yet known not to.
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  bool updatersStale_ = false;  // one was found without
  // The components a loop of the frame (Start, Update, LateUpdate) calls, copied since a call
  // may change the order; kept for the storage, so that a frame does not allocate it again.
  std::vector<Component*> calling_;
  bool orderDirty_ = true;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  std::vector<Camera*> cameras_;
  std::unordered_map<std::type_index, void*> services_;

  // A renderer the draw walk met, with what the walk knew there.
  struct QueuedDraw {
    const Renderer* renderer;
    bool clipped;
    Rect clip;
    float alpha;
    int toWorld;  // in drawTransforms_
  };
  // The renderers of one sorting order, in scene order.
  struct DrawLayer {
    int sortingOrder;
    std::vector<QueuedDraw> queue;
  };
  mutable std::vector<DrawLayer> drawLayers_;   // by increasing order, kept for their storage
  mutable std::vector<Affine> drawTransforms_;  // of the objects walked, kept likewise
};

}  // namespace engine
