#pragma once
// Sign-in providers (Google, Apple, Facebook). The game asks for a sign-in and
// gets back the provider's user id, which the game server verifies. On the
// desktop every provider is the local test provider: a dialog asks for an
// account name and the game server's "/testprovider/signin" issues a signed
// token for it, which stands in for the provider's user id.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace hemline {

enum class SignInProvider { Google, Apple, Facebook };

struct SignInResult {
  enum class Kind { Success, Failed, Cancelled };
  Kind kind = Kind::Failed;
  std::string userId;  // Success: the id the game server is given as AUTH_ID
  std::string error;   // Failed: what went wrong
};

class SignInService {
 public:
  using Done = std::function<void(const SignInResult&)>;
  virtual ~SignInService() = default;

  virtual bool IsSupported(SignInProvider provider) = 0;
  // Starts a sign-in; `done` runs on the main thread, once.
  virtual void SignIn(SignInProvider provider, Done done) = 0;

  static SignInService& Current();
  static void SetCurrent(std::unique_ptr<SignInService> service);

  // The desktop test provider against the game server at `serverBase`
  // ("http://127.0.0.1:8080"). Its dialog is the layout "Platform/SignInDialog".
  static std::unique_ptr<SignInService> OpenTestProvider(std::string serverBase);
};

// The test provider's dialog, as the service sees it: the layout
// "Platform/SignInDialog" holds one (the toolkit's TestProviderSignInDialog,
// platform/ui/sign_in_dialog.cpp), and the service hands it the request.
class SignInDialog : public Component {
 public:
  std::string serverBase;
  SignInProvider provider = SignInProvider::Google;
  std::function<void(const SignInResult&)> done;
};

// The wire code of a provider: "G", "A" or "F".
const char* ProviderCode(SignInProvider provider);

// For tests: records each sign-in; the test finishes it.
class FakeSignIn : public SignInService {
 public:
  struct Pending {
    SignInProvider provider;
    Done done;
  };
  bool appleSupported = false;
  std::vector<Pending> requests;

  bool IsSupported(SignInProvider provider) override { return provider != SignInProvider::Apple || appleSupported; }
  void SignIn(SignInProvider provider, Done done) override { requests.push_back({provider, std::move(done)}); }
  // Finishes the oldest open sign-in.
  void Finish(SignInResult result);

 private:
  size_t finished_ = 0;
};

}  // namespace hemline
