/*
 * Keeps the one sign-in service the program uses and supplies a version of it that asks the player
 * through a dialog. Callers reach the service through Current(), which falls back to a fake until
 * SetCurrent installs another. The dialog version builds its layout, hands the dialog the server
 * base, the provider and the callback, then returns; the result arrives later through that
 * callback. The fake queues requests for a test to finish.
 */
#include "platform/services/signin.h"

#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/services/http.h"

namespace hemline {

namespace {

std::unique_ptr<SignInService>& Slot() {
  static std::unique_ptr<SignInService> current;
  return current;
}

}  // namespace

namespace {

class TestProviderSignIn : public SignInService {
 public:
  explicit TestProviderSignIn(std::string base) : base_(std::move(base)) {}

  // The Apple button is not offered on this platform; the provider itself would work.
  bool IsSupported(SignInProvider provider) override { return provider != SignInProvider::Apple; }

  void SignIn(SignInProvider provider, Done done) override {
    if (!Engine::HasCurrent()) {
      done({SignInResult::Kind::Failed, "", "no engine"});
      return;
    }
    std::string error;
    // Needs a current engine, hence the check above; both failures call `done` before SignIn
    // returns.
    auto roots = BuildLayout(Engine::Current(), "Platform/SignInDialog", nullptr, error);
    SignInDialog* dialog = roots.empty() ? nullptr : roots[0]->GetComponent<SignInDialog>();
    if (!dialog) {
      done({SignInResult::Kind::Failed, "", error.empty() ? "sign-in dialog missing" : error});
      return;
    }
    roots[0]->SetSortOrder(1000);  // above the game's own popups
    dialog->serverBase = base_;
    dialog->provider = provider;
    dialog->done = std::move(done);
  }

 private:
  std::string base_;
};

}  // namespace

const char* ProviderCode(SignInProvider provider) {
  switch (provider) {
    case SignInProvider::Google: return "G";
    case SignInProvider::Apple: return "A";
    case SignInProvider::Facebook: return "F";
  }
  return "G";
}

SignInService& SignInService::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<FakeSignIn>();
  return *slot;
}

// Destroys the service installed before, so a reference kept from Current() dangles after this.
void SignInService::SetCurrent(std::unique_ptr<SignInService> service) { Slot() = std::move(service); }

std::unique_ptr<SignInService> SignInService::OpenTestProvider(std::string serverBase) {
  return std::make_unique<TestProviderSignIn>(std::move(serverBase));
}

void FakeSignIn::Finish(SignInResult result) {
  if (finished_ >= requests.size()) return;
  // The index moves on and the callback leaves the list before it runs, because `done` may call
  // SignIn again and reallocate `requests`.
  auto done = std::move(requests[finished_++].done);
  if (done) done(result);
}

}  // namespace hemline
