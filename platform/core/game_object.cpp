/*
 * Places objects on the canvas and carries the object tree through activation, re-parenting,
 * lookup, destruction and copying. Placement is worked out on demand from parent to child and not
 * stored. A parent's child list or a scene's root list owns each attached object, so a move takes
 * the unique_ptr out of one list and puts it in another. Activation changes go through
 * PropagateActivation, which shares the awoken_, enableSent_ and started_ flags with SetEnabled
 * and AttachComponent to keep hooks paired. Destruction is only queued here; the engine carries it
 * out later.
 */
#include "platform/core/game_object.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/binding.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/layout_builder.h"

namespace hemline {

// ---------------------------------------------------------------- RectTransform

void RectTransform::SetStretch() {
  // Pivot and localScale keep their values, so a scale other than 1 still makes the rect differ
  // from its parent.
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

namespace {
// Stands in as the parent of root objects. Its pivot is the canvas centre (360, 640), matching the
// 0.5 pivot ComputeFrame assumes when there is no parent.
RectTransform::Frame CanvasFrame() {
  return {{kCanvasWidth * 0.5f, kCanvasHeight * 0.5f}, {1, 1}, {kCanvasWidth, kCanvasHeight}, 0};
}
}  // namespace

// The frame passed in must be that of the object's real parent, because the parent's pivot is read
// from the tree. Example: a root with default anchors and anchoredPosition (10, 100) has left -360
// and bottom -640, so both anchors fall at local 0 and its pivot lands at (370, 540) on the
// canvas.
RectTransform::Frame RectTransform::ComputeFrame(const Frame& parent) const {
  // The parent's rect in its own local units, origin at its pivot, y up.
  const GameObject* p = owner_ ? owner_->parent() : nullptr;
  const Vec2 parentPivot = p ? p->rectTransform().pivot : Vec2{0.5f, 0.5f};
  const float left = -parentPivot.x * parent.size.x;
  const float bottom = -parentPivot.y * parent.size.y;
  const float aMinX = left + anchorMin.x * parent.size.x, aMaxX = left + anchorMax.x * parent.size.x;
  const float aMinY = bottom + anchorMin.y * parent.size.y, aMaxY = bottom + anchorMax.y * parent.size.y;
  Frame f;
  // With anchors 0 and 1 across a 720 wide parent, a sizeDelta.x of -40 gives 680; with coinciding
  // anchors the size is sizeDelta itself.
  f.size = {aMaxX - aMinX + sizeDelta.x, aMaxY - aMinY + sizeDelta.y};
  // The pivot also picks the reference point between the anchors: 0 measures from the lower
  // anchor, 1 from the upper one.
  const float localX = aMinX + pivot.x * (aMaxX - aMinX) + anchoredPosition.x;
  const float localY = aMinY + pivot.y * (aMaxY - aMinY) + anchoredPosition.y;
  // Local y grows upwards and canvas y downwards, hence the minus. The offset is scaled by the
  // parent but not turned by its rotation.
  f.pivot = {parent.pivot.x + localX * parent.scale.x, parent.pivot.y - localY * parent.scale.y};
  f.scale = {parent.scale.x * localScale.x, parent.scale.y * localScale.y};
  f.rotation = parent.rotation + localRotation;
  return f;
}

// Walks up to the root on each call, so the World getters cost one step per ancestor; tree walks
// should pass the parent's frame instead.
RectTransform::Frame RectTransform::ComputeFrame() const {
  const GameObject* p = owner_ ? owner_->parent() : nullptr;
  return ComputeFrame(p ? p->rectTransform().ComputeFrame() : CanvasFrame());
}

Rect RectTransform::FrameRect(const Frame& f, Vec2 pivot) {
  float w = f.size.x * f.scale.x, h = f.size.y * f.scale.y;
  float x = f.pivot.x - pivot.x * w;
  // pivot.y counts from the bottom edge, so the top lies (1 - pivot.y) of the height above the
  // pivot. With pivot.y 0, height 100 and world pivot y 540, the top is 440.
  float y = f.pivot.y - (1 - pivot.y) * h;
  // A negative scale mirrors the rect. With world pivot x 100, pivot.x 0.5 and w -50, x starts at
  // 125 and becomes 75 with width 50.
  if (w < 0) {
    x += w;
    w = -w;
  }
  if (h < 0) {
    y += h;
    h = -h;
  }
  return {x, y, w, h};
}

Vec2 RectTransform::LocalSize() const { return ComputeFrame().size; }
Rect RectTransform::WorldRect() const { return FrameRect(ComputeFrame(), pivot); }
Vec2 RectTransform::WorldPivot() const { return ComputeFrame().pivot; }
Vec2 RectTransform::WorldScale() const { return ComputeFrame().scale; }
float RectTransform::WorldRotation() const { return ComputeFrame().rotation; }

// ---------------------------------------------------------------- Component

RectTransform& Component::rectTransform() const { return object_->rectTransform(); }
Engine& Component::engine() const { return object_->engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !removed_ && object_ && object_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; PropagateActivation delivers the hooks once the
  // object becomes active.
  if (!object_ || !object_->activeInHierarchy()) return;
  if (enabled) {
    if (!awoken_) {
      // Set before the call, so a nested activation from inside Awake cannot run it twice.
      awoken_ = true;
      Awake();
    }
    // Tested again because Awake may have disabled this component or already caused its OnEnable.
    if (enabled_ && !enableSent_) {
      enableSent_ = true;
      OnEnable();
    }
    if (!started_) object_->engine().ScheduleStart(this);
  } else if (enableSent_) {
    enableSent_ = false;
    OnDisable();
  }
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
  rect_.owner_ = this;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  Engine& engine = parent ? parent->engine() : Engine::Current();
  std::unique_ptr<GameObject> o(new GameObject(engine, name));
  GameObject* raw = o.get();
  if (parent) {
    parent->AttachChild(std::move(o));
  } else {
    // Without an active scene the new root goes to the persistent scene.
    LayoutScene* scene = engine.activeScene() ? engine.activeScene() : &engine.PersistentScene();
    raw->SetSceneRecursive(scene);
    engine.RootsOf(scene).push_back(std::move(o));
  }
  return raw;
}

// Null and repeated calls are ignored. Sequences stop at once, but the object stays in its list
// and activeInHierarchy does not look at destroyed_. Only this object is marked, not its
// descendants.
void GameObject::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  Engine& engine = object->engine();
  engine.OnObjectDeactivated(*object);
  object->destroyed_ = true;
  engine.toDestroy_.push_back(object);
}

bool GameObject::activeInHierarchy() const {
  const GameObject* o = this;
  for (; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
    // Stopping here leaves o at the root for the scene test below; running on would end with null.
    if (!o->parent_) break;
  }
  // A root counts only once its scene is activated; detached trees never do.
  return o && o->scene_ && o->scene_->loaded_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive ancestor both readings are false, so only activeSelf_ changes and no hooks
  // run.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  const bool now = activeInHierarchy();
  if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
  if (!nowActive) engine_->OnObjectDeactivated(*this);
  // Hooks may add components or children, which can reallocate these vectors, so both loops use an
  // index and read the size anew.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->removed_) continue;
    if (nowActive) {
      // Awake does not depend on enabled_; OnEnable and Start do.
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        // The nested SetActive has already sent the OnDisable calls, so going on would enable
        // components of a hidden object.
        if (!activeInHierarchy()) return;  // Awake hid its own object
      }
      if (c->enabled_ && !c->enableSent_) {
        c->enableSent_ = true;
        c->OnEnable();
      }
      if (c->enabled_ && !c->started_) engine_->ScheduleStart(c);
    } else if (c->enableSent_) {
      c->enableSent_ = false;
      c->OnDisable();
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject* ch = children_[i].get();
    // A child that is switched off itself was inactive before and stays so; its subtree gets no
    // hooks.
    if (ch->activeSelf_) ch->PropagateActivation(nowActive);
  }
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, const std::type_info& type) {
  c->object_ = this;
  c->typeName_ = ComponentRegistry::Get().NameOf(type);
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (activeInHierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
    // Awake may have disabled the component, hidden the object, or toggled it so that OnEnable was
    // already sent.
    if (raw->enabled_ && !raw->enableSent_ && activeInHierarchy()) {
      raw->enableSent_ = true;
      raw->OnEnable();
    }
    if (!raw->started_) engine_->ScheduleStart(raw);
  }
}

