/*
 * Builds the JSON body of each server operation, posts it in an engine sequence and hands the
 * parsed answer to the caller's listener. Game server calls pass through CreateWebRequest, which
 * also shows the popups for fatal result codes; the event server has its own, quieter path. The
 * operations share session state: Login fills AccessToken, UserID and UserNICK, which later
 * headers and bodies carry, and LoadUserData fills UserDataVer, without which SaveUserData sends
 * nothing. So the order is login, load, then save. Transfers advance in Update.
 */
#include "net/http_network_manager.h"

#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "common/common_enum.h"
#include "net/answer_fields.h"
#include "net/net_settings.h"
#include "common/net_ui.h"
#include "net/net_text.h"
#include "platform/core/engine.h"
#include "platform/services/device.h"
#include "platform/services/http.h"

namespace hemline {

using Common::Enum::NetworkError;
using json = nlohmann::ordered_json;
using ordered_json = nlohmann::ordered_json;

namespace {

// Set by Awake and cleared by OnDestroy; this pointer does not own the object.
HttpNetworkManager* g_instance = nullptr;

std::string Format0(std::string pattern, const std::string& value) {
  // The search resumes behind the inserted value, so a value that itself contains {0} is not
  // replaced again and the loop ends.
  for (size_t at = pattern.find("{0}"); at != std::string::npos; at = pattern.find("{0}", at + value.size()))
    pattern.replace(at, 3, value);
  return pattern;
}

bool IsResult(const json& answer, int code) { return answer::ResultOf(answer) == code; }

// May return a member of any type, so callers test is_object before they read from it.
const json* ResData(const json& answer) { return answer::Field(answer, "res_data"); }

using answer::StringOf;

}  // namespace

// The one the composition root made; never makes one.
HttpNetworkManager* HttpNetworkManager::Instance() { return g_instance; }

bool HttpNetworkManager::HasInstance() { return g_instance != nullptr; }

void HttpNetworkManager::Awake() {
  // A second component leaves the first one registered and does not run CustomInit.
  if (g_instance) return;
  g_instance = this;
  CustomInit();
}

void HttpNetworkManager::OnDestroy() {
  // Only the registered component clears the pointer; the end of a second one must not unregister
  // the first.
  if (g_instance == this) g_instance = nullptr;
}

void HttpNetworkManager::CustomInit() { OS = mAOS; }

// The platform performs the transfers; this is the once-a-frame pump.
void HttpNetworkManager::Update(float) { HttpClient::Current().Pump(); }

std::string HttpNetworkManager::GameUrl(const std::string& path) const {
  // Joined without a separator, so the path has to bring its own leading slash.
  return NetSettings::Current().ServerAddr() + path;
}

void HttpNetworkManager::QuitNotice(const std::string& text) {
  // Quitting is left to the popup's callback, so the code after this call still runs.
  NetUi::Current().NetworkErrorPopup("", text, [] { NetUi::Current().Quit(); });
}

// ---------------------------------------------------------------- request sequences

void HttpNetworkManager::CreateWebRequest(const std::string& _urlString, const ordered_json& _jsonData,
                                          Listener _listener, ConnectFail _onConnectFail) {
  // The body is turned into text here, so later changes to UserID or the caller's JSON do not
  // reach it. The headers are read inside the sequence.
  engine().StartSequence(
      gameObject(), IECreateWebRequest(_urlString, _jsonData.dump(), std::move(_listener), std::move(_onConnectFail)));
}

void HttpNetworkManager::CreateWebRequestCustomer(const std::string& _urlString, const ordered_json& _jsonData,
                                                  Listener _listener) {
  engine().StartSequence(gameObject(), IECreateWebRequestCustomer(_urlString, _jsonData.dump(), std::move(_listener)));
}

HttpHeaders HttpNetworkManager::RequestHeaders() const {
  Device& device = Device::Current();
  // DataManager may not exist yet; the package name then comes from the device.
  DataManager* dm = DataManager::Instance();
  return {
      {"Content-Type", "application/json"},
      {mPackage, dm ? dm->GetPackageName() : device.ApplicationIdentifier()},
      {mDevice_uuid, device.DeviceUniqueIdentifier()},
      {mApp_ver, device.ApplicationVersion()},
      {mDevice_type, OS},
      {mAccess_token, AccessToken},
  };
}

// Text and callbacks are taken by value because the coroutine outlives the call that started it;
// references to the caller's arguments would dangle after the first wait.
Sequence HttpNetworkManager::IECreateWebRequest(std::string url, std::string body, Listener listener,
                                                ConnectFail onConnectFail) {
  HttpResponsePtr response = HttpClient::Current().PostJson(url, std::move(body), RequestHeaders());
  // The local response keeps the object alive during the wait, since WaitForResponse gets only the
  // raw pointer.
  co_await WaitForResponse(response.get());

  if (response->hasError()) {
    // The listener never hears of a transport failure: the request's own handler decides.
    std::fprintf(stderr, "hemline: %s failed: %s\n", url.c_str(), response->error.c_str());
    // Without a handler the failure leaves just the log line, and the caller gets no call at all.
    if (onConnectFail) onConnectFail();
    co_return;
  }

  // The false turns exceptions off, so malformed text yields a discarded value instead of ending
  // the sequence with an error.
  json answer = json::parse(response->text(), nullptr, false);
  // Text that is not JSON ends here without a call to the listener. JSON of the wrong shape takes
  // the other way: it shows the same notice below but still reaches the listener.
  if (answer.is_discarded()) {
    QuitNotice(NetText("desc_900035") + "\n\ncs code : " + UserID);
    co_return;
  }
  bool failed = false;
  // The order of the tests matters: operator[] throws on a value that is neither object nor null,
  // and on this non-const object it would insert a missing key.
  if (!answer.is_object() || !answer.contains("result") || !answer["result"].is_number_integer()) {
    failed = true;
  } else {
    const int result = answer["result"].get<int>();
    switch (static_cast<NetworkError>(result)) {
      case NetworkError::ServerClose: {
        const json* data = ResData(answer);
        // The server's own message is shown if there is one. Otherwise the break leaves only the
        // switch, and the general notice after it is shown.
        if (!data || !data->is_object() || !data->contains("message") || !(*data)["message"].is_string()) {
          failed = true;
          break;
        }
        QuitNotice((*data)["message"].get<std::string>());
        NetUi::Current().EndBufferLoading();
        break;
      }
      // The store page opens only when its address is configured; the game quits in both cases.
      case NetworkError::Update:
        NetUi::Current().NetworkErrorPopup("", NetText("desc_900037"), [] {
          const std::string store = NetSettings::Current().storePageUrl;
          if (!store.empty()) Device::Current().OpenURL(store);
          NetUi::Current().Quit();
        });
        NetUi::Current().EndBufferLoading();
        break;
      // These codes share one text, in which {0} is replaced by the result number so that the
      // player can report it.
      case NetworkError::MissingData:
      case NetworkError::UserDataVersion:
      case NetworkError::MissingHeaderParameters:
      case NetworkError::MissingRequiredParameters:
      case NetworkError::NoRegisterPakcage:
        QuitNotice(Format0(NetText("desc_900048"), std::to_string(result)));
        NetUi::Current().EndBufferLoading();
        break;
      // Other codes, success among them, bring no popup here; judging them is left to the
      // listener.
      default: break;
    }
  }
  if (failed) QuitNotice(NetText("desc_900035") + "\n\ncs code : " + UserID);
  // Runs even after a notice was shown, so a listener must check the result itself and cope with
  // an answer that is no object. The body [] gives the notice and then a listener call with an
  // empty array, for which IsResult(answer, 1) is false.
  if (listener) listener(answer);
}

// Differs from IECreateWebRequest in that a transport failure ends without a log line or handler,
// result codes are not looked at, and an answer that is no object is dropped.
Sequence HttpNetworkManager::IECreateWebRequestCustomer(std::string url, std::string body, Listener listener) {
  // The event server answers for one player only: it checks the session token as the game server does.
  HttpResponsePtr response = HttpClient::Current().PostJson(
      url, std::move(body), {{"Content-Type", "application/json"}, {mAccess_token, AccessToken}});
  co_await WaitForResponse(response.get());
  if (response->hasError()) co_return;
  json answer = json::parse(response->text(), nullptr, false);
  if (answer.is_discarded()) {
    QuitNotice(NetText("desc_900035") + "\n\ncs code : " + UserID);
    co_return;
  }
  if (answer.is_object() && listener) listener(answer);
}

// ---------------------------------------------------------------- operations

void HttpNetworkManager::Login(const std::string& _authId, const std::string& _loginType, Listener _listener,
                               ConnectFail _onConnectFail) {
  DataManager* dm = DataManager::Instance();
  ordered_json body;
  body["LOGIN_TYPE"] = _loginType;
  body["AUTH_ID"] = _authId;
  body["AD_ID"] = dm ? dm->adID : "";
  CreateWebRequest(
      GameUrl("/auth/login"), body,
      [this, _listener](const json& answer) {
        // The session values are stored before the listener runs, so it can send further requests
        // as the new player. Any other result leaves the former values in place, while a field
        // missing from a successful answer becomes empty.
        if (IsResult(answer, 1)) {
          if (const json* data = ResData(answer); data && data->is_object()) {
            AccessToken = StringOf(*data, "access_token");
            UserID = StringOf(*data, "user_id");
            UserNICK = StringOf(*data, "user_nick");
          }
        }
        if (_listener) _listener(answer);
      },
      std::move(_onConnectFail));
}

void HttpNetworkManager::BindLogin(const std::string& _authId, const std::string& _loginType, Listener _listener,
                                   ConnectFail _onConnectFail) {
  // A guest login sends nothing, and neither the listener nor the failure handler is called.
  if (_loginType == "guest") return;
  ordered_json body;
  body["LOGIN_TYPE"] = _loginType;
  body["AUTH_ID"] = _authId;
  body["USER_ID"] = UserID;
  CreateWebRequest(GameUrl("/auth/bind_login"), body, std::move(_listener), std::move(_onConnectFail));
}

void HttpNetworkManager::User_Account_DELETE(int _channelNo, Listener _listener) {
  ordered_json body;
  body["USER_ID"] = UserID;
  body["CHANNEL"] = _channelNo;
  // No failure handler is passed, so a transport failure is only logged and the listener stays
  // uncalled.
  CreateWebRequest(GameUrl("/auth/delete"), body, std::move(_listener));
}

void HttpNetworkManager::LoadUserData(Listener _listener, int _channelNo, ConnectFail _onConnectFail) {
  ordered_json body;
  body["USER_ID"] = UserID;
  body["CHANNEL"] = _channelNo;
  CreateWebRequest(
      GameUrl("/userdata/load_data"), body,
      [this, _listener](const json& answer) {
        // The version changes only on a successful answer with an integer VERSION. After any other
        // answer UserDataVer stays as it was, and a negative one keeps SaveUserData from sending.
        if (IsResult(answer, 1))
          if (const json* data = ResData(answer);
              data && data->is_object() && data->contains("VERSION") && (*data)["VERSION"].is_number_integer())
            UserDataVer = (*data)["VERSION"].get<int>();
        if (_listener) _listener(answer);
      },
      std::move(_onConnectFail));
}

void HttpNetworkManager::SaveUserData(const ordered_json& _userData, Listener _listener, int _channelNo,
                                      ConnectFail _onConnectFail) {
  // Before a load succeeds there is nothing of the player's to overwrite with.
  if (UserDataVer < 0) return;
  ordered_json body;
  body["USER_DATA"] = _userData;
  body["USER_ID"] = UserID;
  // Tells the server which version the data is based on; the answer to the save does not change
  // UserDataVer here.
  body["DATA_VERSION"] = UserDataVer;
  body["CHANNEL"] = _channelNo;
  CreateWebRequest(GameUrl("/userdata/save_data"), body, std::move(_listener), std::move(_onConnectFail));
}

void HttpNetworkManager::MailLoad(Listener _listener, ConnectFail _onConnectFail) {
  // Before login this returns without calling either callback, so a caller must not wait for one.
  if (UserID.empty()) return;
  ordered_json body;
  body["USER_ID"] = UserID;
  CreateWebRequest(GameUrl("/mail/mail_load"), body, std::move(_listener), std::move(_onConnectFail));
}

// Read and delete send the same body: the player and a non-empty list of mail numbers.
void HttpNetworkManager::MailListRequest(const char* _path, const char* _field, const ordered_json& _mailNo_Container,
                                         Listener _listener) {
  // The listener is not called for an empty list either; a caller with follow-up work has to
  // handle that case itself.
  if (!_mailNo_Container.is_array() || _mailNo_Container.empty()) return;
  ordered_json body;
  body["USER_ID"] = UserID;
  body[_field] = _mailNo_Container;
  CreateWebRequest(GameUrl(_path), body, std::move(_listener));
}

void HttpNetworkManager::Mail_Read(const ordered_json& _mailNo_Container, Listener _listener) {
  MailListRequest("/mail/mail_read", "READ_MAILS", _mailNo_Container, std::move(_listener));
}

void HttpNetworkManager::Mail_Delete(const ordered_json& _mailNo_Container, Listener _listener) {
  MailListRequest("/mail/mail_delete", "DELETE_MAILS", _mailNo_Container, std::move(_listener));
}

void HttpNetworkManager::Coupon_Check(const std::string& _couponId, Listener _listener) {
  ordered_json body;
  body["COUPON_ID"] = _couponId;
  body["USER_ID"] = UserID;
  CreateWebRequest(GameUrl("/coupon/check"), body, std::move(_listener));
}

void HttpNetworkManager::Coupon_Use(const std::string& _couponId, Listener _listener) {
  ordered_json body;
  body["COUPON_ID"] = _couponId;
  body["USER_ID"] = UserID;
  CreateWebRequest(GameUrl("/coupon/use"), body, std::move(_listener));
}

void HttpNetworkManager::GetServerTime(Listener _listener) {
  DataManager* dm = DataManager::Instance();
  // Without a DataManager the time is 0, which is sent as 1970-01-01 00:00:00.
  const double now = dm ? dm->DeviceNow() : 0;
  const std::time_t t = static_cast<std::time_t>(now);
  std::tm tm{};
  // A conversion to local time would add the zone offset a second time: 09:00 on a clock nine
  // hours ahead of UTC would be sent as 18:00.
  gmtime_r(&t, &tm);  // DeviceNow already counts the local wall clock
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  ordered_json body;
  body["CLI_DATE"] = text;
  CreateWebRequest(GameUrl("/util/time"), body, std::move(_listener));
}

void HttpNetworkManager::Get_NoticeList(int _listLimit, Listener _listener) {
  ordered_json body;
  body["COUNT"] = _listLimit;
  CreateWebRequest(GameUrl("/common/notice"), body, std::move(_listener));
}

void HttpNetworkManager::Insert_UserCashLog(const std::string& _tag, const std::string& _cashType, int _changeAmount,
                                            int _amount, const std::string& _exp, int _channelNo, Listener _listener) {
  if (UserID.empty()) {
    // The listener is called at once, before this function returns, and gets a null JSON value, so
    // the caller's flow goes on without a log entry.
    if (_listener) _listener(json());
    return;
  }
  ordered_json body;
  body["USER_ID"] = UserID;
  body["TAG"] = _tag;
  body["CASH_TYPE"] = _cashType;
  // Both amounts travel as text, so a change of -70 is sent as "-70".
  body["CHANGE_AMOUNT"] = std::to_string(_changeAmount);
  body["AMOUNT"] = std::to_string(_amount);
  body["EXP"] = _exp;
  body["CHANNEL"] = _channelNo;
  CreateWebRequest(GameUrl("/log/user_cash_log"), body, [_listener](const json& answer) {
    // Unlike in the other operations, the listener hears only of success; a refused entry ends
    // without a call.
    if (IsResult(answer, 1) && _listener) _listener(answer);
  });
}

void HttpNetworkManager::EventState(Listener _listener) {
  CreateWebRequest(GameUrl("/event/eventstate"), ordered_json::object(), std::move(_listener));
}

void HttpNetworkManager::Ranking_Score_Regist(const std::string& _rankTag, double _rankPoint, Listener _listener) {
  // A player without a nickname is not ranked: nothing is sent and the listener is not called.
  // Login or Regist_UserNick supplies the name.
  if (UserNICK.empty()) return;
  ordered_json body;
  body["USER_ID"] = UserID;
  body["NICK"] = UserNICK;
  body["RANK_TAG"] = _rankTag;
  body["CHANNEL"] = UserChannel;
  body["RANK_POINT"] = _rankPoint;
  CreateWebRequest(GameUrl("/rank/rank_regist"), body, std::move(_listener));
}

void HttpNetworkManager::Ranking_List(const std::string& _rankTag, Listener _listener) {
  if (UserNICK.empty()) return;
  ordered_json body;
  body["USER_ID"] = UserID;
  body["RANK_TAG"] = _rankTag;
  body["CHANNEL"] = UserChannel;
  CreateWebRequest(GameUrl("/rank/rank_list"), body, std::move(_listener));
}

void HttpNetworkManager::Regist_UserNick(const std::string& _nick, Listener _listener) {
  ordered_json body;
  body["USER_ID"] = UserID;
  body["USER_NICK"] = _nick;
  CreateWebRequest(GameUrl("/userinfo/regist_nick"), body, [this, _listener](const json& answer) {
    // The name is taken from the answer and not from _nick, and it is set before the listener
    // runs, so the listener can already send a ranking request.
    if (IsResult(answer, 1))
      if (const json* data = ResData(answer); data && data->is_object()) UserNICK = StringOf(*data, "USER_NICK");
    if (_listener) _listener(answer);
  });
}

void HttpNetworkManager::ButtonAction_EventCheck(std::function<void()> _callback) {
  ordered_json body;
  body["USER_ID"] = UserID;
  CreateWebRequestCustomer(NetSettings::Current().EventServerAddr() + "/is_enable_user", body,
                           [this, _callback](const json& answer) {
                             // The event path passes on objects only, so contains and operator[]
                             // are valid here. Without purchase_info the former paymentAmount
                             // stays.
                             if (answer.contains("purchase_info") && answer["purchase_info"].is_object()) {
                               const std::string price = StringOf(answer["purchase_info"], "PRICE");
                               int amount = 0;
                               // StringOf yields text for a string or an integer price. The scan
                               // stops at the first character that is no digit, so "1500" gives
                               // 1500 and "12.5" gives 12, while text without a leading number
                               // leaves 0.
                               if (!price.empty()) std::sscanf(price.c_str(), "%d", &amount);
                               paymentAmount = amount;
                             }
                             // Runs for each object answer, with or without a price, but not after
                             // a transport failure or an unreadable answer, because the sequence
                             // ends before the listener.
                             if (_callback) _callback();
                           });
}

}  // namespace hemline
