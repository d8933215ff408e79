/*
 * Takes the player from the start of the program to the lobby or the first story, as a chain of
 * sequences. IEInit loads the tables and unlocks the title button, the tap runs Process to sign
 * in, IEPermission settles the terms, and IEGoToInGame picks the next scene. The steps mostly
 * don't call each other back: they poll shared state, above all DataManager's userData, which
 * marks the player as signed in.
 */
#include "screens/title/scene_title.h"

#include "ads/offerwall_manager.h"
#include "ads/reward_ad_manager.h"

#include "data/data_manager.h"
#include "common/common.h"
#include "frame/state_manager.h"
#include "common/net_ui.h"
#include "net/net_text.h"
#include "net/network_manager.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/services/device.h"
#include "platform/ui/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/alarm_popup.h"
#include "screens/title/login_popups.h"
#include "ui/popup_loader.h"
#include "ui/ui_manager.h"

namespace hemline {

using Common::Enum::LoginType;

HEMLINE_REGISTER_COMPONENT(SceneTitle);
HEMLINE_BIND_TABLE(SceneTitle, Bind(&SceneTitle::titleButton, "TitleButton"),
                   Optional(&SceneTitle::titleAni, "TitleAni"), Bind(&SceneTitle::loadText, "LoadText"),
                   Bind(&SceneTitle::versionText, "VersionText"), Optional(&SceneTitle::downloadBarObj, "DownloadBar"),
                   Optional(&SceneTitle::tapObj, "TapLabel"),
                   Optional(&SceneTitle::downloadBarFill, "DownloadBar/Fill"),
                   OnClick(&SceneTitle::DoOnClickTitle, "TitleButton", "DoOnClickTitle"))

void SceneTitle::Start() {
  // The title stays locked until IEInit has the tables ready.
  titleButton->interactable = false;
  if (tapObj) tapObj->SetActive(false);
  loadText->gameObject()->SetActive(false);
  versionText->SetText("ver " + Device::Current().ApplicationVersion());
  engine().StartSequence(gameObject(), IEInit());
}

void SceneTitle::Update(float) {
  if (!downloadBarFill) return;
  RectTransform& fill = downloadBarFill->rectTransform();
  fill.anchorMin = {0, 0};
  // The right anchor is the progress itself: at 0.25 the fill covers a quarter of its parent's
  // width. The zero sizeDelta makes the fill match its anchors exactly.
  fill.anchorMax = {NetworkManager::Instance()->DownloadProgress(), 1};
  fill.sizeDelta = {0, 0};
}

Sequence SceneTitle::IEInit() {
  DataManager* dm = DataManager::Instance();
  // Once per run (the UI manager guards it): touch effect, top bar in the safe area.
  // The hosts keep the frame rate and the screen awake themselves.
  if (auto* ui = UIManager::Instance()) ui->SetInit();
  if (!Device::Current().IsNetworkReachable()) {
    const bool korean = dm->IsKRServer();
    auto* popup = LoadPopup<AlarmPopup>("Popup/AlarmPopup");
    const std::string text = korean ? "서버 통신에 실패하였습니다.\n네트워크 상태 확인 후 다시 시도해주세요."
                                    : "Server communication failed.\nPlease check the network status and try again.";
    if (popup) {
      popup->Set("", text, [] { NetUi::Current().Quit(); });
      popup->Open(true);
    }
    // Without a network the sequence ends here with the title button still locked, so the popup's
    // way out is to quit.
    co_return;
  }
  if (downloadBarObj) downloadBarObj->SetActive(true);
  // Downloaded and loaded, or a notice with retry until it is.
  NetworkManager::Instance()->LoadDataFromServer([this](bool ok) {
    loadText->gameObject()->SetActive(true);
    downloadOk_ = ok;
  });
  // Both conditions are needed: the download must have reported success and the tables must be
  // initialised before SetInit runs below.
  co_await WaitUntil([this, dm] { return downloadOk_ && dm->table.isInit; });

  co_await WaitForSeconds(0.5);
  dm->SetInit();
  loadText->gameObject()->SetActive(false);
  if (downloadBarObj) downloadBarObj->SetActive(false);
  if (titleAni) titleAni->Play("intro");
  titleButton->interactable = true;
  if (tapObj) tapObj->SetActive(true);
}

void SceneTitle::DoOnClickTitle() {
  // isClick is not reset in this scene, so one accepted tap starts one sign-in.
  if (isClick || !titleButton->interactable) return;
  isClick = true;
  if (titleAni) titleAni->Stop();
  Process();
}

void SceneTitle::Process() {
  DataManager* dm = DataManager::Instance();
  const int loginType = dm->GetLoginType();
  // A stored type of -1 means no sign-in has been chosen yet, so the popup asks for one. Otherwise
  // the login repeats the stored type with empty callbacks, since IEGoToInGame notices its result
  // through userData.
  if (loginType == -1) NewUser();
  else NetworkManager::Instance()->Login(static_cast<LoginType>(loginType), false, {}, {});
  engine().StartSequence(gameObject(), IEPermission());
}

// The terms come after the sign-in choice, so two popups never wait on top of each other.
Sequence SceneTitle::IEPermission() {
  // For a returning player loginPopup_ is still null and the wait ends at once. For a new one it
  // ends when the popup is no longer active or userData has arrived.
  co_await WaitUntil([this] {
    return !loginPopup_ || !loginPopup_->gameObject()->activeSelf() || DataManager::Instance()->userData != nullptr;
  });
  if (Common::Pref::GetBool("permission", false)) {
    engine().StartSequence(gameObject(), IEGoToInGame());
    co_return;
  }
  auto* popup = LoadPopup<PermissionPopup>("Popup/PermissionPopup");
  // If the popup can't be loaded the game goes on without it, instead of leaving the player stuck
  // on the title.
  if (!popup) {
    engine().StartSequence(gameObject(), IEGoToInGame());
    co_return;
  }
  popup->Init([this] { engine().StartSequence(gameObject(), IEGoToInGame()); });
  popup->Open(false);
}

void SceneTitle::NewUser() {
  loginPopup_ = LoadPopup<LoginPopup>("Popup/LoginPopup");
  if (!loginPopup_) return;
  loginPopup_->SetText(NetText("name_230007"), NetText("desc_230005"));
  // True offers the guest button and makes this a first sign-in, not a binding.
  loginPopup_->Set(true, [] {}, {});
  loginPopup_->Open(false);
}

void SceneTitle::SetUserName() {
  // This flag later decides the route: the first story instead of the lobby alone.
  isNew = true;
  auto* popup = LoadPopup<NamePopup>("Popup/NamePopup");
  if (!popup) return;
  popup->Set([] {});
  popup->Open(false);
}

Sequence SceneTitle::IEGoToInGame() {
  DataManager* dm = DataManager::Instance();
  co_await WaitForSeconds(1);
  // The terms may be settled while the login is still running, so this waits for the player data,
  // without a time limit.
  co_await WaitUntil([dm] { return dm->userData != nullptr; });
  co_await WaitForSeconds(0.2);
  // An empty first name is what marks a new player, whichever way the sign-in was made. Someone
  // who left before naming the heroine is therefore asked again.
  if (dm->userData->firstName.empty()) {
    SetUserName();
    co_await WaitUntil([dm] { return dm->userData && !dm->userData->firstName.empty(); });
    co_await NextFrame();
  }
  if (auto* ui = UIManager::Instance()) {
    ui->CloseAllPopup();
    ui->SetTopUI();
  }
  co_await NextFrame();
  // The rewarded videos and the offerwalls start once the player is known.
  if (auto* ads = RewardAdManager::Instance()) ads->Init();
  if (auto* walls = OfferwallManager::Instance()) walls->Init(NetworkManager::Instance()->GetUserID());
  StateManager* sm = StateManager::Instance();
  if (!isNew) {
    sm->SelectLoadScene(StateID::Main, true, {});
    co_return;
  }
  dm->SaveUserData();
  co_await NextFrame();
  // The change of scene waits until the loading cover is closed.
  co_await WaitUntil([] { return NetUi::Current().IsBufferLoadingClose(); });
  // The lobby is added before the story is loaded, so that it lies beneath it; the order of these
  // two calls matters.
  sm->AddState(StateID::Main);
  sm->SelectLoadScene(StateID::Story, false, {std::string("mainstory_0")});
}

}  // namespace hemline
