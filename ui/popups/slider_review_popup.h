#pragma once
// SliderReviewPopup: the sheet that reviews the four leads' affection: stars
// for the comment rows their charm reaches, the latest comment, and whether
// the ending will be happy. Its button goes to the draws.
#include <vector>

#include "ui/popups/popup_kit.h"
#include "ui/ui_popup.h"

namespace hemline {

namespace tables {
class characterFactorCommentList;
}

class SliderReviewCharItem : public Component {
 public:
  Image* profileImage = nullptr;
  Text* nameText = nullptr;
  Text* endingText = nullptr;
  Text* descText = nullptr;
  std::vector<GameObject*> starObjList;
  GameObject* reddotObj = nullptr;
  int charId = 0;
  std::vector<const tables::characterFactorCommentList*> factorDataList;

  void Awake() override;
  void SetItem(int _charId);
  void DoOnClick();
  HEMLINE_BINDINGS(SliderReviewCharItem)
};

class SliderReviewPopup : public UISliderPopup {
 public:
  std::vector<SliderReviewCharItem*> itemList;

  void Awake() override;
  void Set();
  using UISliderPopup::Set;
  void DoOnClickButton();
  HEMLINE_BINDINGS(SliderReviewPopup)
};

}  // namespace hemline
