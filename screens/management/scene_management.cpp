/*
 * Runs the shop screen over the parcel slots of the user record: a tap changes the record first,
 * and the views are drawn from it afterwards. SceneManagement::Awake wires each ParcelItem to the
 * screen's handlers, and UpdateUI hands every usable slot a pointer to its ParcelData and locks
 * the rest. A slot goes from empty to placed, travelling and arrived, told apart by wearId,
 * timestamp and IsGetReward, and a travelling one refreshes its own text by a timer. When UpdateUI
 * finds the level-up flag it raises an alert, whose callback may open LvUpMailPopup with the goods
 * of the latest opened level.
 */
#include "screens/management/scene_management.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "data/data_manager.h"
#include "common/common.h"
#include "frame/state_manager.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui/alarm_popup.h"
#include "ui/list_source.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

using tables::shopContentsList;
using tables::shoppingMallList;

HEMLINE_REGISTER_COMPONENT(SceneManagement);
HEMLINE_REGISTER_COMPONENT(ParcelItem);
HEMLINE_REGISTER_COMPONENT(LvUpMailPopup);
HEMLINE_REGISTER_COMPONENT(LvUpMailWearItem);

namespace {

// Awake looks for this many slot objects in the layout, Slot1 to Slot4. How many of them are
// usable is decided by UsableParcelCount.
constexpr int kSlotCount = 4;

DataManager& Data() { return *DataManager::Instance(); }
std::string L(const std::string& key) { return Data().GetLocalization(key); }
// The common answer to a tap that can't be carried out: the cancel sound and a toast with the
// localized reason. Either manager may be absent, and then its half is left out.
void Refuse(const std::string& key) {
  if (auto* rm = ResourceManager::Instance()) rm->PlayAudio(TYPE_AUDIO::FX, "ui_cancel");
  if (auto* ui = UIManager::Instance()) ui->ShowNormalToast(L(key));
}
// Id 0 stands for no item and gives null, as it does in an empty slot. Callers have to check the
// result.
const tables::wear* WearOf(int wearId) { return wearId ? WearData(wearId).GetWearData() : nullptr; }
// A wear item without a table row or without a grade row counts as 0 seconds, which
// DeliveryTimeText then shows as no time left.
double DeliverySeconds(int wearId) {
  const tables::wear* row = WearOf(wearId);
  const tables::wearGradeList* grade = row ? row->GradeData() : nullptr;
  return grade ? grade->deliverySecond : 0;
}

}  // namespace

namespace mall_text {

std::string DeliveryTimeText(double secondsLeft, double deliverySeconds) {
  // A clock set back shows no more than the whole delivery time; an arrived parcel never a negative one.
  const double left = std::clamp(secondsLeft, 0.0, std::max(0.0, deliverySeconds));
  // Rounded up, so a started second still counts: 90.4 s left becomes 91 and is shown as 01 and
  // 31.
  const auto whole = static_cast<int64_t>(std::ceil(left));
  return Common::Format(L("name_130012"), {Common::TwoDigits(whole % 3600 / 60), Common::TwoDigits(whole % 60)});
}

}  // namespace mall_text

// ---------------------------------------------------------------- ParcelItem

HEMLINE_BIND_TABLE(ParcelItem, Bind(&ParcelItem::readyObj, "Ready"), Bind(&ParcelItem::parcelObj, "Parcel"),
                   Bind(&ParcelItem::rewardObj, "Reward"), Bind(&ParcelItem::buttonObj, "Button"),
                   Bind(&ParcelItem::lockObj, "Lock"), Bind(&ParcelItem::cancelObj, "Parcel/Cancel"),
                   Optional(&ParcelItem::freePassObj, "FreePass"), Bind(&ParcelItem::parcelImage, "Parcel/Wear"),
                   Bind(&ParcelItem::rewardImage, "Reward/Icon"), Bind(&ParcelItem::buttonImage, "Button"),
                   Bind(&ParcelItem::stateText, "State"), Bind(&ParcelItem::buttonText, "Button/Text"),
                   Bind(&ParcelItem::rewardCntText, "Reward/Count"), Bind(&ParcelItem::lockText, "Lock/Text"),
                   OnClick(&ParcelItem::DoOnClickEmpty, "Ready", "DoOnClickEmpty"),
                   OnClick(&ParcelItem::DoOnClickCancel, "Parcel/Cancel", "DoOnClickCancel"),
                   OnClick(&ParcelItem::DoOnClickParcelButton, "Button", "DoOnClickParcelButton"))

