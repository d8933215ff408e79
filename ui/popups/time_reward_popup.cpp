/*
 * Shows the day's reward windows and pays the open one, either directly or after a rewarded video.
 * Set is the centre: it reads level, received ids and windows from the data manager, marks each
 * slot, and leaves the open window's id in presentIdx, which the buttons and the clock rely on.
 * Both ways of paying go through the claim_ guard and then call Set again to redraw. Once the open
 * window is received, IEClock counts down to the next start and raises refresh_, and LateUpdate
 * answers with another Set.
 */
#include "ui/popups/time_reward_popup.h"

#include <cmath>
#include <cstdio>

#include "ads/reward_ad_manager.h"
#include "data/data_manager.h"
#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "tables/records_wear_shop.h"
#include "ui/resource_manager.h"

namespace hemline {

using namespace popup_kit;

HEMLINE_REGISTER_COMPONENT(TimeRewardPopup);
HEMLINE_BIND_TABLE(
    TimeRewardPopup, Optional(&TimeRewardPopup::titleText, "Title"), Bind(&TimeRewardPopup::expSlider, "BG/Level/Exp"),
    Bind(&TimeRewardPopup::lvText, "BG/Level/Lv"), Bind(&TimeRewardPopup::expText, "BG/Level/Exp/Text"),
    Bind(&TimeRewardPopup::rewardImage, "BG/Level/Reward"), Bind(&TimeRewardPopup::nextLevelText, "BG/Level/Next"),
    Bind(&TimeRewardPopup::rewardCheckObj, "BG/Claim/Check"), Bind(&TimeRewardPopup::buttonObj, "BG/Claim/Buttons"),
    Bind(&TimeRewardPopup::timeObj, "BG/Claim/Timer"), Bind(&TimeRewardPopup::timerText, "BG/Claim/Timer/Time"),
    Bind(&TimeRewardPopup::timerDescText, "BG/Claim/Timer/Desc"),
    Bind(&TimeRewardPopup::adRewardText, "BG/Claim/Buttons/AdDesc"),
    OnClick(&TimeRewardPopup::DoOnClickReward, "BG/Claim/Buttons/Collect", "DoOnClickReward"),
    OnClick(&TimeRewardPopup::DoOnClickAD, "BG/Claim/Buttons/Ad", "DoOnClickAD"),
    OnClick(&TimeRewardPopup::DoOnClickClose, "BG/CloseButton", "DoOnClickClose"))

namespace {
constexpr double kDay = 86400;
// Keeps fractions of a second; the result is compared directly with SecondsSinceMidnight.
double Seconds(Common::TimeSpan t) { return std::chrono::duration<double>(t).count(); }
}  // namespace

int TimeRewardPopup::SlotPosition(double start, double end, double t) {
  // A window from 22:00 to 02:00 is 79200 to 7200, so its end becomes 93600. At 01:00, t moves
  // from 3600 to 90000 and lies inside; at 03:00 it would pass the end, so it stays 10800 and
  // counts as before the window.
  if (end < start) end += kDay;
  if (end > kDay && t < start && t + kDay <= end) t += kDay;  // the part after midnight
  // Both ends count as inside. At a moment shared by two windows, the loop in Set leaves the later
  // row in presentIdx.
  if (start <= t && t <= end) return 1;
  return t > end ? 2 : 0;
}

double TimeRewardPopup::CountdownTarget(const std::vector<std::pair<double, double>>& windows, int position) {
  if (windows.empty()) return 0;
  if (position + 1 < static_cast<int>(windows.size())) return windows[position + 1].first;
  // With starts at 32400 and 64800, position 0 gives 64800 and position 1 gives 32400 + 86400 =
  // 118800. The result can exceed one day, so the caller must carry its own clock past midnight
  // too.
  return windows.front().first + kDay;
}

std::string TimeRewardPopup::Clock(double seconds) {
  // Rounding up keeps the display from reaching 00:00:00 early: 0.2 seconds shows 00:00:01, and
  // 3661.2 shows 01:01:02. Negative values show as zero.
  const long s = std::max(0L, static_cast<long>(std::ceil(seconds)));
  char text[32];  // room for any long, so the format can never truncate
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", s / 3600, (s / 60) % 60, s % 60);
  return text;
}

void TimeRewardPopup::Awake() {
  UIPopup::Awake();
  timeTexts.clear();
  rewardTexts.clear();
  stateTexts.clear();
  rewardImages.clear();
  if (GameObject* slots = gameObject()->Find("BG/Slots"))
    for (int i = 0; i < slots->childCount(); ++i) {
      GameObject* slot = slots->child(i);
      // Each slot adds one entry to all four lists, so one index reaches the same slot in each.
      // Set tests the entries for null before using them.
      timeTexts.push_back(ChildComponent<Text>(slot, "Time"));
      rewardTexts.push_back(ChildComponent<Text>(slot, "Reward/Count"));
      stateTexts.push_back(ChildComponent<Text>(slot, "State"));
      rewardImages.push_back(ChildComponent<Image>(slot, "Reward"));
    }
}

void TimeRewardPopup::OnEnable() {
  UIPopup::OnEnable();
  rewardHandler_ = RewardAdManager::VideoRewardCallback.Add([this] { SuccessAds(); });
  reloadHandler_ = RewardAdManager::ReloadCallback.Add([this] { adPending_ = false; });  // no ad came
  // Before the first Set, presentIdx is 0 and this clock ends at once; on a later enable it
  // resumes the countdown from the data already loaded.
  clock_ = engine().StartSequence(gameObject(), IEClock());
}

void TimeRewardPopup::OnDisable() {
  // The handlers capture this popup, so they must not stay registered on the shared callbacks
  // while it is disabled.
  RewardAdManager::VideoRewardCallback.Remove(rewardHandler_);
  RewardAdManager::ReloadCallback.Remove(reloadHandler_);
  rewardHandler_ = reloadHandler_ = 0;
  UIPopup::OnDisable();
}

void TimeRewardPopup::Set() {
  UIPopup::Set(Localized("name_930022"), "");
  activeTextColor = Color::FromRGBA8(0xC8, 0x6A, 0x37, 0xFF);
  inactiveTextColor = Color::FromRGBA8(0x66, 0x56, 0x4E, 0xFF);
  DataManager* dm = DataManager::Instance();
  dm->GetLvAndRemainderExp(lv, exp);
  buttonObj->SetActive(false);
  timeObj->SetActive(false);
  rewardCheckObj->SetActive(false);
  rewardIdList = dm->GetRewardTimeDatas();
  shoppingMallData = dm->table.GetData<tables::shoppingMallList>(lv);
  nextShoppingMallData = dm->table.GetData<tables::shoppingMallList>(lv + 1);
  rewardTimeDataList = dm->table.GetDataList<tables::shoppingMallRewardSaleTimeList>();
  // Without a table row for the level, the buttons, timer and check mark stay hidden, because they
  // were switched off above.
  if (!shoppingMallData) return;
  ResourceManager* rm = ResourceManager::Instance();
  const auto& mall = *shoppingMallData;
  nextLevelText->SetText(
      nextShoppingMallData
          ? LocalizedFormat("desc_100001", {"<color=#f28753>" +
                                            Common::GetTextMoneyFromInt(nextShoppingMallData->rewardNormalCount -
                                                                        mall.rewardNormalCount) +
                                            "</color>"})
          : Localized("desc_100008"));
  lvText->SetText(LocalizedFormat("name_130008", {std::to_string(lv)}));
  expText->SetText(LocalizedFormat("name_900012", {std::to_string(exp), std::to_string(mall.maxExp)}));
  if (rm) rewardImage->SetSprite(rm->GetRewardImage(mall.rewardType, mall.rewardRefId));
  if (mall.rewardNormalCount > 0) {
    // The gain from the ad as a percentage of the normal amount: 1000 against 2500 gives 150. It
    // is rounded to one decimal, and %g drops a trailing zero. The test above prevents a division
    // by zero.
    const double extra = std::fabs(1.0 - static_cast<double>(mall.rewardPPVCount) / mall.rewardNormalCount) * 100.0;
    char pct[32];
    std::snprintf(pct, sizeof pct, "%g", std::round(extra * 10) / 10);
    adRewardText->SetText(LocalizedFormat("desc_100006", {pct}));
  }
  expSlider->minValue = 0;
  // At least 1, so the slider keeps a usable range when maxExp is 0.
  expSlider->maxValue = static_cast<float>(std::max(1, mall.maxExp));
  expSlider->SetValue(static_cast<float>(exp), false);

  // 0 means that no window is open; both buttons and the clock test for it.
  presentIdx = 0;
  const double now = dm->SecondsSinceMidnight();
  for (size_t i = 0; i < rewardTimeDataList.size() && i < timeTexts.size(); ++i) {
    const auto* row = rewardTimeDataList[i];
    const int position = SlotPosition(Seconds(row->beforeTime), Seconds(row->afterTime), now);
    const bool received = std::find(rewardIdList.begin(), rewardIdList.end(), row->nId()) != rewardIdList.end();
    if (timeTexts[i]) timeTexts[i]->SetText(row->strTerm());
    if (stateTexts[i]) stateTexts[i]->SetText("");
    if (rewardTexts[i]) rewardTexts[i]->SetText(Common::GetTextMoneyFromInt(mall.rewardNormalCount));
    if (rewardImages[i] && rm) rewardImages[i]->SetSprite(rm->GetRewardImage(mall.rewardType, mall.rewardRefId));
    for (Text* t : {stateTexts[i], timeTexts[i], rewardTexts[i]})
      if (t) t->color = inactiveTextColor;
    if (position == 2) {
      if (stateTexts[i]) stateTexts[i]->SetText(Localized(received ? "name_100006" : "name_100005"));
    } else if (position == 1) {
      if (stateTexts[i]) stateTexts[i]->SetText(Localized(received ? "name_100006" : "name_100010"));
      rewardCheckObj->SetActive(received);
      // IEClock uses this id minus 1 as an index into rewardTimeDataList, so the table's ids must
      // run 1, 2, 3 in list order.
      presentIdx = row->nId();
      buttonObj->SetActive(!received);
      timeObj->SetActive(received);
      for (Text* t : {stateTexts[i], timeTexts[i], rewardTexts[i]})
        if (t) t->color = activeTextColor;
    }
  }
  // The last window gets a different text, as its countdown runs to the first window's start
  // again.
  timerDescText->SetText(
      Localized(presentIdx == static_cast<int>(rewardTimeDataList.size()) ? "desc_930010" : "desc_930011"));
  // Presses are allowed again only after the buttons match the new state; a received window has
  // them hidden, which then turns presses away.
  claim_.Reset();
  if (gameObject()->activeInHierarchy()) {
    // The earlier clock must stop first, or two sequences would write to timerText. On an inactive
    // popup, OnEnable starts the clock instead.
    engine().StopSequence(clock_);
    clock_ = engine().StartSequence(gameObject(), IEClock());
  }
}

Sequence TimeRewardPopup::IEClock() {
  DataManager* dm = DataManager::Instance();
  const int position = presentIdx - 1;
  if (position < 0 || position >= static_cast<int>(rewardTimeDataList.size())) co_return;  // no window is open
  // Only a received window has a countdown; an open one still shows its buttons.
  if (std::find(rewardIdList.begin(), rewardIdList.end(), presentIdx) == rewardIdList.end()) co_return;
  std::vector<std::pair<double, double>> windows;
  for (const auto* row : rewardTimeDataList) windows.emplace_back(Seconds(row->beforeTime), Seconds(row->afterTime));
  const double target = CountdownTarget(windows, position);
  // Past midnight the clock restarts at 0: count the time since the window opened instead.
  const double opened = windows[position].first;
  for (;;) {
    double now = dm->SecondsSinceMidnight();
    // For a last window opened at 22:00 and a first start of 09:00, the target is 118800. At
    // 01:00, now becomes 90000, which leaves 28800 seconds, shown as 08:00:00.
    if (now < opened) now += kDay;
    if (now >= target) break;
    timerText->SetText(Clock(target - now));
    co_await NextFrame();
  }
  refresh_ = true;  // Set restarts this clock: it runs after the sequence has ended
}

void TimeRewardPopup::LateUpdate(float) {
  if (!refresh_) return;
  // Cleared before Set, so that a refresh requested by the restarted clock is not lost.
  refresh_ = false;
  Set();
}

void TimeRewardPopup::DoOnClickReward() {
  // TryPress comes last, so a press refused by the other tests does not use up the guard.
  if (presentIdx == 0 || !buttonObj->activeSelf() || !claim_.TryPress()) return;
  DataManager::Instance()->SetRewardTimeData(presentIdx, false);
  Set();
}

void TimeRewardPopup::DoOnClickAD() {
  // Looks at the guard without taking it, so the collect button still works if no ad arrives.
  if (presentIdx == 0 || !buttonObj->activeSelf() || claim_.pressed()) return;
  // Set before the call, so a reward reported during ShowRewardedAd is already accepted.
  adPending_ = true;
  if (auto* ads = RewardAdManager::Instance()) ads->ShowRewardedAd();
}

void TimeRewardPopup::SuccessAds() {
  // Only the viewing this popup asked for pays its window, and only once.
  if (!adPending_ || presentIdx == 0 || !claim_.TryPress()) return;
  adPending_ = false;
  DataManager::Instance()->SetRewardTimeData(presentIdx, true);
  Set();
}

}  // namespace hemline
