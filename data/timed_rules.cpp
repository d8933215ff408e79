// Rules that depend on time or outside events: timed settlements, rewarded
// advertisements, advertised pages, the offerwall, mail, posts, events and the
// server notices. Day boundaries are the game clock's dates.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "common/common.h"

namespace hemline {

using tables::characterSNSpostList;
using tables::eventList;
using tables::shopLandingList;
using tables::shopPayPerViewList;
using tables::shopPayPerViewMileageList;
using tables::shoppingMallList;

namespace {

// Today's key of the settlement record: yyyyMMdd.
std::string DayKey(Date day) {
  // Splits the day count into calendar fields. The zero padding gives each date one fixed key: 5
  // March 2024 becomes 20240305.
  const std::chrono::year_month_day ymd{day};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02u%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
  return buf;
}

}  // namespace

// Keeps only the times of today in dic[id] (stored back) and returns the list.
std::vector<double>& DataManager::PruneToToday(std::map<int, std::vector<double>>& dic, int id) const {
  // The index operator creates an empty list for an unknown id. Functions that only count
  // therefore test for the id first, so that asking does not add entries to the user record.
  std::vector<double>& times = dic[id];
  const Date today = Today();
  // Drops the times of every other day, later ones included, so the size of the list is the count
  // for today.
  std::erase_if(times, [&](double t) { return !IsDay(t, today); });
  return times;
}

// ---------------------------------------------------------------- timed settlements

std::vector<int> DataManager::GetRewardTimeDatas() const {
  if (!userData) return {};
  // Looks only for today's key. A record left from an earlier day is ignored here and removed by
  // the next SetRewardTimeData.
  auto it = userData->dicRewardTimeData.find(DayKey(Today()));
  return it == userData->dicRewardTimeData.end() ? std::vector<int>{} : it->second;
}

void DataManager::SetRewardTimeData(int idx, bool isAd) {
  if (!userData) return;
  auto& record = userData->dicRewardTimeData;
  const std::string key = DayKey(Today());
  auto it = record.find(key);
  // Finding today's key means that a settlement was already made today, so the index joins that
  // list. Otherwise this is the first one of the day and the older record goes.
  if (it != record.end()) {
    it->second.push_back(idx);
  } else {
    record.clear();  // only today is kept
    record[key] = {idx};
  }
  const int level = GetShoppingMallLv();
  // The shop level at the moment of settling picks the row, and isAd picks which of its two counts
  // is paid.
  const shoppingMallList* row = table.GetData<shoppingMallList>(level);
  if (!row) return;
  const int type = row->rewardType, refId = row->rewardRefId;
  const int count = isAd ? row->rewardPPVCount : row->rewardNormalCount;
  const std::string tag = "Lv" + std::to_string(level) + " " + (isAd ? "매출정산(광고)" : "매출정산(일반)");
  GetReward(type, refId, count, true,
            [this, tag, type, refId, count] { services().InsertLog(tag, type, refId, count, "시간 보상"); });
}

// ---------------------------------------------------------------- rewarded advertisements

void DataManager::AdView(int id) {
  if (!userData) return;
  services().LogEvent("af_ad_veiw", {{"af_adrev_ad_type", std::to_string(id)}});
  // One reading of the clock serves both records, so the daily count and the cool-down refer to
  // the same instant.
  const double now = GetNowTimestamp();
  PruneToToday(userData->dicAdViewCount, id).push_back(now);
  // Kept apart from the daily list because that list loses yesterday's times, while the cool-down
  // still needs the last view after midnight.
  userData->dicAdViewDelay[id] = now;
}

int DataManager::GetAdCount(int id, bool /*isDaily*/) const {
  // Answers 0 without touching the map when the id was never viewed. Otherwise the call also trims
  // the stored list, although the method is const.
  if (!userData || !userData->dicAdViewCount.count(id)) return 0;
  return static_cast<int>(PruneToToday(userData->dicAdViewCount, id).size());
}

bool DataManager::CanAdView(int id) const {
  const shopPayPerViewList* offer = table.GetData<shopPayPerViewList>(id);
  if (!offer || !userData) return false;
  // The daily limit is checked first. With a maximum of 5, the fifth view of the day is allowed
  // and a sixth is not, however long ago the last one was.
  if (GetAdCount(id) >= offer->dailyMaxViewCount) return false;
  // The cool-down runs on the clock, across midnight too.
  auto last = userData->dicAdViewDelay.find(id);
  // An advertisement never viewed has no cool-down. With a cooltime of 300, a view at 23:58:00
  // allows the next one from exactly 00:03:00.
  return last == userData->dicAdViewDelay.end() || GetNowTimestamp() >= last->second + offer->cooltime;
}

int DataManager::GetAdMileageRewardCount(int id) const {
  if (!userData || !userData->dicAdMileageReward.count(id)) return 0;
  return static_cast<int>(PruneToToday(userData->dicAdMileageReward, id).size());
}

// Tells whether the next bonus can be collected now. The bonuses already collected today select
// the step: with viewCounts 3, 6 and 10 and one bonus collected, k is 1 and 6 views are needed.
// After all three, k is past the end and the answer is false until the day changes.
bool DataManager::IsGetAdMileageReward(int id) const {
  const shopPayPerViewList* offer = table.GetData<shopPayPerViewList>(id);
  if (!offer) return false;
  const shopPayPerViewMileageList* bonus = table.GetData<shopPayPerViewMileageList>(offer->ppvMileageId);
  if (!bonus) return false;
  // Collected bonuses are counted under the mileage row's id, while the views in the next line are
  // counted under the offer's id.
  const size_t k = static_cast<size_t>(GetAdMileageRewardCount(bonus->nId()));
  return k < bonus->viewCounts.size() && GetAdCount(id) >= bonus->viewCounts[k];
}

// Only records the time of collection; the reward itself is not given here. The id must be that of
// the mileage row, because IsGetAdMileageReward counts under it and moves to the next step from
// there.
void DataManager::GetAdMileageReward(int id) {
  if (userData) userData->dicAdMileageReward[id].push_back(GetNowTimestamp());
}

// ---------------------------------------------------------------- advertised pages and offerwall

bool DataManager::IsGetLandingReward(int id) const {
  if (!userData) return false;
  const auto& ids = userData->landingRewardGetIdList;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void DataManager::GetLandingReward(int id) {
  if (!userData || IsGetLandingReward(id)) return;
  const shopLandingList* page = table.GetData<shopLandingList>(id);
  if (!page) return;
  // Recorded only once the page row is known, so an unknown id does not use up its reward, and
  // before the grant, so a repeated call finds it collected.
  userData->landingRewardGetIdList.push_back(id);
  const int type = page->rewardType, refId = page->rewardRefId, count = page->rewardCount;
  GetReward(type, refId, count, true,
            [this, type, refId, count] { services().InsertLog("SNS 랜딩 보상", type, refId, count, "SNS 랜딩"); });
}

// Pays gold without any check for repeats; the overload with a receipt id adds that check.
void DataManager::OfferwallRewardFunc(int count) {
  const int type = static_cast<int>(Common::Enum::RewardType::Resource);
  GetReward(type, kResourceGold, count, true,
            [this, type, count] { services().InsertLog("오퍼월", type, kResourceGold, count, "오퍼월 리워드 보상"); });
}

// Returns true only when this call made the grant. A receipt already in the list gives false and
// pays nothing.
bool DataManager::OfferwallRewardFunc(int count, int receiptId) {
  if (!userData) return false;
  auto& receipts = userData->offerwallReceiptList;
  if (std::find(receipts.begin(), receipts.end(), receiptId) != receipts.end()) return false;
  receipts.push_back(receiptId);
  OfferwallRewardFunc(count);  // its grant requests the save that carries the receipt
  return true;
}

// A forgotten id no longer blocks a grant, so pass only receipts that will not be reported again.
void DataManager::ForgetOfferwallReceipts(const std::vector<int>& receiptIds) {
  if (!userData || receiptIds.empty()) return;
  const size_t before = userData->offerwallReceiptList.size();
  std::erase_if(userData->offerwallReceiptList,
                [&](int id) { return std::find(receiptIds.begin(), receiptIds.end(), id) != receiptIds.end(); });
  // Saves only if something was removed; ids that were not in the list cause no save.
  if (userData->offerwallReceiptList.size() != before) SaveUserData();
}

// ---------------------------------------------------------------- mail

PostItemData::PostItemData(const std::string& k, const std::string& detail, const std::string& c) {
  // Each text is parsed separately, and one that is not a number leaves its member at the default.
  // The shared variable is read only after a successful parse.
  int32_t v = 0;
  if (Common::TryParseInt(k, v)) key = v;
  if (Common::TryParseInt(detail, v)) keyDetail = v;
  if (Common::TryParseInt(c, v)) count = v;
}

// Removes the mail from the local list only, matching by id. The two receive functions below go to
// the service instead.
void DataManager::DeletePostData(const PostData& post) {
  std::erase_if(userPostDataList, [&](const PostData& p) { return p.postId == post.postId; });
}

void DataManager::RecievePostData(const PostData& post, Callback callback) {
  services().DeletePostData(post, std::move(callback));
}

void DataManager::RecievePostDataList(const std::vector<PostData>& posts, Callback callback) {
  services().DeletePostDataList(posts, std::move(callback));
}

void DataManager::GetPostReward(const std::vector<PostItemData>& items, Callback okCallback) {
  std::vector<ItemData> rewards;
  for (const PostItemData& item : items) rewards.emplace_back(item.key, item.keyDetail, item.count);
  // The dispatcher's effects without its save: the receive operation saves.
  for (const ItemData& reward : rewards) ApplyReward(reward);
  // Runs after all rewards are applied and before the popup opens, so a save made in the callback
  // already contains them.
  if (okCallback) okCallback();
  services().OpenRewardPopup(rewards, {});
}

// ---------------------------------------------------------------- social-network posts

std::vector<SNSPostData>& DataManager::GetSNSPostDataList(int charId) {
  if (userData) {
    auto it = userData->dicCharData.find(charId);
    if (it != userData->dicCharData.end()) return it->second.snsPostDataList;
  }
  // The shared fallback is emptied on each use, so nothing that an earlier caller put into it
  // shows up again. Changes made to it do not reach the user record.
  emptyPosts_.clear();
  return emptyPosts_;
}

// The pointer leads into the character's vector. AddSnsData inserts at the front of that vector,
// so do not hold the pointer across a call that may add a post.
SNSPostData* DataManager::GetSnsPostData(int charId, int postId) {
  for (SNSPostData& post : GetSNSPostDataList(charId))
    if (post.dataId == postId) return &post;
  return nullptr;
}

bool DataManager::HaveSNSPostData(int charId, int postId) const {
  // The cast only allows the lookup to be reused. The one member it may change is the empty
  // fallback list.
  return const_cast<DataManager*>(this)->GetSnsPostData(charId, postId) != nullptr;
}

void DataManager::AddSnsData(int postId, bool notice) {
  const characterSNSpostList* row = table.GetData<characterSNSpostList>(postId);
  if (!row) return;  // a post id that names no row gives nothing
  AddSnsData(row->characterId, postId, notice);
}

void DataManager::AddSnsData(int charId, int postId, bool notice) { AddSnsData(charId, SNSPostData(postId), notice); }

void DataManager::AddSnsData(int charId, SNSPostData post, bool notice) {
  if (!userData) return;
  auto it = userData->dicCharData.find(charId);
  // A character without a record gets one here, so a post can arrive before anything else is
  // stored for its writer.
  if (it == userData->dicCharData.end()) it = userData->dicCharData.emplace(charId, CharacterData(charId)).first;
  auto& posts = it->second.snsPostDataList;
  for (const SNSPostData& p : posts)
    if (p.dataId == post.dataId) return;
  // Set only after the duplicate check, so receiving a post again does not restart the waiting
  // time of its thread. A time already in the given post is replaced.
  post.lastGetCommentTimestamp = GetNowTimestamp();
  // Both values are read before the post is moved into the list, since the moved-from object must
  // not be relied on afterwards.
  const bool isBase = post.postData && post.postData->isBaseSNS();
  const int postId = post.dataId;
  // New posts go to the front, so the list runs from newest to oldest.
  posts.insert(posts.begin(), std::move(post));
  SetNoticeSNSPost(postId, true);
  // Base posts are never announced, whatever the caller passes in notice.
  if (!isBase && notice) services().AddNewSNSDataId(charId);
}

void DataManager::UpdateSnsData(int charId, const SNSPostData& post) {
  // An unknown post takes the path of a new one, including the fresh timestamp. A known one is
  // overwritten in place and keeps its position in the list.
  if (!HaveSNSPostData(charId, post.dataId)) {
    AddSnsData(charId, post, true);
    return;
  }
  for (SNSPostData& p : GetSNSPostDataList(charId))
    if (p.dataId == post.dataId) p = post;
  SaveUserData();
}

int DataManager::GetSNSSelectCharId() const { return Common::Pref::GetInt("SNSCharPref", 1); }

void DataManager::SetSNSSelectCharId(int charId) { Common::Pref::Set("SNSCharPref", charId); }

// ---------------------------------------------------------------- events and notices

std::vector<const eventList*> DataManager::GetActiveEventDataList() const {
  std::vector<const eventList*> active;
  const Common::DateTime now = Common::ConvertFromUnixTimestamp(GetNowTimestamp());
  for (const eventList* event : table.GetDataList<eventList>()) {
    // The try block sits inside the loop so that one unreadable date costs only its own event.
    try {
      // The comparison is strict: an event is gone at the very second of its address time.
      if (event->addressTime() > now) active.push_back(event);
    } catch (const tables::TableDataError&) {
      // An event whose date does not read is not shown; the lint reports it.
    }
  }
  return active;
}

void DataManager::Notice() {
  // Asks again only once the clock has passed noticeTime. If that is 1060, a call at 1060 returns
  // and one at 1061 sends the request.
  if (!(noticeTime < GetNowTimestamp())) return;
  services().Get_NoticeList(3, [this](const nlohmann::json& answer) {
    // Fields of another type than the server promises make a failed answer, never a throw.
    const auto result = answer.is_object() ? answer.find("result") : answer.end();
    // The type is tested before the value is read, because reading a JSON value as the wrong type
    // throws. Returning here leaves noticeTime as it was, so the next call may ask again at once.
    if (result == answer.end() || !result->is_number_integer() || result->get<long long>() != 1) return;
    const auto data = answer.find("res_data");
    if (data != answer.end() && data->is_object()) {
      const auto list = data->find("resResult");
      if (list != data->end() && list->is_array()) {
        for (const auto& entry : *list) {
          if (!entry.is_object()) continue;
          const auto enable = entry.find("ENABLE_YN");
          // Only the exact text N hides a notice. An entry with no such field, or one that is not
          // a string, is still shown.
          if (enable != entry.end() && enable->is_string() && enable->get<std::string>() == "N") continue;
          const auto message = entry.find("MESSAGE");
          if (message != entry.end() && message->is_string()) services().ShowNormalToast(message->get<std::string>());
        }
      }
    }
    const tables::globalList* delay = table.GetGlobalData("noticeDelaySecond");
    // Counted from the arrival of the answer, and set even when the answer holds no notices.
    // Without the global row the delay is 0.
    noticeTime = GetNowTimestamp() + (delay ? delay->GetIntValue() : 0);
  });
}

void DataManager::ReviewPopup() {
  if (isReviewPopup && !Common::Pref::GetBool("storeReview", false)) services().OpenStoreReviewPopup();
}

std::string DataManager::DeviceDateText() const {
  // Uses the device clock, unlike the daily limits above. Rounding down gives whole days, also
  // before 1970: 90000 seconds is day 1, 1970-01-02, and -1 second is day -1, where truncation
  // would give day 0.
  const Date day(std::chrono::days(static_cast<int64_t>(std::floor(DeviceNow() / 86400.0))));
  const std::chrono::year_month_day ymd{day};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
  return buf;
}

void DataManager::ActiveFrontAdView() {
  if (isFrontAdView) return;
  // The preference holds the date on which the advertisement was switched off, so it has to be
  // stored in the format of DeviceDateText. It stops matching on the next device day, and since
  // the flag stays unset here, a later call can still show the advertisement.
  if (Common::Pref::Equals("FrontAdViewOff", DeviceDateText())) return;
  services().ActiveFrontAd();
  isFrontAdView = true;
}

}  // namespace hemline
