/*
 * Keeps one list of named openers and runs them by name. Build fills the list on first use,
 * AddCatalogPopup replaces or appends entries, and OpenCatalogPopup searches it and turns failures
 * into a message. A typical opener fetches its popup through Get, fills it with the popup's own
 * setters and then opens it, returning false when the popup could not be had.
 */
#include "ui/popups/popup_catalog.h"

#include "data/data_manager.h"
#include "data/user.h"
#include "tables/records_characters.h"
#include "tables/records_wear_shop.h"
#include "ui/popups/code_popup.h"
#include "ui/popups/coupon_popup.h"
#include "ui/popups/slider_ad_popup.h"
#include "ui/popups/time_reward_popup.h"
#include "ui/popups/goods_event_popup.h"
#include "ui/popups/select_popup.h"
#include "ui/popups/slider_review_popup.h"
#include "ui/popups/illust_popup.h"
#include "ui/popups/tutorial_popup.h"
#include "ui/alarm_popup.h"
#include "ui/alarm_popup.h"
#include "ui/popups/settings_popup.h"
#include "ui/popups/popup_kit.h"
#include "ui/popups/post_popup.h"
#include "ui/popups/reward_popup.h"
#include "ui/popups/store_review_popup.h"
#include "ui/ui_manager.h"

