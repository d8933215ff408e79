/*
 * Defers a callback to the end of the frame, the next frame or a delay in seconds. Each method
 * moves it into a coroutine that Engine::Current() starts on owner_.
 */
#include "data/engine_game_services.h"

#include "platform/core/engine.h"

namespace hemline {
namespace {

// Callbacks travel as parameters: a coroutine never captures.
Sequence IEAtEndOfFrame(GameServices::Callback fn) {
  co_await EndOfFrame();
  // An empty callback must not get here: calling an empty std::function throws.
  fn();
}

Sequence IENextFrame(GameServices::Callback fn) {
  co_await NextFrame();
  fn();
}

Sequence IEAfterSeconds(double seconds, GameServices::Callback fn) {
  co_await WaitForSeconds(seconds);
  fn();
}

}  // namespace

void EngineGameServices::RunAtEndOfFrame(Callback fn) {
  Engine::Current().StartSequence(owner_, IEAtEndOfFrame(std::move(fn)));
}

void EngineGameServices::RunNextFrame(Callback fn) { Engine::Current().StartSequence(owner_, IENextFrame(std::move(fn))); }

void EngineGameServices::RunAfterSeconds(double seconds, Callback fn) {
  Engine::Current().StartSequence(owner_, IEAfterSeconds(seconds, std::move(fn)));
}

}  // namespace hemline