void ParcelItem::SetItem(const ParcelData* _data) {
  data = _data;
  // The timer of the earlier content must end first, or it would go on writing its time over the
  // new state text.
  engine().StopSequence(timer_);
  if (freePassObj) freePassObj->SetActive(false);
  const bool hasItem = data && data->wearId != 0;
  const bool sent = hasItem && data->timestamp != 0;
  const bool arrived = data && data->IsGetReward();
  readyObj->SetActive(!hasItem);
  parcelObj->SetActive(hasItem && !arrived);
  rewardObj->SetActive(arrived);
  cancelObj->SetActive(hasItem && !sent);
  buttonObj->SetActive((hasItem && !sent) || arrived);
  // The text of an empty slot. For a filled one it is replaced by the item's name further down,
  // and for a travelling one by the time left.
  stateText->SetText(L("name_130009"));
  rewardCntText->SetText("");
  if (!hasItem) return;
  if (auto sprite = ResourceManager::Instance()->GetWearThumbnail(data->wearId)) parcelImage->SetSprite(sprite);
  // The send look is the default, and the arrived branch below replaces it. Setting both each time
  // keeps a slot that was just collected from showing the receive button for its next parcel.
  buttonImage->SetSprite(sendButtonSprite);
  buttonText->SetText(L("name_130003"));
  if (const tables::wear* row = WearOf(data->wearId)) stateText->SetText(row->textName());
  if (arrived) {
    const tables::wearGradeList* grade = WearOf(data->wearId) ? WearOf(data->wearId)->GradeData() : nullptr;
    // Without a grade row the reward picture keeps its earlier sprite and the count stays blank,
    // but the parcel can still be collected.
    if (grade) {
      rewardImage->SetSprite(
          ResourceManager::RewardImagePath(grade->deliveryFinishRewardType, grade->deliveryFinishRewardRefId));
      rewardCntText->SetText(Common::GetTextMoneyFromInt(grade->deliveryFinishRewardCount));
    }
    buttonImage->SetSprite(receiveButtonSprite);
    buttonText->SetText(L("name_900007"));
  } else if (sent) {
    // Shown once directly, because the timer's first refresh comes only after its 0.3 second wait.
    ShowTime();
    timer_ = engine().StartSequence(gameObject(), IETimer());
  }
}

// Reads data without a check, so callers must make sure that it isn't null.
void ParcelItem::ShowTime() {
  stateText->SetText(mall_text::DeliveryTimeText(data->GetTimeSpan(), DeliverySeconds(data->wearId)));
}

Sequence ParcelItem::IETimer() {
  // Looks at the record about three times a second instead of computing one long wait, so a change
  // of the timestamp or the clock is picked up on the next round.
  while (data && !data->IsGetReward()) {
    co_await WaitForSeconds(0.3);
    // SetItem may have put another pointer here during the wait, so it is checked again before
    // ShowTime uses it.
    if (!data) co_return;
    ShowTime();
  }
  // Arrived while the screen is open: the slot turns collectable without leaving.
  SetItem(data);
}

// Covers a slot the shop level hasn't opened yet. It hides what SetItem may have shown, and the
// timer has to stop or it would write the time left into the emptied state text. LockOff removes
// only the cover, so SetItem must follow it to bring the contents back.
void ParcelItem::LockOn(int needLv) {
  engine().StopSequence(timer_);
  lockObj->SetActive(true);
  lockText->SetText(Common::Format(L("desc_130002"), {std::to_string(needLv)}));
  for (GameObject* o : {readyObj, parcelObj, rewardObj, buttonObj}) o->SetActive(false);
  stateText->SetText("");
}

void ParcelItem::LockOff() { lockObj->SetActive(false); }

// This handler and the two below only pass on the slot's index. What the tap does is decided by
// the screen that set the callbacks.
void ParcelItem::DoOnClickEmpty() {
  if (onEmpty) onEmpty(idx);
}
void ParcelItem::DoOnClickCancel() {
  if (onCancel) onCancel(idx);
}
void ParcelItem::DoOnClickParcelButton() {
  if (onButton) onButton(idx);
}

