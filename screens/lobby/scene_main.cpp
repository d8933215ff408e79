/*
 * Runs the lobby screen. Awake records where the parallax layers rest, and Start then sets up the
 * character, banner and window and launches two sequences, one for idle lines and one that fades
 * the tags. Buttons that lead to another screen pass through BeginMove, which lets only the first
 * tap through, while popup buttons open over the lobby and leave that latch alone. The idle line
 * is shared state: the sequence shows it, and InactiveIdleSpeech may end it early from a popup
 * button or a change of character. LobbyDragArea feeds presses and drags to DoOnDown and DoOnDrag,
 * in that order.
 */
#include "screens/lobby/scene_main.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "data/data_manager.h"
#include "data/user.h"
#include "common/common.h"
#include "frame/state_manager.h"
#include "net/network_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "screens/char_select_ui.h"
#include "screens/lobby/lobby_popups.h"
#include "screens/standing_character.h"
#include "story/character_spine.h"
#include "tables/records_characters.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

using Common::Enum::RedDotNoticeType;

bool SceneMain::cheatsEnabled = false;

HEMLINE_REGISTER_COMPONENT(SceneMain);
HEMLINE_REGISTER_COMPONENT(LobbyDragArea);
// The weather sits below the office in this tree, and DoOnDrag counts on that when it works out
// the weather's offset. The speech balloon is bound twice, once to be moved and once to be shown
// or hidden.
HEMLINE_BIND_TABLE(SceneMain, Bind(&SceneMain::envirTrans, "Envir"), Bind(&SceneMain::officeTrans, "Envir/Office"),
                   Bind(&SceneMain::officeBGTrans, "Envir/Office/OfficeBG"),
                   Bind(&SceneMain::officeBGImage, "Envir/Office/OfficeBG"),
                   Bind(&SceneMain::weatherTrans, "Envir/Office/WindowView/Weather"),
                   Bind(&SceneMain::weatherBGImage, "Envir/Office/WindowView/Weather/Window"),
                   Bind(&SceneMain::weatherParticleObj, "Envir/Office/WindowView/Weather/Particles"),
                   Bind(&SceneMain::charTrans, "Envir/Char"), Bind(&SceneMain::characterHolder, "Envir/Char/Standing"),
                   Bind(&SceneMain::deskTrans, "Envir/Desk"), Bind(&SceneMain::speechTrans, "Envir/IdleSpeech"),
                   Bind(&SceneMain::idleSpeechObj, "Envir/IdleSpeech"),
                   Bind(&SceneMain::idleSpeechText, "Envir/IdleSpeech/Text"), Bind(&SceneMain::UICanvas, "UICanvas"),
                   Bind(&SceneMain::charSelectUI, "CharSelectUI"), Bind(&SceneMain::tagCanvasGroup, "Tags"),
                   Bind(&SceneMain::eventBannerObj, "EventButton"),
                   Bind(&SceneMain::eventBannerTermText, "UICanvas/EventButton/Term"),
                   Bind(&SceneMain::offerwallObj, "OfferwallButton"), Bind(&SceneMain::cheatGroupObj, "CheatGroup"),
                   Bind(&SceneMain::moneyPopup, "CheatGroup/MoneyPopup"),
                   Bind(&SceneMain::goldInput, "CheatGroup/MoneyPopup/Gold"),
                   Bind(&SceneMain::ticketInput, "CheatGroup/MoneyPopup/Ticket"),
                   Bind(&SceneMain::mileageInput, "CheatGroup/MoneyPopup/Mileage"),
                   OnClick(&SceneMain::DoOnClickMainStory, "MainStoryButton", "DoOnClickMainStory"),
                   OnClick(&SceneMain::DoOnClickSideStory, "SideStoryButton", "DoOnClickSideStory"),
                   OnClick(&SceneMain::DoOnClickFittingRoom, "FittingRoomButton", "DoOnClickFittingRoom"),
                   OnClick(&SceneMain::DoOnClickGacha, "GachaButton", "DoOnClickGacha"),
                   OnClick(&SceneMain::DoOnClickSNS, "SNSButton", "DoOnClickSNS"),
                   OnClick(&SceneMain::DoOnClickCall, "CallButton", "DoOnClickCall"),
                   OnClick(&SceneMain::DoOnClickManagement, "ManagementButton", "DoOnClickManagement"),
                   OnClick(&SceneMain::DoOnClickStore, "StoreButton", "DoOnClickStore"),
                   OnClick(&SceneMain::DoOnClickSettings, "SettingsButton", "DoOnClickSettings"),
                   OnClick(&SceneMain::DoOnClickPost, "PostButton", "DoOnClickPost"),
                   OnClick(&SceneMain::DoOnClickSettlement, "SettlementButton", "DoOnClickSettlement"),
                   OnClick(&SceneMain::DoOnClickAd, "AdButton", "DoOnClickAd"),
                   OnClick(&SceneMain::DoOnClickOfferwall, "OfferwallButton", "DoOnClickOfferwall"),
                   OnClick(&SceneMain::DoOnClickReview, "ReviewButton", "DoOnClickReview"),
                   OnClick(&SceneMain::DoOnClickTutorial, "TutorialButton", "DoOnClickTutorial"),
                   OnClick(&SceneMain::DoOnClickEventButton, "EventButton", "DoOnClickEventButton"),
                   OnClick(&SceneMain::DoOnClickCheat, "CheatGroup/CheatButton", "DoOnClickCheat"),
                   OnClick(&SceneMain::DoOnClickCheatGrant, "CheatGroup/MoneyPopup/Grant", "DoOnClickCheatGrant"),
                   OnClick(&SceneMain::DoOnClickCheatUnlockStories, "CheatGroup/MoneyPopup/UnlockStories",
                           "DoOnClickCheatUnlockStories"),
                   OnClick(&SceneMain::DoOnClickCheatClose, "CheatGroup/MoneyPopup/Close", "DoOnClickCheatClose"),
                   OnClick(&SceneMain::DoOnClickCheatEnding, "CheatGroup/MoneyPopup/Ending", "DoOnClickCheatEnding"))

