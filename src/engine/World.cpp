/*
 * Owns the game's objects and scenes and drives them frame by frame from Step. Changes to the
 * hierarchy set orderDirty_, and the lists of components to call are rebuilt from a walk of the
 * active objects when next needed. Destruction has two stages: DestroyNow runs the callbacks and
 * moves the objects to a graveyard, and their memory goes at the end of a Step. Scene loads asked
 * for during a frame wait for its end. Drawing and picking share one walk of the scenes, so what
 * is drawn last is also hit first.
 */
#include "engine/World.h"

#include <algorithm>
#include <utility>

#include "engine/AudioBackend.h"
#include "engine/Camera.h"
#include "engine/CloneMap.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Settings.h"
#include "engine/TextMeasurer.h"

namespace engine {
namespace {

SilentAudio& SharedSilence() {
  static SilentAudio silence;
  return silence;
}

ApproxTextMeasurer& SharedApprox() {
  static ApproxTextMeasurer approx;
  return approx;
}

// Audio and text must not be null past this point; the constructor dereferences audio at once. The
// defaults are statics that all worlds share, so no world frees them.
Platform Complete(Platform p) {
  if (!p.audio) p.audio = &SharedSilence();
  if (!p.text) p.text = &SharedApprox();
  return p;
}

}  // namespace

World::World(Platform platform)
    : platform_(Complete(std::move(platform))),
      random_(platform_.seed),
      resources_(platform_.runtimeDir),
      audio_(*platform_.audio, resources_) {
  if (!platform_.clock) Log::Error("world created without a wall clock");
  // The persistent scene goes in first and later scenes are appended, which is why
  // DontDestroyOnLoad can take scenes_.front() for it.
  auto persistent = std::make_unique<Scene>();
  persistent->name = "DontDestroyOnLoad";
  persistent->persistent = true;
  scenes_.push_back(std::move(persistent));
}

const Settings& World::settingsOrNone() const {
  static const Settings kNone;
  return platform_.settings ? *platform_.settings : kNone;
}

World::~World() {
  // Tear down without running game code: the world is going away with everything in it.
  for (auto& o : objects_) o->MarkDead();
  objects_.clear();
  // DestroyNow released these from their unique_ptrs, so they have to be deleted by hand.
  for (GameObject* g : graveyard_) delete g;
}

// A scene being built takes new roots first, then the latest scene that is not persistent. When
// there is none, an "untitled" one is made, so a root has a scene in every case.
Scene* World::SceneForNewObject() {
  if (building_) return building_;
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
    if (!(*it)->persistent) return it->get();
  auto scene = std::make_unique<Scene>();
  scene->name = "untitled";
  scenes_.push_back(std::move(scene));
  return scenes_.back().get();
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* o = owned.get();
  objects_.push_back(std::move(owned));
  if (parent) {
    o->scene_ = parent->scene_;
    o->isTemplate_ = parent->isTemplate_;
    o->parent_ = parent;
    parent->children_.push_back(o);
  } else {
    o->scene_ = SceneForNewObject();
    o->scene_->roots.push_back(o);
  }
  orderDirty_ = true;
  return o;
}

// A template gets no scene and no place among the roots, and leaves the call order as it was. The
// draw walk passes over templates even when they hang under an ordinary object.
GameObject* World::CreateTemplate(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* o = owned.get();
  o->isTemplate_ = true;
  objects_.push_back(std::move(owned));
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  }
  return o;
}

// Copies the object, its components and then its children, depth first, noting each original with
// its copy in `map` and each new object in `created`. Nothing is woken here, and isTemplate_ is
// not copied, so a template's copies are ordinary objects.
GameObject* World::CloneTree(const GameObject* source, GameObject* parent, CloneMap& map,
                             std::vector<GameObject*>& created) {
  auto owned = std::make_unique<GameObject>(*this, source->name_);
  GameObject* copy = owned.get();
  objects_.push_back(std::move(owned));
  created.push_back(copy);
  map.Add(source, copy);
  copy->tag_ = source->tag_;
  copy->localPosition = source->localPosition;
  copy->localRotation = source->localRotation;
  copy->localScale = source->localScale;
  copy->size = source->size;
  copy->pivot = source->pivot;
  copy->depthSorted = source->depthSorted;
  copy->overLayer = source->overLayer;
  copy->activeSelf_ = source->activeSelf_;
  copy->parent_ = parent;
  if (parent) {
    copy->scene_ = parent->scene_;
    parent->children_.push_back(copy);
  }
  for (auto& c : source->components_) {
    auto clone = c->Clone();
    map.Add(c.get(), clone.get());
    copy->AttachSilently(std::move(clone));
  }
  for (GameObject* child : source->children_) CloneTree(child, copy, map, created);
  return copy;
}