// ---------------------------------------------------------------- SceneManagement

HEMLINE_BIND_TABLE(
    SceneManagement, Bind(&SceneManagement::shoppingMallLvSlider, "Notch/Header/ExpGauge"),
    Bind(&SceneManagement::shoppingMallLvText, "Notch/Header/Level"),
    Bind(&SceneManagement::shoppingMallExpText, "Notch/Header/Exp"),
    Bind(&SceneManagement::parcelStateText, "Notch/Header/ParcelState"),
    Optional(&SceneManagement::expCheatObj, "Notch/ExpCheat"), Bind(&SceneManagement::notchTrans, "Notch"),
    Bind(&SceneManagement::adButtonObj, "Notch/Header/AdButton"),
    OnClick(&SceneManagement::DoOnClickAutoUploadWear1, "Notch/AutoFill/Grade1", "DoOnClickAutoUploadWear"),
    OnClick(&SceneManagement::DoOnClickAutoUploadWear2, "Notch/AutoFill/Grade2", "DoOnClickAutoUploadWear"),
    OnClick(&SceneManagement::DoOnClickAutoUploadWear3, "Notch/AutoFill/Grade3", "DoOnClickAutoUploadWear"),
    OnClick(&SceneManagement::DoOnClickAdPopup, "Notch/Header/AdButton", "DoOnClickAdPopup"))

void SceneManagement::Awake() {
  // Slot names in the layout count from 1 and indexes from 0, so Slot1 gets idx 0. That idx is
  // what the callbacks return and what the handlers use to reach parcelDataList.
  for (int i = 0; i < kSlotCount; ++i) {
    GameObject* slot = gameObject()->Find("Notch/Slots/Slot" + std::to_string(i + 1));
    auto* item = slot ? slot->GetComponent<ParcelItem>() : nullptr;
    if (!item) continue;
    item->idx = i;
    item->onEmpty = [this](int k) { DoOnClickEmpty(k); };
    item->onCancel = [this](int k) { DoOnClickCancel(k); };
    item->onButton = [this](int k) { DoOnClickParcelButton(k); };
    parcelItems.push_back(item);
  }
  for (int g = 1; g <= 3; ++g)
    if (GameObject* dot = gameObject()->Find("Notch/AutoFill/Grade" + std::to_string(g) + "/RedDot"))
      reddotObjs.push_back(dot);
}

void SceneManagement::Start() {
  if (auto* ui = UIManager::Instance()) ui->ApplySafeAreaPosition(notchTrans);
  // The ads sheet belongs to the rewarded-ad service: a build without its sheet shows no button for it.
  if (adButtonObj) adButtonObj->SetActive(std::filesystem::exists(engine().layouts().FileOf("Popup/SliderADPopup")));
  UpdateUI();
  if (expCheatObj) expCheatObj->SetActive(false);
}

