/*
 * Runs the store screen: three tabs of goods and a mileage track with gifts. SceneStore loads the
 * goods on sale once in Awake, and Init splits them by tab and builds the track for the player's
 * mileage level; Init runs again after a level up. Packages are bought straight from their cell,
 * while other goods go through SliderShopPopup. Purchases and claims change the player's data
 * through DataManager, then callbacks lead back to UpdateUI or UpdateGift, which refresh what is
 * already built.
 */
#include "screens/store/scene_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/data_manager.h"
#include "common/common.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "screens/store/slider_shop_popup.h"
#include "ui/button_popup.h"
#include "ui/popups/select_popup.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

using tables::resourceList;
using tables::shopCashMileageList;
using tables::shopContentsList;
using tables::shopPackageDisplayList;

HEMLINE_REGISTER_COMPONENT(SceneStore);
HEMLINE_REGISTER_COMPONENT(StoreResourceItem);
HEMLINE_REGISTER_COMPONENT(StorePackageItem);
HEMLINE_REGISTER_COMPONENT(StoreGiftItem);

namespace {

constexpr int kStoreMileageId = 104;
constexpr float kPackageCellHeight = 420;
// Both heights are the row sizes given to the lists in Awake. The package height also enters the
// offset in MovePackageScroll, so changing it moves the jump target too.
constexpr float kGoodsCellHeight = 200;

// Dereferences the instance directly, so a DataManager must exist before the code here runs.
DataManager& Data() { return *DataManager::Instance(); }
std::string L(const std::string& key) { return Data().GetLocalization(key); }
void Sound(const std::string& name) {
  if (auto* rm = ResourceManager::Instance()) rm->PlayAudio(TYPE_AUDIO::FX, name);
}
void Toast(const std::string& key) {
  if (auto* ui = UIManager::Instance()) ui->ShowNormalToast(L(key));
}
// This helper and the next accept null, because some parts are bound as optional and a price view
// may lack some of its own.
void SetActive(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void SetText(Text* t, const std::string& s) {
  if (t) t->SetText(s);
}

// Joins three parallel arrays into items and stops at the shortest: 3 types, 3 ids and 2 counts
// give 2 items, so no index runs past an end.
std::vector<ItemData> GiftItems(const shopCashMileageList& row) {
  std::vector<ItemData> items;
  const size_t n = std::min({row.rewardTypes.size(), row.rewardRefIds.size(), row.rewardCounts.size()});
  for (size_t i = 0; i < n; ++i) items.emplace_back(row.rewardTypes[i], row.rewardRefIds[i], row.rewardCounts[i]);
  return items;
}

}  // namespace

// ---------------------------------------------------------------- texts

namespace store_text {

// The rate is a fraction: 0.15 gives "15%". It is rounded rather than cut, because a product just
// below a whole number would otherwise lose one percent. Zero or less gives an empty string, which
// hides the tag.
std::string BonusTag(const shopContentsList& row) {
  if (row.bonusRate <= 0) return "";
  return std::to_string(static_cast<int>(std::lround(row.bonusRate * 100))) + "%";
}

// The discount against the regular price: 1000 before and 750 now give "25.00%". A row with a
// bonus gets no sale tag, so at most one of the two is shown. The check on viewResourceCount also
// keeps the division from having a zero below it.
std::string SaleTag(const shopContentsList& row) {
  if (row.bonusRate > 0 || row.viewResourceCount <= 0) return "";
  const double percent = 100.0 * (row.viewResourceCount - row.buyResourceCount) / row.viewResourceCount;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f%%", percent);
  return buf;
}

// Shows points against the cap, with the first number held at the cap: 6200 points with a cap of
// 5000 read as 5000 of 5000. Only the text is limited, not the stored points. Without the resource
// row the points serve as their own cap.
std::string PointsText(int storeMileage) {
  const resourceList* points = Data().table.GetData<resourceList>(kStoreMileageId);
  const int max = points ? points->maxCount : storeMileage;
  return Common::Format(L("name_200010"),
                        {Common::GetTextMoneyFromInt(std::min(storeMileage, max)), Common::GetTextMoneyFromInt(max)});
}

}  // namespace store_text

// Draws the price part of a good from its row. Each part may be null and is then skipped, so views
// with different sets of parts can share this.
void GoodsPriceView::Show(const shopContentsList& row) const {
  const std::string bonus = store_text::BonusTag(row), sale = store_text::SaleTag(row);
  SetActive(bonusTag, !bonus.empty());
  SetText(bonusText, bonus);
  SetActive(saleTag, !sale.empty());
  SetText(saleText, sale);
  if (priceIcon) {
    const std::string path =
        ResourceManager::RewardImagePath(static_cast<int>(Common::Enum::RewardType::Resource), row.buyResourceRefId);
    priceIcon->SetSprite(path);
  }
  SetText(priceText, Common::GetTextMoneyFromInt(row.buyResourceCount));
  // A price of 0 swaps the number and the icon for the free mark. Both are switched in either
  // direction, because a recycled cell may have shown a free good before. A view without the mark
  // leaves them as they are.
  if (freeObj) {
    const bool free = row.buyResourceCount == 0;
    freeObj->SetActive(free);
    if (priceText) priceText->gameObject()->SetActive(!free);
    if (priceIcon) priceIcon->gameObject()->SetActive(!free);
  }
  if (regularPriceText) {
    regularPriceText->SetText(row.viewResourceCount > 0 ? Common::GetTextMoneyFromInt(row.viewResourceCount) : "");
    regularPriceText->gameObject()->SetActive(row.viewResourceCount > 0);
  }
}

// ---------------------------------------------------------------- StoreResourceItem

HEMLINE_BIND_TABLE(StoreResourceItem, Bind(&StoreResourceItem::itemImage, "Icon"),
                   Bind(&StoreResourceItem::nameText, "Name"), Bind(&StoreResourceItem::descText, "Desc"),
                   Bind(&StoreResourceItem::bonusTag, "BonusTag"), Bind(&StoreResourceItem::bonusText, "BonusTag/Text"),
                   Bind(&StoreResourceItem::saleTag, "SaleTag"), Bind(&StoreResourceItem::saleText, "SaleTag/Text"),
                   Bind(&StoreResourceItem::priceIcon, "BuyButton/PriceIcon"),
                   Bind(&StoreResourceItem::priceText, "BuyButton/Price"),
                   Bind(&StoreResourceItem::regularPriceText, "BuyButton/RegularPrice"),
                   Bind(&StoreResourceItem::freeObj, "BuyButton/Free"),
                   Bind(&StoreResourceItem::buyButton, "BuyButton"), Bind(&StoreResourceItem::soldOutObj, "SoldOut"),
                   OnClick(&StoreResourceItem::DoOnClickItem, "BuyButton", "DoOnClickItem"))

void StoreResourceItem::SetItem(const shopContentsList* _data, Callback _callback) {
  data = _data;
  buyCallback = std::move(_callback);
  // With no row the cell keeps its former look, and DoOnClickItem does nothing.
  if (!data) return;
  itemImage->SetSprite("Images/UI/3_item/" + data->imageFileName);
  nameText->SetText(data->textName());
  descText->SetText(data->GetDescription());
  price().Show(*data);
  const bool canBuy = Data().CanBuyShopItem(data->nId());
  buyButton->SetActive(canBuy);
  soldOutObj->SetActive(!canBuy);
}

// Checks the limit, the gacha condition and the balance in that order, and the first that fails
// ends the tap. Nothing is bought here: the popup receives the row and the callback and makes the
// purchase itself.
void StoreResourceItem::DoOnClickItem() {
  if (!data) return;
  DataManager& dm = Data();
  if (!dm.CanBuyShopItem(data->nId())) {
    Sound("ui_cancel");
    // The stock changed since the cell was drawn, so it is drawn again as sold out. The callback
    // is copied into the parameter before SetItem moves it back into the member, so it is not
    // lost.
    SetItem(data, buyCallback);
    return;
  }
  // Only goods of tab 2 depend on IsTryGacha; goods of the other tabs go straight on to the
  // balance check.
  if (data->tab == 2 && !dm.IsTryGacha()) {
    Sound("ui_cancel");
    Toast("desc_140008");
    return;
  }
  if (!dm.CheckUseResource(data->buyResourceRefId, data->buyResourceCount)) {
    Sound("ui_cancel");
    Toast("desc_900006");
    return;
  }
  auto* ui = UIManager::Instance();
  if (auto* popup = ui ? ui->GetPopup<SliderShopPopup>("") : nullptr) {
    popup->Set(data, buyCallback);
    popup->Open(true);
  }
}

// ---------------------------------------------------------------- StorePackageItem

HEMLINE_BIND_TABLE(StorePackageItem, Bind(&StorePackageItem::bannerImage, "Banner"),
                   Bind(&StorePackageItem::nameText, "Name"), Bind(&StorePackageItem::descText, "Desc"),
                   Bind(&StorePackageItem::limitObj, "Limit"), Bind(&StorePackageItem::limitText, "Limit/Text"),
                   Bind(&StorePackageItem::dailyObj, "Daily"), Bind(&StorePackageItem::dailyText, "Daily/Text"),
                   Bind(&StorePackageItem::dailyIcon, "Daily/Icon"), Bind(&StorePackageItem::buyButton, "BuyButton"),
                   Bind(&StorePackageItem::buyText, "BuyButton/Text"), Bind(&StorePackageItem::soldOutObj, "SoldOut"),
                   Optional(&StorePackageItem::effectBig, "EffectBig"),
                   Optional(&StorePackageItem::effectSmall, "EffectSmall"),
                   OnClick(&StorePackageItem::DoOnClickBuy, "BuyButton", "DoOnClickBuy"))

void StorePackageItem::SetItem(const shopContentsList* _data, Callback _callback) {
  data = _data;
  buyCallback = std::move(_callback);
  if (!data) return;
  DataManager& dm = Data();
  // The display row is optional. Without one lookId is 0, which turns both effects off, and the
  // banner takes the good's own image name.
  const shopPackageDisplayList* look =
      data->shopPackageDisplayId ? dm.table.GetData<shopPackageDisplayList>(data->shopPackageDisplayId) : nullptr;
  const int lookId = look ? look->nId() : 0;
  // Display ids 5 and 6 get the big effect, 1 to 4 the small one, and other ids neither. Both are
  // set each time, since the cell may have shown another package before.
  SetActive(effectBig, lookId == 5 || lookId == 6);
  SetActive(effectSmall, lookId >= 1 && lookId <= 4);
  const std::string file = look ? look->bannerFileName : data->imageFileName;
  const std::string kr = "Images/UI/1_Main/3_Store/Banner/" + file;
  // The global banner falls back to the Korean one when the region has none of its own.
  if (dm.IsKRServer() || !bannerImage->SetSprite("Images/Global/UI/1_Main/3_Store/Banner/" + file))
    bannerImage->SetSprite(kr);
  nameText->SetText(data->textName());
  descText->SetText(data->GetDescription());
  const bool limited = data->limitBuyCount != 0 || data->dailyLimitBuyCount != 0;
  limitObj->SetActive(limited);
  // The daily limit wins when both are set: 2 a day and 10 in total show the text for 2 a day.
  // With neither, the text is still written, but its parent is hidden.
  if (data->dailyLimitBuyCount != 0)
    limitText->SetText(Common::Format(L("desc_200007"), {std::to_string(data->dailyLimitBuyCount)}));
  else limitText->SetText(Common::Format(L("desc_200004"), {std::to_string(data->limitBuyCount)}));
  dailyObj->SetActive(data->dailyLimitBuyCount != 0 && !data->rewardCounts.empty());
  // front() needs a filled vector. Only the counts are tested, so types and ids must have entries
  // whenever counts do. The daily part shows just the first reward of the package.
  if (!data->rewardCounts.empty()) {
    dailyText->SetText("x" + Common::GetTextMoneyFromInt(data->rewardCounts.front()));
    dailyIcon->SetSprite(ResourceManager::RewardImagePath(data->rewardTypes.front(), data->rewardRefIds.front()));
  }
  UpdateItem();
}

// Refreshes only the button and the sold-out mark, so a press can update the cell without setting
// its banner and texts again.
void StorePackageItem::UpdateItem() {
  if (!data) return;
  const bool canBuy = Data().CanBuyShopItem(data->nId());
  buyButton->SetActive(canBuy);
  soldOutObj->SetActive(!canBuy);
}

void StorePackageItem::DoOnClickBuy() {
  // The limit is read again on every press: a second tap after the last
  // allowed purchase finds the good sold out and grants nothing.
  if (!data || !Data().CanBuyShopItem(data->nId())) {
    UpdateItem();
    return;
  }
  if (auto* ui = UIManager::Instance()) ui->StartBufferLoading();
  Data().BuyShopItemPackage(*data);
  // The cell redraws itself before it calls back, so it shows the new limit even when no callback
  // was given.
  UpdateItem();
  if (buyCallback) buyCallback();
}

// ---------------------------------------------------------------- StoreGiftItem

HEMLINE_BIND_TABLE(StoreGiftItem, Bind(&StoreGiftItem::boxImage, "Box"), Bind(&StoreGiftItem::noticeObj, "Notice"),
                   Optional(&StoreGiftItem::sectionOnObj, "SectionOn"), Bind(&StoreGiftItem::pointText, "Point"),
                   OnClick(&StoreGiftItem::DoOnClickGift, "Box", "DoOnClickGift"))

void StoreGiftItem::SetGiftData(const shopCashMileageList* _data, Callback _callback) {
  data = _data;
  // The big gift is one object that CreateGift sets again on every rebuild, so a claim left open
  // from the earlier row must not block the new one.
  isClaiming = false;
  updateCallback = std::move(_callback);
  if (!data) return;
  pointText->SetText(Common::GetTextMoneyFromInt(data->demandMileagePoint));
  UpdateGiftData();
}

void StoreGiftItem::UpdateGiftData() {
  if (!data || !Data().userData) return;
  const User& u = *Data().userData;
  const bool claimable = Data().CheckCurrentStoreMileageReward(*data);
  // One number covers every step: with getMileageRewardPoint at 300, the steps at 100 and 300 are
  // drawn open and the one at 500 closed.
  const bool claimed = u.getMileageRewardPoint >= data->demandMileagePoint;
  noticeObj->SetActive(claimable);
  // Step 5 ends the track and uses the big box, the same step CreateGift gives to bigGift.
  const bool big = data->rewardStep == 5;
  boxImage->SetSprite(std::string("Images/UI/1_Main/3_Store/Store_gift_") + (big ? "big_" : "") +
                      (claimed ? "open" : "close"));
  // Follows the points reached, whether or not the gift has been claimed.
  SetActive(sectionOnObj, u.storeMileage >= data->demandMileagePoint);
}

// Sorts the tap into four cases, and their order matters: a claimable step is granted or opens a
// choice, a claimed one gives a toast, one that is reached but not claimable gives another, and
// what remains is not reached yet and gets a preview.
void StoreGiftItem::DoOnClickGift() {
  if (!data || !Data().userData) return;
  DataManager& dm = Data();
  const User& u = *dm.userData;
  const std::vector<ItemData> items = GiftItems(*data);
  if (isClaiming) return;  // a choice is open for a gift
  if (dm.CheckCurrentStoreMileageReward(*data)) {
    if (data->isChoiceReward()) {
      auto* popup = UIManager::Instance() ? UIManager::Instance()->GetPopup<SelectPopup>("") : nullptr;
      if (!popup) return;
      isClaiming = true;
      // Copied by value, so the callback can record the claim without reading this gift. It does
      // so before testing the flag: the choice counts even if the gift was destroyed by a rebuild
      // meanwhile, and only the redraw is skipped.
      const int point = data->demandMileagePoint;
      popup->Set(
          L("name_900013"), items,
          [this, point, alive = alive_] {
            Data().SetStoreMileageReward(point);
            if (!*alive) return;
            UpdateGiftData();
            if (updateCallback) updateCallback();
          },
          [this, alive = alive_] {
            if (*alive) isClaiming = false;
          });
      popup->Open(true);
      return;
    }
    // Recorded before anything is granted: a second tap finds the step claimed.
    dm.SetStoreMileageReward(data->demandMileagePoint);
    // The items are copied into the log callback, because the local vector ends with this method
    // and the callback may run later.
    dm.GetRewards(items, true, [&dm, items] { dm.InsertLog("스토어 마일리지 보상", items, "스토어 마일리지 보상"); });
    UpdateGiftData();
    if (updateCallback) updateCallback();
    return;
  }
  if (u.getMileageRewardPoint >= data->demandMileagePoint) {
    Toast("desc_900008");
    return;
  }
  // The points suffice and the step is unclaimed, yet the check above did not allow it, so the tap
  // is refused with its own message.
  if (data->demandMileagePoint <= u.storeMileage) {
    Sound("ui_cancel");
    Toast("desc_900009");
    return;
  }
  // Not reached yet: a preview of what the step gives.
  auto* ui = UIManager::Instance();
  if (data->isChoiceReward()) {
    if (auto* popup = ui ? ui->GetPopup<SelectPopup>("") : nullptr) {
      // The same popup as for a real choice, but with null callbacks, so this preview has no way
      // to record a claim.
      popup->Set(L("name_900013"), items, nullptr, nullptr);
      popup->Open(true);
    }
    return;
  }
  if (auto* popup = ui ? ui->GetPopup<ButtonPopup>("") : nullptr) {
    popup->SetNotice(
        L("desc_200003"), Common::Format(L("desc_200002"), {Common::GetTextMoneyFromInt(data->demandMileagePoint)}),
        &items, [] {}, nullptr);
    popup->SetButtonText(L("name_900002"), "");
    popup->Open(true);
  }
}

// ---------------------------------------------------------------- SceneStore

HEMLINE_BIND_TABLE(
    SceneStore, Bind(&SceneStore::packageToggle, "Notch/Tabs/PackageTab"),
    Bind(&SceneStore::ticketToggle, "Notch/Tabs/TicketTab"), Bind(&SceneStore::goldToggle, "Notch/Tabs/GoldTab"),
    Bind(&SceneStore::pointOrderText, "Notch/Mileage/PointText"),
    Bind(&SceneStore::stepDotToggle, "Notch/Mileage/Dots/DotTemplate"),
    Bind(&SceneStore::gift, "Notch/Mileage/Track/Gifts/GiftTemplate"),
    Bind(&SceneStore::bigGift, "Notch/Mileage/Track/BigGift"), Bind(&SceneStore::nextStepObj, "Notch/Mileage/NextStep"),
    Bind(&SceneStore::closeObj, "Notch/Mileage/Closed"), Bind(&SceneStore::mileageSlider, "Notch/Mileage/Track/Slider"),
    Bind(&SceneStore::dotTrans, "Notch/Mileage/Dots"), Bind(&SceneStore::giftTrans, "Notch/Mileage/Track/Gifts"),
    Bind(&SceneStore::ticketTrans, "Notch/Panes/TicketPane"), Bind(&SceneStore::goldTrans, "Notch/Panes/GoldPane"),
    Bind(&SceneStore::packageContents, "Notch/Panes/PackagePane"), Bind(&SceneStore::infoObj, "Notch/Mileage/Tip"),
    Bind(&SceneStore::infoGroup, "Notch/Mileage/Tip"), Bind(&SceneStore::packageItem, "Templates/PackageItem"),
    Bind(&SceneStore::resourceItem, "Templates/ResourceItem"),
    Bind(&SceneStore::packageScroll, "Notch/Panes/PackagePane/List"),
    Bind(&SceneStore::ticketScroll, "Notch/Panes/TicketPane/List"),
    Bind(&SceneStore::goldScroll, "Notch/Panes/GoldPane/List"), Bind(&SceneStore::notchTrans, "Notch"),
    OnClick(&SceneStore::DoOnClickNextStep, "Notch/Mileage/NextStep", "DoOnClickNextStep"),
    OnClick(&SceneStore::DoOnClickInfo, "Notch/Mileage/InfoButton", "DoOnClickInfo"),
    OnClick(&SceneStore::DoOnClickPackageTab, "Notch/Tabs/PackageTab", "DoOnClickPackageTab"),
    OnClick(&SceneStore::DoOnClickTicketTab, "Notch/Tabs/TicketTab", "DoOnClickTicketTab"),
    OnClick(&SceneStore::DoOnClickGoldTab, "Notch/Tabs/GoldTab", "DoOnClickGoldTab"))

std::vector<const shopContentsList*> SceneStore::LoadShopData() {
  std::vector<const shopContentsList*> rows;
  for (const shopContentsList* row : Data().table.GetDataList<shopContentsList>())
    if (row->tab >= 1 && row->tab <= 3 && row->isSale()) rows.push_back(row);
  // Higher sort numbers come first, and equal ones keep their table order: 30, 10, 30 become the
  // two 30s as they stood, then 10.
  std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->sortNumber > b->sortNumber; });
  return rows;
}