GameObject* World::Instantiate(const GameObject* original, GameObject* parent,
                               bool worldPositionStays) {
  if (!original) {
    Log::Error("Instantiate: no template");
    return nullptr;
  }
  CloneMap map;
  std::vector<GameObject*> created;
  GameObject* copy = CloneTree(original, nullptr, map, created);
  copy->name_ = original->name_ + "(Clone)";
  // References are remapped only when the map is complete, since a component may refer to
  // something cloned after it.
  for (GameObject* o : created)
    for (auto& c : o->components_) c->RemapReferences(map);
  // Place the copy, then wake it: Awake runs once the whole subtree exists.
  Vec3 worldPos =
      original->isTemplate_ || !original->parent_ ? original->localPosition : original->position();
  copy->scene_ = parent ? parent->scene_ : SceneForNewObject();
  copy->parent_ = parent;
  if (parent)
    parent->children_.push_back(copy);
  else
    copy->scene_->roots.push_back(copy);
  // The tree was cloned without a parent and so without a scene; all its objects get the scene
  // here, before any of them wakes.
  for (GameObject* o : created) o->scene_ = copy->scene_;
  if (worldPositionStays) copy->SetPosition(worldPos);
  orderDirty_ = true;
  AwakeTree(copy);
  return copy;
}

void World::AwakeTree(GameObject* root) {
  if (root->activeInHierarchy()) root->PropagateActivation(true);
}

void World::OnComponentAdded(Component*) { orderDirty_ = true; }

// Only queues the object: ProcessDestroyQueue destroys it at the end of the frame, so the caller
// can go on using it until then. Queuing it twice does no harm, as DestroyNow returns at once for
// an object already destroyed.
void World::Destroy(GameObject* object, float delaySeconds) {
  if (!object || object->destroyed_) return;
  if (delaySeconds > 0) {
    // A Ref and not a plain pointer, because the object may be gone before the delay is over; the
    // call then does nothing.
    Ref<GameObject> target(object);
    scheduler_.Invoke(object, delaySeconds, [this, target] {
      if (target) Destroy(target.get());
    });
    return;
  }
  destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || !component->gameObject_) return;
  Ref<Component> target(component);
  // Waits for the end of the frame, so a component can ask for its own removal in the middle of
  // its Update. The Ref covers a component that goes earlier, for instance with its object.
  scheduler_.EndOfFrame(component->gameObject_, [this, target] {
    Component* c = target.get();
    if (!c) return;
    if (c->enabledCalled_) {
      // Cleared before the call, so that game code inside OnDisable finds the component already
      // disabled.
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    scheduler_.CancelAll(c);
    auto owned = c->gameObject_->Remove(c);
    graveyard_components_.push_back(std::move(owned));
  });
}

void World::DestroyImmediate(GameObject* object) {
  if (!object || object->destroyed_) return;
  DestroyNow(object);
}

