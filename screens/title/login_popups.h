#pragma once
// The popups of start-up and sign-in:
//   LoginPopup       choose how to sign in (first start), or which provider to bind
//   NamePopup        the heroine's family and given name for a new player
//   PermissionPopup  the terms and permissions, agreed once per device
//   TexturePopup     the cross-promotion picture, once a day
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/common_enum.h"
#include "platform/core/binding.h"
#include "ui/ui_popup.h"

namespace hemline {

class Text;
class InputField;
class Image;
class CanvasGroup;
class Toggle;
class Button;
class ScrollView;
struct Sprite;

class LoginPopup : public UIPopup {
 public:
  GameObject* googleButton = nullptr;
  GameObject* iosButton = nullptr;
  GameObject* guestButton = nullptr;
  Text* titleText = nullptr;
  Text* descText = nullptr;
  std::function<void()> successCallback;
  std::function<void()> failCallback;
  Common::Enum::LoginType loginType = Common::Enum::LoginType::Guest;
  bool isBinding = false;
  bool isButton = false;

  void SetText(const std::string& _title, const std::string& _desc);
  void Set(bool _isGuestOn, std::function<void()> _successCallback, std::function<void()> _failCallback);
  void DoOnClickGoogle();
  void DoOnClickApple();
  void DoOnClickFacebook();
  void DoOnClickGuest();
  void LoginSuccessCallback();
  void LoginFailCallback();
  void LoginCancel();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  HEMLINE_BINDINGS(LoginPopup)

 private:
  void StartLogin(Common::Enum::LoginType type);
  int cancelHandler_ = 0;
  int loginTicket_ = 0;  // the login whose callbacks point into this popup
};

class NamePopup : public UIPopup {
 public:
  InputField* lastNameInput = nullptr;
  InputField* firstNameInput = nullptr;
  std::function<void()> callback;
  bool isButton = false;

  void Set(std::function<void()> _callback);
  void LastNameInputEndCallback();
  void FirstNameInputEndCallback();
  void DoOnClickOK();
  void Awake() override;
  HEMLINE_BINDINGS(NamePopup)
};

class PermissionPopup : public UIPopup {
 public:
  std::vector<GameObject*> krDescList;
  std::vector<GameObject*> enDescList;
  GameObject* krDesc = nullptr;  // holder of the Korean texts
  GameObject* enDesc = nullptr;  // holder of the English texts
  ScrollView* descScroll = nullptr;
  Button* agreedButton = nullptr;
  Toggle* agreedToggle = nullptr;
  std::function<void()> agreedCallback;
  bool global = false;

  void Init(std::function<void()> _okCallback);
  void DoOnClickToggle();
  void DoOnClickAgreed();
  HEMLINE_BINDINGS(PermissionPopup)
};

}  // namespace hemline
