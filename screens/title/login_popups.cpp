/*
 * Runs three start-up popups: the choice of a sign-in, the entry of a new player's name and the
 * agreement to the terms. The opener hands over its callbacks through Set or Init, the button
 * handlers do the work, and the popup closes itself at the end. A sign-in ends later than its tap,
 * through the callbacks given to NetworkManager or the cancel event of LoginManager. Flags or a
 * locked button keep a second press from starting the same step again.
 */
#include "screens/title/login_popups.h"

#include <cstdio>

#include "ui/popups/popup_kit.h"
#include "data/data_manager.h"
#include "common/common.h"
#include "net/login_manager.h"
#include "common/net_ui.h"
#include "net/net_text.h"
#include "net/network_manager.h"
#include "platform/core/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace hemline {

using Common::Enum::LoginType;

HEMLINE_REGISTER_COMPONENT(LoginPopup);
HEMLINE_REGISTER_COMPONENT(NamePopup);
HEMLINE_REGISTER_COMPONENT(PermissionPopup);

// ---------------------------------------------------------------- LoginPopup

HEMLINE_BIND_TABLE(LoginPopup, Bind(&LoginPopup::googleButton, "GoogleButton"),
                   Bind(&LoginPopup::iosButton, "AppleButton"), Bind(&LoginPopup::guestButton, "GuestButton"),
                   Optional(&LoginPopup::titleText, "Title"), Optional(&LoginPopup::descText, "Desc"),
                   OnClick(&LoginPopup::DoOnClickGoogle, "GoogleButton", "DoOnClickGoogle"),
                   OnClick(&LoginPopup::DoOnClickApple, "AppleButton", "DoOnClickApple"),
                   OnClick(&LoginPopup::DoOnClickFacebook, "FacebookButton", "DoOnClickFacebook"),
                   OnClick(&LoginPopup::DoOnClickGuest, "GuestButton", "DoOnClickGuest"))

void LoginPopup::SetText(const std::string& _title, const std::string& _desc) {
  if (titleText) titleText->SetText(_title);
  if (descText) descText->SetText(_desc);
}

// Offering the guest button and binding exclude each other. With _isGuestOn true this is a first
// sign-in and isBinding is false; with false the guest button is hidden and the login is sent as a
// binding.
void LoginPopup::Set(bool _isGuestOn, std::function<void()> _successCallback, std::function<void()> _failCallback) {
  googleButton->SetActive(true);
  iosButton->SetActive(false);
  guestButton->SetActive(_isGuestOn);
  isBinding = !_isGuestOn;
  successCallback = std::move(_successCallback);
  failCallback = std::move(_failCallback);
}

// The handler captures this popup, so it is registered just while the popup is enabled. OnDisable
// needs the id kept here to remove it.
void LoginPopup::OnEnable() {
  cancelHandler_ = LoginManager::LoginCancelEvent.Add([this] { LoginCancel(); });
}

void LoginPopup::OnDisable() { LoginManager::LoginCancelEvent.Remove(cancelHandler_); }

void LoginPopup::OnDestroy() {
  // The login's callbacks point into this popup: they must not outlive it.
  if (loginTicket_ && NetworkManager::HasInstance()) NetworkManager::Instance()->ForgetLoginCallbacks(loginTicket_);
  UIPopup::OnDestroy();
}

// isButton blocks further sign-ins until success, failure or cancel clears it. The type is set
// before the login starts because LoginSuccessCallback stores it.
void LoginPopup::StartLogin(LoginType type) {
  if (isButton) return;
  isButton = true;
  loginType = type;
  loginTicket_ = NetworkManager::Instance()->Login(
      type, isBinding, [this] { LoginSuccessCallback(); }, [this] { LoginFailCallback(); });
}

void LoginPopup::DoOnClickGoogle() { StartLogin(LoginType::Google); }
void LoginPopup::DoOnClickApple() { StartLogin(LoginType::Apple); }
void LoginPopup::DoOnClickFacebook() { StartLogin(LoginType::Facebook); }

// isButton is taken before the question appears, so the provider buttons do nothing while it is
// open. Declining releases it and leaves the popup open; accepting keeps it held until the login
// ends.
void LoginPopup::DoOnClickGuest() {
  if (isButton) return;
  isButton = true;
  loginType = LoginType::Guest;
  NetUi::Current().Confirm(
      "", NetText("desc_230005"), NetText("name_900019"), NetText("name_900001"),
      [this] {
        loginTicket_ = NetworkManager::Instance()->Login(
            LoginType::Guest, isBinding, [this] { LoginSuccessCallback(); }, [this] { LoginFailCallback(); });
      },
      [this] { isButton = false; });
}

// The caller's callback runs before the login type is stored here, so it must not rely on that
// value. The popup's members are still used afterwards, so the callback must not destroy it.
void LoginPopup::LoginSuccessCallback() {
  if (successCallback) successCallback();
  DataManager::Instance()->SetLoginType(static_cast<int>(loginType));
  isButton = false;
  Close();
}

