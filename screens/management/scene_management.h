#pragma once
// SceneManagement: the heroine's online shop. The shop level and experience,
// four parcel slots (ParcelItem) in which a spare copy of a wear item is sent
// to a customer and, after the delivery time of its grade, collected for a
// reward and experience; the auto-fill buttons by grade and the ads sheet.
// LvUpMailPopup (with LvUpMailWearItem rows) announces the goods a level
// opened and leads to the fitting room.
#include <functional>
#include <string>
#include <vector>

#include "frame/scene.h"
#include "platform/core/sequence.h"
#include "ui/list_source.h"
#include "ui/ui_popup.h"

namespace hemline {

namespace tables {
class shopContentsList;
}
struct ParcelData;
class Image;
class Text;
class Slider;
class RecyclingListView;

namespace mall_text {
// "name_130012" with the minutes within the hour and the seconds of the time
// left, two digits each; never below zero and never above the delivery time.
std::string DeliveryTimeText(double secondsLeft, double deliverySeconds);
}  // namespace mall_text

class ParcelItem : public Component {
 public:
  GameObject* readyObj = nullptr;
  GameObject* parcelObj = nullptr;
  GameObject* rewardObj = nullptr;
  GameObject* buttonObj = nullptr;
  GameObject* lockObj = nullptr;
  GameObject* cancelObj = nullptr;    // empties a slot whose item is placed and not sent
  GameObject* freePassObj = nullptr;  // always hidden
  Image* parcelImage = nullptr;
  Image* rewardImage = nullptr;
  Image* buttonImage = nullptr;
  Text* stateText = nullptr;
  Text* buttonText = nullptr;
  Text* rewardCntText = nullptr;
  Text* lockText = nullptr;
  std::string sendButtonSprite = "Images/UI/1_Main/7_Management/Shop_btn_send";
  std::string receiveButtonSprite = "Images/UI/1_Main/7_Management/Shop_btn_receive";
  const ParcelData* data = nullptr;
  int idx = 0;
  // The screen's handlers for this slot.
  std::function<void(int)> onEmpty, onCancel, onButton;

  void SetItem(const ParcelData* _data);
  void LockOn(int needLv);
  void LockOff();
  void DoOnClickEmpty();
  void DoOnClickCancel();
  void DoOnClickParcelButton();
  HEMLINE_BINDINGS(ParcelItem)

 private:
  Sequence IETimer();
  void ShowTime();
  SequenceHandle timer_;
};

class SceneManagement : public Scene {
 public:
  Slider* shoppingMallLvSlider = nullptr;
  Text* shoppingMallLvText = nullptr;
  Text* shoppingMallExpText = nullptr;
  Text* parcelStateText = nullptr;
  std::vector<ParcelItem*> parcelItems;
  std::vector<GameObject*> reddotObjs;  // auto-fill buttons of grades 1, 2, 3
  GameObject* expCheatObj = nullptr;
  GameObject* adButtonObj = nullptr;  // opens the ads sheet
  RectTransform* notchTrans = nullptr;

  void Awake() override;
  void Start() override;
  void UpdateUI();
  bool SelectSendWear(int idx, int maxGrade, int minGrade, bool _register);
  void DoOnClickEmpty(int idx);
  void DoOnClickCancel(int idx);
  void DoOnClickParcelButton(int idx);
  void DoOnClickAutoUploadWear(int grade);
  void DoOnClickAutoUploadWear1() { DoOnClickAutoUploadWear(1); }
  void DoOnClickAutoUploadWear2() { DoOnClickAutoUploadWear(2); }
  void DoOnClickAutoUploadWear3() { DoOnClickAutoUploadWear(3); }
  void DoOnClickAdPopup();
  HEMLINE_BINDINGS(SceneManagement)

 private:
  bool HasSpare(int grade) const;
};

class LvUpMailWearItem : public Component {
 public:
  Image* thumbnailImage = nullptr;
  Image* characterImage = nullptr;
  Image* priceIcon = nullptr;
  Text* priceText = nullptr;
  Text* nameText = nullptr;

  void SetItem(const tables::shopContentsList& row);
  HEMLINE_BINDINGS(LvUpMailWearItem)
};

class LvUpMailPopup : public UIPopup {
 public:
  Image* mainImage = nullptr;
  std::vector<std::string> mainImageSprites;  // pictures 0 to 3
  GameObject* item = nullptr;                 // row template
  GameObject* scrollContent = nullptr;
  RecyclingListView* itemTrans = nullptr;
  std::vector<const tables::shopContentsList*> shopDataList;
  int openLevel = 0;

  void Awake() override;
  // Opened by name alone (the lobby's way) the popup fills itself.
  void Start() override;
  void Set();
  void DoOnClickOK();
  void Close() override;
  // The largest level above 1 at which shop goods open, not above `shopLevel` (0 if none).
  static int OpenLevel(int shopLevel);
  HEMLINE_BINDINGS(LvUpMailPopup)

 private:
  bool isDone_ = false;
  bool isSet_ = false;
  ListSource goodsSource_;
};

}  // namespace hemline
