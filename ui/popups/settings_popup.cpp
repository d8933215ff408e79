/*
 * Fills the settings sheet from the current user, volumes, login and server, and carries out what
 * the player changes there. Awake connects the controls, and Set loads their values each time the
 * sheet is prepared. Slider moves go straight to the ResourceManager, while preferences and names
 * are written only in Close. Server change and account deletion first ask through a ButtonPopup,
 * and their work sits in its confirm callback.
 */
#include "ui/popups/settings_popup.h"

#include "data/data_manager.h"
#include "data/user.h"
#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/services/device.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui/button_popup.h"
#include "ui/popups/code_popup.h"
#include "ui/popups/coupon_popup.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

using namespace popup_kit;
using Common::Enum::LoginType;

HEMLINE_REGISTER_COMPONENT(SettingsPopup);
HEMLINE_BIND_TABLE(
    SettingsPopup, Optional(&SettingsPopup::titleText, "Title"),
    Bind(&SettingsPopup::lastNameText, "BG/Names/LastName"), Bind(&SettingsPopup::firstNameText, "BG/Names/FirstName"),
    Bind(&SettingsPopup::lastNameDescText, "BG/Names/LastLabel"),
    Bind(&SettingsPopup::firstNameDescText, "BG/Names/FirstLabel"),
    Bind(&SettingsPopup::lastNameInput, "BG/Names/LastNameInput"),
    Bind(&SettingsPopup::firstNameInput, "BG/Names/FirstNameInput"),
    Bind(&SettingsPopup::bgmSlider, "BG/Sound/BGM/Slider"), Bind(&SettingsPopup::fxSlider, "BG/Sound/FX/Slider"),
    Bind(&SettingsPopup::voiceSlider, "BG/Sound/Voice/Slider"),
    Bind(&SettingsPopup::loginBtnObj, "BG/Account/LoginButton"), Bind(&SettingsPopup::loginObj, "BG/Account/Login"),
    Bind(&SettingsPopup::loginImage, "BG/Account/Login/Icon"), Bind(&SettingsPopup::loginText, "BG/Account/Login/Text"),
    Bind(&SettingsPopup::iosLoginObj, "BG/Account/AppleLogin"),
    Bind(&SettingsPopup::couponObj, "BG/Account/CouponButton"),
    Bind(&SettingsPopup::privacyPolicyKrObj, "BG/Footer/PrivacyKr"),
    Optional(&SettingsPopup::privacyPolicyEnObj, "BG/Footer/PrivacyEn"), Bind(&SettingsPopup::idText, "BG/Footer/Id"),
    Bind(&SettingsPopup::krToggle, "BG/Server/KrButton/Toggle"),
    Bind(&SettingsPopup::gbToggle, "BG/Server/GbButton/Toggle"), Bind(&SettingsPopup::krButton, "BG/Server/KrButton"),
    Bind(&SettingsPopup::gbButton, "BG/Server/GbButton"),
    OnClick(&SettingsPopup::DoOnClickLogin, "BG/Account/LoginButton", "DoOnClickLogin"),
    OnClick(&SettingsPopup::DoOnClickCoupon, "BG/Account/CouponButton", "DoOnClickCoupon"),
    OnClick(&SettingsPopup::DoOnClickChangeServer, "BG/Server/KrButton", "DoOnClickChangeServer"),
    OnClick(&SettingsPopup::DoOnClickChangeServer, "BG/Server/GbButton", "DoOnClickChangeServer"),
    OnClick(&SettingsPopup::DoOnClickUserDelete, "BG/Footer/DeleteButton", "DoOnClickUserDelete"),
    OnClick(&SettingsPopup::DoOnClickCSIDCopy, "BG/Footer/CopyButton", "DoOnClickCSIDCopy"),
    OnClick(&SettingsPopup::DoOnClickClose, "BG/CloseButton", "DoOnClickClose"))

