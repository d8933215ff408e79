/*
 * Turns a button press into a verified login or an account binding. Each entry method notes the
 * wire code and the bind flag, then starts a sequence that obtains an id: the stored guest id, or
 * the user id a provider returns. That id goes to one of two requests through HttpNetworkManager.
 * A login's answer ends in an event or in a notice that quits the game, while a successful bind
 * restarts the game instead of raising the success event.
 */
#include "net/login_manager.h"

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "common/common_enum.h"
#include "net/answer_fields.h"
#include "net/http_network_manager.h"
#include "net/network_manager.h"
#include "common/net_ui.h"
#include "net/net_text.h"
#include "platform/core/component_registry.h"
#include "platform/services/device.h"

namespace hemline {

using Common::Enum::LoginType;
using Common::Enum::NetworkError;
using json = nlohmann::ordered_json;
using answer::ResultOf;
using answer::StringOf;

HEMLINE_REGISTER_COMPONENT(LoginManager);

namespace {
// A login that cannot reach the server ends in the failure notice.
void LoginUnreachable() {
  // Both requests pass this as their transport failure handler, so the answer handlers below, and
  // the events they raise, are not involved on this path.
  if (NetworkManager* nm = NetworkManager::Instance()) nm->FailPopup();
}

// A successful login answer carries the session and the block flag as texts;
// one that does not is a failed login, whatever its result says.
bool IsWellFormedLogin(const json& data) {
  using answer::Field;
  using answer::HasString;
  // These two may be absent, but a present one must be a text: an is_block sent as a boolean fails
  // the login here instead of reaching the comparison with "Y".
  for (const char* key : {"is_block", "block_message"})
    if (Field(data, key) && !HasString(data, key)) return false;
  return HasString(data, "access_token") && HasString(data, "user_id");
}
}  // namespace

std::string LoginManager::NewGuestId() {
  // The guest id is the account's only secret: every choice comes from the
  // secure source. Rejection sampling keeps the draws uniform.
  auto draw = [](unsigned range) {
    // The largest multiple of range that fits in a byte's 256 values. For 10 it is 250, so bytes
    // 250 to 255 are drawn again and each digit keeps exactly 25 bytes; without this, 0 to 5 would
    // come up more often. For 26 it is 234, nine bytes a letter. The range must lie between 1 and
    // 256.
    const unsigned limit = 256 - 256 % range;
    for (;;) {
      unsigned char b = 0;
      if (!SecureRandomBytes(&b, 1)) std::abort();  // no secure randomness: no safe account
      if (b < limit) return static_cast<unsigned>(b % range);
    }
  };
  std::string id;
  for (int i = 0; i < 20; ++i) {
    // Letters and digits are equally likely as kinds. A first draw of 4 gives n = 5, a letter, and
    // a second draw of 2 makes it 'c'.
    const unsigned n = draw(10) + 1;  // 1..10: odd picks a letter, even a digit
    id += (n % 2 == 1) ? static_cast<char>('a' + draw(26)) : static_cast<char>('0' + draw(10));
  }
  return id;
}

void LoginManager::LoginGuest() {
  mLoginType = "guest";
  isBind = false;
  engine().StartSequence(gameObject(), IEGuest());
}
void LoginManager::LoginGoogle() {
  mLoginType = "G";
  isBind = false;
  // The sequence gets its own code and bind flag, so a later press that changes the two fields
  // does not alter a sign-in already running.
  engine().StartSequence(gameObject(), IEProvider(SignInProvider::Google, "G", false));
}
void LoginManager::LoginApple() {
  mLoginType = "A";
  isBind = false;
  engine().StartSequence(gameObject(), IEProvider(SignInProvider::Apple, "A", false));
}
void LoginManager::LoginFacebook() {
  mLoginType = "F";
  isBind = false;
  engine().StartSequence(gameObject(), IEProvider(SignInProvider::Facebook, "F", false));
}
void LoginManager::BindLoginGoogle() {
  mLoginType = "G";
  isBind = true;
  engine().StartSequence(gameObject(), IEProvider(SignInProvider::Google, "G", true));
}
void LoginManager::BindLoginApple() {
  mLoginType = "A";
  isBind = true;
  engine().StartSequence(gameObject(), IEProvider(SignInProvider::Apple, "A", true));
}
void LoginManager::BindLoginFacebook() {
  mLoginType = "F";
  isBind = true;
  engine().StartSequence(gameObject(), IEProvider(SignInProvider::Facebook, "F", true));
}

Sequence LoginManager::IEGuest() {
  co_await NextFrame();
  DataManager* dm = DataManager::Instance();
  std::string id = dm->GetGuestUserID();
  // The id is made once and stored before the request goes out, so a login that fails can be tried
  // again with the same id instead of a fresh one.
  if (id.empty()) {
    id = NewGuestId();
    dm->SetGuestUserID(id);
  }
  LoginVerification(id, "guest");
}

// The code is taken by value because the coroutine outlives the call: a reference to the caller's
// temporary string would dangle after the first suspension.
Sequence LoginManager::IEProvider(SignInProvider provider, std::string code, bool bind) {
  SignInService& service = SignInService::Current();
  if (!service.IsSupported(provider)) {
    LoginFailEvent.Invoke();
    co_return;
  }
  co_await NextFrame();
  // The callback may run after this sequence has ended, so it carries copies of the code and the
  // bind flag.
  service.SignIn(provider, [this, code, bind](const SignInResult& result) { OnSignedIn(result, code, bind); });
}

void LoginManager::OnSignedIn(const SignInResult& result, const std::string& code, bool bind) {
  switch (result.kind) {
    case SignInResult::Kind::Success:
      // Set before the server is asked, for logins and binds alike: it says that Apple's sign-in
      // succeeded, not that the server accepted the account.
      if (code == "A") mAppleLogin = true;
      if (bind) BindLoginVerification(result.userId, code);
      else LoginVerification(result.userId, code);
      break;
    case SignInResult::Kind::Failed: LoginFailEvent.Invoke(); break;
    case SignInResult::Kind::Cancelled: LoginCancelEvent.Invoke(); break;
  }
}

void LoginManager::LoginVerification(const std::string& _userId, const std::string& _loginType) {
  HttpNetworkManager::Instance()->Login(
      _userId, _loginType,
      [](const json& answer) {
        const int result = ResultOf(answer);
        if (result == static_cast<int>(NetworkError::PermanentStop)) {
          // This branch raises no login event, so the spinner is ended here before the popup whose
          // callback quits.
          NetUi::Current().EndBufferLoading();
          NetUi::Current().NetworkErrorPopup("", NetText("desc_900049"), [] { NetUi::Current().Quit(); });
          return;
        }
        const json* data = answer::ResDataObject(answer);
        // The null test must come before the dereference. A result of 1 is not enough: without a
        // usable session the login counts as failed.
        if (result != 1 || !data || !IsWellFormedLogin(*data)) {
          LoginFailEvent.Invoke();
          return;
        }
        // A blocked account can arrive with result 1 and a complete session, so this test has to
        // precede the success event.
        if (StringOf(*data, "is_block") == "Y") {
          NetUi::Current().EndBufferLoading();
          NetUi::Current().Notice(
              "", StringOf(*data, "block_message"), NetText("name_900002"), [] { NetUi::Current().Quit(); }, true);
          return;
        }
        // The listeners get a reference to the answer's data, and one that needs it later should
        // copy it. This handler stores neither the token nor the user id itself.
        LoginSucceedEvent.Invoke(*data);
      },
      LoginUnreachable);
}

void LoginManager::BindLoginVerification(const std::string& _userId, const std::string& _loginType) {
  HttpNetworkManager::Instance()->BindLogin(
      _userId, _loginType,
      [_loginType](const json& answer) {
        const int result = ResultOf(answer);
        if (result == 1) {
          DataManager* dm = DataManager::Instance();
          // Codes other than "A" and "F" fall through to Google, which is right for "G", the third
          // code the bind methods send.
          const LoginType type = _loginType == "A"   ? LoginType::Apple
                                 : _loginType == "F" ? LoginType::Facebook
                                                     : LoginType::Google;
          // The new login type is recorded before the restart is requested.
          dm->SetLoginType(static_cast<int>(type));
          NetUi::Current().EndBufferLoading();
          dm->ReStart(true);
          return;
        }
        // Stays null for a result without its own text; such a bind raises the failure event and
        // shows no popup from here.
        const char* text = nullptr;
        if (result == static_cast<int>(NetworkError::AlreadyAccountData)) text = "desc_900038";
        else if (result == static_cast<int>(NetworkError::AlreadyBindingData)) text = "desc_900039";
        else if (result == static_cast<int>(NetworkError::NoBinding)) text = "desc_900041";
        // The failure first: it closes the login popup, and closing pops the top of the
        // popup stack, which would otherwise be this notice.
        LoginFailEvent.Invoke();
        if (text) NetUi::Current().NetworkErrorPopup("", NetText(text), {});
      },
      LoginUnreachable);
}

}  // namespace hemline
