#pragma once
// SubStoryTagButton: one side story's tag on a character's page of the
// sub-story screen: locked behind its quest, open with a price, or owned.
#include <memory>

#include "platform/core/binding.h"
#include "platform/core/game_object.h"

namespace hemline::tables {
class characterStoryList;
}

namespace hemline {

class Image;
class Text;

class SubStoryTagButton : public Component {
 public:
  int subStoryId = 0;  // set in the screen layout
  GameObject* tabObj = nullptr;
  GameObject* resourceObj = nullptr;
  GameObject* lockObj = nullptr;
  GameObject* reddotObj = nullptr;
  Image* resourceImage = nullptr;
  Text* resourceCntText = nullptr;
  Text* nameText = nullptr;
  const tables::characterStoryList* subStoryData = nullptr;
  bool isOpen = false;
  bool isBuy = false;

  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void Awake() override;
  void OnEnable() override { UpdateUI(); }
  void UpdateUI();
  void HideTag();
  void ActiveTag();
  void DoOnClick();

  void OnDestroy() override { *alive_ = false; }

  HEMLINE_BINDINGS(SubStoryTagButton)

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for the popup's callback
};

}  // namespace hemline
