#pragma once
// LoginManager: runs the sign-in with the chosen provider (or the guest id),
// sends it to "/auth/login" or binds it with "/auth/bind_login", and reports
// the outcome through three events that live for the whole run.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "common/action.h"
#include "platform/core/sequence.h"
#include "platform/core/singleton.h"
#include "platform/services/signin.h"

namespace hemline {

class LoginManager : public MonoSingleton<LoginManager> {
 public:
  std::string mLoginType;  // wire code of the sign-in in progress
  bool isBind = false;
  bool mAppleLogin = false;

  static inline Action<const nlohmann::ordered_json&> LoginSucceedEvent;  // the login answer's res_data
  static inline Action<> LoginFailEvent;
  static inline Action<> LoginCancelEvent;

  void LoginGuest();
  void LoginGoogle();
  void LoginApple();
  void LoginFacebook();
  void BindLoginGoogle();
  void BindLoginApple();
  void BindLoginFacebook();

  void LoginVerification(const std::string& _userId, const std::string& _loginType);
  void BindLoginVerification(const std::string& _userId, const std::string& _loginType);

  // 20 characters of 'a'-'z' and '0'-'9' from the system's secure random source.
  static std::string NewGuestId();

 private:
  Sequence IEGuest();
  Sequence IEProvider(SignInProvider provider, std::string code, bool bind);
  void OnSignedIn(const SignInResult& result, const std::string& code, bool bind);
};

}  // namespace hemline