void World::DestroyNow(GameObject* object) {
  if (object->destroyed_) return;
  // Disable and destroy the whole subtree first, then take it out of the scene.
  if (object->activeInHierarchy()) object->PropagateActivation(false);
  std::vector<GameObject*> subtree{object};
  // The list grows while it is walked, which puts parents before their children; hence the index
  // and the size read afresh.
  for (size_t i = 0; i < subtree.size(); ++i)
    for (GameObject* child : subtree[i]->children_) subtree.push_back(child);
  for (GameObject* o : subtree) {
    // Set before OnDestroy runs, so destroying the same object again from inside that callback
    // returns at once.
    o->destroyed_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      if (o->components_[i]->awoken_) o->components_[i]->OnDestroy();
      scheduler_.CancelAll(o->components_[i].get());
    }
    scheduler_.CancelAll(o);
    tweens_.CancelAll(o);
  }
  // Only the top object is detached. The links inside the subtree stay as they are until its
  // memory is freed.
  object->DetachFromParent();
  for (GameObject* o : subtree) {
    // Marking dead waits until every OnDestroy of the subtree has run, so those callbacks can
    // still reach one another's objects through a Ref.
    o->MarkDead();
    for (auto& c : o->components_) c->MarkDead();
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == o; });
    if (it != objects_.end()) {
      graveyard_.push_back(it->release());
      objects_.erase(it);
    }
  }
  // The memory goes at the end of the next frame: a caller up the stack (a message handler
  // destroying its own object) may still be running on it.
  orderDirty_ = true;
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Scenes list only their roots, so a child has to become a root before it can change scene. Its
  // own children follow below, as each object carries its scene_ itself.
  if (object->parent_) object->SetParent(nullptr, true);
  std::erase(object->scene_->roots, object);
  std::vector<GameObject*> subtree{object};
  for (size_t i = 0; i < subtree.size(); ++i) {
    subtree[i]->scene_ = scenes_.front().get();
    for (GameObject* child : subtree[i]->children_) subtree.push_back(child);
  }
  scenes_.front()->roots.push_back(object);
  orderDirty_ = true;
}

GameObject* World::Find(std::string_view name) const {
  GameObject* found = nullptr;
  VisitActive([&](GameObject* o) {
    if (o->name_ == name) found = o;
    return !found;
  });
  return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  VisitActive([&](GameObject* o) {
    if (o->tag_ == tag) found = o;
    return !found;
  });
  return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  VisitActive([&](GameObject* o) {
    if (o->tag_ == tag) found.push_back(o);
    return true;
  });
  return found;
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

// Outside a frame the scene changes at once; during one it waits for the end of Step, so the
// running game code keeps its objects. There is one pending name: a second call in the same frame
// replaces the first.
void World::LoadScene(std::string_view name) {
  pendingLoad_ = std::string(name);
  if (!inFrame_) ProcessSceneLoads();
}

// Only records the request, which the caller shares. The scene is built at the end of the first
// frame that finds allowSceneActivation set, and isDone turns true after its builder has run.
std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name, bool additive) {
  auto load = std::make_shared<SceneLoad>();
  load->name = std::string(name);
  load->additive = additive;
  load->allowSceneActivation = false;
  loads_.push_back(load);
  return load;
}

void World::UnloadScene(std::string_view name) {
  for (auto& scene : scenes_) {
    if (scene->persistent || scene->name != name) continue;
    // A copy, because destroying a root takes it out of scene->roots.
    auto roots = scene->roots;
    for (GameObject* root : roots) DestroyNow(root);
  }
  // A scene that gained a new root during an OnDestroy is kept; dropping it would leave that
  // object's scene_ dangling.
  std::erase_if(scenes_,
                [&](auto& s) { return !s->persistent && s->name == name && s->roots.empty(); });
}

bool World::IsSceneLoaded(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->name == name; });
}

void World::ActivateScene(const std::string& name, bool additive) {
  // Looked up before anything is unloaded, so an unknown name leaves the present scenes standing.
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("no scene named " + name);
    return;
  }
  if (!additive) {
    // The names are gathered first because UnloadScene erases from scenes_.
    std::vector<std::string> names;
    for (auto& s : scenes_)
      if (!s->persistent) names.push_back(s->name);
    for (auto& n : names) UnloadScene(n);
    activeScene_ = name;
  }
  auto scene = std::make_unique<Scene>();
  scene->name = name;
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  Scene* previous = building_;
  // While this is set, roots the builder creates land in the new scene. The previous value is put
  // back afterwards, so a builder that sets off another load goes on filling its own scene.
  building_ = raw;
  it->second(*this, *raw);
  building_ = previous;
  orderDirty_ = true;
}