void SceneStore::Awake() {
  shopDataList = LoadShopData();
  // Each of these tabs has two labels, one of them under the checkmark. Both are collected so that
  // Init can give them the same name; a label that is missing is left out.
  for (GameObject* o : {ticketToggle->gameObject()->Find("Label"), ticketToggle->gameObject()->Find("Checkmark/Label")})
    if (Text* t = o ? o->GetComponent<Text>() : nullptr) tabGachaText.push_back(t);
  for (GameObject* o : {goldToggle->gameObject()->Find("Label"), goldToggle->gameObject()->Find("Checkmark/Label")})
    if (Text* t = o ? o->GetComponent<Text>() : nullptr) tabGameText.push_back(t);
  // The templates stay in the scene but hidden. CreateDot and CreateGift therefore switch each
  // copy on after making it.
  for (GameObject* templ : {packageItem, resourceItem, stepDotToggle, gift}) templ->SetActive(false);
  infoObj->SetActive(false);

  // Captures the list by reference, so the count follows the member as CreateItem refills it.
  auto rowsOf = [](std::vector<const shopContentsList*>& list) {
    return [&list] { return static_cast<int>(list.size()); };
  };
  packageSource_.count = rowsOf(packageItemList);
  packageSource_.size = [](int) { return kPackageCellHeight; };
  packageSource_.cell = [this](RecyclingListView& list, int i) {
    // The cell may have served another row before, so its name, row and callback are all set
    // again.
    GameObject* cell = list.DequeueCell(*packageItem);
    cell->SetName("PackageItem_" + packageItemList[i]->id);  // bots and tests find a good by its id
    cell->GetComponent<StorePackageItem>()->SetItem(packageItemList[i], [this] { UpdateUI(); });
    return cell;
  };
  // The inner lambda refers to the member vector passed in, not to a copy, so it stays valid after
  // this call and sees later refills. One builder thus serves both the ticket and the gold list.
  auto goodsCell = [this](std::vector<const shopContentsList*>& rows) {
    return [this, &rows](RecyclingListView& list, int i) {
      GameObject* cell = list.DequeueCell(*resourceItem);
      cell->SetName("ResourceItem_" + rows[i]->id);
      cell->GetComponent<StoreResourceItem>()->SetItem(rows[i], [this] { UpdateUI(); });
      return cell;
    };
  };
  ticketSource_.count = rowsOf(ticketItemList);
  ticketSource_.size = [](int) { return kGoodsCellHeight; };
  ticketSource_.cell = goodsCell(ticketItemList);
  goldSource_.count = rowsOf(goldItemList);
  goldSource_.size = [](int) { return kGoodsCellHeight; };
  goldSource_.cell = goodsCell(goldItemList);
  // The lists receive pointers to members, so the sources must stay in place for as long as the
  // lists use them.
  packageScroll->SetDataSource(&packageSource_);
  ticketScroll->SetDataSource(&ticketSource_);
  goldScroll->SetDataSource(&goldSource_);
}

