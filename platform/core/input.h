#pragma once
// Input: one pointer model for mouse and touch, keys (the back key), and text
// input with IME composition. A host (SDL window, headless bot, test) queues
// InputEvents with positions already in canvas units; Engine::Step applies them
// in its input phase and exposes this frame's state through Input.
#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace hemline {

class GameObject;

// Key codes the game cares about; hosts map their own codes onto these.
enum Key : int {
  KeyUnknown = 0,
  KeyBack = 1,  // Escape on the desktop, the system back button on phones
  KeyBackspace = 2,
  KeyDelete = 3,
  KeyEnter = 4,
  KeyLeft = 5,
  KeyRight = 6,
  KeyHome = 7,
  KeyEnd = 8,
  KeyTab = 9,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct InputEvent {
  enum class Type {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    KeyDown,
    KeyUp,
    TextInput,
    TextEditing,
    Scroll
  };
  Type type = Type::PointerMove;
  Vec2 position;      // canvas units, pointer events (Scroll: where the pointer is)
  int pointerId = 0;  // 0 for the mouse / first finger
  int key = KeyUnknown;
  std::string text;  // TextInput: committed text; TextEditing: the composition
  int cursor = 0;    // TextEditing: cursor inside the composition
  Vec2 scroll;       // Scroll: the move a drag would give the content, canvas units

  static InputEvent Down(Vec2 p, int id = 0) { return {Type::PointerDown, p, id}; }
  static InputEvent Move(Vec2 p, int id = 0) { return {Type::PointerMove, p, id}; }
  static InputEvent Up(Vec2 p, int id = 0) { return {Type::PointerUp, p, id}; }
  static InputEvent KeyPress(int k) { return {Type::KeyDown, {}, 0, k}; }
  static InputEvent KeyRelease(int k) { return {Type::KeyUp, {}, 0, k}; }
  static InputEvent Text(std::string t) { return {Type::TextInput, {}, 0, KeyUnknown, std::move(t)}; }
  static InputEvent Wheel(Vec2 at, Vec2 amount) {
    InputEvent e;
    e.type = Type::Scroll;
    e.position = at;
    e.scroll = amount;
    return e;
  }
  static InputEvent Composition(std::string t, int cursor) {
    return {Type::TextEditing, {}, 0, KeyUnknown, std::move(t), cursor};
  }
};

struct PointerEvent {
  Vec2 position;       // canvas units
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // movement since the last event
  int pointerId = 0;
  GameObject* pressed = nullptr;  // the object that received the press
  bool used = false;              // a handler may mark the event consumed
};

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// This frame's input state, read by per-frame checks.
class Input {
 public:
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_[index]; }
  bool GetKeyDown(int key) const;  // pressed in this frame
  bool GetKeyUp(int key) const;    // released in this frame
  bool GetKey(int key) const;      // held
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerHeld() const { return held_; }

 private:
  friend class Engine;
  void BeginFrame();
  void Apply(const InputEvent& e);
  std::vector<Touch> touches_;
  std::vector<int> keysDown_, keysUp_, keysHeld_;
  Vec2 pointer_;
  bool held_ = false;
};

}  // namespace hemline
