#pragma once
// SceneStageSub: the sub-story screen. One leading character at a time, with
// a tag per side story of hers; the character picker switches the page.
#include <vector>

#include "frame/scene.h"
#include "frame/screen_entry.h"

namespace hemline {

class CharSelectUI;
class CharacterSpine;
class SubStoryTagButton;
class Text;

class SceneStageSub : public Scene, public IStageSubScene {
 public:
  Text* charNameText = nullptr;
  Text* charFactorText = nullptr;
  std::vector<GameObject*> charactersObj;       // index = character id - 1
  std::vector<CharacterSpine*> pageCharacters;  // each page's standing character, made when first shown
  CharSelectUI* charSelectUI = nullptr;
  GameObject* uiCanvas = nullptr;
  RectTransform* notchTrans = nullptr;
  std::vector<SubStoryTagButton*> tagObjects;
  bool isHide = false;
  int shownCharId = 0;

  void Init() override {}
  void Init(int _charId) override;
  void ChangeSideStory(int _charId);
  void DoOnClickHideUI();
  void DoOnClickActiveUI();

  HEMLINE_BINDINGS(SceneStageSub)
};

}  // namespace hemline
