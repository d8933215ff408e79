/*
 * Plays a story script row by row, from the saved position to the rewards and the exit. Init loads
 * the rows and, after a short delay, jumps to the saved row. Each step goes through ProgressStory,
 * which folds the rows up to storyIndex into currentStoryData and starts one sequence that shows
 * background, effects, characters and speech in turn. Taps, choices and auto mode meet in
 * NextStep, which hurries a running row, follows a departure to its arrival, or moves on by one.
 * The flags isProgress, isPieceSkip and isSelect tie the sequence to the input, so code that stops
 * a sequence midway must also reset them.
 */
#include "story/scene_story_base.h"

#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "frame/state_manager.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "story/character_spine.h"
#include "story/phone_story.h"
#include "story/speech_bubble.h"
#include "story/story_coverage.h"
#include "story/story_log.h"
#include "tables/records_characters.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(SceneStoryBase);

HEMLINE_BIND_TABLE(
    SceneStoryBase, Bind(&SceneStoryBase::screenSize, "ScreenSize"), Bind(&SceneStoryBase::cameraTrans, "Camera"),
    Bind(&SceneStoryBase::bgSprite, "Camera/BG"), Bind(&SceneStoryBase::charTrans, "Camera/Characters"),
    Bind(&SceneStoryBase::keepParticleTrans, "Camera/KeepParticle"),
    Bind(&SceneStoryBase::shortParticleTrans, "Camera/ShortParticle"), Bind(&SceneStoryBase::coverTrans, "Cover"),
    Bind(&SceneStoryBase::imageTrans, "ImageLayer"), Bind(&SceneStoryBase::minicutImage, "ImageLayer/Minicut"),
    Bind(&SceneStoryBase::itemImageObj, "ImageLayer/ItemFrame"),
    Bind(&SceneStoryBase::itemImage, "ImageLayer/ItemFrame/Item"), Bind(&SceneStoryBase::focusingObj, "Focusing"),
    Bind(&SceneStoryBase::sephiaObj, "Sephia"), Bind(&SceneStoryBase::sephiaGroup, "Sephia"),
    Bind(&SceneStoryBase::shakeObj, "Shake"), Bind(&SceneStoryBase::blinkingObj, "Blinking"),
    Bind(&SceneStoryBase::phoneStory, "Phone"),
    Bind(&SceneStoryBase::phoneCharacterHolder, "Phone/Call/Portrait/Holder"),
    Bind(&SceneStoryBase::nextButton, "NextButton"), Bind(&SceneStoryBase::nextHint, "NextHint"),
    Bind(&SceneStoryBase::nextHintArrow, "NextHint/Arrow"), Bind(&SceneStoryBase::speechTrans, "Speech"),
    Bind(&SceneStoryBase::talkCloseUpObj, "TalkCloseUp"),
    Bind(&SceneStoryBase::talkCloseUpImage, "TalkCloseUp/Picture"), Bind(&SceneStoryBase::toastObj, "BranchToast"),
    Bind(&SceneStoryBase::toastImage, "BranchToast/Icon"), Bind(&SceneStoryBase::toastText, "BranchToast/Text"),
    Bind(&SceneStoryBase::bgFade, "BgFade"), Bind(&SceneStoryBase::bgSlidingTrans, "BgSliding"),
    Bind(&SceneStoryBase::topUIBG, "TopUIBG"), Bind(&SceneStoryBase::bottomUIObj, "BottomUI"),
    Bind(&SceneStoryBase::autoImage, "BottomUI/Auto"), Bind(&SceneStoryBase::skipObj, "BottomUI/Skip"),
    Bind(&SceneStoryBase::selectSkipButtonObj, "SelectSkip"),
    OnClick(&SceneStoryBase::DoOnClickAuto, "BottomUI/Auto", "DoOnClickAuto"),
    OnClick(&SceneStoryBase::DoOnClickSkip, "BottomUI/Skip", "DoOnClickSkip"),
    OnClick(&SceneStoryBase::DoOnClickBottomUI, "MenuButton", "DoOnClickBottomUI"),
    OnClick(&SceneStoryBase::DoOnClickTopUI, "TopButton", "DoOnClickTopUI"),
    OnClick(&SceneStoryBase::DoOnClickTalkCloseUp, "TalkCloseUp", "DoOnClickTalkCloseUp"))

