#pragma once
// Name binding between a controller component and the objects of its layout.
//
//   class SceneMain : public Scene {
//    public:
//     GameObject* storyButton = nullptr;
//     Text* titleText = nullptr;
//     void DoOnClickStory();
//     HEMLINE_BINDINGS(SceneMain)
//   };
//   // in the .cpp:
//   HEMLINE_BIND_TABLE(SceneMain,
//       Bind(&SceneMain::storyButton, "StoryButton"),
//       Bind(&SceneMain::titleText, "Top/Title"),        // component on that object
//       Optional(&SceneMain::debugObj, "Debug"),         // may be missing
//       OnClick(&SceneMain::DoOnClickStory, "StoryButton", "DoOnClickStory"));
//
// A name without '/' is searched in the controller's whole subtree (depth
// first); a name with '/' is a path from the controller's object. A click
// binding hooks the object's ClickSource component (a button). Binding runs
// when a layout is built, before Awake; a missing object, component or click
// source is an error naming the layout file and the object path.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/game_object.h"

namespace hemline {

// Anything that can be clicked (the toolkit's Button, the core ClickArea).
class ClickSource {
 public:
  virtual ~ClickSource() = default;
  virtual void AddClickListener(std::function<void()> listener) = 0;
};

struct BindingEntry {
  std::string objectName;
  std::string handlerName;  // click bindings: the handler's own name, for messages
  bool optional = false;
  // Stores the found object into the controller; returns an error or "".
  std::function<std::string(Component& controller, GameObject& found)> apply;
  std::function<void(Component& controller)> clear;
};

struct BindingTable {
  std::vector<BindingEntry> entries;
};

namespace binding_detail {
template <class C, class M>
BindingEntry MakeField(M C::*member, std::string name, bool optional) {
  BindingEntry e;
  e.objectName = std::move(name);
  e.optional = optional;
  e.apply = [member](Component& controller, GameObject& found) -> std::string {
    auto& self = static_cast<C&>(controller);
    using Ptr = std::remove_cvref_t<M>;
    if constexpr (std::is_same_v<Ptr, GameObject*>) {
      self.*member = &found;
    } else if constexpr (std::is_same_v<Ptr, RectTransform*>) {
      self.*member = &found.rectTransform();
    } else {
      using T = std::remove_pointer_t<Ptr>;
      T* c = found.GetComponent<T>();
      if (!c) return "has no component of the bound field's type";
      self.*member = c;
    }
    return "";
  };
  e.clear = [member](Component& controller) { static_cast<C&>(controller).*member = nullptr; };
  return e;
}
}  // namespace binding_detail

template <class C, class M>
BindingEntry Bind(M C::*member, std::string objectName) {
  return binding_detail::MakeField(member, std::move(objectName), false);
}
template <class C, class M>
BindingEntry Optional(M C::*member, std::string objectName) {
  return binding_detail::MakeField(member, std::move(objectName), true);
}
template <class C>
BindingEntry OnClick(void (C::*handler)(), std::string objectName, std::string handlerName) {
  BindingEntry e;
  e.objectName = std::move(objectName);
  e.handlerName = std::move(handlerName);
  e.apply = [handler](Component& controller, GameObject& found) -> std::string {
    ClickSource* source = nullptr;
    for (auto& c : found.components())
      if ((source = dynamic_cast<ClickSource*>(c.get()))) break;
    if (!source) return "has no clickable component";
    auto* self = &static_cast<C&>(controller);
    source->AddClickListener([self, handler] { (self->*handler)(); });
    return "";
  };
  return e;
}

// Binds `controller` against the objects below its own object. Returns "" or
// the first error as "<object path>: <what>".
std::string ApplyBindings(Component& controller);

}  // namespace hemline

#define HEMLINE_BINDINGS(Class) const ::hemline::BindingTable* Bindings() const override;

#define HEMLINE_BIND_TABLE(Class, ...)                     \
  const ::hemline::BindingTable* Class::Bindings() const { \
    using namespace ::hemline;                             \
    static const BindingTable table{{__VA_ARGS__}};        \
    return &table;                                         \
  }
