#pragma once
// Scene: the base of every screen controller, a component on a root object of
// a screen layout. SceneBase: the controller of the base scene; its start
// begins the game.
#include <string>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/game_object.h"

namespace hemline {

class Scene : public Component {
 public:
  virtual void Init() {}
  virtual void ExitEvent() {}
  virtual void OnExitClick() {}
};

class SceneBase : public Scene {
 public:
  GameObject* debugObj = nullptr;

  void Start() override;
  void ExitEvent() override {}
  void OnExitClick() override {}
  HEMLINE_BINDINGS(SceneBase)
};

// Stands in for a screen whose controller is not written yet: fills the
// screen with a colour and turns each child named "Goto<StateID>" that has a
// ClickArea into a button for that screen ("GotoStore" -> Store). Its child
// "Next" requests the state named by the "next" property, with "clear" (empty
// the back stack) and "noStack" (the move cannot be undone) as given.
class PlaceholderScene : public Scene {
 public:
  std::string next;
  bool clear = false;
  bool noStack = false;
  Color color{0.2f, 0.2f, 0.25f, 1};

  void ReadProperties(PropertyReader& props) override;
  void Awake() override;
  void Draw(DrawContext& ctx) override;
  void DoOnClickNext();

 private:
  std::vector<GameObject*> buttons_;
};

}  // namespace hemline