void World::ProcessSceneLoads() {
  if (!pendingLoad_.empty()) {
    std::string name;
    // Emptied before the scene is built, so a LoadScene call made by the builder stands as a new
    // request and is not wiped out.
    name.swap(pendingLoad_);
    ActivateScene(name, false);
  }
  // A copy, as a builder may call LoadSceneAsync and append to loads_ during the loop.
  auto loads = loads_;
  for (auto& load : loads) {
    if (!load->allowSceneActivation || load->isDone) continue;
    ActivateScene(load->name, load->additive);
    load->isDone = true;
  }
  std::erase_if(loads_, [](auto& l) { return l->isDone; });
}

Camera* World::mainCamera() const {
  for (Camera* c : cameras_)
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

void World::RegisterCamera(Camera* camera) { cameras_.push_back(camera); }
void World::UnregisterCamera(Camera* camera) { std::erase(cameras_, camera); }

Vec2 World::ScreenToWorld(Vec2 p) const {
  if (Camera* cam = mainCamera()) return cam->ScreenToWorld(p, screenSize_);
  // With no active camera one pixel is one unit, the origin lies at the centre and y points up: on
  // an 800 x 600 screen (0, 0) becomes (-400, 300).
  return {p.x - screenSize_.x / 2, screenSize_.y / 2 - p.y};
}

void World::RebuildOrder() {
  order_.clear();
  unstarted_ = 0;
  VisitActive([&](GameObject* o) {
    for (auto& c : o->components_) {
      order_.push_back(c.get());
      unstarted_ += !c->started_;
    }
    return true;
  });
  orderDirty_ = false;
  SortUpdaters();
}

void World::SortUpdaters() {
  updaters_.clear();
  lateUpdaters_.clear();
  for (Component* c : order_) {
    if (c->ownUpdate_) updaters_.push_back(c);
    if (c->ownLateUpdate_) lateUpdaters_.push_back(c);
  }
  updatersStale_ = false;
}

void World::RunStarts() {
  // Start runs for every component that is active and enabled and has not started, including
  // those created during the previous frame. A Start may create more: they start next frame.
  if (orderDirty_) RebuildOrder();
  // Disabled components are counted too, so a count above zero means only that the list is worth
  // scanning.
  if (unstarted_ == 0) return;
  calling_.assign(order_.begin(), order_.end());
  for (Component* c : calling_) {
    if (c->started_ || !c->alive() || !c->isActiveAndEnabled()) continue;
    // Set before the call, so that Start cannot run twice if it leads back here or throws.
    c->started_ = true;
    --unstarted_;
    c->Start();
  }
}

bool World::Due(const Component& c) const {
  // Anything that changes an object's activity or place, or destroys something, marks the
  // order: until then everything in it is alive and active, and only the component's own
  // switch needs a look.
  if (!c.started_) return false;
  if (!orderDirty_) return c.enabled_;
  return c.alive() && c.isActiveAndEnabled();
}

// The order of the phases matters to game code: Start comes before input events and the first
// Update, timers and tweens run after Update, and LateUpdate sees the positions they have set.
// Destruction and scene changes come after all of these.
void World::Step(float realDeltaSeconds) {
  inFrame_ = true;
  time_.Advance(realDeltaSeconds);
  input_.BeginFrame([this](Vec2 p) { return ScreenToWorld(p); });
  scheduler_.BeginFrame();
  RunStarts();
  eventSystem_.Process(*this);

  if (orderDirty_) RebuildOrder();
  // What a call destroys is freed only at the end of the frame: its flag can still be read.
  calling_.assign(updaters_.begin(), updaters_.end());
  for (Component* c : calling_) {
    if (!Due(*c)) continue;
    c->Update();
    // A flag found false after the call means the component needs no further calls. The lists are
    // refiltered once, after the late pass, and not in the middle of a loop.
    updatersStale_ |= !c->ownUpdate_;
  }

  scheduler_.RunDue(time_.deltaTime, time_.unscaledDeltaTime);
  tweens_.Step(time_.deltaTime, time_.unscaledDeltaTime);

  if (orderDirty_) RebuildOrder();
  calling_.assign(lateUpdaters_.begin(), lateUpdaters_.end());
  for (Component* c : calling_) {
    if (!Due(*c)) continue;
    c->LateUpdate();
    updatersStale_ |= !c->ownLateUpdate_;
  }
  if (updatersStale_) SortUpdaters();

  scheduler_.RunEndOfFrame();
  ProcessDestroyQueue();
  ProcessSceneLoads();
  inFrame_ = false;
  // Freed last, when the frame's loops have finished with the pointers they copied into calling_.
  for (GameObject* g : graveyard_) delete g;
  graveyard_.clear();
  graveyard_components_.clear();
}

void World::ProcessDestroyQueue() {
  // An OnDestroy may queue more objects, so passes go on until one adds nothing. Moving the queue
  // out first keeps those additions away from the loop reading it.
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : queue)
      if (GameObject* o = ref.get()) DestroyNow(o);
  }
}