namespace {

using Common::Enum::StoryEffectType;
using Common::Enum::StoryType;
using Common::Enum::TopUIType;

DataManager* Data() { return DataManager::Instance(); }
UIManager* UI() { return UIManager::HasInstance() ? UIManager::Instance() : nullptr; }
// Like the helper above, gives null while the manager does not exist, so callers test the pointer
// before each use.
ResourceManager* RM() { return ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr; }

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Video calls are left out on purpose of the bar choice: they keep the same top bar as ordinary
// scenes.
bool IsTalkOrCall(StoryType t) { return t == StoryType::Talk || t == StoryType::CallNormal; }

// The whole text must be a number: "12" gives 12, while "12a", an empty text or a value beyond int
// gives nothing.
std::optional<int> ParseInt(const std::string& s) {
  if (s.empty()) return std::nullopt;
  try {
    size_t used = 0;
    const int v = std::stoi(s, &used);
    if (used != s.size()) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

constexpr float kPressLimit = 0.2f;
constexpr float kRowPause = 0.3f;
constexpr float kAutoPause = 1.f;

}  // namespace

// ---------------------------------------------------------------- opening

void SceneStoryBase::Start() {
  // The next button and the chat's message list both move the story on; a
  // release after a short press is the tap (a click would advance a second time).
  GameObject* inputBar = phoneStory->talkObj->FindChild("InputBar");
  for (Button* b : {nextButton, phoneStory->scroll->gameObject()->GetComponent<Button>(),
                    inputBar ? inputBar->GetComponent<Button>() : nullptr}) {
    // The message list may carry no button and the chat may have no input bar, so empty entries
    // are expected.
    if (!b) continue;
    b->onPress.push_back([this] { DoOnNextButtonDown(); });
    b->onRelease.push_back([this] { DoOnNextButtonUp(); });
    b->onCancel.push_back([this] { DoOnButtonDownCancle(); });
  }
}

void SceneStoryBase::Init(const std::string& _storyName) {
  // A screen opened again starts clean: nothing of the last story keeps running.
  if (isAuto) StopAuto();
  // Sequences stop before the bubble and choice group are destroyed, because a running row still
  // uses them.
  StopScreenSequences();
  DestroySpeech();
  if (selectSpeech) GameObject::Destroy(selectSpeech->gameObject());
  selectSpeech = nullptr;
  isSelect = isProgress = isPieceSkip = isIngTyping = isPhone = isSephia = isTalkSprite = false;
  ended_ = isExitToEnding = false;
  departureList.clear();
  toastStack = {};
  selectIdx = -1;
  bgName.clear();
  selectSkipButtonObj->SetActive(false);
  storyName = _storyName;
  SetStoryLogPlace(storyName, 0);
  // The current row keeps its address for the whole screen: the row sequence holds it across waits.
  if (currentStoryData) *currentStoryData = StoryData();
  DataManager* dm = Data();
  // Stays null for a script that has no stage; EndStory and Exit then pass over rewards and the
  // next stage.
  stageData = nullptr;
  if (dm)
    if (auto* view = dm->GetStoryGameData(storyName)) stageData = view->stageData;
  storyDataList.clear();
  if (dm) storyDataList = dm->table.GetStoryData(storyName);
  if (storyDataList.empty()) StoryMissing("script", storyName);
  storyType = StoryType::Normal;
  oldStoryIndex = 0;
  // -1 stands before the first row, so IsReady stays false until the first jump sets a real index.
  storyIndex = -1;
  for (CharacterPosition p : {CharacterPosition::Left, CharacterPosition::Center, CharacterPosition::Right}) {
    dicCharPos[p] = std::nullopt;
    dicIngAction[p] = false;
  }
  ClearEffectLayers();
  AllDeleteCover();
  InitCharacter();
  skipObj->SetActive(dm && dm->IsReadStory(storyName));
  // SpeechTalk hands this action to each message as it is made, so it has to be set before the
  // first jump restores any chat.
  phoneStory->SetActTalkImageCloseUp([this](std::shared_ptr<const Sprite> s) { DoOnClickTalkImage(std::move(s)); });
  phoneStory->PhoneOff();
  bottomUIObj->SetActive(isBottomUI);
  // The toggle follows the bar as the story finds it (the story state closes it),
  // so the first tap on the toggle shows the bar rather than closing a closed one.
  if (UIManager* ui = UI()) isTopUI = ui->GetTopUIState() != TopUIType::None;
  init_ = engine().StartSequence(gameObject(), IEInit());
}

Sequence SceneStoryBase::IEInit() {
  co_await WaitForSeconds(0.1);
  // The saved number is the last row shown to its end, so that row is shown again on return.
  // Without a saved number the story starts at row 0.
  SkipStory(Common::Pref::GetInt(SavedPositionKey(), 0));
}

void SceneStoryBase::OnDestroy() {
  // The time scale belongs to the whole engine, so double speed from auto mode would otherwise
  // outlast this screen.
  if (engine().timeScale() != 1.f) engine().SetTimeScale(1);
}

// ---------------------------------------------------------------- jumps

void SceneStoryBase::SkipStory(int _idx) {
  const int count = static_cast<int>(storyDataList.size());
  // On the last row there is nowhere to jump. An empty script also stops here, since -1 >= -1.
  if (storyIndex >= count - 1) return;
  ClearEffectLayers();
  isProgress = false;
  // Rows passed over: reopen the chat they leave open and the sepia they leave on.
  bool chatOpen = false;
  std::vector<const StoryData*> chat;
  // Covers the current row up to, but not including, the target, which ProgressStory shows itself.
  // From -1 to target 12 it reads rows 0 to 11.
  for (int i = std::max(storyIndex, 0); i < std::min(_idx, count); ++i) {
    const StoryData& row = storyDataList[i];
    if (!row.effectTypeList.empty()) {
      // Sub-effect "0" opens the chat and "9" closes it. Closing also drops the messages gathered
      // so far, so only a chat still open at the target is rebuilt.
      if (row.effectTypeList[0] == StoryEffectType::PhoneTalk && row.subEffectList[0] == "0") {
        chatOpen = true;
      } else if (row.effectTypeList[0] == StoryEffectType::PhoneTalk && row.subEffectList[0] == "9") {
        chat.clear();
        chatOpen = false;
      }
      if (Contains(row.effectList, "8#0")) isSephia = true;
      else if (Contains(row.effectList, "8#99")) isSephia = false;
    }
    if (!chatOpen) continue;
    if (row.talkType >= 80 && row.talkType <= 89) chat.push_back(&row);
  }
  // The messages go in before ProgressStory, so the target row adds its own message below them.
  for (const StoryData* row : chat) phoneStory->SpeechTalk(*row);
  if (isSephia) {
    sephiaObj->SetActive(true);
    sephiaGroup->alpha = 1;
  }
  storyIndex = _idx;
  ProgressStory();
}

void SceneStoryBase::ProgressStory() {
  // Running past the last row is the normal way a story ends.
  if (storyIndex >= static_cast<int>(storyDataList.size())) {
    EndStory();
    return;
  }
  SetIndexStoryData();
  // Two row sequences at once would both write the speech and progress flags, so the earlier one
  // is stopped first.
  if (progress_) engine().StopSequence(progress_);
  progress_ = engine().StartSequence(gameObject(), IEProgressStory());
}

void SceneStoryBase::SetIndexStoryData() {
  const int last = std::min(storyIndex, static_cast<int>(storyDataList.size()) - 1);
  // A jump back (a departure without its arrival replays from row 0) rebuilds the
  // current row from the start, so the replayed rows show their own columns.
  int from = std::max(oldStoryIndex, 0);
  if (storyIndex < oldStoryIndex) {
    if (currentStoryData) *currentStoryData = StoryData();
    from = 0;
  }
  // Rows in between are applied one by one, because music, background and phone state carry over
  // from row to row. A jump from 4 to 9 applies rows 4 to 9. isBGChange is left as the last of
  // them sets it.
  for (int i = from; i <= last; ++i) SetStoryData(storyDataList[i]);
  // The phone is closed here once the replayed rows leave it off, including after a jump past the
  // closing row.
  if (!isPhone) {
    phoneStory->PhoneOff();
    phoneStory->gameObject()->SetActive(false);
    phoneCharacterHolder->SetActive(false);
  }
  oldStoryIndex = storyIndex;
}

void SceneStoryBase::SetStoryData(const StoryData& _row) {
  if (!currentStoryData) currentStoryData = std::make_unique<StoryData>();
  StoryData& cur = *currentStoryData;
  // An empty music or background column means "as before". These values are read out first because
  // the assignment of the whole row below would wipe them.
  const std::string bgm = _row.bgm.empty() ? cur.bgm : _row.bgm;
  std::string background = cur.background;
  if (!_row.background.empty()) {
    auto firstPart = [](const std::string& s) { return s.substr(0, s.find('_')); };
    // Only the part before the first underscore counts as a change of place: from "room_day" to
    // "room_night" the picture is updated but isBGChange stays false.
    isBGChange = cur.background.empty() || firstPart(_row.background) != firstPart(cur.background);
    background = _row.background;
  } else {
    isBGChange = false;
  }
  const bool phone = cur.isPhone;
  cur = _row;
  cur.bgm = bgm;
  cur.background = background;
  cur.isPhone = phone;
  if (_row.IsPhone()) {
    // A leading 9 closes the phone and any other number opens it. A sub-effect that is not a
    // number leaves the state as it was.
    if (auto v = ParseInt(_row.subEffectList.empty() ? "" : _row.subEffectList[0])) isPhone = *v != 9;
    if (isPhone) {
      // When a row names several phone effects, the last one sets the type.
      for (StoryEffectType t : _row.effectTypeList) {
        if (t == StoryEffectType::PhoneTalk) storyType = StoryType::Talk;
        else if (t == StoryEffectType::PhoneCall) storyType = StoryType::CallNormal;
        else if (t == StoryEffectType::PhoneVideo) storyType = StoryType::CallVideo;
      }
    } else {
      storyType = StoryType::Normal;
    }
  }
  cur.isPhone = isPhone;
}

int SceneStoryBase::ArriveIdx(int _idx) const {
  if (departureList.empty()) return 0;
  // An index outside the list, such as -1 when no choice was made, falls back to the first
  // departure.
  const std::string& tag =
      _idx >= 0 && _idx < static_cast<int>(departureList.size()) ? departureList[_idx] : departureList[0];
  // Ids count from 1 and indexes from 0. At index 4 the search starts with id 5, the current row,
  // and an arrival with id 9 returns index 8.
  const int currentId = storyIndex + 1;
  for (const StoryData& row : storyDataList) {
    if (row.nId() < currentId) continue;
    bool arrive = false;
    for (size_t i = 0; i < row.effectTypeList.size(); ++i)
      if (row.effectTypeList[i] == StoryEffectType::Arrive && row.subEffectList[i] == tag) arrive = true;
    if (arrive) return row.nId() - 1;
  }
  StoryMissing("arrival for departure", tag);
  return 0;
}

bool SceneStoryBase::IsFactorGatePass(const StoryData& _row) const {
  DataManager* dm = Data();
  // Each item reads as factor id, hash, minimum: "3#50" needs factor 3 to be at least 50. All
  // readable items must pass, and an empty list passes.
  for (const std::string& item : _row.pointList) {
    const size_t hash = item.find('#');
    if (hash == std::string::npos) continue;
    const auto id = ParseInt(item.substr(0, hash));
    const auto need = ParseInt(item.substr(hash + 1));
    if (!id || !need) continue;  // an item that does not parse is ignored
    // actFactor takes precedence over the saved data when it is set. With neither at hand the
    // factor counts as 0.
    const int have = actFactor ? actFactor(*id) : dm ? dm->GetCharacterFactor(*id) : 0;
    if (have < *need) return false;
  }
  return true;
}

// ---------------------------------------------------------------- one row

Sequence SceneStoryBase::IEProgressStory() {
  isSelect = false;
  isProgress = true;
  const StoryData& row = *currentStoryData;
  SetStoryLogPlace(storyName, row.nId());
  if (actTrace) actTrace(storyIndex, "");
  StoryCoverage::RowShown(storyName, storyIndex + 1);
  if (ResourceManager* rm = RM()) {
    // Effects and voice of the previous row are cut off, while the music plays on.
    rm->StopAudio(TYPE_AUDIO::FX);
    rm->StopAudio(TYPE_AUDIO::VOICE);
  }
  talkCloseUpObj->SetActive(false);
  co_await EndOfFrame();

  if (UIManager* ui = UI()) {
    // Only an open bar of the wrong kind is exchanged; a bar that the player closed stays closed.
    if (ui->GetTopUIState() == TopUIType::TextBack && !IsTalkOrCall(storyType)) ShowTopBar(false);
    else if (ui->GetTopUIState() == TopUIType::BaseBack && IsTalkOrCall(storyType)) ShowTopBar(true);
  }
  // Emptied for each row, so that NextStep cannot follow a departure or choice left from the row
  // before.
  selectIdx = -1;
  departureList.clear();
  AllDeleteParticle();

  // Sliding takes precedence over the other two ways. Without a change of place the background and
  // characters are set at once, otherwise they go through the fade.
  if (Contains(row.effectList, "13#0")) {
    co_await IEBGSliding();
  } else if (!isBGChange) {
    SetBG();
    SetCharacter();
  } else {
    co_await IEBGFaceInOut();
  }
  // The music name is carried over from earlier rows, so a jump into the middle of a scene still
  // starts the right track.
  if (!row.bgm.empty()) PlayIfExists(static_cast<int>(TYPE_AUDIO::BGM), row.bgm);
  if (bgName.find("illust") == std::string::npos) {
    std::vector<std::string> parts;
    size_t from = 0;
    // Cuts the name at each underscore, so "a_b_c" gives three parts. A name without one gives a
    // single part.
    while (true) {
      const size_t at = bgName.find('_', from);
      parts.push_back(bgName.substr(from, at == std::string::npos ? std::string::npos : at - from));
      if (at == std::string::npos) break;
      from = at + 1;
    }
    BGAni(parts);
  }
  // Later steps wait for the background to settle, but a tap that sets isPieceSkip lets them go
  // on.
  co_await WaitWhile([this] { return isIngBG && !isPieceSkip; });

  toastObj->SetActive(false);
  // One toast is shown per row, the most recently pushed first. It leaves the stack before it
  // runs, so it is free to push another.
  if (!toastStack.empty()) {
    auto toast = std::move(toastStack.top());
    toastStack.pop();
    toast();
  }
  if (!row.soundFx.empty()) PlayIfExists(static_cast<int>(TYPE_AUDIO::FX), row.soundFx);

  co_await IESetEffect();
  co_await IECharacterAction();
  co_await IESpeech();
  co_await WaitForSeconds(kRowPause);
  // Cleared only now, after the pause: until then NextStep treats a tap as a wish to hurry this
  // row, not to leave it.
  isProgress = false;
  isPieceSkip = false;
  // Saved once the row is complete, so a story left midway through a row resumes at the last
  // finished one.
  Common::Pref::Set(SavedPositionKey(), storyIndex);
}

Sequence SceneStoryBase::IESpeech() {
  co_await NextFrame();
  DestroySpeech();
  const StoryData& row = *currentStoryData;
  if (!row.voice.empty()) PlayIfExists(static_cast<int>(TYPE_AUDIO::VOICE), row.voice);
  const std::vector<std::string> ments = row.mentList();
  const size_t n = ments.size();
  DataManager* dm = Data();
  const bool typing = !dm || dm->typingEffect;
  // Handed to the bubble; the wait near the end of this method depends on it being called.
  auto endTyping = [this] { isIngTyping = false; };
  if (isPhone) {
    // More than one text makes the row a choice. Auto mode stops so that it cannot choose for the
    // player.
    if (n > 1) {
      StopAuto();
      selectSpeech = phoneStory->PhoneSelect(row, speechTrans, [this](int i) { DoOnClickSelectButton(i); });
      ShowChoiceBars();
    } else if (isTalkSprite) {
      phoneStory->SpeechTalk(row);
      isTalkSprite = false;
    } else if (n == 0) {
    } else if (row.talkType >= 80 && row.talkType <= 89) {
      phoneStory->SpeechTalk();
    } else {
      // Set before the bubble exists, so that an end of typing reported at once is not
      // overwritten.
      isIngTyping = true;
      // The phone's own templates serve only named rows of type 0 or 99. Other types and nameless
      // rows use the ordinary bubble even while the phone is open.
      if ((row.talkType != 0 && row.talkType != 99) || row.Name().empty())
        speech = GetSpeechBubble(row, speechTrans, endTyping);
      else speech = phoneStory->GetPhoneSpeechBubble(row, speechTrans, endTyping);
      if (speech) speech->StartSpeech(typing);
      else isIngTyping = false;  // no template: the row goes on without its line
    }
  } else if (n > 1) {
    StopAuto();
    if (ResourceManager* rm = RM()) {
      if (GameObject* prefab = rm->LoadObject("Prefab/SelectBtnGroup_Normal")) {
        GameObject* made = GameObject::Instantiate(*prefab, speechTrans);
        made->SetActive(true);
        selectSpeech = made->GetComponent<SelectSpeech>();
        selectSpeech->Set(ments, [this](int i) { DoOnClickSelectButton(i); });
      } else {
        StoryMissing("choice template", "Prefab/SelectBtnGroup_Normal");
      }
    }
    ShowChoiceBars();
  } else if (n == 1) {
    isIngTyping = true;
    speech = GetSpeechBubble(row, speechTrans, endTyping);
    if (speech) {
      // A nameless line of type 0 on a row with effect 5 is moved to a fixed place instead of the
      // one its template gives.
      if (row.effect.find("5#") != std::string::npos && row.talkType == 0 && row.Name().empty())
        speech->rectTransform().anchoredPosition = {0, -430};
      speech->StartSpeech(typing);
    } else {
      isIngTyping = false;
    }
  }
  co_await EndOfFrame();
  if (speech && Contains(row.effectList, "14#0")) speech->CharacterShake();
  co_await WaitWhile([this] { return isIngTyping && !isPieceSkip; });
  // Still typing here means that a tap ended the wait, so the bubble is started again without the
  // typing effect.
  if (speech && speech->IsTyping()) speech->StartSpeech(false);
}

void SceneStoryBase::DestroySpeech() {
  if (speech) GameObject::Destroy(speech->gameObject());
  // Update and the skip test this pointer, so it must not outlive the bubble.
  speech = nullptr;
}

void SceneStoryBase::ShowTopBar(bool _textBack) {
  UIManager* ui = UI();
  topUIBG->SetActive(_textBack);
  if (ui) ui->ActiveTopUI(_textBack ? TopUIType::TextBack : TopUIType::BaseBack, true, true, "");
}

void SceneStoryBase::ShowChoiceBars() {
  // While this is set, taps, both bar toggles and auto mode hold back. DoOnClickSelectButton
  // clears it and restores the lower bar.
  isSelect = true;
  ShowTopBar(IsTalkOrCall(storyType));
  bottomUIObj->SetActive(false);
}

void SceneStoryBase::PlayIfExists(int _type, const std::string& _name) {
  ResourceManager* rm = RM();
  if (!rm) return;
  const auto type = static_cast<TYPE_AUDIO>(_type);
  // The clip is looked up first, so a missing file is logged and never reaches PlayAudio.
  if (!rm->LoadObject<AudioClip>(ResourceManager::SoundPath(type, _name))) {
    StoryMissing(type == TYPE_AUDIO::BGM ? "music" : type == TYPE_AUDIO::VOICE ? "voice" : "sound", _name);
    return;
  }
  rm->PlayAudio(type, _name);
}

// ---------------------------------------------------------------- taps

void SceneStoryBase::NextStep() {
  if (ended_) return;
  // The first tap during a row asks it to finish quickly, and further taps are ignored until it
  // has. Only a tap after that moves the story.
  if (isPieceSkip && isProgress) return;
  if (!isPieceSkip && isProgress) {
    isPieceSkip = true;
    return;
  }
  // A jump never leaves the last row (SkipStory ignores it there): a departure
  // on the last row ends the story instead of holding the player on it.
  if (!departureList.empty() && storyIndex < static_cast<int>(storyDataList.size()) - 1) {
    SkipStory(ArriveIdx(selectIdx));
    return;
  }
  ++storyIndex;
  ProgressStory();
}

void SceneStoryBase::DoOnClickNext() {
  if (isSelect) return;
  // A tap by hand ends auto mode. The auto sequence calls NextStep directly and so does not stop
  // itself.
  StopAuto();
  NextStep();
}

void SceneStoryBase::DoOnNextButtonDown() {
  buttonDown = true;
  buttonTimer = 0;
}

void SceneStoryBase::DoOnNextButtonUp() {
  buttonDown = false;
  // A hold of 0.2 seconds or longer is not a tap and does nothing on release.
  if (buttonTimer < kPressLimit) DoOnClickNext();
}

void SceneStoryBase::DoOnButtonDownCancle() {
  buttonDown = false;
  // Any value above the press limit works: a release that follows the cancel is then not taken for
  // a tap.
  buttonTimer = 1;
}

bool SceneStoryBase::IsReady() const {
  return !isProgress && !isSelect && !ended_ && storyIndex >= 0 && storyIndex < static_cast<int>(storyDataList.size());
}

void SceneStoryBase::Update(float dt) {
  if (buttonDown) buttonTimer += dt;
  const bool ready = IsReady();
  nextHint->SetActive(ready);
  if (ready) {
    // A bubble that shows its own arrow replaces the hint's, so two are not seen at once.
    const bool bubbleArrow = speech && speech->nextArrow && speech->nextArrow->activeSelf();
    nextHintArrow->SetActive(!bubbleArrow);
    // The alpha swings between 0.2 and 1. Unscaled time keeps the pace the same when auto mode
    // doubles the speed.
    if (auto* img = nextHintArrow->GetComponent<Image>())
      img->color.a = 0.6f + 0.4f * std::cos(static_cast<float>(engine().unscaledTime()) * 5.f);
  }
  // Blink overlay flashes while shown; the shake overlay jiggles the background.
  if (blinkingObj->activeSelf()) {
    blinkTime_ += dt;
    // The alpha runs from 0 to 0.35.
    if (auto* img = blinkingObj->GetComponent<Image>())
      img->color.a = 0.35f * (0.5f + 0.5f * std::cos(blinkTime_ * 12.f));
  }
  if (shakeObj->activeSelf()) {
    const float t = engine().time();
    // Offsets are taken from the home position rather than the current one, so the shake stays
    // within 6 units and does not drift.
    bgSprite->rectTransform().anchoredPosition.y = bgHome_.y + 6.f * std::sin(t * 40.f);
  }
}

void SceneStoryBase::DoOnClickTalkImage(std::shared_ptr<const Sprite> _sprite) {
  talkCloseUpImage->SetSprite(std::move(_sprite));
  talkCloseUpObj->SetActive(true);
}

void SceneStoryBase::DoOnClickTalkCloseUp() { talkCloseUpObj->SetActive(false); }

void SceneStoryBase::DoOnClickSelectButton(int _i) {
  selectIdx = _i;
  isSelect = false;
  selectSpeech = nullptr;
  // The choice hid the menu bar; bring back what the player had open.
  if (bottomUIObj) bottomUIObj->SetActive(isBottomUI);
  DataManager* dm = Data();
  const std::vector<std::string> ments = currentStoryData ? currentStoryData->mentList() : std::vector<std::string>{};
  if (dm && stageData && _i >= 0 && _i < static_cast<int>(ments.size())) {
    // Credits the first hero whose branch name occurs in the chosen text, and at most one per
    // choice.
    for (const auto* hero : dm->table.GetDataList<tables::characterList>()) {
      if (hero->isHero != 1) continue;
      const std::string branch = hero->textBranchName();
      if (!branch.empty() && ments[_i].find(branch) != std::string::npos) {
        dm->AddStorySelectCharid(stageData->scriptFileName, hero->nId());
        break;
      }
    }
  }
  // Recorded before NextStep, which may change storyIndex; the choice must be stored under the row
  // that offered it.
  if (dm) dm->AddSelectIdxStory(storyName, storyIndex, _i);
  if (actTrace) actTrace(storyIndex, "choice " + std::to_string(_i));
  StoryCoverage::ChoiceTaken(storyName, storyIndex + 1, _i);
  NextStep();
}

// ---------------------------------------------------------------- auto and skip

void SceneStoryBase::DoOnClickAuto() {
  const int before = isAuto;
  // Cycles through off, normal and double speed: 0, 1, 2, 0. Only the step to 1 starts a sequence,
  // and the running loop picks up the step to 2 by itself.
  isAuto = (isAuto + 1) % 3;
  autoImage->SetSprite(autoSprite[isAuto]);
  if (isAuto == 1) {
    if (auto_) engine().StopSequence(auto_);
    auto_ = engine().StartSequence(gameObject(), IEAuto());
  }
  if (before == 2 && isAuto == 0) StopAuto();
}

Sequence SceneStoryBase::IEAuto() {
  if (isAuto == 2) engine().SetTimeScale(2);
  while (true) {
    if (isAuto == 0) {
      StopAuto();
      co_return;
    }
    // The mode number doubles as the time scale, and is applied on each pass so that a change of
    // mode takes effect.
    engine().SetTimeScale(static_cast<float>(isAuto));
    co_await NextFrame();
    if (isProgress) continue;
    co_await WaitForSeconds(kAutoPause);
    // The player may have switched auto off during the pause, so the mode is checked again.
    if (isAuto > 0) {
      // Auto mode halts at a choice and on the last row, leaving it to the player to end the
      // story.
      if (isSelect || storyIndex >= static_cast<int>(storyDataList.size()) - 1) {
        StopAuto();
        co_return;
      }
      NextStep();
    }
  }
}

void SceneStoryBase::StopAuto() {
  isAuto = 0;
  engine().SetTimeScale(1);
  autoImage->SetSprite(autoSprite[0]);
  if (auto_) {
    const SequenceHandle h = auto_;
    // The handle is cleared before the stop because IEAuto itself calls this method, and a later
    // call must not stop the same sequence again.
    auto_ = {};
    engine().StopSequence(h);
  }
}

void SceneStoryBase::DoOnClickSkip() {
  StopAuto();
  SkipStory();
}

void SceneStoryBase::SkipStory() {
  StopAuto();
  StopScreenSequences();
  if (speech) speech->StartSpeech(false);
  // The stopped sequence can no longer clear this flag, and NextStep would take the row for a
  // running one.
  isProgress = false;
  const int count = static_cast<int>(storyDataList.size());
  if (storyIndex >= count - 1) return;
  // q is the arrival being looked for and r the row to land on. A departure "101#A" sets q to
  // "102#A", and rows are then passed over unless they carry that item.
  std::string q;
  int r = 0;
  auto lastDepartureTag = [](const StoryData& row) -> std::optional<std::string> {
    // With several departures on one row the last one counts.
    std::optional<std::string> tag;
    for (const std::string& e : row.effectList)
      if (e.find("101#") != std::string::npos) {
        std::string t = e;
        t.erase(t.find("101#"), 4);
        tag = t;
      }
    return tag;
  };
  for (int i = std::max(storyIndex, 0); i < count; ++i) {
    const StoryData& row = storyDataList[i];
    if (!q.empty() && !Contains(row.effectList, q)) continue;
    // On a row with a factor gate the departure is taken only when the gate fails; when it passes,
    // the scan goes on to the next row. Rows without a gate always take their departure.
    if (!IsBlank(row.point)) {
      if (!IsFactorGatePass(row))
        if (auto tag = lastDepartureTag(row)) q = "102#" + *tag;
    } else if (row.effect.find("101#") != std::string::npos) {
      if (auto tag = lastDepartureTag(row)) q = "102#" + *tag;
    }
    r = i;
    // A skip does not run past a choice. If the current row is already one, the scan ends there
    // and the row is shown anew.
    if (row.mentList().size() > 1) break;
  }
  // The row on screen is passed over like the others: its choice group and bubble go.
  if (selectSpeech) GameObject::Destroy(selectSpeech->gameObject());
  selectSpeech = nullptr;
  isSelect = false;
  SkipStory(r);
}

void SceneStoryBase::StopScreenSequences() {
  engine().StopAllSequences(gameObject());
  // All sequences of this screen are gone, so no old handle may be kept for a later stop.
  progress_ = auto_ = init_ = {};
  // What a stopped transition or pan leaves behind must not cover or hold the next row.
  bgFade->gameObject()->SetActive(false);
  bgSlidingTrans->gameObject()->SetActive(false);
  isIngBG = false;
}

// ---------------------------------------------------------------- bars

void SceneStoryBase::DoOnClickTopUI() {
  if (isSelect) return;
  // Kept as the player's wish, separately from the bar itself, which rows and choices may also
  // open.
  isTopUI = !isTopUI;
  UIManager* ui = UI();
  if (!isTopUI) {
    topUIBG->SetActive(false);
    if (ui) ui->CloseTopUI();
  } else {
    ShowTopBar(IsTalkOrCall(storyType));
  }
}

void SceneStoryBase::DoOnClickBottomUI() {
  if (isSelect) return;
  // DoOnClickSelectButton reads this to bring the bar back after a choice has hidden it.
  isBottomUI = !isBottomUI;
  bottomUIObj->SetActive(isBottomUI);
}

// ---------------------------------------------------------------- end

void SceneStoryBase::EndStory() {
  if (ended_) return;  // double taps on the last row end the story once
  ended_ = true;
  // Without a saved position, the next visit begins at row 0.
  Common::Pref::Delete(SavedPositionKey());
  DataManager* dm = Data();
  if (dm && stageData) {
    if (const auto* g = dm->table.GetGlobalData("reviewPopupOnStageId"); g && g->GetIntValue() == stageData->nId())
      dm->ReadyReviewPopup();
    if (!dm->IsGetCompleteReward(storyName)) {
      // Exit is left to the reward's callback here; the return keeps it from also running at once.
      dm->GetStoryCompleteReward(stageData->nId(), [this] { Exit(); });
      return;
    }
  }
  Exit();
}

void SceneStoryBase::Exit() {
  DataManager* dm = Data();
  // Only the first reading is recorded and saved.
  if (dm && !dm->IsReadStory(storyName)) {
    dm->ReadStory(storyName);
    dm->SaveUserData();
  }
  if (dm && stageData) {
    const int id = stageData->nId();
    // Stage 18 leads to the ending instead of back, and returns before the ordinary exit below.
    if (id == 18) {
      isExitToEnding = true;
      if (actExit) actExit();
      else if (StateManager::HasInstance()) StateManager::Instance()->GotoState(StateID::StoryEnding, false, {});
      return;
    }
    // Finishing a stage up to 17 gives the player the next one, so 17 opens 18. A missing stage
    // row is passed over.
    if (id <= 17)
      if (const auto* next = dm->table.GetData<tables::stageList>(id + 1)) dm->BuyStory(next->scriptFileName);
  }
  // A set actExit takes the place of the state change, so whoever sets it must leave the screen
  // itself.
  if (actExit) actExit();
  else if (StateManager::HasInstance()) StateManager::Instance()->BackState();
}

// Returns null for a character that is not in the map.
CharacterSpine* SceneStoryBase::CharacterOf(int _charId) const {
  auto it = dicCharacter.find(_charId);
  return it == dicCharacter.end() ? nullptr : it->second;
}

}  // namespace hemline
