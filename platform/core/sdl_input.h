#pragma once
// Turns SDL events into the engine's input events: mouse and fingers into one
// pointer model in canvas units, Escape and the phone's back button into the
// back key, text input and IME composition into text events.
union SDL_Event;
struct SDL_Window;

namespace hemline {

class Engine;

// Returns false for a quit request. `window` maps window points to output
// pixels (high-density screens); null when the output is the window itself.
bool TranslateSdlEvent(const SDL_Event& event, Engine& engine, SDL_Window* window);
// Starts or stops SDL text input when a text field takes or loses the focus.
void ConnectSdlTextInput(Engine& engine);
// Keeps the IME's candidate window beside the focused field; call once a frame.
void UpdateSdlTextInputRect(Engine& engine, SDL_Window* window);

}  // namespace hemline
