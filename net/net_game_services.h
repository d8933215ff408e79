#pragma once
// The network's half of the data manager's seam (data/game_services.h): saves,
// mail receipt, notices and the currency log go to NetworkManager, toasts and
// the spinner to NetUi, the frame-loop calls to the engine, device questions to
// the platform. Everything else (audio, popups, top bar, the move to the logo)
// is handed to `inner`, the UI layer's services in the game.
#include <memory>

#include "data/game_services.h"

namespace hemline {

class NetworkGameServices : public GameServices {
 public:
  // `inner` is required: the game gives the UI's services (UIGameServices), a
  // tool or test its own; a missing one throws rather than silently do nothing.
  explicit NetworkGameServices(std::unique_ptr<GameServices> inner);

  void PlayEffect(const std::string& name) override { inner_->PlayEffect(name); }
  void AllStopAudio() override { inner_->AllStopAudio(); }
  void ShowNormalToast(const std::string& text) override;
  void OpenRewardPopup(const std::vector<ItemData>& items, Callback ok) override {
    inner_->OpenRewardPopup(items, std::move(ok));
  }
  void UpdateTopUI() override { inner_->UpdateTopUI(); }
  void AddNewSNSDataId(int charId) override { inner_->AddNewSNSDataId(charId); }
  void CloseAllPopup() override { inner_->CloseAllPopup(); }
  void EndBufferLoading() override;
  void OpenStoreReviewPopup() override { inner_->OpenStoreReviewPopup(); }

  void SaveUserData(const User& user) override;
  void DeleteUserData() override;
  void DeletePostData(const PostData& post, Callback done) override;
  void DeletePostDataList(const std::vector<PostData>& posts, Callback done) override;
  void LoadPostData(Callback done) override;
  void Get_NoticeList(int listLimit, std::function<void(const nlohmann::json&)> answer) override;
  void InsertLog(const std::string& tag, int type, int refId, int changeAmount, const std::string& desc) override;
  void Insert_UserCashLog(const std::string& tag, const std::string& cashType, int changeAmount, int amount,
                          const std::string& exp) override;

  std::string GetUserID() const override;
  void CouponCheck(const std::string& code) override;
  void DeleteAccount(Callback done) override;
  void GetPaymentAmount(std::function<void(int)> done) override;

  void GotoLogoState() override { inner_->GotoLogoState(); }
  void ActiveFrontAd() override;
  void SubscribeOfferwall(Callback loginSuccess, std::function<void(int)> reward) override {
    inner_->SubscribeOfferwall(std::move(loginSuccess), std::move(reward));
  }
  void RequestAdvertisingId(std::function<void(const std::string&)> done) override;
  bool IsSystemLanguageKorean() const override;
  std::string ApplicationIdentifier() const override;

  void RunAtEndOfFrame(Callback fn) override;
  void RunNextFrame(Callback fn) override;
  void RunAfterSeconds(double seconds, Callback fn) override;

 private:
  std::unique_ptr<GameServices> inner_;
};

}  // namespace hemline