// Redraws the whole screen from the record, and so has to be called after each change that touches
// more than one slot. It does nothing until user data exists.
void SceneManagement::UpdateUI() {
  DataManager& dm = Data();
  if (!dm.userData) return;
  int level = 1, exp = 0;
  dm.GetLvAndRemainderExp(level, exp);
  const shoppingMallList* row = dm.table.GetData<shoppingMallList>(level);
  const int maxExp = row ? row->maxExp : 0;
  shoppingMallLvText->SetText(Common::Format(L("name_130008"), {std::to_string(level)}));
  shoppingMallExpText->SetText(
      Common::Format(L("name_900012"), {Common::GetTextMoneyFromInt(exp), Common::GetTextMoneyFromInt(maxExp)}));
  // Without a table row, or with a maxExp of 0, the gauge is shown full, which also avoids
  // dividing by zero. With 30 of 120 it stands at 0.25.
  shoppingMallLvSlider->SetNormalizedValue(maxExp > 0 ? static_cast<float>(exp) / maxExp : 1.f, false);

  // Taken by reference because the items keep pointers into this list. If the list is ever
  // resized, UpdateUI must run again before an item uses its data.
  auto& slots = dm.userData->parcelDataList;
  const int open = dm.UsableParcelCount();
  int travelling = 0;
  for (int i = 0; i < static_cast<int>(parcelItems.size()); ++i) {
    ParcelItem* item = parcelItems[i];
    if (i < open && i < static_cast<int>(slots.size())) {
      item->LockOff();
      item->SetItem(&slots[i]);
      if (slots[i].timestamp != 0) ++travelling;
      continue;
    }
    // The level shown on the lock is that of the first row whose guestCount exceeds the slot's
    // index. Slot index 2 needs a guestCount of at least 3, so with counts of 1, 2 and 3 at levels
    // 1, 2 and 3 the lock names level 3. It stays 0 if no row is large enough.
    int needLv = 0;
    for (const shoppingMallList* lv : dm.table.GetDataList<shoppingMallList>())
      if (lv->guestCount > i) {
        needLv = lv->nId();
        break;
      }
    item->LockOn(needLv);
  }
  parcelStateText->SetText(Common::Format(L("desc_130009"), {std::to_string(travelling)}));

  if (dm.userData->isShoppingmMallLvUp) {
    // Called before the popup is requested, so the level-up is handled even when no popup can be
    // had.
    dm.CheckLvUp();
    if (auto* popup = UIManager::Instance()->GetPopup<AlarmPopup>("")) {
      // A level that opened new goods is announced with its mail right here, where it was reached.
      popup->Set("", Common::Format(L("desc_130004"), {std::to_string(level)}), [] {
        // Runs later, when the alert calls back, so it captures nothing and reads the record
        // afresh.
        if (!Data().userData || !Data().userData->isShoppingMallRewardLvUp) return;
        if (auto* mail = UIManager::Instance()->GetPopup<LvUpMailPopup>("")) {
          mail->Set();
          mail->Open(true);
        }
      });
      popup->Open(true);
    }
  }
  bool freeSlot = false;
  for (int i = 0; i < open && i < static_cast<int>(slots.size()); ++i) freeSlot = freeSlot || slots[i].timestamp == 0;
  for (int g = 1; g <= static_cast<int>(reddotObjs.size()); ++g) reddotObjs[g - 1]->SetActive(freeSlot && HasSpare(g));
}

// Uses the same test for a spare as SelectSendWear, a count above 1, but places nothing. The two
// must stay in step, or a red dot would promise an item that auto-fill can't find.
bool SceneManagement::HasSpare(int grade) const {
  for (WearData* w : Data().GetWearDataList()) {
    const tables::wear* row = w->GetWearData();
    if (row && row->grade == grade && w->GetHaveCount() > 1) return true;
  }
  return false;
}

// Looks for a spare item from maxGrade down to minGrade and takes the first match in list order,
// so (3, 1) tries grade 3 before 2 and 1, while equal bounds restrict it to a single grade. The
// last copy is never given away, since the count must exceed 1. With _register false it only
// reports whether an item exists; with true it also places it in slot idx and redraws that slot.
bool SceneManagement::SelectSendWear(int idx, int maxGrade, int minGrade, bool _register) {
  DataManager& dm = Data();
  for (int g = maxGrade; g >= minGrade; --g) {
    for (WearData* w : dm.GetWearDataList()) {
      const tables::wear* row = w->GetWearData();
      if (!row || row->grade != g || w->GetHaveCount() <= 1) continue;
      if (_register) {
        dm.ParcelRegisterWear(idx, w->id);
        if (idx < static_cast<int>(parcelItems.size())) parcelItems[idx]->SetItem(&dm.userData->parcelDataList[idx]);
      }
      return true;
    }
  }
  return false;
}

// Any grade will do here, the highest first. The toast appears only if there is no spare of grades
// 1 to 3.
void SceneManagement::DoOnClickEmpty(int idx) {
  if (!SelectSendWear(idx, 3, 1, true)) Refuse("desc_130005");
}

void SceneManagement::DoOnClickCancel(int idx) {
  DataManager& dm = Data();
  if (!dm.userData || idx >= static_cast<int>(dm.userData->parcelDataList.size())) return;
  ParcelData& slot = dm.userData->parcelDataList[idx];
  // A nonzero timestamp means that the parcel has left, and it can't be called back. Only a
  // placed, unsent item is cleared.
  if (slot.timestamp != 0) {
    Refuse("desc_130007");
    return;
  }
  slot.Clear();
  parcelItems[idx]->SetItem(&slot);
  UpdateUI();
}