namespace {

constexpr float kTagFadeDelay = 7;
// In alpha per second, so a full fade from 1 takes about 0.2 s.
constexpr float kTagFadeSpeed = 5;

// A missing settings row gives the fallback, so the lobby still runs with incomplete tables.
int GlobalInt(const DataManager& dm, const char* key, int fallback) {
  const tables::globalList* row = dm.table.GetGlobalData(key);
  return row ? row->GetIntValue() : fallback;
}

std::string TwoDigits(unsigned v) {
  // The remainder keeps the text at two digits: 7 gives "07" and 112 gives "12".
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02u", v % 100);
  return buf;
}

}  // namespace

// The office and the weather need no saved place, since DoOnDrag sets their x outright and does
// not add to a resting one.
void SceneMain::Awake() {
  // Resting places of the parallax layers; every drag offsets from these.
  charVec = charTrans->anchoredPosition;
  deskVec = deskTrans->anchoredPosition;
  speechVec = speechTrans->anchoredPosition;
}

void SceneMain::Start() {
  UIManager* ui = UIManager::Instance();
  DataManager* dm = DataManager::Instance();
  if (ui) ui->ApplySafeAreaPosition(&UICanvas->rectTransform());
  if (auto* net = NetworkManager::Instance()) net->GetPostData();
  // Hides the whole panel for normal play. Its handlers that change anything test the flag again
  // and do not rely on the buttons being hidden.
  cheatGroupObj->SetActive(cheatsEnabled);
  moneyPopup->SetActive(false);

  // The character chosen last time, or 1 on a first visit. SummonCharacter writes the choice back
  // under the same key.
  const int standing = Common::Pref::GetInt(standingCharPref, 1);
  charSelectUI->SetCharIcon(standing);
  charSelectUI->selectCharDelegate = [this](int _charId) { SummonCharacter(_charId); };
  SummonCharacter(standing);

  if (dm && dm->userData && dm->userData->isShoppingMallRewardLvUp) OpenLobbyPopup("LvUpMailPopup");
  SetEventBanner();
  if (dm) {
    dm->Notice();
    dm->ReviewPopup();
    dm->ActiveFrontAdView();
  }
  SetWindow();
  // Hidden before the sequence starts, so the balloon stays away until the first line is picked.
  idleSpeechObj->SetActive(false);
  engine().StartSequence(gameObject(), IEIdleSpeech());
  if (ui) ui->ActiveNewSNSPostToast();
  engine().StartSequence(gameObject(), IETagFade());
}

bool SceneMain::IsNight(bool _storyNight, double _secondsSinceMidnight) {
  if (_storyNight) return true;
  const double hour = _secondsSinceMidnight / 3600.0;
  // The night runs over midnight, so the two tests are joined by "or". 19:00 is 68400 s, which
  // gives 19 and is night; 5:59 gives about 5.98 and is still night; 6:00 gives exactly 6 and is
  // day.
  return hour >= kNightFromHour || hour < kNightToHour;
}

