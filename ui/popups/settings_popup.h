#pragma once
// SettingsPopup: the heroine's names, the three volumes (live while dragged,
// stored on close), the account binding, coupons, the server choice, account
// deletion and the user id for the help desk.
#include <functional>
#include <string>

#include "ui/popups/popup_kit.h"
#include "ui/ui_popup.h"

namespace hemline {

class InputField;
class Slider;
class Toggle;
class Button;
class Image;

class SettingsPopup : public UIPopup {
 public:
  Text* lastNameText = nullptr;
  Text* firstNameText = nullptr;
  Text* lastNameDescText = nullptr;
  Text* firstNameDescText = nullptr;
  InputField* lastNameInput = nullptr;
  InputField* firstNameInput = nullptr;
  Slider* bgmSlider = nullptr;
  Slider* fxSlider = nullptr;
  Slider* voiceSlider = nullptr;
  GameObject* loginBtnObj = nullptr;
  GameObject* loginObj = nullptr;
  GameObject* couponObj = nullptr;
  GameObject* iosLoginObj = nullptr;
  Image* loginImage = nullptr;
  Text* loginText = nullptr;
  std::string googleIcon = "Images/UI/1_Main/1_Public/Public_icon_check";
  std::string facebookIcon = "Images/UI/1_Main/1_Public/Public_icon_heart";
  std::string iosIcon = "Images/UI/1_Main/1_Public/Public_icon_star";
  GameObject* privacyPolicyKrObj = nullptr;
  GameObject* privacyPolicyEnObj = nullptr;
  Text* idText = nullptr;
  RectTransform* bgRectTrans = nullptr;
  Toggle* krToggle = nullptr;
  Toggle* gbToggle = nullptr;
  Button* krButton = nullptr;
  Button* gbButton = nullptr;
  bool isDev = true;

  // Opens the sign-in popup in its binding form (title, failure callback). The
  // sign-in popup belongs to the title screen above this layer; the game installs this.
  static inline std::function<void(const std::string& title, std::function<void()> onFail)> openBindingLogin;

  void Awake() override;
  void Set(const std::string& _title, const std::string& _desc) override;
  void BGMChangeSoundValue(float _value);
  void FXChangeSoundValue(float _value);
  void VoiceChangeSoundValue(float _value);
  void LastNameInputEndCallback();
  void FirstNameInputEndCallback();
  // Stores the volumes, keeps a name whose input is empty, saves a changed name.
  void Close() override;
  void DoOnClickLogin();
  void DoOnClickCoupon();
  void DoOnClickChangeServer();
  void DoOnClickUserDelete();
  void DoOnClickCSIDCopy();
  void DoOnClickClose() { Close(); }
  HEMLINE_BINDINGS(SettingsPopup)
};

}  // namespace hemline