void SceneManagement::DoOnClickParcelButton(int idx) {
  DataManager& dm = Data();
  if (!dm.userData || idx >= dm.UsableParcelCount()) return;
  const ParcelData& slot = dm.userData->parcelDataList[idx];
  // The slot's state decides, not the button's look: a second tap after a
  // collect finds the slot empty, one after a send finds it travelling.
  if (slot.IsGetReward()) dm.GetParcelReward(idx);
  else if (slot.wearId != 0 && slot.timestamp == 0) dm.SendParcel(idx);
  // Runs even if neither branch applied, which brings a stale view back in line with the record.
  // After a collect it is also the place where a new shop level is noticed.
  UpdateUI();
}

// Fills every empty open slot with spares of just one grade; slots that already hold an item are
// left as they are. Two refusals are told apart: no slot was empty, or there were empty slots but
// nothing to put in them. A partial fill counts as success.
void SceneManagement::DoOnClickAutoUploadWear(int grade) {
  DataManager& dm = Data();
  if (!dm.userData) return;
  const int open = dm.UsableParcelCount();
  bool anyEmpty = false, anyPlaced = false;
  for (int i = 0; i < open; ++i) {
    if (dm.userData->parcelDataList[i].wearId != 0) continue;
    anyEmpty = true;
    // The call stands on the left of || on purpose: the other way round, the first success would
    // short-circuit it and leave the remaining slots empty.
    anyPlaced = SelectSendWear(i, grade, grade, true) || anyPlaced;
  }
  if (!anyEmpty) Refuse("desc_130006");
  else if (!anyPlaced) Refuse("desc_130005");
  UpdateUI();
}

void SceneManagement::DoOnClickAdPopup() {
  if (auto* popup = UIManager::Instance()->GetPopup<UIPopup>("SliderADPopup")) popup->Open(true);
}

// ---------------------------------------------------------------- LvUpMailPopup

HEMLINE_BIND_TABLE(LvUpMailWearItem, Bind(&LvUpMailWearItem::thumbnailImage, "Thumbnail"),
                   Bind(&LvUpMailWearItem::characterImage, "Character"),
                   Bind(&LvUpMailWearItem::priceIcon, "PriceIcon"), Bind(&LvUpMailWearItem::priceText, "Price"),
                   Optional(&LvUpMailWearItem::nameText, "Name"))

void LvUpMailWearItem::SetItem(const shopContentsList& row) {
  ResourceManager* rm = ResourceManager::Instance();
  // Only the first reward of the row is shown. An empty list gives id 0, for which WearOf returns
  // null, and the name then comes from the shop row itself.
  const int wearId = row.rewardRefIds.empty() ? 0 : row.rewardRefIds.front();
  if (auto sprite = rm->GetWearThumbnail(wearId)) thumbnailImage->SetSprite(sprite);
  const tables::wear* wear = WearOf(wearId);
  if (auto sprite = wear ? rm->GetCharacterSNSImage(wear->characterId) : nullptr) characterImage->SetSprite(sprite);
  priceIcon->SetSprite(
      ResourceManager::RewardImagePath(static_cast<int>(Common::Enum::RewardType::Resource), row.buyResourceRefId));
  priceText->SetText(Common::GetTextMoneyFromInt(row.buyResourceCount));
  if (nameText) nameText->SetText(wear ? wear->textName() : row.textName());
}

HEMLINE_BIND_TABLE(LvUpMailPopup, Optional(&LvUpMailPopup::titleText, "BG/Title"),
                   Optional(&LvUpMailPopup::descText, "BG/Desc"), Bind(&LvUpMailPopup::mainImage, "BG/MainImage"),
                   Bind(&LvUpMailPopup::item, "BG/Goods/ItemTemplate"), Bind(&LvUpMailPopup::itemTrans, "BG/Goods"),
                   OnClick(&LvUpMailPopup::DoOnClickOK, "BG/OK", "DoOnClickOK"),
                   OnClick(&LvUpMailPopup::Close, "BG/CloseButton", "Close"))

void LvUpMailPopup::Awake() {
  UIPopup::Awake();
  // The template serves only as the model for DequeueCell and must not show as a row of its own.
  item->SetActive(false);
  for (int i = 0; i < 4; ++i)
    mainImageSprites.push_back("Images/UI/1_Main/7_Management/Shop_lvup_mail_" + std::to_string(i));
}