void SceneMain::SetWindow() {
  const DataManager* dm = DataManager::Instance();
  // Without a data manager the time is taken as 43200 s, which is noon and so day. The look is
  // chosen once, from Start, and does not change while the player stays in the lobby.
  const bool night = IsNight(Common::Pref::GetBool("MainSceneIsNight", false), dm ? dm->SecondsSinceMidnight() : 43200);
  weatherBGImage->SetSprite(
      std::string(night ? "Images/BG/1_Main/Main_bg_window_night" : "Images/BG/1_Main/Main_bg_window_day"));
  officeBGImage->SetSprite(
      std::string(night ? "Images/BG/1_Main/Main_bg_office_night" : "Images/BG/1_Main/Main_bg_office"));
  weatherParticleObj->SetActive(!night);
}

void SceneMain::SetEventBanner() {
  const DataManager* dm = DataManager::Instance();
  const auto events = dm ? dm->GetActiveEventDataList() : std::vector<const tables::eventList*>{};
  if (events.empty()) {
    eventBannerObj->SetActive(false);
    return;
  }
  eventBannerObj->SetActive(true);
  // Only the first active event is advertised, by the month and day on which it ends; the button
  // opens that same entry. A non-empty list also means that dm is not null, so it is used freely
  // below.
  const std::chrono::year_month_day end{std::chrono::floor<std::chrono::days>(events.front()->endDateTime())};
  eventBannerTermText->SetText(Common::Format(dm->GetLocalization("desc_900017"),
                                              {TwoDigits(unsigned(end.month())), TwoDigits(unsigned(end.day()))}));
}

Sequence SceneMain::IETagFade() {
  co_await WaitForSeconds(kTagFadeDelay);
  while (tagCanvasGroup->alpha > 0) {
    // Scaled by frame time, so the fade lasts equally long at any frame rate: at 60 frames a
    // second each step is about 0.083.
    tagCanvasGroup->alpha -= engine().deltaTime() * kTagFadeSpeed;
    co_await NextFrame();
  }
  // The last step usually goes below zero, so the value is brought back to exactly 0.
  tagCanvasGroup->alpha = 0;
}

// ---------------------------------------------------------------- idle speech

Sequence SceneMain::IEIdleSpeech() {
  // Shared by every run of this sequence and seeded once, so coming back to the lobby does not
  // restart the same series of picks.
  static std::mt19937 pick{std::random_device{}()};
  DataManager* dm = DataManager::Instance();
  while (true) {
    // Read again for each line, in whole seconds.
    const int wait = dm ? GlobalInt(*dm, "idleDescriptionWaitSecond", 10) : 10;
    // Counted frame by frame instead of in one long wait, because others reset the timer: an open
    // popup holds it at 0, and SummonCharacter starts it over for the new character. The full
    // quiet time therefore has to pass after either.
    while (idleSpeechTimer < wait) {
      const UIManager* ui = UIManager::Instance();
      if (ui && ui->GetActivePopupCount() > 0) idleSpeechTimer = 0;
      else idleSpeechTimer += engine().deltaTime();
      co_await NextFrame();
    }
    // Looked up from the saved choice each time, so the next line belongs to the character now
    // standing there.
    const auto* row =
        dm ? dm->table.GetData<tables::characterList>(Common::Pref::GetInt(standingCharPref, 1)) : nullptr;
    const auto lines = row ? row->GetIdleSpeechDataList() : std::vector<const tables::characterIdleSpeechList*>{};
    if (lines.empty()) {
      // Nothing to say: wait the full time again (a frame at least, whatever the setting).
      idleSpeechTimer = 0;
      co_await NextFrame();
      continue;
    }
    // Both ends of the range are included, hence the minus one. For an empty list that would wrap
    // to a huge index, which the check above rules out.
    const auto* line = lines[std::uniform_int_distribution<size_t>(0, lines.size() - 1)(pick)];
    idleSpeechText->SetText(line->textDescription());
    idleSpeechObj->SetActive(true);
    idleSpeechShown_ = true;
    float voiceLength = 0;
    if (!line->voiceFileName.empty()) {
      if (auto* rm = ResourceManager::Instance()) {
        rm->PlayAudio(TYPE_AUDIO::VOICE, line->voiceFileName);
        if (auto clip = rm->LoadObject<AudioClip>(ResourceManager::SoundPath(TYPE_AUDIO::VOICE, line->voiceFileName)))
          voiceLength = clip->length;
      }
    }
    // The balloon stays for the voice clip and a pause after it: a 2.5 s clip with the default 3
    // gives 5.5 s. A line without a voice, or whose clip does not load, gets the pause alone.
    // Closing the balloon early does not shorten this wait.
    co_await WaitForSeconds(voiceLength + (dm ? GlobalInt(*dm, "characterSpeechOffTime", 3) : 3));
    InactiveIdleSpeech();
    idleSpeechTimer = 0;
    // Gives up at least one frame per line, even when the waiting times are set to zero.
    co_await NextFrame();
  }
}