// Builds everything that depends on the mileage level, both on entry and after a level up. The
// slider minimum must be set before Create, because CreateGift places the gifts by it, and the
// slider value comes after Create, which sets the maximum.
void SceneStore::Init(int _tabId, int _dataId) {
  if (auto* ui = UIManager::Instance()) ui->ApplySafeAreaPosition(notchTrans);
  DataManager& dm = Data();
  levelIds_.clear();
  // Several rows can share a level id, so each id is taken once and then sorted: 1, 1, 2, 2, 3
  // become 1, 2, 3.
  for (const shopCashMileageList* row : dm.table.GetGroupList<shopCashMileageList>())
    if (std::find(levelIds_.begin(), levelIds_.end(), row->nId()) == levelIds_.end()) levelIds_.push_back(row->nId());
  std::sort(levelIds_.begin(), levelIds_.end());
  // One dot fewer than there are levels: 4 levels give 3 dots, and on the last level none is lit.
  // The floor of 0 covers an empty table.
  dotCnt = std::max(0, static_cast<int>(levelIds_.size()) - 1);
  const std::string ticketName =
      dm.table.GetData<resourceList>(102) ? dm.table.GetData<resourceList>(102)->textName() : "";
  const std::string goldName =
      dm.table.GetData<resourceList>(101) ? dm.table.GetData<resourceList>(101)->textName() : "";
  for (Text* t : tabGachaText) t->SetText(ticketName);
  for (Text* t : tabGameText) t->SetText(goldName);

  currentStoreMileageIdx = dm.userData ? dm.userData->storeMileageLevel : 0;
  float sliderMin = 0;
  // The track begins where the level before it led here: if the row pointing to level 2 asks for
  // 500 points, level 2 starts at 500. A level that no row points to starts at 0.
  for (const shopCashMileageList* row : dm.table.GetGroupList<shopCashMileageList>())
    if (row->nextId == currentStoreMileageIdx) sliderMin = static_cast<float>(row->demandMileagePoint);
  mileageSlider->minValue = sliderMin;

  Create();
  const int points = dm.userData ? dm.userData->storeMileage : 0;
  pointOrderText->SetText(store_text::PointsText(points));
  const auto at = std::find(levelIds_.begin(), levelIds_.end(), currentStoreMileageIdx);
  // An unknown level gives -1, which matches no dot, so all of them are switched off.
  const int dotIndex = at == levelIds_.end() ? -1 : static_cast<int>(at - levelIds_.begin());
  for (int i = 0; i < static_cast<int>(stepDotList.size()); ++i) stepDotList[i]->SetIsOn(i == dotIndex, false);
  mileageSlider->SetValue(static_cast<float>(points), false);
  nextStepObj->SetActive(dm.CanStoreLevelUp());
  closeObj->SetActive(dm.IsCloseStoreMileage());

  // 1 and 2 pass through; any other value opens the package tab.
  ShowTab(_tabId == 2 ? 2 : _tabId == 1 ? 1 : 0);
  // Stored before the sequence starts, since MovePackageScroll reads it after the delay.
  jumpPackageId = _dataId;
  engine().StartSequence(gameObject(), IEMovePackageScroll());
}