// OnDisable runs now, while the component remains in the list until the engine removes it;
// removed_ keeps activation from reaching it meanwhile.
void GameObject::DestroyComponent(Component* component) {
  if (!component || component->object_ != this || component->removed_) return;
  if (component->enableSent_) {
    component->enableSent_ = false;
    component->OnDisable();
  }
  component->removed_ = true;
  engine_->componentsToDestroy_.push_back(component);
}

void GameObject::SetSceneRecursive(LayoutScene* scene) {
  scene_ = scene;
  for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

void GameObject::AttachChild(std::unique_ptr<GameObject> child, int index) {
  GameObject* raw = child.get();
  raw->parent_ = this;
  // The scene must be set before the activation test below, which reads it from the root.
  raw->SetSceneRecursive(scene_);
  // A negative or too large index appends.
  if (index < 0 || index > static_cast<int>(children_.size())) index = static_cast<int>(children_.size());
  children_.insert(children_.begin() + index, std::move(child));
  if (raw->activeSelf_ && raw->activeInHierarchy()) raw->PropagateActivation(true);
}

// Hands ownership to the caller, who must store the result or the whole subtree is deleted. scene_
// is kept and no hooks run. Returns null if the object is not in its list.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  auto& list = parent_ ? parent_->children_ : engine_->RootsOf(scene_);
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      std::unique_ptr<GameObject> self = std::move(*it);
      list.erase(it);
      parent_ = nullptr;
      return self;
    }
  }
  return nullptr;
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) {
      std::fprintf(stderr, "hemline: SetParent would make %s its own ancestor\n", Path().c_str());
      return;
    }
  // Read before detaching, since the answer depends on the old parent. A move between two active
  // parents therefore sends no hooks.
  const bool was = activeInHierarchy();
  LayoutScene* scene = scene_;
  std::unique_ptr<GameObject> self = DetachFromParent();
  if (!self) return;
  if (parent) {
    parent_ = parent;
    // Local rect values are not converted, so the object can shift on the canvas under its new
    // parent.
    SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(self));
  } else {
    if (!scene) scene = engine_->activeScene() ? engine_->activeScene() : &engine_->PersistentScene();
    SetSceneRecursive(scene);
    engine_->RootsOf(scene).push_back(std::move(self));
  }
  const bool now = activeInHierarchy();
  if (was != now) PropagateActivation(now);
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : engine_->RootsOf(scene_);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : engine_->RootsOf(scene_);
  const int from = GetSiblingIndex();
  if (from < 0) return;
  // The index is the final position. Moving A to 2 in A B C D erases it first, giving B C D, then
  // inserts it to give B C A D.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == from) return;
  std::unique_ptr<GameObject> self = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

