#pragma once
// UIManager: owner of what is drawn above the current screen: the popup layer
// and its stack (what the back key closes), the top bar with gold and tickets,
// the loading cover between screens, the buffer-loading spinner, the touch
// blocker, the touch effect and the two kinds of toasts.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/common_enum.h"
#include "platform/core/binding.h"
#include "platform/core/sequence.h"
#include "platform/core/singleton.h"

namespace hemline {

class Text;
class TopUIUpdater;
class UIPopup;
class AnimationPlayer;
struct SNSPostData;

// The full-screen loading cover: a fill whose opacity the cover sequence
// animates (its children fade with it); it swallows touches while visible at all.
class LoadingCover : public Component {
 public:
  float alpha = 0;
  Color color{0, 0, 0, 1};
  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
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
  TopUIUpdater* baseTopUI = nullptr;
  TopUIUpdater* textTopUI = nullptr;
  GameObject* baseBackObj = nullptr;
  GameObject* textBackObj = nullptr;
  Text* textBackText = nullptr;
  RectTransform* leftAnchor = nullptr;
  RectTransform* rightAnchor = nullptr;
  GameObject* baseTopUIObj = nullptr;
  GameObject* textTopUIObj = nullptr;
  LoadingCover* loadingCanvasGroup = nullptr;
  GameObject* bufferLoadingObj = nullptr;
  GameObject* initImageObj = nullptr;
  GameObject* toastTrans = nullptr;
  GameObject* particleTrans = nullptr;
  GameObject* touchParticle = nullptr;  // template of the touch effect

  std::vector<UIPopup*> stackPopup;  // top at the back
  std::vector<GameObject*> stackTouchParticleObj;
  TopUIType topUIState = TopUIType::None;
  bool isInit = false;
  std::vector<int> newSNSPostDataList;
  std::vector<GameObject*> snsToastObjList;
  SequenceHandle coSnsToast;
  // Oldest first. A toast that has played out leaves the screen but keeps its
  // place (as null) until the count limit or DeleteAllNormalToast drops it.
  std::vector<GameObject*> normalToastObjList;
  bool isBufferLoadingClose = true;

  void SetInit();
  void OffInitImage();
  // Fits a rectangle vertically into the platform's safe area.
  void ApplySafeAreaPosition(RectTransform* rt);
  void BlockOnOff(bool _isOnOff);

  // A new popup from the template "Popup/<name>" ("Popup/<T>" for an empty
  // name), created under the popup layer and not opened; null when missing.
  template <class T>
  T* GetPopup(const std::string& _popupName = "") {
    static_assert(std::is_base_of_v<UIPopup, T>);
    GameObject* o = CreatePopupObject(PopupPath(_popupName, ComponentRegistry::Get().NameOf(typeid(T))));
    return o ? o->GetComponent<T>() : nullptr;
  }
  static std::string PopupPath(const std::string& _popupName, const std::string& typeName);

  void AddStackUIPopup(UIPopup* _popup);
  void ClosePopup();
  // Empties the stack and removes every popup at once, without clips or callbacks.
  void CloseAllPopup();
  int GetActivePopupCount() const { return static_cast<int>(stackPopup.size()); }
  // Closes the top popup and reports true; false when none is open. True even
  // when the popup refused: a popup opened as not closable swallows the key.
  bool DoOnBackKey();

  void SetTopUI();
  void UpdateTopUI();
  void ActiveTopUI(TopUIType _backType, bool _isGold, bool _isTicket, const std::string& _backKeyText);
  void CloseTopUI();
  TopUIType GetTopUIState() const { return topUIState; }
  void DoOnClickGold();
  void DoOnClickTicket();
  void DoOnClickMilieage() {}
  void DoOnClickBackKey();

  void ShowNormalToast(const std::string& _ment);
  void DeleteAllNormalToast();
  void ShowSNSToast(const SNSPostData& _data);
  void ShowSNSToast(int _charId);
  void AddNewSNSDataId(int _charId);
  void RemoveNewSNSData(int _id);
  void ActiveNewSNSPostToast();
  void DoOnClickSNSToast(int _charId);
  void DoOnClickSnsToast(const SNSPostData& _data);
  void DeleteAllSNSToast();
  // Called by a toast that leaves the screen.
  void ForgetToast(GameObject* toast);

  // The loading cover: fades in (blocking back navigation) or out over about a
  // second. A newer run takes over from an older one: a fade-out overtaken by
  // the next transition's fade-in neither hides the cover nor unblocks back.
  Sequence IESceneLoading(bool _isOn);
  void StartSceneLoading();
  void EndSceneLoading();

  void StartBufferLoading();
  void EndBufferLoading();

  void TouchParticle();
  void EndTouchParticle(GameObject* _obj);

  // A notice with one OK button, closable; `_callback` may be empty.
  void NetworkErrorPopup(const std::string& _title, const std::string& _desc, std::function<void()> _callback);

  void Awake() override;
  void LateUpdate(float dt) override;
  void OnDestroy() override;
  HEMLINE_BINDINGS(UIManager)

 private:
  GameObject* CreatePopupObject(const std::string& path);
  GameObject* CreateSNSToast(int charId, std::function<void()> onClick);
  Sequence IEBufferLoading();
  Sequence IESnsToastQueue();
  Sequence IEPlaySnsToast(GameObject* toast);
  bool IsLiveSnsToast(GameObject* toast) const;
  void StackToasts();
  int touchBeganHandler_ = 0;
  bool ownsTouchHandler_ = false;
  int sceneLoadingRun_ = 0;  // the latest cover run; older runs stop
};

}  // namespace hemline