void SceneMain::InactiveIdleSpeech() {
  idleSpeechObj->SetActive(false);
  // The voice channel is stopped only if an idle line was put up, so a call with no line showing
  // does not cut off some other voice. Calling this twice is harmless.
  if (idleSpeechShown_)
    if (auto* rm = ResourceManager::Instance()) rm->StopAudio(TYPE_AUDIO::VOICE);
  idleSpeechShown_ = false;
}

void SceneMain::SummonCharacter(int _charId) {
  // The old character's line must go first, or it would hang beside the new one. The timer then
  // gives the newcomer a full quiet spell.
  InactiveIdleSpeech();
  idleSpeechTimer = 0;
  ShowStandingCharacter(character, characterHolder, _charId, "lobby");
  Common::Pref::Set(standingCharPref, _charId);
}

// ---------------------------------------------------------------- navigation

bool SceneMain::BeginMove() {
  // Nothing in this class clears the flag again, so call this only when a move really follows.
  // Callers put their other conditions before it for that reason.
  if (isMove) return false;
  isMove = true;
  return true;
}

namespace {
void Goto(StateID id, StateArgs args = {}) {
  if (auto* sm = StateManager::Instance()) sm->GotoState(id, false, std::move(args));
}
}  // namespace

void SceneMain::DoOnClickMainStory() {
  if (BeginMove()) Goto(StateID::StoryMainStage);
}
void SceneMain::DoOnClickSideStory() {
  // Opens on the character last saved for side stories, or 1 if none was.
  if (BeginMove()) Goto(StateID::StorySubStage, {StateValue(int32_t(Common::Pref::GetInt("SubStoryCharId", 1)))});
}
void SceneMain::DoOnClickManagement() {
  if (BeginMove()) Goto(StateID::ShoppingMall);
}
void SceneMain::DoOnClickGacha() {
  if (BeginMove()) Goto(StateID::Gacha, {StateValue(int32_t{1})});
}
void SceneMain::DoOnClickFittingRoom() {
  if (BeginMove()) Goto(StateID::Fitting);
}
void SceneMain::DoOnClickSNS() {
  const DataManager* dm = DataManager::Instance();
  if (BeginMove()) Goto(StateID::SNSProfile, {StateValue(int32_t(dm ? dm->GetSNSSelectCharId() : 1))});
}
void SceneMain::DoOnClickCall() {
  if (BeginMove()) Goto(StateID::Call);
}
void SceneMain::DoOnClickStore() {
  if (BeginMove()) Goto(StateID::Store, {StateValue(int32_t{0})});
}

// The idle line is silenced before the popup opens, so its voice does not play on underneath.
// While popups are active the idle timer stays at 0, so no new line starts either.
void SceneMain::DoOnClickOfferwall() {
  InactiveIdleSpeech();
  if (auto* dm = DataManager::Instance()) dm->CheckRedDot(RedDotNoticeType::Offerwall, "offerwall_ad");
  OpenLobbyPopup("OfferwallPopup");
}
void SceneMain::DoOnClickAd() {
  InactiveIdleSpeech();
  OpenLobbyPopup("SliderADPopup");
}
void SceneMain::DoOnClickPost() {
  InactiveIdleSpeech();
  OpenLobbyPopup("PostPopup");
}
void SceneMain::DoOnClickSettings() {
  InactiveIdleSpeech();
  OpenLobbyPopup("SettingsPopup");
}
void SceneMain::DoOnClickSettlement() {
  InactiveIdleSpeech();
  OpenLobbyPopup("TimeRewardPopup");
}
void SceneMain::DoOnClickReview() { OpenLobbyPopup("SliderReviewPopup"); }
void SceneMain::DoOnClickTutorial() { OpenLobbyPopup("TutorialPopup"); }
void SceneMain::DoOnClickEventButton() {
  // Only looks at the latch and does not take it: the popup must not open during a move, but the
  // lobby stays usable after it.
  if (isMove) return;
  const DataManager* dm = DataManager::Instance();
  const auto events = dm ? dm->GetActiveEventDataList() : std::vector<const tables::eventList*>{};
  if (!events.empty()) OpenGoodsEventPopup(events.front()->nId());
}

// ---------------------------------------------------------------- panorama

