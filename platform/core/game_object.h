#pragma once
// The object model: a tree of named GameObjects, each with a RectTransform and
// a list of Components. Components get lifecycle hooks (Awake, OnEnable, Start,
// Update, LateUpdate, OnDisable, OnDestroy), a draw hook and pointer hooks.
//
// Coordinates: local values (anchors, pivot, anchoredPosition) follow the usual
// UI convention with y growing upwards (anchor y 0 = bottom edge of the parent),
// so screen code can say "slide down to y -1500". World rectangles are on the
// 720 x 1280 reference canvas with y growing downwards, as the renderer wants.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/renderer.h"

namespace hemline {

class Component;
class Engine;
class GameObject;
class LayoutScene;
class PropertyReader;
struct PointerEvent;

inline constexpr float kCanvasWidth = 720.f;
inline constexpr float kCanvasHeight = 1280.f;

class RectTransform {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};  // pivot offset from the anchor reference point, y up
  Vec2 sizeDelta{100, 100};     // size minus the anchors' span
  Vec2 localScale{1, 1};
  float localRotation = 0;  // degrees, clockwise on screen; drawing only, not hit tests

  // Anchors 0..1 on both axes with no inset: the rect fills its parent.
  void SetStretch();

  // Size in local units (before scale).
  Vec2 LocalSize() const;
  // Rectangle on the reference canvas (y down), scale of every ancestor applied.
  Rect WorldRect() const;
  // Pivot position on the canvas and the accumulated scale.
  Vec2 WorldPivot() const;
  Vec2 WorldScale() const;
  float WorldRotation() const;

  GameObject* gameObject() const { return owner_; }

  // Placement on the canvas, computed from a parent's placement (used by the
  // frame loop's tree walks so each rect is computed once per walk).
  struct Frame {
    Vec2 pivot;  // world pivot
    Vec2 scale;  // world scale
    Vec2 size;   // local size
    float rotation = 0;
  };
  Frame ComputeFrame() const;
  Frame ComputeFrame(const Frame& parent) const;
  static Rect FrameRect(const Frame& f, Vec2 pivot);

 private:
  friend class GameObject;
  friend class Engine;
  friend struct LayoutBuilder;
  GameObject* owner_ = nullptr;
};

// Passed to Component::Draw. Components that change what their children see
// (opacity groups, clip masks) edit `ctx` in Draw and restore in DrawAfterChildren.
struct DrawContext {
  Renderer* renderer = nullptr;
  float opacity = 1;  // product of every group's opacity above
  Rect clip{0, 0, kCanvasWidth, kCanvasHeight};
  Rect worldRect;  // the object's rectangle on the canvas
  Vec2 worldPivot;
  Vec2 worldScale{1, 1};
  float worldRotation = 0;
  GameObject* object = nullptr;
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject* gameObject() const { return object_; }
  RectTransform& rectTransform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Registered type name ("Image", "SceneMain"); empty for unregistered types.
  const std::string& typeName() const { return typeName_; }

  // Lifecycle hooks. Awake runs once, when the object is first active in the
  // hierarchy (after a layout's fields are bound); Start once, before the first
  // Update; OnDestroy when the object is destroyed at the end of a frame.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Reads this component's own properties from its layout node.
  virtual void ReadProperties(PropertyReader& /*props*/) {}
  // After Instantiate: copy run-time state that the layout node does not hold.
  virtual void OnInstantiated(const Component& /*source*/) {}
  // The name-binding table of a controller (see binding.h); null when none.
  virtual const struct BindingTable* Bindings() const { return nullptr; }

  // Drawing: Draw before the children, DrawAfterChildren after them.
  virtual void Draw(DrawContext& /*ctx*/) {}
  virtual void DrawAfterChildren(DrawContext& /*ctx*/) {}

