#pragma once
// The few operations of the other managers that the game rules call. The rules
// never reach the UI, audio, network or engine directly: they go through this
// seam, so the real managers are wired in with one line each and the tests
// record every call instead.
//
//   operation            wired to
//   PlayEffect           ResourceManager::PlayAudio(FX, name, false, 0)
//   AllStopAudio         ResourceManager::AllStopAudio
//   ShowNormalToast      UIManager::ShowNormalToast
//   OpenRewardPopup      UIManager::GetPopup<RewardPopup>() -> SetReward(items, ok) -> Open
//   UpdateTopUI          UIManager::UpdateTopUI
//   AddNewSNSDataId      UIManager::AddNewSNSDataId
//   CloseAllPopup        UIManager::CloseAllPopup
//   EndBufferLoading     UIManager::EndBufferLoading
//   OpenStoreReviewPopup UIManager::GetPopup<StoreReviewPopup>() -> Open
//   SaveUserData         NetworkManager::SaveUserData (writes the saved form and sends it)
//   DeleteUserData       NetworkManager::DeleteUserData
//   DeletePostData       NetworkManager::DeletePostData (receives one mail)
//   Get_NoticeList       NetworkManager::Get_NoticeList
//   GetServerTime        NetworkManager::GetServerTime (answers through DataManager::SetInGameTime)
//   InsertLog            NetworkManager::InsertLog (type/id/amount form)
//   Insert_UserCashLog   NetworkManager::Insert_UserCashLog
//   GetUserID, CouponCheck, DeleteAccount, GetPaymentAmount: the session's user id,
//                        the coupon flow, "/auth/delete" and the event server's amount
//   GotoLogoState        StateManager::GotoState(Logo, true, {}) through the UI layer's ScreenFlow
//   ActiveFrontAd        the cross-promotion display of the downloads
//   SubscribeOfferwall   OfferwallManager::LoginSuccess / OfferwallRewardCallback
//   RequestAdvertisingId the platform's device information
//   IsSystemLanguageKorean, ApplicationIdentifier: device and application information
//   RunAtEndOfFrame, RunNextFrame, RunAfterSeconds: the engine's frame loop
//   LogEvent             the platform's Analytics service
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/reward_item.h"
#include "platform/services/analytics.h"

namespace hemline {

class User;
struct PostData;

class GameServices {
 public:
  using Callback = std::function<void()>;
  virtual ~GameServices() = default;

  // Audio
  virtual void PlayEffect(const std::string& /*name*/) {}
  virtual void AllStopAudio() {}

  // UI
  virtual void ShowNormalToast(const std::string& /*text*/) {}
  // Shows the granted items; `ok` runs when the popup is closed (may be empty).
  // Without a reward popup the grant completes at once.
  virtual void OpenRewardPopup(const std::vector<ItemData>& /*items*/, Callback ok) {
    if (ok) ok();
  }
  virtual void UpdateTopUI() {}
  virtual void AddNewSNSDataId(int /*charId*/) {}
  virtual void CloseAllPopup() {}
  virtual void EndBufferLoading() {}
  virtual void OpenStoreReviewPopup() {}

  // Server
  virtual void SaveUserData(const User& /*user*/) {}
  virtual void DeleteUserData() {}
  // Receives one mail; on success the network layer grants it (DataManager::GetPostReward),
  // removes it (DataManager::DeletePostData), saves and runs `done`.
  virtual void DeletePostData(const PostData& /*post*/, Callback /*done*/) {}
  // Loads the mailbox into the data manager; `done` runs once the list is in.
  virtual void LoadPostData(Callback done) {
    if (done) done();
  }
  // Receives several mails in one request: one grant of all their items, one save.
  virtual void DeletePostDataList(const std::vector<PostData>& /*posts*/, Callback /*done*/) {}
  // Calls `answer` with the whole answer object ({"result": 1, "res_data": {...}}).
  virtual void Get_NoticeList(int /*listLimit*/, std::function<void(const nlohmann::json&)> /*answer*/) {}
  virtual void GetServerTime() {}
  virtual void InsertLog(const std::string& /*tag*/, int /*type*/, int /*refId*/, int /*changeAmount*/,
                         const std::string& /*desc*/) {}
  virtual void Insert_UserCashLog(const std::string& /*tag*/, const std::string& /*cashType*/, int /*changeAmount*/,
                                  int /*amount*/, const std::string& /*exp*/) {}

  // Server operations the popups start
  virtual std::string GetUserID() const { return ""; }
  virtual void CouponCheck(const std::string& /*code*/) {}
  // Sends the account deletion of channel 1; `done` runs on whatever answer arrives.
  virtual void DeleteAccount(Callback /*done*/) {}
  // Asks the event server for the accumulated purchase amount; `done` gets it (never on a transport failure).
  virtual void GetPaymentAmount(std::function<void(int)> /*done*/) {}

  // Screens and platform
  virtual void GotoLogoState() {}
  virtual void ActiveFrontAd() {}
  virtual void SubscribeOfferwall(Callback /*loginSuccess*/, std::function<void(int)> /*reward*/) {}
  virtual void RequestAdvertisingId(std::function<void(const std::string&)> /*done*/) {}
  virtual bool IsSystemLanguageKorean() const { return false; }
  virtual std::string ApplicationIdentifier() const { return "com.hemline.game"; }