void SceneMain::DoOnDown(Vec2 _pointer) {
  // Keeps the press point in panorama units and the office's place at that moment. DoOnDrag
  // measures from this pair, so a press has to come before any drag.
  startPosX = envirTrans->LocalSize().x * (_pointer.x / kCanvasWidth);
  localPosX = officeTrans->anchoredPosition.x;
}

void SceneMain::DoOnDrag(Vec2 _pointer) {
  const float envirWidth = envirTrans->LocalSize().x;
  // The office's place at the press plus the distance since. If the panorama is 1000 wide, a press
  // at 30% of the canvas and a pointer now at 42% add 420 - 300 = 120, so an office that stood at
  // 50 goes to 170.
  const float x = localPosX + envirWidth * (_pointer.x / kCanvasWidth) - startPosX;
  // How far the office may shift to either side. With an office 3000 wide and a view of 1000 this
  // is 1500 * 0.65 - 500 = 475. An office too narrow for the view gives a negative limit, and then
  // nothing moves.
  const float limit = std::fabs(officeBGTrans->LocalSize().x * 0.5f) * 0.65f - envirWidth * 0.5f;
  // A step beyond the limit is dropped and not clamped, so all layers stay together at the last
  // accepted place.
  if (std::fabs(x) > limit) return;
  officeTrans->anchoredPosition = {x, 0};
  // The weather is seen through the office's window, which itself moves by x:
  // its own offset makes it move by 0.6 x on the screen, further away than the room.
  weatherTrans->anchoredPosition = {0.6f * x - x, weatherTrans->anchoredPosition.y};
  // The layers move by different shares of x, which gives the depth: for x = 100 the character and
  // her balloon shift by 20 and the desk by 10. The balloon must keep the character's factor to
  // stay beside her.
  charTrans->anchoredPosition = {0.2f * x + charVec.x, charVec.y};
  speechTrans->anchoredPosition = {0.2f * x + speechVec.x, speechVec.y};
  deskTrans->anchoredPosition = {0.1f * x + deskVec.x, deskVec.y};
}

// Looked up through the parents on every event, so the surface has to sit below the lobby object;
// elsewhere its events do nothing.
SceneMain* LobbyDragArea::Lobby() const { return gameObject()->GetComponentInParent<SceneMain>(); }
void LobbyDragArea::OnPointerDown(PointerEvent& e) {
  if (auto* lobby = Lobby()) lobby->DoOnDown(e.position);
}
void LobbyDragArea::OnBeginDrag(PointerEvent& e) {
  // A drag starts a little after the press: begin from where the press was.
  if (auto* lobby = Lobby()) lobby->DoOnDown(e.pressPosition);
  // Applies the distance already covered since the press at once, without waiting for the next
  // drag event.
  OnDrag(e);
}
void LobbyDragArea::OnDrag(PointerEvent& e) {
  if (auto* lobby = Lobby()) lobby->DoOnDrag(e.position);
}

// ---------------------------------------------------------------- developer panel

void SceneMain::DoOnClickCheat() {
  if (cheatsEnabled) moneyPopup->SetActive(!moneyPopup->activeSelf());
}

void SceneMain::DoOnClickCheatGrant() {
  DataManager* dm = DataManager::Instance();
  if (!cheatsEnabled || !dm || !dm->userData) return;
  std::vector<DataManager::ItemData> items;
  // Each input is paired with the id of the resource it grants.
  const std::pair<InputField*, int> fields[] = {{goldInput, 101}, {ticketInput, 102}, {mileageInput, 103}};
  for (const auto& [field, resource] : fields) {
    int amount = 0;
    // A field that does not parse or is not above zero is left out, so the panel can add but not
    // take away. With "500", "abc" and "-3" only 500 of resource 101 is granted.
    if (Common::TryParseInt(field->text(), amount) && amount > 0)
      items.push_back({Common::Enum::RewardType::Resource, resource, amount});
  }
  if (!items.empty()) dm->GetRewards(items, false);
}

void SceneMain::DoOnClickCheatUnlockStories() {
  DataManager* dm = DataManager::Instance();
  if (!cheatsEnabled || !dm || !dm->userData) return;
  for (const auto& [name, view] : dm->dicStoryGameData) dm->BuyStory(name);
  // Saving and refreshing the red dots wait until the loop is over, so they run once for the whole
  // set.
  dm->SaveUserData();
  dm->UpdateReddot();
}

void SceneMain::DoOnClickCheatClose() { moneyPopup->SetActive(false); }

void SceneMain::DoOnClickCheatEnding() {
  // The flag is tested first, so that with cheats off the call does not use up the move latch and
  // block the other buttons.
  if (cheatsEnabled && BeginMove()) Goto(StateID::StoryEnding);
}

}  // namespace hemline
