// Notices and red dots: what switches each dot on, and the per-item flags kept on the device.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/data_manager.h"
#include "common/common.h"

namespace hemline {

using Common::Enum::RedDotNoticeType;
using tables::characterList;
using tables::characterPhoneCallList;
using tables::characterStoryList;
using tables::shopGachaLeverList;
using tables::shopPayPerViewList;
using tables::shoppingMallRewardSaleTimeList;
using tables::stageList;
using tables::wearList;
using tables::wearSetList;

namespace {

// The widget's sub key as an id; a key that is not a whole number names nothing.
bool StrictId(const std::string& text, int& out) {
  // from_chars must both succeed and stop at the end of the text, so "12" gives 12 while "12a", "
  // 12" and "+12" are refused. A number outside the int range fails through ec.
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}

// The prefix keeps the kinds of flag apart: "noticeCallStory_" and 7 give "noticeCallStory_7".
// Saved flags are found again by these keys, so a changed prefix leaves the old flags unread.
std::string FlagKey(const char* prefix, int id) { return prefix + std::to_string(id); }

}  // namespace

// ---------------------------------------------------------------- widgets

void DataManager::AddReddot(RedDotWidget* widget) {
  // A widget is listed once however often it registers, so one UpdateReddot refreshes it once. The
  // list holds plain pointers and owns nothing; a widget has to leave through RemoveReddot before
  // it is destroyed.
  if (std::find(activeReddotList.begin(), activeReddotList.end(), widget) == activeReddotList.end())
    activeReddotList.push_back(widget);
}

void DataManager::RemoveReddot(RedDotWidget* widget) { std::erase(activeReddotList, widget); }

void DataManager::UpdateReddot() {
  // A widget may unregister itself while refreshing: walk a copy.
  const std::vector<RedDotWidget*> widgets = activeReddotList;
  // A widget that registers during this pass is not in the copy and waits for the next one. One
  // removed during the pass is still called, so it must stay alive until the loop ends.
  for (RedDotWidget* w : widgets) w->UpdateNotice();
}

// The meaning of `sub` depends on the type: a preference key for Offerwall, a decimal id for the
// cases that go through withId, and unused text for the others.
bool DataManager::IsOnRedDot(RedDotNoticeType type, const std::string& sub) const {
  int id = 0;
  // StrictId runs first and the && stops on failure, so a malformed key leaves the dot off and no
  // rule is run with the initial id 0.
  auto withId = [&](auto&& rule) { return StrictId(sub, id) && rule(id); };
  switch (type) {
    case RedDotNoticeType::Offerwall: return IsNoticeDailyRedDot(sub);
    case RedDotNoticeType::AdMission: return withId([&](int i) { return IsNoticeAdMissionRedDot(i); });
    case RedDotNoticeType::Post: return !userPostDataList.empty();
    case RedDotNoticeType::TimeReward: return IsNoticeRewardTimer();
    case RedDotNoticeType::Management: return IsNoticeManagementReddot();
    case RedDotNoticeType::Gacha: return IsNoticeGachaRedDot();
    case RedDotNoticeType::Fitting: return IsNoticeFittingRoom();
    case RedDotNoticeType::FittingCharacter: return withId([&](int i) { return IsNoticeFittingRoomCharacter(i); });
    case RedDotNoticeType::Review: return IsNoticeFactor();
    case RedDotNoticeType::Call: return IsNoticeCallAll();
    case RedDotNoticeType::CallCharacter: return withId([&](int i) { return IsNoticeCallCharacter(i); });
    case RedDotNoticeType::SNS: return !GetAllNoticeSNSPost().empty();
    case RedDotNoticeType::SNSCharacter: return withId([&](int i) { return !GetCharacterNoticeSNSPost(i).empty(); });
    case RedDotNoticeType::SubStory: return IsNoticeAllSubStory();
    case RedDotNoticeType::SubStoryCharacter: return withId([&](int i) { return IsNoticeSubStoryCharacter(i); });
    case RedDotNoticeType::SubStoryOpen: return withId([&](int i) { return IsNoticeSubStoryOpen(i); });
    case RedDotNoticeType::SubStoryRead: return withId([&](int i) { return IsNoticeSubStoryRead(i); });
    case RedDotNoticeType::MainStory: return IsNoticeAllMainStory();
    case RedDotNoticeType::MainStoryRead: return withId([&](int i) { return IsNoticeMainStoryRead(i); });
    case RedDotNoticeType::MainStoryReward: return withId([&](int i) { return IsNoticeMainStoryReward(i); });
    case RedDotNoticeType::MainStoryAllReward: return IsNoticeAllMainStoryReward();
    default: return false;  // the screens of these widgets decide for themselves
  }
}

void DataManager::CheckRedDot(RedDotNoticeType type, const std::string& sub) {
  // Offerwall is the one type acknowledged here; `sub` has to be the same preference key that
  // IsOnRedDot gets, or that dot stays on.
  if (type == RedDotNoticeType::Offerwall) CheckNoticeDailyRedDot(sub);
}

void DataManager::CheckNoticeDailyRedDot(const std::string& prefId) {
  Common::Pref::Set(prefId, static_cast<int>(std::floor(GetNowTimestamp())));
}

bool DataManager::IsNoticeDailyRedDot(const std::string& prefId) const {
  // 0 (never acknowledged) is 1970-01-01, earlier than any game day.
  const double acknowledged = Common::Pref::GetInt(prefId, 0);
  // Both sides are day numbers counted from 1970-01-01. An acknowledgement at second 172805 falls
  // on day 2, so the dot is off through day 2 and on from day 3.
  return std::floor(acknowledged / 86400.0) < Today().time_since_epoch().count();
}

// ---------------------------------------------------------------- rules

bool DataManager::IsNoticeAdMissionRedDot(int id) const {
  const shopPayPerViewList* offer = table.GetData<shopPayPerViewList>(id);
  if (!offer) return false;
  // With a daily maximum of 5, view counts 0 to 4 light the dot; at 5 only IsGetAdMileageReward
  // can keep it on.
  return GetAdCount(id) < offer->dailyMaxViewCount || IsGetAdMileageReward(id);
}

bool DataManager::IsNoticeRewardTimer() const {
  const auto t = std::chrono::duration_cast<Common::TimeSpan>(std::chrono::duration<double>(SecondsSinceMidnight()));
  const std::vector<int> collected = GetRewardTimeDatas();
  // 1 is the one comparison result that counts, and a window whose id is already in the collected
  // list is passed over, so the dot goes out once the matching windows have been collected.
  for (const shoppingMallRewardSaleTimeList* window : table.GetDataList<shoppingMallRewardSaleTimeList>())
    if (window->GetCompareCurrentTime(t) == 1 &&
        std::find(collected.begin(), collected.end(), window->nId()) == collected.end())
      return true;
  return false;
}

bool DataManager::IsNoticeManagementReddot() const {
  if (!userData) return false;
  const int usable = UsableParcelCount();
  bool canShip = false;
  // One copy is not enough to ship: some record needs a count of 2 or more. The answer is the same
  // for all slots, so it is worked out before them.
  for (const auto& [id, record] : userData->dicWearData) canShip = canShip || record.GetHaveCount() > 1;
  for (int i = 0; i < usable; ++i) {
    // The index is unchecked, so UsableParcelCount must not exceed the size of parcelDataList. A
    // slot lights the dot when a reward is ready, or when its timestamp is 0 and something can be
    // shipped.
    const ParcelData& slot = userData->parcelDataList[i];
    if (slot.IsGetReward()) return true;
    if (slot.timestamp == 0 && canShip) return true;
  }
  return false;
}

bool DataManager::IsNoticeGachaRedDot() const {
  // IsTryGacha gates both ways in. After it, either an ad view allowed for the offer of lever row
  // 1 or a single ticket is enough; a missing row just leaves the ticket test.
  if (!userData || !IsTryGacha()) return false;
  const shopGachaLeverList* first = table.GetData<shopGachaLeverList>(1);
  if (first && CanAdView(first->shopPayPerViewId)) return true;
  return userData->Ticket() >= 1;
}

bool DataManager::IsNoticeFittingRoom() const {
  // Wear and wear set ids go through the same "noticeWearId_" flags, so an id used in both tables
  // would share one flag.
  for (const wearList* row : table.GetDataList<wearList>())
    if (IsNoticeFittingRoomWear(row->nId())) return true;
  for (const wearSetList* row : table.GetDataList<wearSetList>())
    if (IsNoticeFittingRoomWear(row->nId())) return true;
  return false;
}

bool DataManager::IsNoticeFittingRoomCharacter(int charId) const {
  for (const wearList* row : table.GetDataList<wearList>())
    if (row->characterId == charId && IsNoticeFittingRoomWear(row->nId())) return true;
  for (const wearSetList* row : table.GetDataList<wearSetList>())
    if (row->characterId == charId && IsNoticeFittingRoomWear(row->nId())) return true;
  return false;
}

bool DataManager::IsNoticeFactor() const {
  for (const characterList* c : table.GetDataList<characterList>())
    if (c->IsHero() && IsNoticeCharacterUpgrade(c->nId())) return true;
  return false;
}

// A call whose quest is met waits when it is owned and unread, or still carries its flag.
static bool CallWaits(const DataManager& dm, const characterPhoneCallList& call) {
  // The quest is a hard gate. IsNoticeCall is true until it is switched off, so a call with its
  // quest met waits even when it is not owned, and a read one keeps waiting until
  // SetNoticeCall(id, false).
  if (!dm.CheckMission(call.questId)) return false;
  const bool unread = dm.IsHaveStory(call.scriptFileName) && !dm.IsReadStory(call.scriptFileName);
  return unread || dm.IsNoticeCall(call.nId());
}

bool DataManager::IsNoticeCallAll() const {
  for (const characterPhoneCallList* call : table.GetDataList<characterPhoneCallList>())
    if (CallWaits(*this, *call)) return true;
  return false;
}

bool DataManager::IsNoticeCallCharacter(int charId) const {
  for (const characterPhoneCallList* call : table.GetDataList<characterPhoneCallList>())
    if (call->characterId == charId && CallWaits(*this, *call)) return true;
  return false;
}

bool DataManager::IsNoticeReplySNSPost(int charId, int postId) const {
  if (!userData) return false;
  auto it = userData->dicCharData.find(charId);
  if (it == userData->dicCharData.end()) return false;
  for (const SNSPostData& post : it->second.snsPostDataList) {
    if (post.dataId != postId) continue;
    // At most the last comment of the thread is unopened. One with characterId 5 lights the dot at
    // once, another only when its timer has ended.
    for (const SNSCommentData& c : post.GetCommentData())
      if (!c.isOpen && (c.characterId == 5 || c.IsEndTimer(post))) return true;
    // The first entry with this post id decides; a later duplicate is not looked at.
    return false;
  }
  return false;
}

std::vector<int> DataManager::GetCharacterNoticeSNSPost(int charId) const {
  std::vector<int> ids;
  if (!userData) return ids;
  auto it = userData->dicCharData.find(charId);
  if (it == userData->dicCharData.end()) return ids;
  for (const SNSPostData& post : it->second.snsPostDataList) {
    if (std::find(ids.begin(), ids.end(), post.dataId) != ids.end()) continue;
    if (IsNoticeGetSNSPost(post.dataId) || IsNoticeReplySNSPost(charId, post.dataId)) ids.push_back(post.dataId);
  }
  return ids;
}

std::vector<int> DataManager::GetAllNoticeSNSPost() const {
  std::vector<int> ids;
  for (const characterList* c : table.GetDataList<characterList>()) {
    if (!c->IsHero()) continue;
    const std::vector<int> mine = GetCharacterNoticeSNSPost(c->nId());
    // Duplicates are dropped per character only, so an id held by two heroes appears twice in this
    // list.
    ids.insert(ids.end(), mine.begin(), mine.end());
  }
  return ids;
}

bool DataManager::IsNoticeAllSubStory() const {
  for (const characterList* c : table.GetDataList<characterList>())
    if (c->IsHero() && IsNoticeSubStoryCharacter(c->nId())) return true;
  return false;
}

bool DataManager::IsNoticeSubStoryCharacter(int charId) const {
  for (const characterStoryList* story : table.GetDataList<characterStoryList>())
    if (story->characterId == charId && (IsNoticeSubStoryOpen(story->nId()) || IsNoticeSubStoryRead(story->nId())))
      return true;
  return false;
}

bool DataManager::IsNoticeSubStoryOpen(int storyId) const {
  const characterStoryList* story = table.GetData<characterStoryList>(storyId);
  if (!story) return false;
  // Ownership parts this rule from IsNoticeSubStoryRead: a story not yet owned can light the open
  // dot, an owned unread one the read dot, never both. SetNoticeSubStory(id, false) puts out only
  // the open dot.
  return !IsReadStory(story->scriptFileName) && !IsHaveStory(story->scriptFileName) && CheckMission(story->questId) &&
         IsNoticeSubStoryPref(storyId);
}

bool DataManager::IsNoticeSubStoryRead(int storyId) const {
  const characterStoryList* story = table.GetData<characterStoryList>(storyId);
  return story && IsHaveStory(story->scriptFileName) && !IsReadStory(story->scriptFileName);
}

bool DataManager::IsNoticeMainStoryRead(int storyId) const {
  const stageList* stage = table.GetData<stageList>(storyId);
  return stage && CanReadStory(stage->scriptFileName) && !IsReadStory(stage->scriptFileName);
}

bool DataManager::IsNoticeMainStoryReward(int storyId) const {
  const stageList* stage = table.GetData<stageList>(storyId);
  if (!stage) return false;
  // Progress is keyed by script file name, not by stage id; a script without an entry has no
  // reward to show.
  auto it = dicStoryGameData.find(stage->scriptFileName);
  if (it == dicStoryGameData.end()) return false;
  const StoryGameData& view = it->second;
  // The reward must be uncollected, the percentage exactly 100 and a perfect reward present. At
  // 99, or with no reward attached, the dot stays off.
  return !IsGetPerfectReward(stage->scriptFileName) && view.GetAchivePercent() == 100 &&
         view.perfectRewardData.has_value();
}

bool DataManager::IsNoticeAllMainStory() const {
  for (const stageList* stage : table.GetDataList<stageList>())
    if (IsNoticeMainStoryRead(stage->nId()) || IsNoticeMainStoryReward(stage->nId())) return true;
  return false;
}

bool DataManager::IsNoticeAllMainStoryReward() const {
  for (const stageList* stage : table.GetDataList<stageList>())
    if (IsNoticeMainStoryReward(stage->nId())) return true;
  return false;
}

// ---------------------------------------------------------------- flags

bool DataManager::IsNoticeFittingRoomWear(int wearId) const {
  return Common::Pref::GetBool(FlagKey("noticeWearId_", wearId), false);
}
void DataManager::SetNoticeFittingRoomWear(int wearId, bool on) {
  Common::Pref::Set(FlagKey("noticeWearId_", wearId), on);
}

bool DataManager::IsNoticeCharacterUpgrade(int charId) const {
  return Common::Pref::GetBool(FlagKey("noticeFactor_", charId), false);
}
void DataManager::SetNoticeCharUpgrade(int charId, bool on) { Common::Pref::Set(FlagKey("noticeFactor_", charId), on); }

bool DataManager::IsNoticeCall(int callId) const {
  // Defaults to on, unlike the wear flag. With a false default, an unowned call whose quest is met
  // would no longer light its dot.
  return Common::Pref::GetBool(FlagKey("noticeCallStory_", callId), true);
}
void DataManager::SetNoticeCall(int callId, bool on) { Common::Pref::Set(FlagKey("noticeCallStory_", callId), on); }

bool DataManager::IsNoticeGetSNSPost(int postId) const {
  return Common::Pref::GetBool(FlagKey("noticeGetSNSPost_", postId), false);
}
void DataManager::SetNoticeSNSPost(int postId, bool on) { Common::Pref::Set(FlagKey("noticeGetSNSPost_", postId), on); }

bool DataManager::IsNoticeSubStoryPref(int storyId) const {
  // Defaults to on, so a story can light its open dot as soon as its quest is met, with nothing
  // stored beforehand.
  return Common::Pref::GetBool(FlagKey("noticeSubStory_", storyId), true);
}
void DataManager::SetNoticeSubStory(int storyId, bool on) {
  Common::Pref::Set(FlagKey("noticeSubStory_", storyId), on);
}

}  // namespace hemline