void SettingsPopup::Awake() {
  // The listeners are added here and not in Set, which can run repeatedly and would add a further
  // copy each time. The layout must hold an object named BG, as its result is used unchecked.
  UIPopup::Awake();
  bgRectTrans = &gameObject()->Find("BG")->rectTransform();
  bgmSlider->onValueChanged.push_back([this](float v) { BGMChangeSoundValue(v); });
  fxSlider->onValueChanged.push_back([this](float v) { FXChangeSoundValue(v); });
  voiceSlider->onValueChanged.push_back([this](float v) { VoiceChangeSoundValue(v); });
  lastNameInput->onEndEdit.push_back([this](const std::string&) { LastNameInputEndCallback(); });
  firstNameInput->onEndEdit.push_back([this](const std::string&) { FirstNameInputEndCallback(); });
}

void SettingsPopup::Set(const std::string& _title, const std::string& _desc) {
  UIPopup::Set(_title, _desc);
  DataManager* dm = DataManager::Instance();
  lastNameDescText->SetText(Localized("desc_230006"));
  firstNameDescText->SetText(Localized("desc_230013"));
  // The present names go to the labels beside the inputs, not into the inputs. That is why Close
  // can read an empty input as "keep this name".
  lastNameText->SetText(dm->userData ? dm->userData->lastName : "");
  firstNameText->SetText(dm->userData ? dm->userData->firstName : "");
  // The flag is true for the last name and false for the first; FilterName takes the same flag in
  // the end-edit callbacks, so limit and filter must agree on it.
  lastNameInput->characterLimit = NameInputLimit(true);
  firstNameInput->characterLimit = NameInputLimit(false);
  if (auto* rm = ResourceManager::Instance()) {
    bgmSlider->SetValue(rm->BGMVolume(), false);
    fxSlider->SetValue(rm->FXVolume(), false);
    voiceSlider->SetValue(rm->VoiceVolume(), false);
  }
  SetActive(privacyPolicyKrObj, dm->IsKRServer());
  SetActive(privacyPolicyEnObj, !dm->IsKRServer());
  idText->SetText(dm->services().GetUserID());

  // Each case sets all three account objects, so exactly one stays visible whatever an earlier Set
  // left on. Google and Facebook share loginObj and differ in icon and text; any type without a
  // case gets the login button.
  switch (static_cast<LoginType>(dm->GetLoginType())) {
    case LoginType::Google:
    case LoginType::Facebook: {
      const bool google = static_cast<LoginType>(dm->GetLoginType()) == LoginType::Google;
      loginBtnObj->SetActive(false);
      iosLoginObj->SetActive(false);
      loginObj->SetActive(true);
      loginImage->SetSprite(google ? googleIcon : facebookIcon);
      loginText->SetText(Localized(google ? "desc_230008" : "desc_230009"));
      break;
    }
    case LoginType::Apple:
      loginBtnObj->SetActive(false);
      loginObj->SetActive(false);
      iosLoginObj->SetActive(true);
      break;
    default:
      loginBtnObj->SetActive(true);
      iosLoginObj->SetActive(false);
      loginObj->SetActive(false);
      break;
  }
  const bool kr = dm->IsKRServer();
  krToggle->SetIsOn(kr, false);
  gbToggle->SetIsOn(!kr, false);
  // The button of the current server is switched off, so a tap can only mean the other one. On the
  // KR server krButton is off and gbButton on; this lets both buttons share DoOnClickChangeServer,
  // which needs no argument.
  krButton->interactable = !kr;
  gbButton->interactable = kr;
}

void SettingsPopup::BGMChangeSoundValue(float _value) {
  // Changes the sound at once but stores nothing; Close writes the slider's final value to the
  // preferences.
  if (auto* rm = ResourceManager::Instance()) rm->SetBGMVolume(_value);
}
void SettingsPopup::FXChangeSoundValue(float _value) {
  if (auto* rm = ResourceManager::Instance()) rm->SetFXVolume(_value);
}
void SettingsPopup::VoiceChangeSoundValue(float _value) {
  if (auto* rm = ResourceManager::Instance()) rm->SetVoiceVolume(_value);
}

void SettingsPopup::LastNameInputEndCallback() {
  // Puts the filtered text back into the input. Close calls this again before reading, so the text
  // it saves has always been through the filter.
  lastNameInput->SetText(FilterName(lastNameInput->text(), true), false);
}
void SettingsPopup::FirstNameInputEndCallback() {
  firstNameInput->SetText(FilterName(firstNameInput->text(), false), false);
}

