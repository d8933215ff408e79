/*
 * Assembles object trees by writing the private members of GameObject and Component directly.
 * AddLoaded, AddChild and the flag setters just store and link, so a tree can be put together
 * without activating it. Attach comes last: it hands the finished tree to a parent or a scene.
 */
#pragma once
// Internal to platform/core: builds object trees outside the public API
// (layout loading and Instantiate share it).
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace hemline {

struct LayoutBuilder {
  static std::unique_ptr<GameObject> NewObject(Engine& engine, const std::string& name) {
    return std::unique_ptr<GameObject>(new GameObject(engine, name));
  }
  static void AddLoaded(GameObject& o, std::unique_ptr<Component> c, std::shared_ptr<const nlohmann::json> props,
                        const std::string& typeName) {
    // A plain back pointer is enough, since the object owns the component.
    c->object_ = &o;
    c->typeName_ = typeName;
    c->props_ = std::move(props);
    o.components_.push_back(std::move(c));
  }
  static void AddChild(GameObject& parent, std::unique_ptr<GameObject> child) {
    child->parent_ = &parent;
    parent.children_.push_back(std::move(child));
  }
  static void SetActiveFlag(GameObject& o, bool active) { o.activeSelf_ = active; }
  static void SetEnabledFlag(Component& c, bool enabled) { c.enabled_ = enabled; }
  static const std::shared_ptr<const nlohmann::json>& PropsOf(const Component& c) { return c.props_; }
  static void CopyFlags(GameObject& to, const GameObject& from) {
    to.activeSelf_ = from.activeSelf_;
    to.rect_ = from.rect_;
    // The copied rect still names the source as its owner, so it has to be pointed at the new
    // object.
    to.rect_.owner_ = &to;
    to.sortOrder_ = from.sortOrder_;
  }
  static void SetScene(GameObject& o, LayoutScene* scene) { o.SetSceneRecursive(scene); }
  static void Attach(GameObject* parent, std::unique_ptr<GameObject> o, Engine& engine) {
    if (parent) {
      parent->AttachChild(std::move(o));
    } else {
      // Without an active scene the root goes to the persistent one.
      LayoutScene* scene = engine.activeScene() ? engine.activeScene() : &engine.PersistentScene();
      GameObject* raw = o.get();
      raw->SetSceneRecursive(scene);
      engine.RootsOf(scene).push_back(std::move(o));
      // Runs last, when the root has its scene and is in the list; a root with activeSelf_ false
      // is added but not activated.
      if (raw->activeSelf_ && raw->activeInHierarchy()) raw->PropagateActivation(true);
    }
  }
};

}  // namespace hemline
