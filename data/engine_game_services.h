#pragma once
// The frame-loop part of the rules' seam, on the engine: end of frame, next
// frame and delays are sequences owned by the data manager's object. The
// game's wiring derives from this and adds the UI, audio and network calls.
#include "data/game_services.h"

namespace hemline {

class GameObject;

class EngineGameServices : public GameServices {
 public:
  // `owner` lives for the whole run (the data manager's object); its sequences stop with it.
  explicit EngineGameServices(GameObject* owner) : owner_(owner) {}

  void RunAtEndOfFrame(Callback fn) override;
  void RunNextFrame(Callback fn) override;
  void RunAfterSeconds(double seconds, Callback fn) override;

 private:
  GameObject* owner_;
};

}  // namespace hemline
