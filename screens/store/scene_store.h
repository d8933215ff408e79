#pragma once
// SceneStore: the store. Three tabs of goods from the shop table (packages,
// tickets, gold) in sort order, the player's store points with the track of
// gift steps of the current store level, and the move to the next level.
// StoreResourceItem is one ticket or gold good, StorePackageItem one package,
// StoreGiftItem one gift step on the track.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/scene.h"
#include "frame/screen_entry.h"
#include "platform/core/sequence.h"
#include "ui/list_source.h"

namespace hemline {

namespace tables {
class shopContentsList;
class shopCashMileageList;
}  // namespace tables
class Image;
class Text;
class Toggle;
class Slider;
class CanvasGroup;
class RecyclingListView;

// The tag and price rules every goods view shares (the list cell and the buy popup).
namespace store_text {
// "10%" for a bonus rate of 0.1; "" without a bonus.
std::string BonusTag(const tables::shopContentsList& row);
// "20.00%" for a regular price of 100 sold at 80; "" without a regular price.
std::string SaleTag(const tables::shopContentsList& row);
// "name_200010" with the points shown (capped at the resource's maximum) and that maximum.
std::string PointsText(int storeMileage);
}  // namespace store_text

// The tag, price icon, price and regular price of a good, as a goods cell and
// the buy popup show them.
struct GoodsPriceView {
  GameObject* bonusTag = nullptr;
  Text* bonusText = nullptr;
  GameObject* saleTag = nullptr;
  Text* saleText = nullptr;
  Image* priceIcon = nullptr;
  Text* priceText = nullptr;
  Text* regularPriceText = nullptr;  // crossed out; empty without a regular price
  GameObject* freeObj = nullptr;     // "free" in place of a price of 0, when the view has one
  void Show(const tables::shopContentsList& row) const;
};

class StoreResourceItem : public Component {
 public:
  using Callback = std::function<void()>;
  Image* itemImage = nullptr;
  Text* nameText = nullptr;
  Text* descText = nullptr;
  GameObject* bonusTag = nullptr;
  Text* bonusText = nullptr;
  GameObject* saleTag = nullptr;
  Text* saleText = nullptr;
  Image* priceIcon = nullptr;
  Text* priceText = nullptr;
  Text* regularPriceText = nullptr;
  GameObject* buyButton = nullptr;
  GameObject* soldOutObj = nullptr;  // a good sold once a day, bought today
  const tables::shopContentsList* data = nullptr;
  Callback buyCallback;

  GoodsPriceView price() const {
    return {bonusTag, bonusText, saleTag, saleText, priceIcon, priceText, regularPriceText, freeObj};
  }
  GameObject* freeObj = nullptr;
  void SetItem(const tables::shopContentsList* _data, Callback _callback);
  void DoOnClickItem();
  HEMLINE_BINDINGS(StoreResourceItem)
};

class StorePackageItem : public Component {
 public:
  using Callback = std::function<void()>;
  Image* bannerImage = nullptr;
  Text* nameText = nullptr;
  Text* descText = nullptr;
  GameObject* limitObj = nullptr;
  Text* limitText = nullptr;
  GameObject* dailyObj = nullptr;
  Text* dailyText = nullptr;
  Image* dailyIcon = nullptr;
  GameObject* buyButton = nullptr;
  Text* buyText = nullptr;
  GameObject* soldOutObj = nullptr;
  GameObject* effectBig = nullptr;    // display looks 5 and 6
  GameObject* effectSmall = nullptr;  // display looks 1 to 4
  const tables::shopContentsList* data = nullptr;
  Callback buyCallback;

  void SetItem(const tables::shopContentsList* _data, Callback _callback);
  void UpdateItem();
  void DoOnClickBuy();
  HEMLINE_BINDINGS(StorePackageItem)
};

class StoreGiftItem : public Component {
 public:
  using Callback = std::function<void()>;
  Image* boxImage = nullptr;
  GameObject* noticeObj = nullptr;
  GameObject* sectionOnObj = nullptr;  // the track mark, on once the points reach this gift
  Text* pointText = nullptr;
  const tables::shopCashMileageList* data = nullptr;
  Callback updateCallback;  // the screen refreshes the whole track after a claim
  bool isClaiming = false;  // this gift's choice popup is open: taps wait for it

  void SetGiftData(const tables::shopCashMileageList* _data, Callback _callback);
  void UpdateGiftData();
  void DoOnClickGift();
  void OnDestroy() override { *alive_ = false; }
  HEMLINE_BINDINGS(StoreGiftItem)

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the choice popup may outlive the screen
};

class SceneStore : public Scene, public IStoreScene {
 public:
  Toggle* packageToggle = nullptr;
  Toggle* ticketToggle = nullptr;
  Toggle* goldToggle = nullptr;
  std::vector<Text*> tabGachaText;  // ticket tab captions (off and on look)
  std::vector<Text*> tabGameText;   // gold tab captions
  Text* pointOrderText = nullptr;
  GameObject* stepDotToggle = nullptr;  // template of one level dot
  std::vector<Toggle*> stepDotList;
  GameObject* gift = nullptr;  // template of a small gift
  StoreGiftItem* bigGift = nullptr;
  std::vector<StoreGiftItem*> giftList;
  GameObject* nextStepObj = nullptr;
  GameObject* closeObj = nullptr;
  Slider* mileageSlider = nullptr;
  GameObject* dotTrans = nullptr;
  GameObject* giftTrans = nullptr;
  GameObject* ticketTrans = nullptr;      // the ticket pane
  GameObject* goldTrans = nullptr;        // the gold pane
  GameObject* packageContents = nullptr;  // the package pane
  GameObject* infoObj = nullptr;
  CanvasGroup* infoGroup = nullptr;
  bool isActiveInfo = false;
  GameObject* packageItem = nullptr;  // cell templates
  GameObject* resourceItem = nullptr;
  RecyclingListView* packageScroll = nullptr;
  RecyclingListView* ticketScroll = nullptr;
  RecyclingListView* goldScroll = nullptr;
  RectTransform* notchTrans = nullptr;

  std::vector<const tables::shopContentsList*> shopDataList;  // the three tabs, in sort order
  std::vector<const tables::shopContentsList*> packageItemList;
  std::vector<const tables::shopContentsList*> ticketItemList;
  std::vector<const tables::shopContentsList*> goldItemList;
  int dotCnt = 0;
  int currentStoreMileageIdx = 0;
  int jumpPackageId = 0;

  void Awake() override;
  void Init(int _tabId, int _dataId) override;
  void Create();
  void CreateDot();
  void CreateGift();
  void CreateItem();
  void UpdateUI();
  void UpdateGift();
  void MovePackageScroll();
  void DoOnClickNextStep();
  void DoOnClickInfo();
  void DoOnClickPackageTab();
  void DoOnClickTicketTab();
  void DoOnClickGoldTab();
  int CurrentTab() const;  // 0 packages, 1 tickets, 2 gold
  HEMLINE_BINDINGS(SceneStore)

  // The shop rows the store shows: tabs 1 to 3 on sale here, sort number descending, ties in table order.
  static std::vector<const tables::shopContentsList*> LoadShopData();

 private:
  void ShowTab(int tab);
  Sequence IEMovePackageScroll();
  Sequence IEInfo();
  ListSource packageSource_, ticketSource_, goldSource_;
  std::vector<int> levelIds_;
  SequenceHandle info_;
};

}  // namespace hemline