void SceneStore::Create() {
  CreateDot();
  CreateGift();
  CreateItem();
}

void SceneStore::CreateDot() {
  // Init can run more than once, so the earlier dots are removed before new ones are made.
  for (Toggle* dot : stepDotList) GameObject::Destroy(dot->gameObject());
  stepDotList.clear();
  for (int i = 0; i < dotCnt; ++i) {
    GameObject* dot = GameObject::Instantiate(*stepDotToggle, dotTrans);
    dot->SetActive(true);
    // Centres the row with a spacing of 36: four dots land at -54, -18, 18 and 54.
    dot->rectTransform().anchoredPosition = {(i - (dotCnt - 1) * 0.5f) * 36.f, 0};
    stepDotList.push_back(dot->GetComponent<Toggle>());
  }
}

void SceneStore::CreateGift() {
  for (StoreGiftItem* g : giftList) GameObject::Destroy(g->gameObject());
  giftList.clear();
  auto group = Data().table.GetGroup<shopCashMileageList>(currentStoreMileageIdx);
  // The big gift belongs to the layout, so it is hidden rather than destroyed, and comes back only
  // if this level has a step 5.
  bigGift->gameObject()->SetActive(false);
  if (!group) return;
  const float min = mileageSlider->minValue;
  // Keeps the range one point wide when the level has no step 5, so the slider maximum stays above
  // its minimum.
  float max = min + 1;
  for (const shopCashMileageList* row : *group)
    if (row->rewardStep == 5) max = static_cast<float>(row->demandMileagePoint);
  mileageSlider->maxValue = max;
  const float trackWidth = giftTrans->rectTransform().LocalSize().x;
  for (const shopCashMileageList* row : *group) {
    // Rows with step 0 get no box on the track.
    if (row->rewardStep == 0) continue;
    if (row->rewardStep == 5) {
      bigGift->gameObject()->SetActive(true);
      bigGift->SetGiftData(row, [this] { UpdateGift(); });
      continue;
    }
    GameObject* o = GameObject::Instantiate(*gift, giftTrans);
    o->SetActive(true);
    // Each small gift sits over its point on the track.
    const float t = max > min ? (row->demandMileagePoint - min) / (max - min) : 0;
    // With a range of 500 to 1500 and a track 800 wide, a gift at 750 points has t = 0.25 and
    // stands at x = 200.
    o->rectTransform().anchoredPosition = {t * trackWidth, 0};
    auto* item = o->GetComponent<StoreGiftItem>();
    item->SetGiftData(row, [this] { UpdateGift(); });
    giftList.push_back(item);
  }
}