namespace hemline {

using namespace popup_kit;

namespace {

// Null when there is no UIManager or it hands back no popup. Openers must test the result before
// use; most turn null into false, which OpenCatalogPopup reports as a popup that does not build.
template <class T>
T* Get() {
  return UIManager::HasInstance() ? UIManager::Instance()->GetPopup<T>("") : nullptr;
}

// Three mails as the server would list them: gold, a draw ticket bundle, and a store good.
void SampleMails(DataManager& dm) {
  // Expiry times are in seconds, so each mail's end is a number of days times 86400 after this one
  // reading of the clock: 6, 13 and 29 days.
  const double now = static_cast<double>(dm.GetNowTimestamp());
  std::vector<PostData> mails;
  PostData a;
  a.postId = 9001;
  a.title = dm.CurrentLang() == Language::Korean ? "출석 보상이 도착했어요" : "Your attendance reward";
  a.expireStart = now;
  a.expireEnd = now + 6 * 86400;
  a.itemDataList = {PostItemData(20, 101, 1000)};
  // Starts as a copy of the first mail, so fields not assigned below, such as expireStart, carry
  // over. The attachment list is replaced, not extended.
  PostData b = a;
  b.postId = 9002;
  b.title = dm.CurrentLang() == Language::Korean ? "점검 보상" : "Maintenance gift";
  b.expireEnd = now + 13 * 86400;
  b.itemDataList = {PostItemData(20, 102, 5), PostItemData(20, 103, 20)};
  PostData c = a;
  c.postId = 9003;
  c.title = dm.CurrentLang() == Language::Korean ? "구매하신 상품" : "Your purchase";
  c.expireEnd = now + 29 * 86400;
  c.itemDataList = {PostItemData(20, 101, 3000)};
  mails = {a, b, c};
  // Has to happen before PostPopup::Set, whose UpdateUI takes its rows from the data manager's
  // list.
  dm.SetPostDataList(mails);
}

// The order of the entries here is the order in which OpenCatalogPopup lists the known names. An
// opener that has no use for the sample flag leaves its parameter unnamed.
std::vector<CatalogPopup> Build() {
  std::vector<CatalogPopup> list;
  list.push_back({"RewardPopup", "granted rewards (gold, tickets, a piece)", [](bool) {
                    auto* p = Get<RewardPopup>();
                    if (!p) return false;
                    // The empty second argument is the OK callback, so closing this popup runs
                    // nothing further.
                    p->SetReward({ItemData(20, 101, 3000), ItemData(20, 102, 5), ItemData(20, 103, 20)}, {});
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"PostPopup", "the mailbox with its rows and Collect all", [](bool sample) {
                    // As the lobby does: the mailbox is loaded from the server, then shown.
                    auto open = [] {
                      // The popup is fetched inside the lambda, so on the server path it is only
                      // asked for once the mails have been loaded. The lambda captures nothing and
                      // can therefore outlive this opener.
                      if (auto* p = Get<PostPopup>()) {
                        p->Set();
                        p->Open(true);
                      }
                    };
                    DataManager* dm = DataManager::Instance();
                    if (sample) {
                      SampleMails(*dm);
                      open();
                    } else {
                      dm->services().LoadPostData(open);
                    }
                    // On the server path the answer may come after this return, so true means that
                    // the load was requested, not that the popup is already on screen.
                    return true;
                  }});
  list.push_back({"CouponPopup", "coupon code entry", [](bool) {
                    auto* p = Get<CouponPopup>();
                    if (!p) return false;
                    // CouponPopup declares no Set of its own; title and description go straight to
                    // the base class.
                    p->UIPopup::Set(Localized("name_930008"), Localized("desc_930002"));
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"StoreReviewPopup", "the once-per-device rating request", [](bool) {
                    auto* p = Get<StoreReviewPopup>();
                    if (!p) return false;
                    p->Set();
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"SettingsPopup", "names, volumes, account, coupon, server and deletion", [](bool) {
                    auto* p = Get<SettingsPopup>();
                    if (!p) return false;
                    p->Set(Localized("name_930003"), "");
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"CodePopup", "the account deletion's typed code", [](bool) {
                    auto* p = Get<CodePopup>();
                    if (!p) return false;
                    // The callback does nothing, so this entry passes no deletion step to the
                    // popup.
                    p->Set(Localized("name_900021"), Localized("desc_900057"), [] {});
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"AlarmPopup", "a short notice whose close runs its callback", [](bool) {
                    auto* p = Get<AlarmPopup>();
                    if (!p) return false;
                    p->Set(Localized("name_930022"), Localized("desc_100008"), [] {});
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"TutorialPopup", "the guide list", [](bool) {
                    auto* p = Get<TutorialPopup>();
                    if (!p) return false;
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"TutorialPopup.Guide", "a guide page with its highlight window", [](bool) {
                    auto* p = Get<TutorialPopup>();
                    if (!p) return false;
                    p->Open(true);
                    // The guide page is reached through the popup's own click handlers, in the
                    // order a player would use them: open the list, pick guide 1, press right
                    // once.
                    p->DoOnClickOpenGuide(1);
                    p->DoOnClickRight();
                    return true;
                  }});
  list.push_back({"IllustPopup", "a post's illustration, full screen", [](bool) {
                    auto* p = Get<IllustPopup>();
                    if (!p) return false;
                    // The result is kept because Open must run in both cases: without a picture
                    // IllustPopup::Open destroys the popup's object. Returning the flag afterwards
                    // lets a missing picture count as a failure.
                    const bool shown = p->Set("illust_post_1002");
                    p->Open(true);
                    return shown;
                  }});
  list.push_back({"SelectPopup", "one reward to choose from several", [](bool) {
                    auto* p = Get<SelectPopup>();
                    if (!p) return false;
                    std::vector<ItemData> items{ItemData(20, 101, 5000), ItemData(20, 102, 10)};
                    const auto wears = DataManager::Instance()->table.GetDataList<tables::wearList>();
                    // Adds one item of the last wear row, with type 10 and count 1. With an empty
                    // wear table the popup offers just the two items above.
                    if (!wears.empty()) items.emplace_back(10, wears.back()->nId(), 1);
                    p->Set(Localized("name_900013"), items, [] {}, {});
                    // Index 0 is valid here, since the list holds at least two items.
                    p->CallbackActSelect(0);
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"GoodsEventPopup", "the spending event's tiers and entry", [](bool sample) {
                    auto* p = Get<GoodsEventPopup>();
                    if (!p) return false;
                    const auto events = DataManager::Instance()->GetActiveEventDataList();
                    // Without an active event it falls back to event row 1. If that row does not
                    // exist either, GoodsEventPopup::Set returns early and leaves eventData null.
                    p->Set(events.empty() ? 1 : events.front()->nId());
                    // Feeds an amount in directly instead of waiting for the service; UpdateUI
                    // ignores it when Set found no event row. An answer to the request made in Set
                    // calls UpdateUI again and replaces this amount.
                    if (sample) p->UpdateUI(35000);
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"SliderReviewPopup", "the leads' affection review sheet", [](bool) {
                    auto* p = Get<SliderReviewPopup>();
                    if (!p) return false;
                    p->Set();
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"TimeRewardPopup", "the shop's timed settlements across the day", [](bool) {
                    auto* p = Get<TimeRewardPopup>();
                    if (!p) return false;
                    p->Set();
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"SliderADPopup", "the ad-mission sheet: video, view-count steps, visit rewards", [](bool) {
                    auto* p = Get<SliderADPopup>();
                    if (!p) return false;
                    p->Set();
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"OfferwallPopup", "the offer providers of the region", [](bool) {
                    auto* p = Get<OfferwallPopup>();
                    if (!p) return false;
                    p->Open(true);
                    return true;
                  }});
  return list;
}

}  // namespace

namespace {
std::vector<CatalogPopup>& Registry() {
  // The function-local static runs Build once, on the first call, and then keeps the same list, so
  // entries added later stay in it.
  static std::vector<CatalogPopup> list = Build();
  return list;
}
}  // namespace

const std::vector<CatalogPopup>& PopupCatalog() { return Registry(); }

// Names stay unique: an entry with a known name is overwritten at its old position, and a new name
// goes to the end. Appending can reallocate the vector, so pointers or references to entries must
// not be kept across this call.
void AddCatalogPopup(CatalogPopup popup) {
  for (CatalogPopup& entry : Registry())
    if (entry.name == popup.name) {
      entry = std::move(popup);
      return;
    }
  Registry().push_back(std::move(popup));
}

bool OpenCatalogPopup(const std::string& name, bool sample, std::string& message) {
  // The comma operator assigns the message first and then returns false. Both singletons are
  // checked up front because several openers use the data manager without a test of their own.
  if (!DataManager::Instance() || !UIManager::HasInstance()) return message = "the game is not running", false;
  for (const CatalogPopup& entry : PopupCatalog()) {
    if (entry.name != name) continue;
    // Any false from the opener ends up here, including a missing illustration. On success the
    // message is left as the caller passed it.
    if (!entry.open(sample)) return message = name + " does not build (see the layout error above)", false;
    return true;
  }
  // Each name brings its own leading space, so the text reads "known: RewardPopup PostPopup" and
  // so on.
  std::string names;
  for (const CatalogPopup& entry : PopupCatalog()) names += " " + entry.name;
  message = "no popup named " + name + "; known:" + names;
  return false;
}

}  // namespace hemline
