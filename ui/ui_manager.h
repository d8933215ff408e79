#pragma once
// UIManager: owner of what is drawn above the current screen. This is its
// core: the popup stack and the back key, the loading cover between screens,
// the touch blocker, the top bar's visibility and the toast lists.
#include <string>
#include <vector>

#include "frame/common/common_enum.h"
#include "platform/core/binding.h"
#include "platform/core/sequence.h"
#include "platform/core/singleton.h"

namespace hemline {

class UIPopup;

// The full-screen loading cover: a fill whose opacity the cover sequence
// animates; it swallows touches while it is visible at all.
class LoadingCover : public Component {
 public:
  float alpha = 0;
  Color color{0, 0, 0, 1};
  void ReadProperties(PropertyReader& props) override;
  void Draw(DrawContext& ctx) override;
  bool IsRaycastTarget() const override { return alpha > 0; }
  bool ReceivesPointer() const override { return alpha > 0; }
};

class UIManager : public MonoSingleton<UIManager> {
 public:
  using TopUIType = Common::Enum::TopUIType;

  // Bound from the UI layer's layout (each may be missing in a bare layout).
  GameObject* topUIObj = nullptr;
  GameObject* blockObj = nullptr;
  GameObject* popupTrans = nullptr;
  GameObject* baseBackObj = nullptr;
  GameObject* textBackObj = nullptr;
  GameObject* baseTopUIObj = nullptr;
  GameObject* textTopUIObj = nullptr;
  LoadingCover* loadingCanvasGroup = nullptr;
  GameObject* bufferLoadingObj = nullptr;
  GameObject* initImageObj = nullptr;
  GameObject* toastTrans = nullptr;

  std::vector<UIPopup*> stackPopup;  // top at the back
  TopUIType topUIState = TopUIType::None;
  std::string textBackText;          // label of the text back button
  std::vector<GameObject*> normalToastObjList;
  std::vector<GameObject*> snsToastObjList;

  void OffInitImage();
  void BlockOnOff(bool _isOnOff);

  void AddStackUIPopup(UIPopup* _popup);
  void ClosePopup();
  void CloseAllPopup();
  int GetActivePopupCount() const { return static_cast<int>(stackPopup.size()); }
  // Closes the top popup and reports true; false when none is open.
  bool DoOnBackKey();
  // The top bar's back buttons.
  void DoOnClickBackKey();

  void ActiveTopUI(TopUIType _backType, bool _isGold, bool _isTicket, const std::string& _backKeyText);
  void CloseTopUI();
  TopUIType GetTopUIState() const { return topUIState; }

  void DeleteAllNormalToast();
  void DeleteAllSNSToast();

  // The loading cover: fades in (blocking back navigation) or out over about a second.
  Sequence IESceneLoading(bool _isOn);
  void StartSceneLoading();
  void EndSceneLoading();

  void OnDestroy() override;
  HEMLINE_BINDINGS(UIManager)
};

}  // namespace hemline
