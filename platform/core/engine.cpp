/*
 * Runs the game one frame per Step: queued input, scene operations, pending Start calls, Update,
 * sequences, LateUpdate, an optional draw, end-of-frame sequences, and last the freeing of
 * destroyed objects. Scenes own trees of objects; drawing and lookups walk them in one order and
 * pointer hits in the reverse, so what is drawn on top is hit first. The Start queue, focus and
 * pointer state hold raw pointers, so DestroyNow clears them before it frees a subtree. Callbacks
 * may change the lists being walked, so many loops run over a swapped-out or copied list, or by
 * index.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "platform/core/click_area.h"
#include "platform/core/component_registry.h"
#include "platform/core/null_renderer.h"
#include "platform/core/sequence_scheduler.h"
#include "platform/render/image_io.h"

namespace hemline {

// The core's own component types live here: this file is always linked.
HEMLINE_REGISTER_COMPONENT(ClickArea);

namespace {
Engine* g_current = nullptr;
// Movement (canvas units) after which a press becomes a drag and no longer clicks.
constexpr float kDragThreshold = 10.f;

class BlankTexture : public Texture {
 public:
  BlankTexture(int w, int h) : w_(w), h_(h) {}
  int Width() const override { return w_; }
  int Height() const override { return h_; }

 private:
  int w_, h_;
};
}  // namespace

std::shared_ptr<Texture> NullRenderer::CreateTexture(const Bitmap& bitmap) {
  return std::make_shared<BlankTexture>(bitmap.width, bitmap.height);
}

Bitmap NullRenderer::Capture() {
  Bitmap b;
  b.width = width_;
  b.height = height_;
  b.rgba.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  // Opaque black: the fourth byte of each pixel is alpha, so a 2x1 image has 8 bytes with 255 at
  // indexes 3 and 7.
  for (size_t i = 3; i < b.rgba.size(); i += 4) b.rgba[i] = 255;
  return b;
}

// State of one press, from down to up or cancel, reset to these defaults at both ends. The
// handlers are raw pointers; DestroyNow nulls them when their object goes.
struct Engine::PointerState {
  bool down = false;
  bool dragging = false;
  bool eligibleForClick = false;
  Vec2 pressPosition, lastPosition;
  GameObject* pressHandler = nullptr;
  GameObject* dragHandler = nullptr;
};

struct Engine::PendingLoad {
  std::shared_ptr<SceneOperation> op;
  std::unique_ptr<LayoutScene> scene;  // built, waiting for activation
  uint64_t requestFrame = 0;
};

Engine::Engine(EngineOptions options, Renderer* renderer)
    : options_(std::move(options)),
      renderer_(renderer),
      layouts_(std::make_unique<LayoutLibrary>(options_.contentRoot)),
      scheduler_(std::make_unique<SequenceScheduler>(*this)),
      pointer_(std::make_unique<PointerState>()) {
  // A renderer passed in is only pointed to; without one the engine owns a NullRenderer, so the
  // code below can draw and measure either way.
  if (!renderer_) {
    nullRenderer_ = std::make_unique<NullRenderer>();
    renderer_ = nullRenderer_.get();
  }
  g_current = this;
}

Engine::~Engine() {
  tearingDown_ = true;
  scheduler_->StopAll();
  // Every object gets OnDisable and OnDestroy, the last loaded scene first.
  while (!scenes_.empty()) {
    auto& roots = scenes_.back()->roots_;
    while (!roots.empty()) DestroyNow(roots.back().get());
    activeScene_ = nullptr;
    scenes_.pop_back();
  }
  pendingLoads_.clear();
  scenes_.clear();
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- frame loop

void Engine::Step(float dt) {
  ++frameCount_;
  unscaledDeltaTime_ = dt;
  // Only game time is scaled: with timeScale_ 0.5 and dt 0.02 the frame adds 0.01 to time_ and
  // 0.02 to unscaledTime_.
  deltaTime_ = dt * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += dt;

  input_.BeginFrame();
  // Input and scene operations come before the Start pass, so components they queue for Start are
  // reached in this same frame.
  ApplyInput();
  AdvanceSceneOperations();

  std::vector<Component*> starting;
  // Swapped out, so a component queued from inside a Start call waits for the next frame instead
  // of growing the list under the loop.
  starting.swap(toStart_);
  for (Component* c : starting) {
    c->startQueued_ = false;  // one that is hidden again is queued anew when it is shown
    if (!c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  RunUpdate(false, deltaTime_);
  scheduler_->RunPhase(SequenceScheduler::Phase::Update);
  RunUpdate(true, deltaTime_);
  if (options_.drawEveryFrame || captureRequested_) DrawFrame();
  scheduler_->RunPhase(SequenceScheduler::Phase::EndOfFrame);
  // Runs last, so an object queued for destruction earlier in the frame keeps valid memory while
  // the phases above may still hold pointers to it.
  FlushDestroyed();
}

bool Engine::inEndOfFramePhase() const { return scheduler_->inEndOfFrame(); }

void Engine::ScheduleStart(Component* c) {
  if (c->startQueued_ || c->started_) return;
  c->startQueued_ = true;
  toStart_.push_back(c);
}

namespace {
void CollectUpdatable(GameObject& o, std::vector<Component*>& out) {
  if (!o.activeSelf() || o.isDestroyed()) return;
  for (auto& c : o.components())
    if (c->enabled()) out.push_back(c.get());
  for (int i = 0; i < o.childCount(); ++i) CollectUpdatable(*o.child(i), out);
}
}  // namespace

void Engine::RunUpdate(bool late, float dt) {
  // A snapshot: objects made during the phase wait for the next frame, and
  // objects hidden or destroyed during it are skipped.
  std::vector<Component*> list;
  list.swap(updateList_);
  list.clear();
  for (auto& scene : scenes_)
    for (auto& root : scene->roots_) CollectUpdatable(*root, list);
  for (Component* c : list) {
    // Checked again at call time, since an earlier callback in this pass may have hidden the
    // object. A component that has not had Start yet gets no update.
    if (!c->started_ || !c->isActiveAndEnabled() || c->gameObject()->isDestroyed()) continue;
    if (late) c->LateUpdate(dt);
    else c->Update(dt);
  }
  updateList_.swap(list);
}

// ---------------------------------------------------------------- destruction

void Engine::FlushDestroyed() {
  // OnDestroy may queue further objects or components, so rounds repeat until both queues are
  // empty. The limit of 64 rounds stops an endless chain; what is left then waits for the next
  // flush.
  for (size_t guard = 0; (!toDestroy_.empty() || !componentsToDestroy_.empty()) && guard < 64; ++guard) {
    std::vector<Component*> comps;
    comps.swap(componentsToDestroy_);
    std::unordered_set<Component*> gone;
    for (Component* c : comps) {
      GameObject* o = c->gameObject();
      if (c->awoken_) c->OnDestroy();
      if (focus_ == c) focus_ = nullptr;
      gone.insert(c);
      auto& list = o->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
    }
    if (!gone.empty())
      toStart_.erase(std::remove_if(toStart_.begin(), toStart_.end(), [&](Component* c) { return gone.count(c); }),
                     toStart_.end());
    std::vector<GameObject*> objects;
    objects.swap(toDestroy_);
    std::unordered_set<GameObject*> pending(objects.begin(), objects.end());
    // Must run before the first DestroyNow, while the parent pointers of the queued objects are
    // still valid. With a parent and its child both queued, only the parent stays in the list.
    auto ancestorPending = [&](GameObject* o) {
      for (GameObject* p = o->parent(); p; p = p->parent())
        if (pending.count(p)) return true;
      return false;
    };
    // A destroyed ancestor takes its destroyed descendants along, in tree order.
    std::erase_if(objects, ancestorPending);
    for (GameObject* o : objects) {
      if (!pending.count(o)) continue;  // already removed with an ancestor
      // Everything below `o` goes with it: drop it from the pending set first.
      std::vector<GameObject*> stack{o};
      while (!stack.empty()) {
        GameObject* x = stack.back();
        stack.pop_back();
        // An object queued twice leaves the set the first time, so its second entry is skipped
        // without touching freed memory.
        pending.erase(x);
        for (auto& ch : x->children_) stack.push_back(ch.get());
      }
      DestroyNow(o);
    }
  }
}

// Frees a subtree at once, without waiting for the end of the frame, so no caller may still be
// walking it. The flush, scene unloading and the engine's destructor all end here.
void Engine::DestroyNow(GameObject* o) {
  // OnDisable for the active part, then OnDestroy depth first, then free.
  if (o->activeInHierarchy()) o->PropagateActivation(false);
  // The list is complete before the first OnDestroy runs. A parent precedes its children and the
  // last child comes first: for R with children A and B the order is R, B, A.
  std::vector<GameObject*> order;
  std::vector<GameObject*> stack{o};
  while (!stack.empty()) {
    GameObject* x = stack.back();
    stack.pop_back();
    order.push_back(x);
    for (auto& ch : x->children_) stack.push_back(ch.get());
  }
  std::unordered_set<Component*> gone;
  for (GameObject* x : order) {
    x->destroyed_ = true;
    if (!x->sequences_.empty()) {
      auto ids = x->sequences_;
      for (uint64_t id : ids) scheduler_->Stop(id);
    }
    for (auto& c : x->components_) {
      if (c->awoken_ && !c->removed_) c->OnDestroy();
      gone.insert(c.get());
    }
    if (pointer_->pressHandler == x) pointer_->pressHandler = nullptr;
    if (pointer_->dragHandler == x) pointer_->dragHandler = nullptr;
  }
  if (focus_ && gone.count(focus_)) focus_ = nullptr;
  toStart_.erase(std::remove_if(toStart_.begin(), toStart_.end(), [&](Component* c) { return gone.count(c); }),
                 toStart_.end());
  componentsToDestroy_.erase(std::remove_if(componentsToDestroy_.begin(), componentsToDestroy_.end(),
                                            [&](Component* c) { return gone.count(c); }),
                             componentsToDestroy_.end());
  // Detaching also takes a root out of its scene's list; the loops that destroy roots.back() until
  // the list is empty depend on that.
  std::unique_ptr<GameObject> owned = o->DetachFromParent();
  // `owned` frees the subtree here.
}

void Engine::OnObjectDeactivated(GameObject& o) {
  std::vector<GameObject*> stack{&o};
  while (!stack.empty()) {
    GameObject* x = stack.back();
    stack.pop_back();
    if (!x->sequences_.empty()) {
      // A copy, because stopping a sequence may change the owner's list.
      auto ids = x->sequences_;
      for (uint64_t id : ids) scheduler_->Stop(id);
    }
    if (focus_ && focus_->gameObject() == x) SetFocus(nullptr);
    for (auto& ch : x->children_) stack.push_back(ch.get());
  }
}

// ---------------------------------------------------------------- sequences

SequenceHandle Engine::StartSequence(GameObject* owner, Sequence sequence) {
  return scheduler_->Start(owner, std::move(sequence));
}
SequenceHandle Engine::StartSequence(Component* owner, Sequence sequence) {
  return scheduler_->Start(owner ? owner->gameObject() : nullptr, std::move(sequence));
}
void Engine::StopSequence(SequenceHandle handle) { scheduler_->Stop(handle.id); }
void Engine::StopAllSequences(GameObject* owner) {
  if (!owner) return;
  auto ids = owner->sequences_;
  for (uint64_t id : ids) scheduler_->Stop(id);
}
bool Engine::IsRunning(SequenceHandle handle) const { return scheduler_->IsRunning(handle.id); }
int Engine::runningSequenceCount() const { return scheduler_->count(); }
int Engine::sequencesStoppedByError() const { return scheduler_->stoppedByError(); }

namespace {
// The parameters are taken by value because the coroutine outlives the call that made it: they
// live in its frame until the wait is over, where a reference could dangle.
Sequence InvokeAfter(double seconds, std::function<void()> action) {
  co_await WaitForSeconds(seconds);
  action();
}
}  // namespace

SequenceHandle Engine::Invoke(GameObject* owner, double seconds, std::function<void()> action) {
  return StartSequence(owner, InvokeAfter(seconds, std::move(action)));
}

// ---------------------------------------------------------------- scenes

LayoutScene& Engine::PersistentScene() {
  // At most one persistent scene exists, made on first need. Unload requests and Single loads pass
  // it over, and it is not picked as the fallback active scene.
  for (auto& s : scenes_)
    if (s->persistent_) return *s;
  auto scene = std::make_unique<LayoutScene>();
  scene->name_ = "DontDestroyOnLoad";
  scene->persistent_ = true;
  scene->loaded_ = true;
  LayoutScene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  return *raw;
}

std::vector<std::unique_ptr<GameObject>>& Engine::RootsOf(LayoutScene* scene) {
  if (!scene) scene = &PersistentScene();
  return scene->roots_;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parent()) object = object->parent();
  // Only marks the root; the object stays in its scene until UnloadSceneNow moves marked roots
  // over. A child passed in therefore keeps its whole tree.
  object->persistent_ = true;
}

LayoutScene* Engine::GetSceneByName(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->name_ == name && s->loaded_) return s.get();
  return nullptr;
}

bool Engine::SetActiveScene(LayoutScene* scene) {
  if (!scene || !scene->loaded_) return false;
  activeScene_ = scene;
  return true;
}

std::vector<LayoutScene*> Engine::loadedScenes() const {
  std::vector<LayoutScene*> out;
  for (auto& s : scenes_)
    if (s->loaded_) out.push_back(s.get());
  return out;
}

int Engine::AddSceneLoadedHandler(SceneLoadedHandler handler) {
  sceneLoadedHandlers_.emplace_back(nextHandlerId_, std::move(handler));
  return nextHandlerId_++;
}

void Engine::RemoveSceneLoadedHandler(int id) {
  std::erase_if(sceneLoadedHandlers_, [id](auto& h) { return h.first == id; });
}

LayoutScene* Engine::LoadScene(const std::string& name, std::string* error) {
  std::string err;
  std::unique_ptr<LayoutScene> scene = BuildScene(name, err);
  if (!scene) {
    lastError_ = err;
    std::fprintf(stderr, "hemline: %s\n", err.c_str());
    if (error) *error = err;
    return nullptr;
  }
  LayoutScene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  ActivateScene(*raw, SceneLoadMode::Additive);
  return raw;
}

std::shared_ptr<SceneOperation> Engine::LoadSceneAsync(const std::string& name, SceneLoadMode mode) {
  auto op = std::make_shared<SceneOperation>();
  op->sceneName = name;
  op->mode = mode;
  return QueueSceneOperation(std::move(op));
}

std::shared_ptr<SceneOperation> Engine::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneOperation>();
  op->sceneName = name;
  op->isLoad = false;
  return QueueSceneOperation(std::move(op));
}

std::shared_ptr<SceneOperation> Engine::QueueSceneOperation(std::shared_ptr<SceneOperation> op) {
  auto pending = std::make_unique<PendingLoad>();
  pending->op = op;
  // A request made in frame 10 is built in frame 11 and activated in frame 12 at the earliest,
  // since a load advances one stage per frame.
  pending->requestFrame = frameCount_;
  pendingLoads_.push_back(std::move(pending));
  return op;
}

void Engine::AdvanceSceneOperations() {
  // Operations advance one step per frame, in request order, starting the frame after the request.
  for (size_t i = 0; i < pendingLoads_.size();) {
    PendingLoad& p = *pendingLoads_[i];
    SceneOperation& op = *p.op;
    if (p.requestFrame >= frameCount_ || !op.error.empty()) {
      ++i;
      continue;
    }
    if (!op.isLoad) {
      LayoutScene* scene = nullptr;
      for (auto& s : scenes_)
        if (s->name_ == op.sceneName && s->loaded_ && !s->persistent_) scene = s.get();
      if (!scene) {
        op.error = "no loaded scene named " + op.sceneName;
        std::fprintf(stderr, "hemline: unload: %s\n", op.error.c_str());
      }
      if (scene) UnloadSceneNow(scene);
      op.progress = 1;
      op.isDone = true;
      // The erase moves the next operation to index i, so i stays. The fields of `op` are set
      // beforehand because the erase may free the operation.
      pendingLoads_.erase(pendingLoads_.begin() + static_cast<long>(i));
      continue;
    }
    if (!p.scene) {
      std::string err;
      p.scene = BuildScene(op.sceneName, err);
      if (!p.scene) {
        op.error = err;
        lastError_ = err;
        std::fprintf(stderr, "hemline: %s\n", err.c_str());
        ++i;
        continue;
      }
      op.progress = 0.9f;
      ++i;
      continue;
    }
    if (!op.allowSceneActivation) {
      ++i;
      continue;
    }
    // Taken out of the list before activation, since scene callbacks may queue further operations.
    // `done` keeps the operation alive, so the reference `op` stays valid.
    std::unique_ptr<PendingLoad> done = std::move(pendingLoads_[i]);
    pendingLoads_.erase(pendingLoads_.begin() + static_cast<long>(i));
    LayoutScene* raw = done->scene.get();
    scenes_.push_back(std::move(done->scene));
    op.progress = 1;
    op.isDone = true;
    ActivateScene(*raw, op.mode);
  }
}

void Engine::ActivateScene(LayoutScene& scene, SceneLoadMode mode) {
  scene.loaded_ = true;
  if (mode == SceneLoadMode::Single) {
    // Collected first, because UnloadSceneNow erases from scenes_. The old scenes are gone before
    // the new scene's roots are activated.
    std::vector<LayoutScene*> others;
    for (auto& s : scenes_)
      if (s.get() != &scene && !s->persistent_ && s->loaded_) others.push_back(s.get());
    for (LayoutScene* s : others) UnloadSceneNow(s);
  }
  if (!activeScene_) activeScene_ = &scene;
  // By index with the size read each time, as activating a root may add more roots to this scene.
  for (size_t i = 0; i < scene.roots_.size(); ++i) {
    GameObject* root = scene.roots_[i].get();
    if (root->activeSelf()) root->PropagateActivation(true);
  }
  auto handlers = sceneLoadedHandlers_;
  for (auto& [id, h] : handlers) h(scene, mode);
}

void Engine::UnloadSceneNow(LayoutScene* scene) {
  LayoutScene& keep = PersistentScene();
  auto& roots = scene->roots_;
  // Marked roots move to the persistent scene instead of being destroyed. An erase shifts the next
  // root to index i, so only the other branch advances.
  for (size_t i = 0; i < roots.size();) {
    if (roots[i]->persistent_) {
      std::unique_ptr<GameObject> o = std::move(roots[i]);
      roots.erase(roots.begin() + static_cast<long>(i));
      o->SetSceneRecursive(&keep);
      keep.roots_.push_back(std::move(o));
    } else {
      ++i;
    }
  }
  while (!roots.empty()) DestroyNow(roots.back().get());
  if (activeScene_ == scene) activeScene_ = nullptr;
  std::erase_if(scenes_, [scene](auto& s) { return s.get() == scene; });
  // The last non-persistent scene in the list wins. In a Single load the new scene was appended
  // before the old ones go, so it takes over when the old active scene is unloaded.
  if (!activeScene_)
    for (auto& s : scenes_)
      if (!s->persistent_) activeScene_ = s.get();
}

// ---------------------------------------------------------------- lookups

namespace {
bool VisitTree(GameObject& o, const std::function<bool(GameObject&)>& visit) {
  if (!visit(o)) return false;
  for (int i = 0; i < o.childCount(); ++i)
    if (!VisitTree(*o.child(i), visit)) return false;
  return true;
}

// Empty parts are dropped, so "A//B/" gives A and B. The views point into the caller's string,
// which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    if (slash != 0) parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return parts;
}

// Compares from the object upward: the parts Popup, Ok match an Ok whose direct parent is Popup,
// whatever lies above. Running out of parents before parts is a mismatch.
bool PathEndsWith(const GameObject& o, const std::vector<std::string_view>& parts) {
  const GameObject* x = &o;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!x || x->name() != *it) return false;
    x = x->parent();
  }
  return true;
}

// Roots of every loaded scene in draw order.
std::vector<GameObject*> DrawOrder(const std::vector<std::unique_ptr<LayoutScene>>& scenes) {
  std::vector<GameObject*> roots;
  for (auto& s : scenes)
    if (s->isLoaded())
      for (GameObject* r : s->GetRootGameObjects()) roots.push_back(r);
  // Stable, so roots with equal sortOrder keep their scene and root order. Orders 0, 5, 0 come out
  // as first, third, second, and the last one is drawn on top.
  std::stable_sort(roots.begin(), roots.end(),
                   [](GameObject* a, GameObject* b) { return a->sortOrder() < b->sortOrder(); });
  return roots;
}
}  // namespace

void Engine::VisitObjects(const std::function<bool(GameObject&)>& visit) const {
  for (GameObject* root : DrawOrder(scenes_))
    if (!VisitTree(*root, visit)) return;
}

GameObject* Engine::FindActiveObject(const std::string& pathSuffix) const {
  const auto parts = SplitPath(pathSuffix);
  // An empty path, or one of slashes only, has no parts, and parts.back() below needs at least
  // one.
  if (parts.empty()) return nullptr;
  GameObject* found = nullptr;
  VisitObjects([&](GameObject& o) {
    if (!o.isDestroyed() && o.name() == parts.back() && o.activeInHierarchy() && PathEndsWith(o, parts)) found = &o;
    return found == nullptr;
  });
  return found;
}

GameObject* Engine::FindObjectByName(const std::string& name) const {
  GameObject* found = nullptr;
  VisitObjects([&](GameObject& o) {
    if (!o.isDestroyed() && o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> LayoutScene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_)
    if (!r->isDestroyed()) out.push_back(r.get());
  return out;
}

// ---------------------------------------------------------------- input

void Engine::SetFocus(Component* component) {
  if (focus_ == component) return;
  Component* old = focus_;
  // The new focus is in place before the callbacks, and focus_ is read again after the first one,
  // which may itself have moved the focus.
  focus_ = component;
  if (old) old->OnFocusChanged(false);
  if (focus_) focus_->OnFocusChanged(true);
  // The host hears only of a change between some focus and none; moving from one field to another
  // makes no call.
  if (onTextInputWanted && (old == nullptr) != (focus_ == nullptr)) onTextInputWanted(focus_ != nullptr);
}

void Engine::ApplyInput() {
  std::vector<InputEvent> events;
  events.swap(pendingInput_);
  for (const InputEvent& e : events) {
    input_.Apply(e);
    switch (e.type) {
      case InputEvent::Type::PointerDown:
      case InputEvent::Type::PointerMove:
      case InputEvent::Type::PointerUp:
      case InputEvent::Type::PointerCancel:
      case InputEvent::Type::Scroll:
        if (e.pointerId == 0) DispatchPointer(e);  // the UI follows the first pointer only
        break;
      case InputEvent::Type::TextInput:
        if (focus_) focus_->OnTextInput(e.text);
        break;
      case InputEvent::Type::TextEditing:
        if (focus_) focus_->OnTextComposition(e.text, e.cursor);
        break;
      case InputEvent::Type::KeyDown:
      case InputEvent::Type::KeyUp:
        if (focus_) focus_->OnKey(e.key, e.type == InputEvent::Type::KeyDown);
        break;
    }
  }
}

namespace {
bool HasEnabled(const GameObject& o, bool (Component::*test)() const) {
  for (auto& c : o.components())
    if (c->enabled() && ((*c).*test)()) return true;
  return false;
}
// Climbs from the hit object to the nearest one with an enabled component that passes `test`, so a
// press on a button's label can reach the button.
GameObject* HandlerFrom(GameObject* hit, bool (Component::*test)() const) {
  for (GameObject* o = hit; o; o = o->parent())
    if (HasEnabled(*o, test)) return o;
  return nullptr;
}
// Calls `fn` on each component that qualifies at that moment. Size and state are read afresh every
// turn, as one callback may add components or hide the object.
template <class Fn>
void Send(GameObject* o, bool (Component::*test)() const, Fn fn) {
  if (!o || o->isDestroyed()) return;
  for (size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (c->isActiveAndEnabled() && ((*c).*test)()) fn(*c);
  }
}

// Tests in reverse of the draw order: last child first, and the object itself only after its
// children. A child can be hit outside its parent's rectangle, because the rectangle test applies
// to each object alone.
GameObject* RaycastTree(GameObject& o, const RectTransform::Frame& parent, Vec2 p) {
  if (!o.activeSelf() || o.isDestroyed()) return nullptr;
  // A blocking component lets the pointer through the whole subtree, so the search goes on to what
  // lies behind.
  for (auto& c : o.components())
    if (c->enabled() && c->BlocksSubtreeRaycast()) return nullptr;
  const auto frame = o.rectTransform().ComputeFrame(parent);
  bool childrenAllowed = true;
  // This one cuts off only the children at point p; the object itself can still be hit.
  for (auto& c : o.components())
    if (c->enabled() && !c->AllowsChildRaycast(p)) childrenAllowed = false;
  if (childrenAllowed)
    for (int i = o.childCount() - 1; i >= 0; --i)
      if (GameObject* hit = RaycastTree(*o.child(i), frame, p)) return hit;
  const Rect r = RectTransform::FrameRect(frame, o.rectTransform().pivot);
  if (r.Contains(p) && HasEnabled(o, &Component::IsRaycastTarget)) return &o;
  return nullptr;
}
}  // namespace

GameObject* Engine::Raycast(Vec2 p) const {
  const RectTransform::Frame canvas{
      {kCanvasWidth * 0.5f, kCanvasHeight * 0.5f}, {1, 1}, {kCanvasWidth, kCanvasHeight}, 0};
  auto roots = DrawOrder(scenes_);
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if (GameObject* hit = RaycastTree(**it, canvas, p)) return hit;
  return nullptr;
}

// A gesture runs from PointerDown to PointerUp or PointerCancel with its handlers fixed at the
// press, so a drag keeps going to the same object after the pointer leaves it.
void Engine::DispatchPointer(const InputEvent& e) {
  PointerState& s = *pointer_;
  PointerEvent pe;
  pe.position = e.position;
  pe.pressPosition = s.pressPosition;
  pe.delta = {e.position.x - s.lastPosition.x, e.position.y - s.lastPosition.y};
  pe.pointerId = e.pointerId;
  switch (e.type) {
    case InputEvent::Type::PointerDown: {
      GameObject* hit = Raycast(e.position);
      s = PointerState{};
      s.down = true;
      s.pressPosition = s.lastPosition = pe.pressPosition = e.position;
      pe.delta = {};
      s.pressHandler = HandlerFrom(hit, &Component::ReceivesPointer);
      s.dragHandler = HandlerFrom(hit, &Component::ReceivesDrag);
      s.eligibleForClick = s.pressHandler != nullptr;
      // Pressing anything but the focused object takes the focus away before OnPointerDown, so the
      // pressed component can claim it in that callback.
      if (focus_ && (!s.pressHandler || focus_->gameObject() != s.pressHandler)) SetFocus(nullptr);
      pe.pressed = s.pressHandler;
      Send(s.pressHandler, &Component::ReceivesPointer, [&](Component& c) { c.OnPointerDown(pe); });
      break;
    }
    case InputEvent::Type::PointerMove: {
      if (!s.down) break;
      s.lastPosition = e.position;
      pe.pressed = s.pressHandler;
      if (!s.dragging && s.dragHandler) {
        const float dx = e.position.x - s.pressPosition.x, dy = e.position.y - s.pressPosition.y;
        // Squares are compared to avoid a root: a move of (6, 8) gives 100 and starts a drag, (5,
        // 8) gives 89 and does not.
        if (dx * dx + dy * dy >= kDragThreshold * kDragThreshold) {
          s.dragging = true;
          s.eligibleForClick = false;
          Send(s.dragHandler, &Component::ReceivesDrag, [&](Component& c) { c.OnBeginDrag(pe); });
        }
      }
      // The move that starts the drag also brings the first OnDrag, with the delta of this one
      // event and not the distance since the press.
      if (s.dragging) Send(s.dragHandler, &Component::ReceivesDrag, [&](Component& c) { c.OnDrag(pe); });
      break;
    }
    case InputEvent::Type::PointerUp:
    case InputEvent::Type::PointerCancel: {
      if (!s.down) break;
      pe.pressed = s.pressHandler;
      Send(s.pressHandler, &Component::ReceivesPointer, [&](Component& c) { c.OnPointerUp(pe); });
      // A cancel delivers OnPointerUp and ends a drag, but is never a click.
      if (e.type == InputEvent::Type::PointerUp && s.eligibleForClick && s.pressHandler) {
        // A click needs the release over the same handler as the press.
        GameObject* over = HandlerFrom(Raycast(e.position), &Component::ReceivesPointer);
        if (over == s.pressHandler)
          Send(s.pressHandler, &Component::ReceivesPointer, [&](Component& c) { c.OnPointerClick(pe); });
      }
      if (s.dragging) Send(s.dragHandler, &Component::ReceivesDrag, [&](Component& c) { c.OnEndDrag(pe); });
      s = PointerState{};
      break;
    }
    case InputEvent::Type::Scroll: {
      pe.delta = e.scroll;
      pe.pressPosition = e.position;
      GameObject* target = HandlerFrom(Raycast(e.position), &Component::ReceivesDrag);
      Send(target, &Component::ReceivesDrag, [&](Component& c) { c.OnScroll(pe); });
      break;
    }
    default: break;
  }
}

// ---------------------------------------------------------------- drawing

float Engine::canvasScale() const {
  if (!renderer_) return 1;
  // The smaller ratio makes the whole canvas fit. If the output is 1.5 canvases wide and 2 high,
  // the scale is 1.5 and canvasOffset leaves a quarter of the canvas height free above and below.
  return std::min(renderer_->OutputWidth() / kCanvasWidth, renderer_->OutputHeight() / kCanvasHeight);
}

Vec2 Engine::canvasOffset() const {
  if (!renderer_) return {};
  const float s = canvasScale();
  return {(renderer_->OutputWidth() - kCanvasWidth * s) * 0.5f, (renderer_->OutputHeight() - kCanvasHeight * s) * 0.5f};
}

// Inverse of the transform given to the renderer: with scale 2 and offset (100, 0), pixel (300,
// 40) is canvas point (100, 20). Pixels in the margins fall outside the canvas.
Vec2 Engine::OutputToCanvas(Vec2 px) const {
  const float s = canvasScale();
  const Vec2 off = canvasOffset();
  return {(px.x - off.x) / s, (px.y - off.y) / s};
}

Rect Engine::SafeAreaRect() const {
  return {safeArea_.left, safeArea_.top, kCanvasWidth - safeArea_.left - safeArea_.right,
          kCanvasHeight - safeArea_.top - safeArea_.bottom};
}

// `ctx` is a copy per object, so the values set for a child do not leak back to its parent or
// siblings.
void Engine::DrawObject(GameObject& o, const RectTransform::Frame& parent, DrawContext ctx) {
  if (!o.activeSelf() || o.isDestroyed()) return;
  const auto frame = o.rectTransform().ComputeFrame(parent);
  ctx.worldRect = RectTransform::FrameRect(frame, o.rectTransform().pivot);
  ctx.worldPivot = frame.pivot;
  ctx.worldScale = frame.scale;
  ctx.worldRotation = frame.rotation;
  ctx.object = &o;
  auto& comps = o.components_;
  for (size_t i = 0; i < comps.size(); ++i)
    if (comps[i]->enabled() && !comps[i]->removed_) comps[i]->Draw(ctx);
  for (int i = 0; i < o.childCount(); ++i) DrawObject(*o.child(i), frame, ctx);
  // Reverse order, so components nest: with A and B the calls run A.Draw, B.Draw, the children,
  // then DrawAfterChildren on B and on A.
  for (size_t i = comps.size(); i-- > 0;)
    if (comps[i]->enabled() && !comps[i]->removed_) comps[i]->DrawAfterChildren(ctx);
}

void Engine::DrawFrame() {
  captureRequested_ = false;
  if (!renderer_) return;
  renderer_->SetCanvasTransform(canvasScale(), canvasOffset());
  renderer_->BeginFrame(options_.clearColor);
  DrawContext ctx;
  ctx.renderer = renderer_;
  const RectTransform::Frame canvas{
      {kCanvasWidth * 0.5f, kCanvasHeight * 0.5f}, {1, 1}, {kCanvasWidth, kCanvasHeight}, 0};
  for (GameObject* root : DrawOrder(scenes_)) DrawObject(*root, canvas, ctx);
  renderer_->EndFrame();
}

bool Engine::CaptureFrame(const std::string& pngPath) {
  if (!renderer_) return false;
  // Draws a frame of its own, so the picture shows the state at this moment even when
  // drawEveryFrame is off.
  DrawFrame();
  std::string error;
  if (!WritePng(renderer_->Capture(), pngPath, &error)) {
    std::fprintf(stderr, "hemline: cannot write %s: %s\n", pngPath.c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace hemline
