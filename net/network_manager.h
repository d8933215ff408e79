#pragma once
// NetworkManager: the server operations as the rest of the game uses them. It
// shows the spinner, gives each request its transport-failure handler, retries
// loads, saves and the mailbox (four retries in a row each, counted afresh
// after every success of that operation), turns answers
// into player data (mail, coupon rewards, server time), writes the currency
// log, and holds the downloads: the table archive, the picture cache and the
// cross-promotion popup.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/post_data.h"
#include "data/reward_item.h"
#include "common/common_enum.h"
#include "platform/core/sequence.h"
#include "platform/core/singleton.h"

namespace hemline {

struct HttpResponse;
struct Sprite;

class NetworkManager : public MonoSingleton<NetworkManager> {
 public:
  using Callback = std::function<void()>;
  using LoginType = Common::Enum::LoginType;

  Callback actEndCallback;
  Callback actLoginFailCallback;
  // Retries of each operation since its last success: a server that stays
  // unreachable gets four, and the fifth failure in a row ends in FailPopup;
  // transient failures spread over a long play never add up.
  static constexpr int kMaxRetries = 4;
  int loadTryCount = 0, saveTryCount = 0, mailTryCount = 0;
  int serverConnectResult = 0;
  double waitSeconds = 2;
  static inline Callback saveCallback;

  // --- downloads
  std::string zipPath;
  std::string exportPath;
  bool mIsDataLoadComplete = false;
  bool isFrontAdShown = false;  // the promotion was shown in this run

  std::string GetUserID() const;

  // --- record
  void LoadUserData(const nlohmann::ordered_json& _json);  // the login answer's res_data
  void LoadUserData();
  void SaveUserData();
  void DeleteUserData();

  // --- login (LoginManager does the sign-in)
  // The two callbacks wait for this login's outcome and are dropped once one
  // of them has run. Returns the login's ticket for ForgetLoginCallbacks.
  int Login(LoginType _type, bool _bind, Callback _actSuccess, Callback _actFail);
  void LoginFail();
  // The owner of a login's callbacks goes away: drops them if they still wait.
  void ForgetLoginCallbacks(int _ticket);

  // --- mailbox
  // `_done` (optional) runs once the list has been replaced.
  void GetPostData(Callback _done = {});
  void DeletePostData(const PostData& _post, Callback _callback);
  // Receives several mails with one "/mail/mail_delete": on success all their
  // items are granted with one reward popup, the mails leave the list, one save.
  void DeletePostDataList(const std::vector<PostData>& _posts, Callback _callback);
  // One mail element of "/mail/mail_load" as a PostData (store bundles expanded).
  static PostData ReadMail(const nlohmann::ordered_json& _mail);

  // --- currency log (resources only)
  void InsertLog(const std::string& _tag, int _type, int _refId, int _changeAmount, const std::string& _desc,
                 Callback _callback = {});
  void InsertLog(const std::string& _tag, const ItemData& _itemData, const std::string& _desc, Callback _callback = {});
  void InsertLog(const std::string& _tag, const std::vector<ItemData>& _itemDataList, const std::string& _desc,
                 Callback _callback = {});

  // --- coupons, events, time
  void CouponCheck(const std::string& _id);
  void GetCouponReward(const std::string& _id);
  void GetPaymentAmount(Callback _callback);
  void GetServerTime();
  void Get_NoticeList(int _listLimit, std::function<void(const nlohmann::json&)> _answer);

  // --- failures
  void FailPopup();
  void FailUserDataLoad();
  void FailUserDataSave();
  void FailMailLoad();
  // Waits, then repeats `_reloadFun`; FailPopup instead once `*_tryCount` retries are used.
  Sequence IELoopConnection(int* _tryCount, Callback _reloadFun);

  // --- table archive
  // Downloads, unpacks and loads the table set (TableStorage::Init); a failure
  // of any step shows a notice whose OK tries again. `_listener` hears true
  // once the tables are loaded.
  void LoadDataFromServer(std::function<void(bool)> _listener);
  Sequence LoadTableData_Web(std::function<void(bool)> _listener);
  // Download progress of the table archive: 0..1 (1 once unpacked).
  float DownloadProgress() const;
  // "/CommonTemplate/live/<package>/template_<version>.zip" with every "." made "_".
  static std::string TemplatePath(const std::string& _version, const std::string& _packageName);
  // Unpacks every file of a zip archive into `folder`; entries whose names would
  // land outside it are refused. False with `error` when the archive cannot be read.
  static bool UnzipArchive(const std::string& zipFile, const std::string& folder, std::string& error);

  // --- pictures and the promotion
  std::string cachePath() const;
  Sequence CachingImg(std::string imageUrl, std::string fileName);
  std::shared_ptr<const Sprite> GetTexture(const std::string& _fileName);
  // The file name a downloaded address is cached under: its last path part,
  // reduced to letters, digits, '-', '_' and '.', never "." or "..".
  static std::string CacheFileName(const std::string& _url);
  void ActiveFrontAdView();
  Sequence IEGetAdInfoList();

  void Awake() override;
  void OnDestroy() override;

 private:
  void AnswerLoad(const nlohmann::ordered_json& answer);
  Sequence IEDownloadTables(std::string url, std::string* error);
  bool retryAnswered_ = false;
  int loginTicket_ = 0;
  double promoSentAt_ = 0;
  std::shared_ptr<const HttpResponse> promoResponse_;
  int loginSucceedHandler_ = 0, loginFailHandler_ = 0;
  std::shared_ptr<const HttpResponse> tableDownload_;
};

}  // namespace hemline
