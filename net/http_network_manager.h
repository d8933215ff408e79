#pragma once
// HttpNetworkManager: the one object that talks to the game server. It keeps
// the login session, sends every request in one wire format (a POST of one
// compact JSON object with a fixed set of headers), shows the server's global
// conditions (maintenance, forced update, broken requests) itself and hands
// the parsed answer to the caller's listener.
//
// Created on first use on a persistent object "HttpNetworkManager"; its
// Update pumps the platform's HTTP client once a frame.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/game_object.h"
#include "platform/core/sequence.h"
#include "platform/services/http.h"

namespace hemline {

class HttpNetworkManager : public Component {
 public:
  // The parsed answer, members in the order the server wrote them (the saved
  // record's wardrobe order lives in it); null when there is none (a request
  // that was not sent).
  using Listener = std::function<void(const nlohmann::ordered_json&)>;
  // Run instead of the listener when this one request fails at the transport
  // level; each request carries its own, so one failing request never runs
  // another's recovery (a failed log entry must not reload the record).
  using ConnectFail = std::function<void()>;

  static constexpr const char* mPackage = "package";
  static constexpr const char* mDevice_uuid = "device_uuid";
  static constexpr const char* mDevice_type = "device_type";
  static constexpr const char* mApp_ver = "app_ver";
  static constexpr const char* mAccess_token = "access_token";
  static constexpr const char* mAOS = "AOS";
  static constexpr const char* mIOS = "IOS";
  static constexpr const char* mEmptyString = "";

  // --- session
  std::string AccessToken;
  std::string UserID;
  std::string UserNICK;
  int UserChannel = 1;
  int UserDataVer = -1;  // a save is only sent once a load has set it (0 or more)
  std::string OS;
  // The player's accumulated purchase amount from the event server (ButtonAction_EventCheck).
  int paymentAmount = 0;

  static HttpNetworkManager* Instance();
  static HttpNetworkManager* GetInstance() { return Instance(); }
  static bool HasInstance();

  void CustomInit();
  void SetAccessToken(const std::string& v) { AccessToken = v; }
  const std::string& GetAccessToken() const { return AccessToken; }
  void SetUserID(const std::string& v) { UserID = v; }
  // The headers of a game-server request: the package, device, version and session.
  HttpHeaders RequestHeaders() const;
  const std::string& GetUserID() const { return UserID; }
  void SetUserNick(const std::string& v) { UserNICK = v; }
  const std::string& GetUserNick() const { return UserNICK; }
  void SetUserChannel(int v) { UserChannel = v; }
  int GetUserChannel() const { return UserChannel; }
  int GetUserDataVer() const { return UserDataVer; }

  // The request sequences (started on this object; they return at once). The
  // event server's form sends only "Content-Type" and the session's "access_token".
  void CreateWebRequest(const std::string& _urlString, const nlohmann::ordered_json& _jsonData, Listener _listener,
                        ConnectFail _onConnectFail = {});
  void CreateWebRequestCustomer(const std::string& _urlString, const nlohmann::ordered_json& _jsonData,
                                Listener _listener);

  // --- operations: one body each, sent through the sequences above
  void Login(const std::string& _authId, const std::string& _loginType, Listener _listener,
             ConnectFail _onConnectFail = {});
  void BindLogin(const std::string& _authId, const std::string& _loginType, Listener _listener,
                 ConnectFail _onConnectFail = {});
  void User_Account_DELETE(int _channelNo, Listener _listener);
  void LoadUserData(Listener _listener, int _channelNo = 1, ConnectFail _onConnectFail = {});
  void SaveUserData(const nlohmann::ordered_json& _userData, Listener _listener, int _channelNo = 1,
                    ConnectFail _onConnectFail = {});
  void MailLoad(Listener _listener, ConnectFail _onConnectFail = {});
  void Mail_Read(const nlohmann::ordered_json& _mailNo_Container, Listener _listener);
  void Mail_Delete(const nlohmann::ordered_json& _mailNo_Container, Listener _listener);
  void Coupon_Check(const std::string& _couponId, Listener _listener);
  void Coupon_Use(const std::string& _couponId, Listener _listener);
  void GetServerTime(Listener _listener);
  void Get_NoticeList(int _listLimit, Listener _listener);
  void Insert_UserCashLog(const std::string& _tag, const std::string& _cashType, int _changeAmount, int _amount,
                          const std::string& _exp, int _channelNo, Listener _listener);
  void EventState(Listener _listener);
  void Ranking_Score_Regist(const std::string& _rankTag, double _rankPoint, Listener _listener);
  void Ranking_List(const std::string& _rankTag, Listener _listener);
  void Regist_UserNick(const std::string& _nick, Listener _listener);
  void ButtonAction_EventCheck(std::function<void()> _callback);

  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void MailListRequest(const char* _path, const char* _field, const nlohmann::ordered_json& _mailNo_Container,
                       Listener _listener);
  Sequence IECreateWebRequest(std::string url, std::string body, Listener listener, ConnectFail onConnectFail);
  Sequence IECreateWebRequestCustomer(std::string url, std::string body, Listener listener);
  std::string GameUrl(const std::string& path) const;
  void QuitNotice(const std::string& text);
};

}  // namespace hemline