  // Frame loop. The default runs at once, which is right for tools without a frame loop.
  virtual void RunAtEndOfFrame(Callback fn) { fn(); }
  virtual void RunNextFrame(Callback fn) { fn(); }
  virtual void RunAfterSeconds(double /*seconds*/, Callback fn) { fn(); }

  virtual void LogEvent(const std::string& name, const Analytics::Params& params) {
    Analytics::Current().LogEvent(name, params);
  }
};

// Records every call, queues frame-loop work until the test runs it, and lets
// the test end the reward popup.
class RecordingGameServices : public GameServices {
 public:
  struct Log {
    std::string tag;
    int type = 0;
    int refId = 0;
    int changeAmount = 0;
    std::string desc;
    std::string cashType;  // Insert_UserCashLog only
    int amount = 0;        // Insert_UserCashLog only
  };
  struct Popup {
    std::vector<ItemData> items;
    Callback ok;
  };

  void PlayEffect(const std::string& name) override { effects.push_back(name); }
  void AllStopAudio() override { ++audioStops; }
  void ShowNormalToast(const std::string& text) override { toasts.push_back(text); }
  void OpenRewardPopup(const std::vector<ItemData>& items, Callback ok) override {
    popups.push_back({items, std::move(ok)});
  }
  void UpdateTopUI() override { ++topUIUpdates; }
  void AddNewSNSDataId(int charId) override { newSnsCharIds.push_back(charId); }
  void CloseAllPopup() override { ++popupCloses; }
  void EndBufferLoading() override { ++bufferLoadingEnds; }
  void OpenStoreReviewPopup() override { ++reviewPopups; }
  void SaveUserData(const User& user) override;
  void DeleteUserData() override { ++deletes; }
  void DeletePostData(const PostData& post, Callback done) override;
  void DeletePostDataList(const std::vector<PostData>& posts, Callback done) override;
  void Get_NoticeList(int listLimit, std::function<void(const nlohmann::json&)> answer) override {
    noticeRequests.push_back(listLimit);
    noticeAnswer = std::move(answer);
  }
  void InsertLog(const std::string& tag, int type, int refId, int changeAmount, const std::string& desc) override {
    logs.push_back({tag, type, refId, changeAmount, desc, "", 0});
  }
  void Insert_UserCashLog(const std::string& tag, const std::string& cashType, int changeAmount, int amount,
                          const std::string& exp) override {
    logs.push_back({tag, 0, 0, changeAmount, exp, cashType, amount});
  }
  void GetServerTime() override { ++serverTimeRequests; }
  std::string GetUserID() const override { return userId; }
  void CouponCheck(const std::string& code) override { coupons.push_back(code); }
  void DeleteAccount(Callback done) override { accountDeletes.push_back(std::move(done)); }
  void GetPaymentAmount(std::function<void(int)> done) override { paymentRequests.push_back(std::move(done)); }
  void GotoLogoState() override { ++logoGotos; }
  void ActiveFrontAd() override { ++frontAds; }
  void SubscribeOfferwall(Callback loginSuccess, std::function<void(int)> reward) override {
    offerwallLogin = std::move(loginSuccess);
    offerwallReward = std::move(reward);
  }
  void RequestAdvertisingId(std::function<void(const std::string&)> done) override { adIdRequest = std::move(done); }
  bool IsSystemLanguageKorean() const override { return systemKorean; }
  void RunAtEndOfFrame(Callback fn) override { endOfFrame.push_back(std::move(fn)); }
  void RunNextFrame(Callback fn) override { nextFrame.push_back(std::move(fn)); }
  void RunAfterSeconds(double seconds, Callback fn) override { delayed.push_back({seconds, std::move(fn)}); }
  void LogEvent(const std::string& name, const Analytics::Params& params) override { events.push_back({name, params}); }

  // Runs the end-of-frame work queued so far (and what it queues for the same phase).
  void EndFrame();
  // Ends the oldest open reward popup, running its callback.
  void CloseRewardPopup();

  std::vector<std::string> effects, toasts;
  std::vector<Popup> popups;  // every popup opened, in order
  size_t popupsClosed = 0;    // how many of `popups` CloseRewardPopup has ended
  std::vector<Log> logs;
  std::vector<RecordingAnalytics::Event> events;
  std::string userId = "test-user";
  std::vector<std::string> coupons;  // every code sent to the coupon check
  std::vector<Callback> accountDeletes;
  std::vector<std::function<void(int)>> paymentRequests;
  std::vector<int> newSnsCharIds, noticeRequests;
  std::vector<std::string> savedRecords;  // saved form of every SaveUserData
  std::vector<int> receivedMailIds;
  std::function<void(const nlohmann::json&)> noticeAnswer;
  Callback offerwallLogin;
  std::function<void(int)> offerwallReward;
  std::function<void(const std::string&)> adIdRequest;
  std::vector<Callback> endOfFrame, nextFrame;
  std::vector<std::pair<double, Callback>> delayed;
  int audioStops = 0, topUIUpdates = 0, popupCloses = 0, bufferLoadingEnds = 0, reviewPopups = 0, deletes = 0,
      logoGotos = 0, frontAds = 0, serverTimeRequests = 0;
  bool systemKorean = false;
};

}  // namespace hemline
