#pragma once
// TutorialPopup: the illustrated guide. A GuideTypeButton opens the pages of
// its guide type from guideList (in page order); arrows move between them
// and stop at the first and last page.
// GuideSubPopup: one page: the picture, its text, "(page / total)" and an
// optional highlight window that shows a bright copy of the picture.
#include <vector>

#include "ui/popups/popup_kit.h"
#include "ui/ui_popup.h"

namespace hemline {

namespace tables {
class guideList;
}

class GuideSubPopup : public Component {
 public:
  Image* guideImage = nullptr;
  Image* maskGuideImage = nullptr;
  Text* guideDescText = nullptr;
  Text* indexText = nullptr;
  GameObject* maskObj = nullptr;
  RectTransform* maskRectTrans = nullptr;
  RectTransform* maskImageTrans = nullptr;

  void Set(const tables::guideList& _row, int _totalCnt);
  HEMLINE_BINDINGS(GuideSubPopup)
};

class TutorialPopup : public UIPopup {
 public:
  GameObject* guidePopup = nullptr;
  GameObject* guideTrans = nullptr;
  GameObject* subGuidePopup = nullptr;  // template of one page
  std::vector<GuideSubPopup*> guideItemList;
  int index = 0;
  GameObject* openSubGuide = nullptr;

  void Awake() override;
  void DoOnClickOpenGuide(int _type);
  void OpenSubGuide();
  void DoOnClickRight();
  void DoOnClickLeft();
  void DoOnClickSubClose();
  void DoOnClickClose() { Close(); }
  HEMLINE_BINDINGS(TutorialPopup)
};

// A button of the guide list: opens its guide type ("guideType" in the layout).
class GuideTypeButton : public Component {
 public:
  TutorialPopup* popup = nullptr;
  int guideType = 0;

  void ReadProperties(PropertyReader& props) override;
  void Awake() override;
  void DoOnClick();
};

}  // namespace hemline