// The huge index is clamped to the last position.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::FindChild(std::string_view name) const {
  for (auto& ch : children_)
    if (!ch->destroyed_ && ch->name_ == name) return ch.get();
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* o = this;
  while (!path.empty() && o) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // Empty parts are skipped, so "A//B" equals "A/B", and an empty path returns this object.
    if (!part.empty()) o = o->FindChild(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(o);
}

GameObject* GameObject::FindChildObject(std::string_view name) const {
  for (auto& ch : children_) {
    if (ch->destroyed_) continue;
    if (ch->name_ == name) return ch.get();
    // Each child's subtree is searched before the next sibling, so a deep match under the first
    // child wins over a direct second child.
    if (GameObject* found = ch->FindChildObject(name)) return found;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

// Deep copy: objects, rects and every registered component, rebuilt from its
// layout properties and then told about its source.
namespace {
// Builds the copy detached from any parent and records each copied component with its source in
// made, for the later passes in Instantiate.
std::unique_ptr<GameObject> CloneTree(const GameObject& src,
                                      std::vector<std::pair<Component*, const Component*>>& made) {
  auto o = LayoutBuilder::NewObject(src.engine(), src.name());
  LayoutBuilder::CopyFlags(*o, src);
  for (auto& c : src.components()) {
    if (c->typeName().empty()) {
      std::fprintf(stderr, "hemline: Instantiate skips an unregistered component on %s\n", src.Path().c_str());
      continue;
    }
    auto copy = ComponentRegistry::Get().Create(c->typeName());
    if (!copy) continue;
    // Without stored properties the copy keeps its constructed values, and OnInstantiated is the
    // place to carry state over.
    const auto& props = LayoutBuilder::PropsOf(*c);
    if (props) {
      PropertyReader reader(*props);
      copy->ReadProperties(reader);
    }
    LayoutBuilder::SetEnabledFlag(*copy, c->enabled());
    made.emplace_back(copy.get(), c.get());
    LayoutBuilder::AddLoaded(*o, std::move(copy), props, c->typeName());
  }
  for (int i = 0; i < src.childCount(); ++i) {
    if (src.child(i)->isDestroyed()) continue;
    LayoutBuilder::AddChild(*o, CloneTree(*src.child(i), made));
  }
  return o;
}
}  // namespace

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  std::vector<std::pair<Component*, const Component*>> made;
  std::unique_ptr<GameObject> copy = CloneTree(original, made);
  // Runs once the whole tree is copied, and for every component before the first binding is
  // applied.
  for (auto& [c, src] : made) c->OnInstantiated(*src);
  for (auto& [c, src] : made) {
    const std::string error = ApplyBindings(*c);
    // A binding error is only logged; the copy is still attached and returned.
    if (!error.empty()) std::fprintf(stderr, "hemline: Instantiate %s: %s\n", original.Path().c_str(), error.c_str());
  }
  GameObject* raw = copy.get();
  // Attached last, so that Awake finds the fields already bound.
  LayoutBuilder::Attach(parent, std::move(copy), original.engine());
  return raw;
}

}  // namespace hemline