// Splits the loaded rows by tab, keeping their sorted order. The lists are reloaded only once all
// three are filled, as their sources count and index these vectors.
void SceneStore::CreateItem() {
  packageItemList.clear();
  ticketItemList.clear();
  goldItemList.clear();
  for (const shopContentsList* row : shopDataList) {
    if (row->tab == 1) packageItemList.push_back(row);
    else if (row->tab == 2) ticketItemList.push_back(row);
    else if (row->tab == 3) goldItemList.push_back(row);
  }
  packageScroll->ReloadData();
  ticketScroll->ReloadData();
  goldScroll->ReloadData();
}

// Refreshes values and the visible cells after a purchase without rebuilding anything. The slider
// range and the gifts stay those of the current level, so a change of level has to go through
// Init.
void SceneStore::UpdateUI() {
  if (!Data().userData) return;
  mileageSlider->SetValue(static_cast<float>(Data().userData->storeMileage), false);
  pointOrderText->SetText(store_text::PointsText(Data().userData->storeMileage));
  packageScroll->RefreshActiveCells();
  ticketScroll->RefreshActiveCells();
  goldScroll->RefreshActiveCells();
  UpdateGift();
}

void SceneStore::UpdateGift() {
  // Without any gift there is nothing to refresh; the next-step button and the closed mark then
  // keep what Init gave them.
  if (!bigGift->gameObject()->activeSelf() && giftList.empty()) return;
  bigGift->UpdateGiftData();
  for (StoreGiftItem* g : giftList) g->UpdateGiftData();
  nextStepObj->SetActive(Data().CanStoreLevelUp());
  closeObj->SetActive(Data().IsCloseStoreMileage());
}