void World::Notify(AppEvent event) {
  if (orderDirty_) RebuildOrder();
  // A copy, as a handler may cause order_ to be rebuilt. Unlike Update, this call also reaches
  // components that have not started.
  auto order = order_;
  for (Component* c : order) {
    if (!c->alive() || !c->isActiveAndEnabled()) continue;
    switch (event) {
      case AppEvent::ToBackground:
        c->OnApplicationPause(true);
        break;
      case AppEvent::ToForeground:
        c->OnApplicationPause(false);
        break;
      case AppEvent::Quit:
        c->OnApplicationQuit();
        break;
    }
  }
}

namespace {

// What a walk of the scene carries down to an object: its parents' clipping (and, drawing, the
// alpha and where the parent's local-to-world transform is kept).
struct Branch {
  bool clipped = false;
  Rect clip;
  float alpha = 1;
  // An index into drawTransforms_, which grows during the walk and could leave a pointer dangling.
  // It is -1 above a root, where it is not looked up.
  int toWorld = -1;
};

// A mask narrows what the children of its object may cover.
void ClipChildren(const Renderer& renderer, Branch& children) {
  if (!renderer.ClipsChildren()) return;
  Rect own = renderer.ChildClip();
  // Before the first mask `clip` holds no real area, so the mask's own rectangle replaces it; from
  // then on nested masks can only shrink it.
  children.clip = children.clipped ? children.clip.Intersect(own) : own;
  children.clipped = true;
}

// Visits the active hierarchy in draw order: children after their parent in sibling order, or
// farthest first under a depth-sorted parent (stable for equal z). An `overLayer` object under a
// depth-sorted layer waits until the whole layer is walked; those come in the order met.
// `visit(object, branch)` handles one object and returns the branch its children inherit.
template <class Visit>
class DrawOrderWalk {
 public:
  explicit DrawOrderWalk(Visit& visit) : visit_(visit) {}

  void Scenes(const std::vector<std::unique_ptr<Scene>>& scenes) {
    for (auto& scene : scenes)
      for (GameObject* root : scene->roots) Object(root, Branch{});
  }

 private:
  using HeldBack = std::vector<std::pair<GameObject*, Branch>>;

  void Object(GameObject* o, const Branch& branch) {
    if (!o->activeSelf() || o->destroyed() || o->isTemplate()) return;
    if (o->overLayer && held_) {
      // The branch is stored too, so the object drawn later still has its parent's clipping, alpha
      // and transform.
      held_->emplace_back(o, branch);
      return;
    }
    Branch children = visit_(o, branch);
    if (!o->depthSorted) {
      for (GameObject* child : o->children()) Object(child, children);
      return;
    }
    std::vector<GameObject*> sorted = o->children();
    std::stable_sort(sorted.begin(), sorted.end(), [](const GameObject* a, const GameObject* b) {
      return a->localPosition.z > b->localPosition.z;
    });
    HeldBack mine;
    // Each depth-sorted layer collects its own held objects, and the outer layer's list is put
    // back once they are drawn.
    HeldBack* outer = std::exchange(held_, &mine);
    for (GameObject* child : sorted) Object(child, children);
    // With no list set, the held objects are visited now instead of being held again. A
    // depth-sorted one among them still opens a list of its own.
    held_ = nullptr;
    for (auto& [g, b] : mine) Object(g, b);
    held_ = outer;
  }