// With goods opening at levels 1, 3 and 6, a shop level of 5 gives 3, and a shop level of 2 gives
// 0. Goods of level 1 are there from the start and don't count.
int LvUpMailPopup::OpenLevel(int shopLevel) {
  int open = 0;
  for (const shopContentsList* row : Data().table.GetDataList<shopContentsList>())
    if (row->demandShoppingMallLevel > 1 && row->demandShoppingMallLevel <= shopLevel)
      open = std::max(open, row->demandShoppingMallLevel);
  return open;
}

void LvUpMailPopup::Start() {
  // A caller that has already used Set keeps its contents; otherwise they are filled in here.
  if (!isSet_) Set();
}

// Collects the goods of the latest opened level, connects them to the list, and picks the title,
// text and picture for it. Awake must have run before, since it fills mainImageSprites.
void LvUpMailPopup::Set() {
  isSet_ = true;
  DataManager& dm = Data();
  openLevel = OpenLevel(dm.GetShoppingMallLv());
  shopDataList.clear();
  for (const shopContentsList* row : dm.table.GetDataList<shopContentsList>())
    if (row->demandShoppingMallLevel == openLevel) shopDataList.push_back(row);

  // The three functions read shopDataList when the list asks, not when they are set. The list gets
  // a pointer to goodsSource_, which is a member for that reason and must live as long as the list
  // uses it.
  goodsSource_.count = [this] { return static_cast<int>(shopDataList.size()); };
  goodsSource_.size = [](int) { return 150.f; };
  goodsSource_.cell = [this](RecyclingListView& list, int i) {
    GameObject* cell = list.DequeueCell(*item);
    cell->GetComponent<LvUpMailWearItem>()->SetItem(*shopDataList[i]);
    return cell;
  };
  itemTrans->SetDataSource(&goodsSource_);
  itemTrans->ReloadData();

  std::string title, text;
  int picture = -1;
  if (openLevel == 9) title = "desc_130023", text = "desc_130019", picture = 2;
  else if (openLevel == 6) title = "desc_130022", text = "desc_130018", picture = 1;
  else if (openLevel == 3) title = "desc_130012", text = "desc_130017", picture = dm.IsKRServer() ? 0 : 3;
  if (picture < 0) return;  // other levels keep the layout's texts
  std::string body = L(text);
  // The placeholder has 10 characters, hence the 10 in replace. The loop searches again after each
  // replacement, so a text may name the player more than once.
  for (size_t at; (at = body.find("[fullname]")) != std::string::npos;) body.replace(at, 10, dm.GetUserFullName());
  if (titleText) titleText->SetText(L(title));
  if (descText) descText->SetText(body);
  mainImage->SetSprite(mainImageSprites[picture]);
}

void LvUpMailPopup::DoOnClickOK() {
  // Only the first tap counts; a second one would save and change state again.
  if (isDone_) return;
  isDone_ = true;
  const int charId = Common::Pref::GetInt(std::string(Common::FittingCharPref), 1);
  int type = 0, wearId = 0;
  // Looks for the first new item that fits the character last chosen for fitting, 1 if none is
  // stored. If nothing fits, type and wearId stay 0 and the fitting state is entered with the
  // character alone.
  for (const shopContentsList* row : shopDataList) {
    const int id = row->rewardRefIds.empty() ? 0 : row->rewardRefIds.front();
    const tables::wear* wear = WearOf(id);
    if (!wear || wear->characterId != charId) continue;
    wearId = id;
    if (auto* single = dynamic_cast<const tables::wearList*>(wear)) type = single->type;
    break;
  }
  Data().CheckLvUpReward();
  Data().SaveUserData();
  // The base version is enough here, since the reward flag was dealt with and saved just above;
  // this class's own Close would only look at it again.
  UIPopup::Close();
  if (auto* sm = StateManager::Instance()) sm->GotoState(StateID::Fitting, false, {charId, type, wearId});
}

void LvUpMailPopup::Close() {
  // Kept in the record at once: the mail is not shown again after a restart.
  if (Data().userData && Data().userData->isShoppingMallRewardLvUp) {
    Data().CheckLvUpReward();
    Data().SaveUserData();
  }
  UIPopup::Close();
}

}  // namespace hemline
