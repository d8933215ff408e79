#pragma once
// SceneLogo: the splash logos (the age rating first on the Korean server), then the title.
#include "frame/scene.h"
#include "platform/core/sequence.h"

namespace hemline {

class CanvasGroup;

class SceneLogo : public Scene {
 public:
  GameObject* logoBGObj = nullptr;
  GameObject* gradeObj = nullptr;
  GameObject* safeAreaObj = nullptr;  // full-screen holder of the rating, fitted to the safe area
  CanvasGroup* gradeCG = nullptr;
  GameObject* tavrelObj = nullptr;
  CanvasGroup* tavrelCG = nullptr;
  GameObject* veskObj = nullptr;
  CanvasGroup* veskCG = nullptr;

  void Awake() override;
  void Init() override;
  Sequence IEInit();
  static Sequence IEFadeInOut(CanvasGroup* group, bool _isIn, float _time);
  HEMLINE_BINDINGS(SceneLogo)

 private:
  bool started_ = false;
};

}  // namespace hemline
