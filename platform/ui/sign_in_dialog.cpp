// The desktop test provider's sign-in dialog (layout "Platform/SignInDialog").
#include <nlohmann/json.hpp>

#include "platform/core/binding.h"
#include "platform/core/component_registry.h"
#include "platform/services/http.h"
#include "platform/services/signin.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace hemline {

// The test provider's dialog: an account name, OK and Cancel. OK asks the game
// server for a token for that account; the dialog goes away when it has one.
class TestProviderSignInDialog : public SignInDialog {
 public:
  InputField* account = nullptr;
  Text* titleText = nullptr;
  Text* errorText = nullptr;

  void DoOnClickOK() {
    // A press while a request is in flight, or after the dialog has reported, is ignored, so two
    // requests never overlap.
    if (pending_ || finished_) return;
    const std::string name = account ? account->text() : "";
    if (name.empty()) {
      if (errorText) errorText->SetText("Type an account name.");
      return;
    }
    nlohmann::json body = {{"LOGIN_TYPE", ProviderCode(provider)}, {"ACCOUNT", name}};
    // The click returns at once. The response object is kept in pending_ and polled by Update(),
    // and while it is set both buttons do nothing.
    pending_ = HttpClient::Current().PostJson(serverBase + "/testprovider/signin", body.dump(),
                                              {{"Content-Type", "application/json"}});
    if (errorText) errorText->SetText("Signing in...");
  }
  void DoOnClickCancel() {
    // Cancelling is refused while a request is in flight, so a Cancelled result cannot overtake an
    // answer that is on its way.
    if (pending_) return;
    Finish({SignInResult::Kind::Cancelled, "", ""});
  }

  void Update(float) override {
    if (!pending_ || !pending_->isDone) return;
    // Taking the response out of pending_ leaves it empty, so the next frame does not handle the
    // same answer again.
    HttpResponsePtr r = std::move(pending_);
    if (r->hasError()) {
      Finish({SignInResult::Kind::Failed, "", r->error.empty() ? "sign-in server unreachable" : r->error});
      return;
    }
    // With exceptions off, a malformed body gives a discarded value; is_object() is then false and
    // the refusal below is reported. A body with result 1 and a res_data token "abc" succeeds with
    // "abc".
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
      // The table is indexed by the provider's number, so its order must follow the enum and the
      // number must be 0 to 2.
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
  // The buttons and Update() report through here. finished_ is set before Destroy(), so
  // OnDestroy() finds the dialog finished and adds no second, failed result. The callback runs
  // last, from a local, when the dialog's own state is settled.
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

// The three fields are bound as optional, which is why they are checked for null before use.
HEMLINE_BIND_TABLE(TestProviderSignInDialog, Optional(&TestProviderSignInDialog::account, "Account"),
                   Optional(&TestProviderSignInDialog::titleText, "Title"),
                   Optional(&TestProviderSignInDialog::errorText, "Error"),
                   OnClick(&TestProviderSignInDialog::DoOnClickOK, "OK", "DoOnClickOK"),
                   OnClick(&TestProviderSignInDialog::DoOnClickCancel, "Cancel", "DoOnClickCancel"))

}  // namespace hemline
