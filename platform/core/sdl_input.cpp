/*
 * Turns an SDL event into at most one queued engine event, mapping window points or normalised
 * finger coordinates to output pixels, which the engine then maps to canvas units. Text input also
 * runs the other way: the engine's callback starts and stops SDL text input, and the focused
 * field's rectangle goes back from canvas units to window points for the IME. Two function-local
 * statics persist between calls: the id of the first finger and the last rectangle sent.
 */
#include "platform/core/sdl_input.h"

#include <SDL.h>

#include "platform/core/engine.h"

namespace hemline {

namespace {
// Keys not listed give KeyUnknown, for which the caller queues nothing; typed characters come
// through SDL_TEXTINPUT instead.
int MapKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyBack;
    case SDLK_BACKSPACE: return KeyBackspace;
    case SDLK_DELETE: return KeyDelete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyEnter;
    case SDLK_LEFT: return KeyLeft;
    case SDLK_RIGHT: return KeyRight;
    case SDLK_HOME: return KeyHome;
    case SDLK_END: return KeyEnd;
    case SDLK_TAB: return KeyTab;
    default: return KeyUnknown;
  }
}

// Mouse positions are in window points, which can be larger than output pixels: a 400-point window
// with an 800-pixel output gives sx = 2, so x = 100 becomes pixel 200. Without a window, a
// renderer or a usable window size the scale stays 1.
Vec2 WindowPointToCanvas(Engine& engine, SDL_Window* window, float x, float y) {
  float sx = 1, sy = 1;
  if (window && engine.renderer()) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) {
      sx = static_cast<float>(engine.renderer()->OutputWidth()) / w;
      sy = static_cast<float>(engine.renderer()->OutputHeight()) / h;
    }
  }
  return engine.OutputToCanvas({x * sx, y * sy});
}

Vec2 FingerToCanvas(Engine& engine, float nx, float ny) {
  if (!engine.renderer()) return {nx * kCanvasWidth, ny * kCanvasHeight};
  return engine.OutputToCanvas({nx * engine.renderer()->OutputWidth(), ny * engine.renderer()->OutputHeight()});
}
}  // namespace

bool TranslateSdlEvent(const SDL_Event& e, Engine& engine, SDL_Window* window) {
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's mouse copies of them are skipped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      engine.QueueInput({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                         WindowPointToCanvas(engine, window, float(e.button.x), float(e.button.y))});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      engine.QueueInput(InputEvent::Move(WindowPointToCanvas(engine, window, float(e.motion.x), float(e.motion.y))));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      InputEvent ev;
      ev.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                         : InputEvent::Type::PointerMove;
      ev.position = FingerToCanvas(engine, e.tfinger.x, e.tfinger.y);
      // The first finger drives the pointer; SDL finger ids are arbitrary, so count from the first.
      static SDL_FingerID first = -1;
      // A later touch may come with a different id, so a finger landing while the engine counts no
      // touches becomes the new first.
      if (e.type == SDL_FINGERDOWN && (first < 0 || engine.input().touchCount() == 0)) first = e.tfinger.fingerId;
      // The + 1 keeps another finger whose id is 0 from also becoming pointer 0; id 5 becomes
      // pointer 6.
      ev.pointerId = e.tfinger.fingerId == first ? 0 : static_cast<int>(e.tfinger.fingerId & 0x7fffffff) + 1;
      engine.QueueInput(ev);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Holding the back key counts as one press. Repeats of the other mapped keys pass, so a held
      // Backspace or arrow keeps acting.
      if (e.key.repeat && e.type == SDL_KEYDOWN && MapKey(e.key.keysym.sym) == KeyBack) break;
      const int key = MapKey(e.key.keysym.sym);
      if (key != KeyUnknown)
        engine.QueueInput(e.type == SDL_KEYDOWN ? InputEvent::KeyPress(key) : InputEvent::KeyRelease(key));
      break;
    }
    case SDL_MOUSEWHEEL: {
      // One notch moves about a list row, in the direction a drag would move the content.
      constexpr float kNotch = 60.f;
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      // SDL reports reversed amounts when the direction is flipped; this undoes it. In the normal
      // direction preciseY = 1 gives +60 and preciseX = 1 gives -60.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      engine.QueueInput(InputEvent::Wheel(WindowPointToCanvas(engine, window, float(mx), float(my)),
                                          {-e.wheel.preciseX * kNotch * flip, e.wheel.preciseY * kNotch * flip}));
      break;
    }
    case SDL_TEXTINPUT: engine.QueueInput(InputEvent::Text(e.text.text)); break;
    case SDL_TEXTEDITING: engine.QueueInput(InputEvent::Composition(e.edit.text, e.edit.start)); break;
    default: break;
  }
  return true;
}

void ConnectSdlTextInput(Engine& engine) {
  // SDL can have text input on from the start, so it is turned off until the engine asks for it.
  SDL_StopTextInput();
  engine.onTextInputWanted = [](bool wanted) {
    if (wanted) SDL_StartTextInput();
    else SDL_StopTextInput();
  };
}

void UpdateSdlTextInputRect(Engine& engine, SDL_Window* window) {
  static SDL_Rect last{-1, -1, -1, -1};
  Component* focus = engine.focus();
  Rect r;
  // With no field to follow, the last rectangle stays with SDL and in the static, so returning to
  // a field at the same spot sends nothing.
  if (!focus || !focus->GetTextInputRect(r)) return;
  // Canvas units to window points.
  const float s = engine.canvasScale();
  const Vec2 off = engine.canvasOffset();
  float toWindow = 1;
  if (window && engine.renderer()) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && engine.renderer()->OutputWidth() > 0) toWindow = float(w) / engine.renderer()->OutputWidth();
  }
  // With s = 2 and off.x = 10, r.x = 50 is output pixel 110; a 400-point window on an 800-pixel
  // output halves that to 55.
  SDL_Rect rect{int((r.x * s + off.x) * toWindow), int((r.y * s + off.y) * toWindow), int(r.w * s * toWindow),
                int(r.h * s * toWindow)};
  if (rect.x == last.x && rect.y == last.y && rect.w == last.w && rect.h == last.h) return;
  last = rect;
  SDL_SetTextInputRect(&rect);
}

}  // namespace hemline