void SettingsPopup::Close() {
  // A sheet that may not close yet stores nothing either. Volumes are saved even without userData;
  // only the names need it.
  if (!isClose) return;
  Common::Pref::Set("VolBGM", bgmSlider->value());
  Common::Pref::Set("VolFX", fxSlider->value());
  Common::Pref::Set("VolVoice", voiceSlider->value());
  DataManager* dm = DataManager::Instance();
  if (dm->userData) {
    // Text still being edited counts as finished; an empty input keeps its name.
    LastNameInputEndCallback();
    FirstNameInputEndCallback();
    // Tested after the filter: an input the filter has emptied counts as empty and keeps the
    // stored name. Typing only a new first name therefore sends the old last name with the new
    // first one.
    const std::string family = lastNameInput->text().empty() ? dm->userData->lastName : lastNameInput->text();
    const std::string given = firstNameInput->text().empty() ? dm->userData->firstName : firstNameInput->text();
    dm->SetUserName(family, given);
  }
  UIPopup::Close();
}

void SettingsPopup::DoOnClickLogin() {
  // Until the game has installed openBindingLogin, the tap does nothing.
  if (!openBindingLogin) return;
  // Title "name_230007", no guest button; a failed binding says so in a notice.
  openBindingLogin(Localized("name_230007"), [] {
    auto* notice = UIManager::Instance()->GetPopup<ButtonPopup>("");
    if (!notice) return;
    // A plain notice: no second callback and an empty second label, unlike the two confirmations
    // below. The callback captures nothing, so it does not need this sheet when the sign-in fails
    // later.
    notice->SetNotice(
        "", Localized("desc_900033"), nullptr, [] {}, nullptr);
    notice->SetButtonText(Localized("name_900002"), "");
    notice->Open(true);
  });
}

void SettingsPopup::DoOnClickCoupon() {
  auto* popup = UIManager::Instance()->GetPopup<CouponPopup>("");
  if (!popup) return;
  // The qualified call runs the base Set itself, even if CouponPopup overrides it.
  popup->UIPopup::Set(Localized("name_930008"), Localized("desc_930002"));
  popup->Open(true);
}

void SettingsPopup::DoOnClickChangeServer() {
  DataManager* dm = DataManager::Instance();
  // Read once and captured by value, so the server named in the question is the one the confirm
  // callback switches to. With kr true the text uses name_230012 and the callback sets "GB".
  const bool kr = dm->IsKRServer();
  auto* confirm = UIManager::Instance()->GetPopup<ButtonPopup>("");
  if (!confirm) return;
  confirm->SetNotice(
      Localized("name_230010"), LocalizedFormat("desc_900052", {Localized(kr ? "name_230012" : "name_230011")}),
      nullptr,
      [dm, kr] {
        // The server is set before the restart, so ReStart already finds the new choice.
        dm->SetServer(kr ? "GB" : "KR");
        dm->ReStart(false);
      },
      [] {});
  confirm->SetButtonText(Localized("name_900002"), Localized("name_900001"));
  confirm->Open(true);
}

void SettingsPopup::DoOnClickUserDelete() {
  auto* confirm = UIManager::Instance()->GetPopup<ButtonPopup>("");
  if (!confirm) return;
  // Confirming deletes nothing yet; it leads to the CodePopup as a second step. Neither lambda
  // captures this, so the step on the next frame does not rely on the settings sheet.
  confirm->SetNotice(
      Localized("name_900021"), Localized("desc_900056"), nullptr,
      [] {
        // Next frame: the confirmation's own close must not pop the new popup.
        DataManager::Instance()->services().RunNextFrame([] {
          auto* code = UIManager::Instance()->GetPopup<CodePopup>("");
          if (!code) return;
          code->Set(Localized("name_900021"), Localized("desc_900057"), [] {});
          code->Open(true);
        });
      },
      [] {});
  confirm->SetButtonText(Localized("name_900002"), Localized("name_900001"));
  confirm->Open(true);
}

void SettingsPopup::DoOnClickCSIDCopy() {
  // Copies the label as shown, which Set filled from GetUserID.
  Device::Current().SetClipboardText(idText->text);
  UIManager::Instance()->ShowNormalToast(Localized("desc_230012"));
}

}  // namespace hemline