void LoginPopup::LoginFailCallback() {
  if (failCallback) failCallback();
  isButton = false;
  Close();
}

// A cancel arrives by the event, and neither the success nor the failure callback is run for it.
void LoginPopup::LoginCancel() {
  NetUi::Current().ShowNormalToast("로그인 실패");
  NetUi::Current().EndBufferLoading();
  isButton = false;
  Close();
}

// ---------------------------------------------------------------- NamePopup

HEMLINE_BIND_TABLE(NamePopup, Bind(&NamePopup::lastNameInput, "LastNameInput"),
                   Bind(&NamePopup::firstNameInput, "FirstNameInput"),
                   OnClick(&NamePopup::DoOnClickOK, "OK", "DoOnClickOK"))

void NamePopup::Awake() {
  UIPopup::Awake();
  lastNameInput->onEndEdit.push_back([this](const std::string&) { LastNameInputEndCallback(); });
  firstNameInput->onEndEdit.push_back([this](const std::string&) { FirstNameInputEndCallback(); });
}

// The flag tells the kit which name is meant, true for the family name and false for the given
// name. The same flags go to FilterName, so limit and filter must stay paired.
void NamePopup::Set(std::function<void()> _callback) {
  callback = std::move(_callback);
  lastNameInput->characterLimit = popup_kit::NameInputLimit(true);
  firstNameInput->characterLimit = popup_kit::NameInputLimit(false);
}

// The filtered text is written back into the field, so DoOnClickOK reads and stores the cleaned
// name.
void NamePopup::LastNameInputEndCallback() {
  lastNameInput->SetText(popup_kit::FilterName(lastNameInput->text(), true), false);
}

void NamePopup::FirstNameInputEndCallback() {
  firstNameInput->SetText(popup_kit::FilterName(firstNameInput->text(), false), false);
}

void NamePopup::DoOnClickOK() {
  if (isButton) return;
  // The text still being edited counts as finished when OK is pressed.
  LastNameInputEndCallback();
  FirstNameInputEndCallback();
  // The check comes after filtering, so a name of which the filter leaves nothing counts as empty.
  // isButton is still false here, and the player can correct the name and press OK again.
  if (lastNameInput->text().empty() || firstNameInput->text().empty()) {
    NetUi::Current().ShowNormalToast(NetText("desc_250001"));
    return;
  }
  isButton = true;
  // The name is stored before the callback runs. The title passes an empty callback and watches
  // the stored first name instead.
  DataManager::Instance()->SetUserName(lastNameInput->text(), firstNameInput->text());
  if (callback) callback();
  isClose = true;
  Close();
}

// ---------------------------------------------------------------- PermissionPopup

HEMLINE_BIND_TABLE(PermissionPopup, Optional(&PermissionPopup::krDesc, "KrDesc"),
                   Optional(&PermissionPopup::enDesc, "EnDesc"), Optional(&PermissionPopup::descScroll, "DescScroll"),
                   Bind(&PermissionPopup::agreedButton, "AgreedButton"),
                   Bind(&PermissionPopup::agreedToggle, "AgreedToggle"),
                   OnClick(&PermissionPopup::DoOnClickToggle, "AgreedToggle", "DoOnClickToggle"),
                   OnClick(&PermissionPopup::DoOnClickAgreed, "AgreedButton", "DoOnClickAgreed"))

void PermissionPopup::Init(std::function<void()> _okCallback) {
  agreedCallback = std::move(_okCallback);
  DataManager* dm = DataManager::Instance();
  // Without a data manager the player counts as global and sees the English texts.
  global = !(dm && dm->IsKRServer());
  agreedToggle->SetIsOn(false, false);
  agreedButton->interactable = false;
  // Emptying the lists first keeps a second Init from listing the same children twice.
  krDescList.clear();
  enDescList.clear();
  if (krDesc)
    for (int i = 0; i < krDesc->childCount(); ++i) krDescList.push_back(krDesc->child(i));
  if (enDesc)
    for (int i = 0; i < enDesc->childCount(); ++i) enDescList.push_back(enDesc->child(i));
  for (GameObject* o : krDescList) o->SetActive(!global);
  for (GameObject* o : enDescList) o->SetActive(global);
  if (descScroll) descScroll->SetNormalizedPosition({0, 0});
}

// The button follows the toggle both ways: taking the tick back locks it again.
void PermissionPopup::DoOnClickToggle() { agreedButton->interactable = agreedToggle->isOn(); }

void PermissionPopup::DoOnClickAgreed() {
  if (!agreedButton->interactable) return;
  agreedButton->interactable = false;  // agreed once: a second press must not enter the game twice
  // The agreement is saved before the callback runs. SceneTitle reads the same key and skips this
  // popup once it is set.
  Common::Pref::Set("permission", true);
  if (agreedCallback) agreedCallback();
  isClose = true;
  Close();
}

}  // namespace hemline
