/*
 * Carries out one gacha draw and then presents it. Init checks the lever, has Gacha draw the
 * prizes and start the box animation, and takes the price and grants the bonus only once there is
 * something to give. By then the prize list and isNotPiece are fixed, so the animation and the
 * skip button decide only when they are shown, and both end in SetItems, which acts once. The two
 * buttons under the results do not draw here: DrawAgain checks the lever and enters the draw state
 * again, where Init does the work.
 */
#include "screens/gacha/scene_gacha_get.h"

#include "data/data_manager.h"
#include "common/common.h"
#include "frame/state_manager.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/animation.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/gacha/gacha_popups.h"
#include "screens/gacha/gacha_result_item.h"
#include "screens/gacha/scene_gacha.h"
#include "tables/records_wear_shop.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

using tables::shopGachaLeverList;

HEMLINE_REGISTER_COMPONENT(SceneGachaGet);
HEMLINE_BIND_TABLE(SceneGachaGet, Bind(&SceneGachaGet::boxImage, "Notch/Box"),
                   Bind(&SceneGachaGet::boxAni, "Notch/Box"), Bind(&SceneGachaGet::mileageGetObj, "Notch/Mileage/Get"),
                   Bind(&SceneGachaGet::mileageCntText, "Notch/Mileage/Count"),
                   Bind(&SceneGachaGet::mileageGetText, "Notch/Mileage/Get/Text"),
                   Bind(&SceneGachaGet::buttonGroupObj, "Notch/Buttons"),
                   Bind(&SceneGachaGet::mileageObj, "Notch/Mileage"), Bind(&SceneGachaGet::skipObj, "Notch/Skip"),
                   Bind(&SceneGachaGet::particleGroupObj, "Notch/Particles"),
                   Bind(&SceneGachaGet::oneGachaReddot, "Notch/Buttons/OneButton/RedDot"),
                   Bind(&SceneGachaGet::tenGachaReddot, "Notch/Buttons/TenButton/RedDot"),
                   Bind(&SceneGachaGet::notchTrans, "Notch"), Bind(&SceneGachaGet::resultPopup, "Notch/Result"),
                   Bind(&SceneGachaGet::oneResultObj, "Notch/Result/One"),
                   Bind(&SceneGachaGet::tenResultObj, "Notch/Result/Ten"),
                   Bind(&SceneGachaGet::oneResult, "Notch/Result/One/Item"),
                   OnClick(&SceneGachaGet::DoOnClickOne, "Notch/Buttons/OneButton", "DoOnClickOne"),
                   OnClick(&SceneGachaGet::DoOnClickTen, "Notch/Buttons/TenButton", "DoOnClickTen"),
                   OnClick(&SceneGachaGet::DoOnClickSkip, "Notch/Skip", "DoOnClickSkip"))

namespace {
std::string L(const std::string& key) { return DataManager::Instance()->GetLocalization(key); }
constexpr const char* kGachaPath = "Images/UI/1_Main/9_Gacha/";
}  // namespace

void SceneGachaGet::Awake() {
  closeBoxSprites = {std::string(kGachaPath) + "Gacha_box_close_0", std::string(kGachaPath) + "Gacha_box_close_1"};
  openBoxSprites = {std::string(kGachaPath) + "Gacha_box_open_0", std::string(kGachaPath) + "Gacha_box_open_1"};
  tenResult.clear();
  // A missing slot stays in the list as null, so that slot i still lines up with prize i; SetItems
  // steps over it.
  for (int i = 0; i < 10; ++i) {
    GameObject* slot = tenResultObj->Find("Item" + std::to_string(i));
    tenResult.push_back(slot ? slot->GetComponent<GachaResultItem>() : nullptr);
  }
  gachaResourceIcon.clear();
  gachaResourceText.clear();
  // Entry 0 belongs to the one-draw button and entry 1 to the ten-draw button. Init fills them
  // from the lever rows by the same index, so this order must match the table's, and a null keeps
  // the place of a missing child.
  for (const char* button : {"OneButton", "TenButton"}) {
    GameObject* b = buttonGroupObj->Find(button);
    GameObject* icon = b ? b->Find("Icon") : nullptr;
    GameObject* text = b ? b->Find("Price") : nullptr;
    gachaResourceIcon.push_back(icon ? icon->GetComponent<Image>() : nullptr);
    gachaResourceText.push_back(text ? text->GetComponent<Text>() : nullptr);
  }
  resultPopup->SetActive(false);
  buttonGroupObj->SetActive(false);
  // Hidden by alpha rather than deactivated; the animation and the skip set it back to 1.
  mileageObj->alpha = 0;
}