  // Pointer: an object is hit when one of its components is a raycast target
  // and the point is inside its world rect. Events go to the nearest object,
  // from the hit one upwards, with a component that receives them.
  virtual bool IsRaycastTarget() const { return false; }
  // False stops hits on the children at `canvasPoint` (clip masks, touch-blocking groups).
  virtual bool AllowsChildRaycast(Vec2 /*canvasPoint*/) const { return true; }
  // False makes the whole subtree, this object included, ignore touches.
  virtual bool BlocksSubtreeRaycast() const { return false; }
  // False makes buttons, toggles, sliders and fields in the subtree ignore
  // input while the subtree still takes (and swallows) the touches.
  virtual bool AllowsSubtreeInteraction() const { return true; }
  virtual bool ReceivesPointer() const { return false; }
  virtual bool ReceivesDrag() const { return false; }
  virtual void OnPointerDown(PointerEvent& /*e*/) {}
  virtual void OnPointerUp(PointerEvent& /*e*/) {}
  virtual void OnPointerClick(PointerEvent& /*e*/) {}
  virtual void OnBeginDrag(PointerEvent& /*e*/) {}
  virtual void OnDrag(PointerEvent& /*e*/) {}
  virtual void OnEndDrag(PointerEvent& /*e*/) {}
  // The mouse wheel over the object, for the nearest object that receives
  // drags (scrolling lists): e.delta is the move a drag would give the content.
  virtual void OnScroll(PointerEvent& /*e*/) {}

  // Text input, delivered to the focused component (Engine::SetFocus).
  virtual void OnTextInput(const std::string& /*utf8*/) {}
  virtual void OnTextComposition(const std::string& /*utf8*/, int /*cursor*/) {}
  virtual void OnKey(int /*key*/, bool /*down*/) {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  // Where the focused field edits text (canvas units), so the host can place
  // the IME's candidate window beside it; false when it has no such place.
  virtual bool GetTextInputRect(Rect& /*out*/) const { return false; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class ComponentRegistry;
  friend struct LayoutBuilder;
  GameObject* object_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableSent_ = false;                      // OnEnable delivered and OnDisable not yet
  bool removed_ = false;                         // DestroyComponent called
  bool startQueued_ = false;                     // waiting in the engine's Start list
  std::shared_ptr<const nlohmann::json> props_;  // layout properties, for Instantiate
};

class GameObject {
 public:
  // Creates an object under `parent`, or as a root of the engine's active scene.
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Marks the object for destruction at the end of the frame.
  static void Destroy(GameObject* object);
  // Copies a template (an object of a loaded layout or of the scene) under `parent`.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent);

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool isDestroyed() const { return destroyed_; }

  RectTransform& rectTransform() { return rect_; }
  const RectTransform& rectTransform() const { return rect_; }

  GameObject* parent() const { return parent_; }
  // Moves this object (and its subtree) under `parent`; null makes it a root of its scene.
  void SetParent(GameObject* parent);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const { return children_[index].get(); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  LayoutScene* scene() const { return scene_; }
  // Draw order of root objects across scenes: lower first; ties keep scene order.
  int sortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }

  // Lookups skip objects that are being destroyed.
  GameObject* FindChild(std::string_view name) const;        // direct child
  GameObject* Find(std::string_view slashPath) const;        // "A/B/C" below this
  GameObject* FindChildObject(std::string_view name) const;  // deep, depth first
  // Names from the scene root down to this object, joined with '/'.
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c), typeid(T));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_) {
      if (!includeInactive && !ch->activeSelf_) continue;
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Removes a component at the end of the frame.
  void DestroyComponent(Component* component);

  Engine& engine() const { return *engine_; }

 private:
  friend class Engine;
  friend class LayoutScene;
  friend class Component;
  friend class RectTransform;
  friend struct LayoutBuilder;
  friend class SequenceScheduler;
  GameObject(Engine& engine, std::string name);
  void AttachComponent(std::unique_ptr<Component> c, const std::type_info& type);
  void AttachChild(std::unique_ptr<GameObject> child, int index = -1);
  std::unique_ptr<GameObject> DetachFromParent();
  void SetSceneRecursive(LayoutScene* scene);
  // Delivers Awake/OnEnable or OnDisable to the subtree after an activation change.
  void PropagateActivation(bool nowActive);

  Engine* engine_ = nullptr;
  std::string name_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;  // survives the unload of its scene (DontDestroyOnLoad)
  int sortOrder_ = 0;
  RectTransform rect_;
  GameObject* parent_ = nullptr;
  LayoutScene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<uint64_t> sequences_;  // ids of sequences this object owns
};

}  // namespace hemline