Sequence SceneStore::IEMovePackageScroll() {
  co_await WaitForSeconds(0.1);
  MovePackageScroll();
}

void SceneStore::MovePackageScroll() {
  auto it = std::find_if(packageItemList.begin(), packageItemList.end(),
                         [this](auto* row) { return row->nId() == jumpPackageId; });
  // An id that is not in the list leaves the scroll alone, and so does the first package, which is
  // already at the top after a reload.
  if (it == packageItemList.end() || it == packageItemList.begin()) return;
  const int index = static_cast<int>(it - packageItemList.begin());
  // A cell that starts at 840 gives 840 - 450 + 420 = 810. The floor of 0 keeps the offset from
  // going negative for cells near the top.
  packageScroll->SetScrollOffset(std::max(0.f, packageScroll->CellStart(index) - 450.f + kPackageCellHeight));
}

void SceneStore::DoOnClickNextStep() {
  DataManager& dm = Data();
  if (dm.CanStoreLevelUp()) {
    dm.StoreLevelUp();
    // A new level has other gifts and another range, so the whole screen is set up again. The open
    // tab is kept, and 0 stands for no package to jump to.
    Init(CurrentTab(), 0);
  } else {
    UpdateGift();
  }
}

void SceneStore::DoOnClickInfo() {
  isActiveInfo = !isActiveInfo;
  // Stops the running fade on every tap. Otherwise an old one would hide a tip that was just
  // reopened, or two would write the alpha at once.
  engine().StopSequence(info_);
  if (!isActiveInfo) {
    infoObj->SetActive(false);
    return;
  }
  infoObj->SetActive(true);
  info_ = engine().StartSequence(gameObject(), IEInfo());
}