  Visit& visit_;
  HeldBack* held_ = nullptr;
};

}  // namespace

// Works in two passes: the walk fills one queue per sorting order and stores the transforms, then
// the queues are drawn from the lowest order up. Drawing starts only when drawTransforms_ has
// stopped growing.
void World::CollectDrawList(DrawList& out) const {
  out.Clear();
  if (Camera* cam = mainCamera()) out.clearColor = cam->backgroundColor;
  // The walk queues the renderers by sorting order; lower orders draw first, each in scene order.
  for (DrawLayer& layer : drawLayers_) layer.queue.clear();
  DrawLayer* layer = nullptr;  // the last one used: renderers met in a row mostly share one
  drawTransforms_.clear();
  auto queue = [&](GameObject* o, const Branch& branch) {
    Branch children = branch;
    // As GameObject::LocalToWorld, without going up to the root again for each object.
    Affine local = Affine::Make(o->localPosition.xy(), o->localRotation, o->localScale);
    // The index of the slot filled by the next line. The parent's slot is already there, since the
    // walk visits a parent before its children.
    children.toWorld = static_cast<int>(drawTransforms_.size());
    drawTransforms_.push_back(o->parent() ? drawTransforms_[branch.toWorld] * local : local);
    // A group's alpha covers its own object too, whatever the order of the components.
    for (Renderer* r : o->renderers())
      if (r->enabled()) children.alpha *= r->GroupAlpha();
    for (Renderer* r : o->renderers()) {
      if (!r->enabled()) continue;
      // LayerFor may insert and so move the layers, but `layer` is replaced by the same call and
      // no other pointer into them is kept.
      if (!layer || layer->sortingOrder != r->sortingOrder) layer = &LayerFor(r->sortingOrder);
      // The clip is the inherited one while the alpha includes this object's groups: a mask cuts
      // what lies below its object, not the object itself. Alphas multiply on the way down, so 0.5
      // inside 0.5 draws at 0.25.
      layer->queue.push_back({r, branch.clipped, branch.clip, children.alpha, children.toWorld});
      ClipChildren(*r, children);
    }
    return children;
  };
  DrawOrderWalk(queue).Scenes(scenes_);
  for (const DrawLayer& sorted : drawLayers_)
    for (const QueuedDraw& d : sorted.queue) {
      DrawContext context{out, d.clipped, d.clip, d.alpha, drawTransforms_[d.toWorld]};
      d.renderer->Draw(context);
    }
}

// Keeps drawLayers_ sorted without duplicates by inserting a missing order at its place: with -1
// and 5 present, 0 goes between them. Layers stay from one call of CollectDrawList to the next,
// with only their queues cleared.
World::DrawLayer& World::LayerFor(int sortingOrder) const {
  auto it = std::lower_bound(drawLayers_.begin(), drawLayers_.end(), sortingOrder,
                             [](const DrawLayer& l, int order) { return l.sortingOrder < order; });
  if (it == drawLayers_.end() || it->sortingOrder != sortingOrder)
    it = drawLayers_.insert(it, DrawLayer{sortingOrder, {}});
  return *it;
}

std::vector<Renderer*> World::RaycastAll(Vec2 p) const {
  // The same walk as drawing, collecting hits; the last drawn is the topmost.
  std::vector<std::pair<int, Renderer*>> hits;
  auto test = [&](GameObject* o, const Branch& branch) {
    Branch children = branch;
    for (Renderer* r : o->renderers()) {
      if (!r->enabled()) continue;
      if (r->RaycastTarget() && (!branch.clipped || branch.clip.Contains(p)) && r->Hit(p))
        hits.emplace_back(r->sortingOrder, r);
      ClipChildren(*r, children);
    }
    return children;
  };
  DrawOrderWalk(test).Scenes(scenes_);
  std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Renderer*> out;
  // Reversing the stable sort puts the topmost first: hits A, B, C with orders 0, 1, 0 sort to A,
  // C, B and come out as B, C, A.
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) out.push_back(it->second);
  return out;
}

}  // namespace engine
