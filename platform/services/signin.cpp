#include "platform/services/signin.h"

#include <nlohmann/json.hpp>

#include "platform/core/binding.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/services/http.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace hemline {

namespace {

std::unique_ptr<SignInService>& Slot() {
  static std::unique_ptr<SignInService> current;
  return current;
}

}  // namespace

// The test provider's dialog: an account name, OK and Cancel. OK asks the game
// server for a token for that account; the dialog goes away when it has one.
class TestProviderSignInDialog : public Component {
 public:
  InputField* account = nullptr;
  Text* titleText = nullptr;
  Text* errorText = nullptr;

  std::string serverBase;
  SignInProvider provider = SignInProvider::Google;
  SignInService::Done done;

  void DoOnClickOK() {
    if (pending_ || finished_) return;
    const std::string name = account ? account->text() : "";
    if (name.empty()) {
      if (errorText) errorText->SetText("Type an account name.");
      return;
    }
    nlohmann::json body = {{"LOGIN_TYPE", ProviderCode(provider)}, {"ACCOUNT", name}};
    pending_ = HttpClient::Current().PostJson(serverBase + "/testprovider/signin", body.dump(),
                                              {{"Content-Type", "application/json"}});
    if (errorText) errorText->SetText("Signing in...");
  }
  void DoOnClickCancel() {
    if (pending_) return;
    Finish({SignInResult::Kind::Cancelled, "", ""});
  }

  void Update(float) override {
    if (!pending_ || !pending_->isDone) return;
    HttpResponsePtr r = std::move(pending_);
    if (r->hasError()) {
      Finish({SignInResult::Kind::Failed, "", r->error.empty() ? "sign-in server unreachable" : r->error});
      return;
    }
    auto answer = nlohmann::json::parse(r->body, nullptr, false);
    if (answer.is_object() && answer.value("result", 0) == 1 && answer.contains("res_data") &&
        answer["res_data"].is_object() && answer["res_data"].value("token", "") != "") {
      Finish({SignInResult::Kind::Success, answer["res_data"]["token"].get<std::string>(), ""});
    } else {
      Finish({SignInResult::Kind::Failed, "", "the test provider refused the account"});
    }
  }

  void Start() override {
    if (titleText) {
      const char* names[] = {"Google", "Apple", "Facebook"};
      titleText->SetText(std::string("Test sign-in: ") + names[static_cast<int>(provider)]);
    }
    if (account) account->ActivateInputField();
  }

  void OnDestroy() override {
    // Torn down without an answer (the game restarted): report it once, as a failure.
    if (!finished_ && done) {
      finished_ = true;
      auto d = std::move(done);
      d({SignInResult::Kind::Failed, "", "dialog closed"});
    }
  }

  HEMLINE_BINDINGS(TestProviderSignInDialog)

 private:
  void Finish(SignInResult result) {
    if (finished_) return;
    finished_ = true;
    GameObject::Destroy(gameObject());
    if (auto d = std::move(done)) d(result);
  }
  HttpResponsePtr pending_;
  bool finished_ = false;
};

HEMLINE_REGISTER_COMPONENT(TestProviderSignInDialog);
HEMLINE_BIND_TABLE(TestProviderSignInDialog, Optional(&TestProviderSignInDialog::account, "Account"),
                   Optional(&TestProviderSignInDialog::titleText, "Title"),
                   Optional(&TestProviderSignInDialog::errorText, "Error"),
                   OnClick(&TestProviderSignInDialog::DoOnClickOK, "OK", "DoOnClickOK"),
                   OnClick(&TestProviderSignInDialog::DoOnClickCancel, "Cancel", "DoOnClickCancel"))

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
    auto roots = BuildLayout(Engine::Current(), "Platform/SignInDialog", nullptr, error);
    TestProviderSignInDialog* dialog = roots.empty() ? nullptr : roots[0]->GetComponent<TestProviderSignInDialog>();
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

void SignInService::SetCurrent(std::unique_ptr<SignInService> service) { Slot() = std::move(service); }

std::unique_ptr<SignInService> SignInService::OpenTestProvider(std::string serverBase) {
  return std::make_unique<TestProviderSignIn>(std::move(serverBase));
}

void FakeSignIn::Finish(SignInResult result) {
  if (finished_ >= requests.size()) return;
  auto done = std::move(requests[finished_++].done);
  if (done) done(result);
}

}  // namespace hemline