Sequence SceneStore::IEInfo() {
  const tables::globalList* off = Data().table.GetGlobalData("tipMentOffTime");
  const double shown = off ? off->GetIntValue() : 3;
  // The fade-in is part of the shown time: alpha reaches 1 after 0.2 seconds and stays there until
  // the time is up, 3 seconds when the table has no value.
  for (double t = 0; t < shown; t += engine().deltaTime()) {
    infoGroup->alpha = static_cast<float>(std::min(1.0, t * 5));
    co_await NextFrame();
  }
  // Fades out in about an eighth of a second: a grows by 4 per second up to 0.5, and at 0.25 the
  // alpha is 0.5.
  for (float a = 0; a < 0.5f; a += 4 * engine().deltaTime()) {
    infoGroup->alpha = 1 - 2 * a;
    co_await NextFrame();
  }
  infoObj->SetActive(false);
  // Without this the next tap would count as closing, and the tip would need two taps to come
  // back.
  isActiveInfo = false;
}

// Returns the numbers ShowTab and Init take: 0 for packages, 1 for tickets, 2 for gold. They are
// one lower than the tab values 1 to 3 in the goods table.
int SceneStore::CurrentTab() const {
  if (goldToggle->isOn()) return 2;
  if (ticketToggle->isOn()) return 1;
  return 0;
}