void SceneGachaGet::Init(int _leverId, bool _isAd) {
  DataManager* dm = DataManager::Instance();
  if (auto* ui = UIManager::Instance(); ui && notchTrans) ui->ApplySafeAreaPosition(notchTrans);
  isAd = _isAd;
  const shopGachaLeverList* lever = dm->table.GetData<shopGachaLeverList>(_leverId);
  if (!lever) {
    // Leaving goes through a sequence, so BackState runs half a second later and not from inside
    // Init.
    engine().StartSequence(gameObject(), IEGoBack());
    return;
  }
  // Both must be set before Gacha, which passes them on to DrawGacha along with isAd.
  resourceRefId = lever->buyResourceRefId;
  resourceCount = lever->buyResourceCount;
  // Nothing to draw (every prize sold out, or a pool that weighs nothing):
  // refuse before anything is taken.
  if (!CanDrawLever(*dm, _leverId)) {
    if (auto* rm = ResourceManager::Instance()) rm->PlayAudio(TYPE_AUDIO::FX, "ui_cancel");
    if (auto* ui = UIManager::Instance()) ui->ShowNormalToast(L("desc_140008"));
    engine().StartSequence(gameObject(), IEGoBack());
    return;
  }
  Gacha(CountLeverDraws(*lever));
  if (gachaRewardDataList.empty()) {  // every pool ran dry: refused, nothing taken
    // Gacha starts the box animation even for an empty draw, so it is stopped here, or it would go
    // on to show results. The stop must come before IEGoBack is started, because it ends every
    // sequence of this object.
    engine().StopAllSequences(gameObject());
    if (auto* rm = ResourceManager::Instance()) rm->PlayAudio(TYPE_AUDIO::FX, "ui_cancel");
    if (auto* ui = UIManager::Instance()) ui->ShowNormalToast(L("desc_140008"));
    engine().StartSequence(gameObject(), IEGoBack());
    return;
  }
  // A draw earned with a video costs nothing. For any other, the price comes off only here, after
  // the checks above have found at least one prize.
  if (!isAd) dm->UseResource(resourceRefId, resourceCount, true);
  const ItemData bonus(lever->rewardType, lever->rewardRefId, lever->rewardCount);
  // The lever's bonus is granted for a video draw too. The item built above serves only the log
  // entry.
  dm->GetReward(lever->rewardType, lever->rewardRefId, lever->rewardCount, false);
  dm->InsertLog("가챠", bonus, "가챠 마일리지 획득");
  // Read after the bonus is granted, so the label does not show the count from before this draw.
  mileageCntText->SetText(
      Common::Format(L("name_140008"), {Common::GetTextMoneyFromInt(dm->userData ? dm->userData->gachaMileage : 0)}));
  mileageGetText->SetText(Common::Format(L("name_140015"), {std::to_string(lever->rewardCount)}));
  const auto levers = dm->table.GetDataList<shopGachaLeverList>();
  // Bounded by both lists: with two buttons, a third lever row would be ignored, and with one row
  // the second button keeps its old label.
  for (size_t i = 0; i < levers.size() && i < gachaResourceIcon.size(); ++i) {
    if (gachaResourceIcon[i])
      gachaResourceIcon[i]->SetSprite(ResourceManager::RewardImagePath(20, levers[i]->buyResourceRefId));
    if (gachaResourceText[i]) gachaResourceText[i]->SetText(std::to_string(levers[i]->buyResourceCount));
  }
  UpdateReddot();
}

void SceneGachaGet::Gacha(const std::vector<std::pair<int, int>>& _draws) {
  gachaRewardDataList.clear();
  isNotPiece = false;
  // The prizes come back from DrawGacha as a finished list; isNotPiece goes with them and picks
  // the box picture.
  GachaDrawResult result = DrawGacha(*DataManager::Instance(), _draws, resourceRefId, resourceCount, isAd);
  gachaRewardDataList = std::move(result.prizes);
  isNotPiece = result.isNotPiece;
  PlayBox();
}

void SceneGachaGet::PlayBox() {
  // The closed box is already chosen by the result: index 1 when isNotPiece is set, otherwise 0.
  // SetOpenBoxImage uses the same index, so the two pictures match.
  boxImage->SetSprite(closeBoxSprites[isNotPiece ? 1 : 0]);
  skipObj->SetActive(true);
  particleGroupObj->SetActive(false);
  engine().StartSequence(gameObject(), IEBoxAnimation());
}

// The box shakes, opens with a burst, and the results come up.
Sequence SceneGachaGet::IEBoxAnimation() {
  // Timeline from the start: sound at 0.3 s, box open at 1.2 s, results at 1.8 s. Each wait is a
  // point where DoOnClickSkip can end the sequence, so whatever the last steps set has to be set
  // there as well.
  if (boxAni) boxAni->Play("GachaBoxShake");
  co_await WaitForSeconds(0.3);
  if (auto* rm = ResourceManager::Instance()) rm->PlayAudio(TYPE_AUDIO::FX, "4_gatch2");
  co_await WaitForSeconds(0.9);
  SetOpenBoxImage();
  particleGroupObj->SetActive(true);
  if (boxAni) boxAni->Play("GachaBoxOpen");
  co_await WaitForSeconds(0.6);
  buttonGroupObj->SetActive(true);
  mileageObj->alpha = 1;
  SetItems();
}

