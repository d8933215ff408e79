#include "ui/popups/popup_catalog.h"

#include "data/data_manager.h"
#include "data/user.h"
#include "ui/popups/coupon_popup.h"
#include "ui/popups/popup_kit.h"
#include "ui/popups/post_popup.h"
#include "ui/popups/reward_popup.h"
#include "ui/popups/store_review_popup.h"
#include "ui/ui_manager.h"

namespace hemline {

using namespace popup_kit;

namespace {

template <class T>
T* Get() {
  return UIManager::HasInstance() ? UIManager::Instance()->GetPopup<T>("") : nullptr;
}

// Three mails as the server would list them: gold, a draw ticket bundle, and a store good.
void SampleMails(DataManager& dm) {
  const double now = static_cast<double>(dm.GetNowTimestamp());
  std::vector<PostData> mails;
  PostData a;
  a.postId = 9001;
  a.title = dm.CurrentLang() == Language::Korean ? "출석 보상이 도착했어요" : "Your attendance reward";
  a.expireStart = now;
  a.expireEnd = now + 6 * 86400;
  a.itemDataList = {PostItemData(20, 101, 1000)};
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
  dm.SetPostDataList(mails);
}

std::vector<CatalogPopup> Build() {
  std::vector<CatalogPopup> list;
  list.push_back({"RewardPopup", "granted rewards (gold, tickets, a piece)", [](bool) {
                    auto* p = Get<RewardPopup>();
                    if (!p) return false;
                    p->SetReward({ItemData(20, 101, 3000), ItemData(20, 102, 5), ItemData(20, 103, 20)}, {});
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"PostPopup", "the mailbox with its rows and Collect all", [](bool sample) {
                    DataManager* dm = DataManager::Instance();
                    if (sample) SampleMails(*dm);
                    auto* p = Get<PostPopup>();
                    if (!p) return false;
                    p->Set();
                    p->Open(true);
                    return true;
                  }});
  list.push_back({"CouponPopup", "coupon code entry", [](bool) {
                    auto* p = Get<CouponPopup>();
                    if (!p) return false;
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
  return list;
}

}  // namespace

const std::vector<CatalogPopup>& PopupCatalog() {
  static const std::vector<CatalogPopup> list = Build();
  return list;
}

bool OpenCatalogPopup(const std::string& name, bool sample, std::string& message) {
  if (!DataManager::Instance() || !UIManager::HasInstance()) return message = "the game is not running", false;
  for (const CatalogPopup& entry : PopupCatalog()) {
    if (entry.name != name) continue;
    if (!entry.open(sample)) return message = name + " does not build (see the layout error above)", false;
    return true;
  }
  std::string names;
  for (const CatalogPopup& entry : PopupCatalog()) names += " " + entry.name;
  message = "no popup named " + name + "; known:" + names;
  return false;
}

}  // namespace hemline