// Sets all three toggles and all three panes together, so the lit tab and the visible pane agree.
void SceneStore::ShowTab(int tab) {
  packageToggle->SetIsOn(tab == 0, false);
  ticketToggle->SetIsOn(tab == 1, false);
  goldToggle->SetIsOn(tab == 2, false);
  packageContents->SetActive(tab == 0);
  ticketTrans->SetActive(tab == 1);
  goldTrans->SetActive(tab == 2);
}

void SceneStore::DoOnClickPackageTab() { ShowTab(0); }
void SceneStore::DoOnClickTicketTab() { ShowTab(1); }
void SceneStore::DoOnClickGoldTab() { ShowTab(2); }

// ---------------------------------------------------------------- SliderShopPopup

HEMLINE_REGISTER_COMPONENT(SliderShopPopup);

HEMLINE_BIND_TABLE(SliderShopPopup, Optional(&SliderShopPopup::titleText, "BG/Title"),
                   Bind(&SliderShopPopup::iconImage, "BG/Icon"), Bind(&SliderShopPopup::itemDescText, "BG/ItemDesc"),
                   Bind(&SliderShopPopup::bonusTag, "BG/BonusTag"),
                   Bind(&SliderShopPopup::bonusText, "BG/BonusTag/Text"), Bind(&SliderShopPopup::saleTag, "BG/SaleTag"),
                   Bind(&SliderShopPopup::saleText, "BG/SaleTag/Text"),
                   Bind(&SliderShopPopup::priceIcon, "BG/BuyButton/PriceIcon"),
                   Bind(&SliderShopPopup::priceText, "BG/BuyButton/Price"),
                   Bind(&SliderShopPopup::regularPriceText, "BG/BuyButton/RegularPrice"),
                   OnClick(&SliderShopPopup::DoOnClickBuy, "BG/BuyButton", "DoOnClickBuy"),
                   OnClick(&SliderShopPopup::DoOnClickClose, "BG/CloseButton", "DoOnClickClose"))

void SliderShopPopup::Set(const shopContentsList* _data, Callback _callback) {
  UISliderPopup::Set();
  data = _data;
  buyCallback = std::move(_callback);
  if (!data) return;
  if (titleText) titleText->SetText(data->textName());
  iconImage->SetSprite("Images/UI/3_item/" + data->imageFileName);
  itemDescText->SetText(data->GetDescription());
  price().Show(*data);
}

// Checks the balance and the limit again, since either may have changed after the cell opened this
// popup. Too little of the resource leaves the popup open with a toast; a good that is sold out
// closes it without buying.
void SliderShopPopup::DoOnClickBuy() {
  if (!data || isBought_ || isSliderClose) return;
  DataManager& dm = Data();
  if (!dm.CheckUseResource(data->buyResourceRefId, data->buyResourceCount)) {
    Sound("ui_cancel");
    Toast("desc_900006");
    return;
  }
  if (!dm.CanBuyShopItem(data->nId())) {
    Close();
    return;
  }
  // Set before the purchase, so a second tap while the popup is closing is turned away at the top.
  isBought_ = true;
  dm.BuyShopItem(*data);
  // Lets the store redraw its points and cells before the popup closes over them.
  if (buyCallback) buyCallback();
  Close();
}

}  // namespace hemline