Sequence SceneGachaGet::IEGoBack() {
  co_await WaitForSeconds(0.5);
  StateManager::Instance()->BackState();
}

void SceneGachaGet::SetOpenBoxImage() { boxImage->SetSprite(openBoxSprites[isNotPiece ? 1 : 0]); }

void SceneGachaGet::SetItems() {
  // Reached from the animation and from the skip button; the first to arrive fills the results and
  // the other does nothing.
  if (itemsShown_) return;
  itemsShown_ = true;
  resultPopup->SetActive(true);
  boxImage->gameObject()->SetActive(false);
  particleGroupObj->SetActive(false);
  auto click = [this](const tables::randomObjectRewardList* prize) { DoOnClickDetail(prize); };
  // The layout follows the number of prizes and not the lever, so a ten-draw that yields a single
  // prize uses the large single item.
  const bool single = gachaRewardDataList.size() == 1;
  oneResultObj->SetActive(single);
  tenResultObj->SetActive(!single);
  if (single) {
    oneResult->SetItem(gachaRewardDataList[0].rewardData, gachaRewardDataList[0].count, click);
  } else {
    // Slots beyond the prizes are hidden: with 7 prizes, slots 0 to 6 are filled and 7 to 9
    // switched off.
    for (size_t i = 0; i < tenResult.size(); ++i) {
      if (!tenResult[i]) continue;
      const bool used = i < gachaRewardDataList.size();
      tenResult[i]->gameObject()->SetActive(used);
      if (used) tenResult[i]->SetItem(gachaRewardDataList[i].rewardData, gachaRewardDataList[i].count, click);
    }
  }
  skipObj->SetActive(false);
  if (auto* ui = UIManager::Instance()) ui->ActiveTopUI(Common::Enum::TopUIType::BaseBack, true, true, "");
}

void SceneGachaGet::DoOnClickSkip() {
  if (itemsShown_) return;
  if (auto* rm = ResourceManager::Instance()) rm->StopAudio(TYPE_AUDIO::FX);
  particleGroupObj->SetActive(false);
  // Without this the animation would resume after its wait and switch the particles on again over
  // the results.
  engine().StopAllSequences(gameObject());
  if (boxAni) boxAni->Stop();
  buttonGroupObj->SetActive(true);
  mileageObj->alpha = 1;
  SetOpenBoxImage();
  SetItems();
}

void SceneGachaGet::DoOnClickDetail(const tables::randomObjectRewardList* _prize) {
  if (auto* popup = UIManager::Instance()->GetPopup<GachaDetailPopup>()) {
    popup->Set(_prize);
    popup->Open(true);
  }
}

void SceneGachaGet::DoOnClickOne() { DrawAgain(1); }
void SceneGachaGet::DoOnClickTen() { DrawAgain(2); }

void SceneGachaGet::DrawAgain(int leverId) {
  // Set once a new draw is on its way, so a second tap cannot start another one.
  if (isGachaPlay) return;
  DataManager* dm = DataManager::Instance();
  const shopGachaLeverList* lever = dm->table.GetData<shopGachaLeverList>(leverId);
  if (!lever) return;
  auto cancel = [](const std::string& key) {
    if (auto* ui = UIManager::Instance()) ui->ShowNormalToast(L(key));
    if (auto* rm = ResourceManager::Instance()) rm->PlayAudio(TYPE_AUDIO::FX, "ui_cancel");
  };
  // Checked before the price, so a player who is short of tickets is not offered a pack for a
  // lever with nothing left to draw.
  if (!CanDrawLever(*dm, leverId)) {
    cancel("desc_140008");
    return;
  }
  // This only asks whether the player can pay. The price is taken by Init when the state opens
  // again, so taking it here would charge twice.
  if (dm->CheckUseResource(lever->buyResourceRefId, lever->buyResourceCount)) {
    isGachaPlay = true;
    UIManager::Instance()->BlockOnOff(true);
    StateManager::Instance()->GotoState(StateID::Gacha_Get, false, {leverId});
    return;
  }
  const int tickets = dm->userData ? dm->userData->Ticket() : 0;
  // The red dots depend on the ticket count, so they are worked out again after a purchase.
  OfferTicketPack(TicketPackUnits(leverId == 2, lever->buyResourceCount, tickets), [this] { UpdateReddot(); });
}

void SceneGachaGet::UpdateReddot() {
  DataManager* dm = DataManager::Instance();
  const int tickets = dm->userData ? dm->userData->Ticket() : 0;
  const auto* one = dm->table.GetData<shopGachaLeverList>(1);
  const auto* ten = dm->table.GetData<shopGachaLeverList>(2);
  // A dot means that tickets alone cover the price: at a price of 10 it is off with 9 tickets and
  // on with 10. Without user data the count is 0.
  oneGachaReddot->SetActive(one && tickets >= one->buyResourceCount);
  tenGachaReddot->SetActive(ten && tickets >= ten->buyResourceCount);
}

}  // namespace hemline
