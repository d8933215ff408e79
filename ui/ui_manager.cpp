/*
 * Runs the UI layer that lies over the screens: the popup stack, the two top bars, normal and
 * social-network toasts, the loading cover, the spinner and the touch effect. Popups and toasts
 * are copied from ResourceManager templates, amounts come from DataManager, and clicks become
 * state changes in ScreenFlow. Work that takes time runs in sequences on this object, steered by
 * shared members such as snsToastObjList, sceneLoadingRun_ and isBufferLoadingClose. Awake
 * prepares the bound objects; SetInit hooks up touches, and OnDestroy removes that hook.
 */
#include "ui/ui_manager.h"

#include <algorithm>
#include <cctype>

#include "data/data_manager.h"
#include "data/sns_post_data.h"
#include "data/user.h"
#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/records_characters.h"
#include "ui/button_popup.h"
#include "ui/resource_manager.h"
#include "ui/screen_flow.h"
#include "ui/toasts.h"
#include "ui/top_ui.h"
#include "ui/ui_popup.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(UIManager);
HEMLINE_REGISTER_COMPONENT(LoadingCover);

// The bound objects are optional, so the methods test these pointers before use and new code must
// do the same. BaseTopUI and TextTopUI are bound twice, as the updater component and as the object
// to show or hide.
HEMLINE_BIND_TABLE(UIManager, Optional(&UIManager::topUIObj, "TopUI"), Optional(&UIManager::blockObj, "Block"),
                   Optional(&UIManager::popupTrans, "Popups"), Optional(&UIManager::baseTopUI, "BaseTopUI"),
                   Optional(&UIManager::textTopUI, "TextTopUI"), Optional(&UIManager::baseBackObj, "BaseBack"),
                   Optional(&UIManager::textBackObj, "TextBack"),
                   Optional(&UIManager::textBackText, "TopUI/TopBar/LeftAnchor/TextBack/Text"),
                   Optional(&UIManager::leftAnchor, "LeftAnchor"), Optional(&UIManager::rightAnchor, "RightAnchor"),
                   Optional(&UIManager::baseTopUIObj, "BaseTopUI"), Optional(&UIManager::textTopUIObj, "TextTopUI"),
                   Optional(&UIManager::loadingCanvasGroup, "Loading"),
                   Optional(&UIManager::bufferLoadingObj, "BufferLoading"),
                   Optional(&UIManager::initImageObj, "InitImage"), Optional(&UIManager::toastTrans, "Toasts"),
                   Optional(&UIManager::particleTrans, "Particles"),
                   Optional(&UIManager::touchParticle, "Particles/TouchParticle"),
                   OnClick(&UIManager::DoOnClickBackKey, "BaseBack", "DoOnClickBackKey"),
                   OnClick(&UIManager::DoOnClickBackKey, "TextBack", "DoOnClickBackKey"))

namespace {

// Used when the table set has no maxAlarmOnCount row.
constexpr int kDefaultMaxAlarmOnCount = 3;
constexpr float kToastGap = 12;

// Without a DataManager the key itself is shown.
std::string Localized(const std::string& key) {
  const DataManager* dm = DataManager::Instance();
  return dm ? dm->GetLocalization(key) : key;
}

const tables::characterList* CharacterRow(int charId) {
  const DataManager* dm = DataManager::Instance();
  return dm ? dm->table.GetData<tables::characterList>(charId) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- LoadingCover

void LoadingCover::ReadProperties(PropertyReader& props) {
  props.Get("color", color);
  props.Get("alpha", alpha);
}

void LoadingCover::OnInstantiated(const Component& source) { alpha = static_cast<const LoadingCover&>(source).alpha; }

void LoadingCover::Draw(DrawContext& ctx) {
  // The fill takes the old ctx.opacity, which is lowered afterwards. At alpha 0.5 with full colour
  // and opacity, the fill is drawn at 0.5 and the content at 0.5; lowering it first would draw the
  // fill at 0.25.
  const float a = std::clamp(alpha, 0.f, 1.f);
  if (a > 0 && ctx.renderer && color.a > 0)
    ctx.renderer->FillRect(ctx.worldRect, color.WithAlpha(color.a * a * ctx.opacity));
  // What the cover holds (art, spinner, label) fades with it.
  ctx.opacity *= a;
}

// ---------------------------------------------------------------- set-up

void UIManager::Awake() {
  MonoSingleton<UIManager>::Awake();
  if (topUIObj)
    if (auto* ani = topUIObj->GetComponent<AnimationPlayer>()) AddMissingClips(ani, "Animation/UI", {"TopUIOn"});
  // This object is the template that TouchParticle copies, so it stays hidden itself.
  if (touchParticle) touchParticle->SetActive(false);
}

void UIManager::SetInit() {
  // Later calls do nothing, even if the first one found no ScreenFlow, so the flow has to exist by
  // the first call for touches to show an effect.
  if (isInit) return;
  isInit = true;
  if (auto* flow = ScreenFlow::Current()) {
    touchBeganHandler_ = flow->AddTouchBegan([this] { TouchParticle(); });
    // Tells OnDestroy that there is a handler to remove; the handler holds this pointer.
    ownsTouchHandler_ = true;
  }
  if (topUIObj) ApplySafeAreaPosition(&topUIObj->rectTransform());
}

void UIManager::OffInitImage() {
  if (initImageObj) initImageObj->SetActive(false);
}

void UIManager::ApplySafeAreaPosition(RectTransform* rt) {
  if (!rt) return;
  const Rect safe = engine().SafeAreaRect();  // canvas, y down
  // Anchors run from 0 at the bottom to 1 at the top, so the y-down rectangle is turned over. With
  // a canvas 1280 high, safe.y 80 and safe.h 1160, bottom is 1280 - 1240 = 40 and the anchors are
  // 40 / 1280 = 0.03125 and 1200 / 1280 = 0.9375. The x anchors are left as they are.
  const float bottom = kCanvasHeight - (safe.y + safe.h);
  rt->anchorMin.y = bottom / kCanvasHeight;
  rt->anchorMax.y = (bottom + safe.h) / kCanvasHeight;
}

// Popups and the buffer-loading wait share this one switch. It keeps no count of its users, so the
// last call wins.
void UIManager::BlockOnOff(bool _isOnOff) {
  if (blockObj) blockObj->SetActive(_isOnOff);
}

// ---------------------------------------------------------------- popups

std::string UIManager::PopupPath(const std::string& _popupName, const std::string& typeName) {
  // all_of is true for an empty string, so both "" and a name of spaces fall back to the type
  // name. The unsigned char matters: isspace is undefined for negative values, which bytes of
  // non-ASCII names can have.
  const bool blank = std::all_of(_popupName.begin(), _popupName.end(), [](unsigned char c) { return std::isspace(c); });
  return "Popup/" + (blank ? typeName : _popupName);
}

GameObject* UIManager::CreatePopupObject(const std::string& path) {
  auto* rm = ResourceManager::Instance();
  GameObject* templ = rm ? rm->LoadObject(path) : nullptr;
  if (!templ) return nullptr;
  // Without a Popups node the copy goes under the manager's own object.
  return GameObject::Instantiate(*templ, popupTrans ? popupTrans : gameObject());
}

void UIManager::AddStackUIPopup(UIPopup* _popup) { stackPopup.push_back(_popup); }

// Drops the top entry and leaves the popup's object alone. It takes no argument, so the popup
// being closed must be the top one.
void UIManager::ClosePopup() {
  if (!stackPopup.empty()) stackPopup.pop_back();
}

void UIManager::CloseAllPopup() {
  stackPopup.clear();
  if (!popupTrans) return;
  // Popups are destroyed without a call to Close here. The walk by index needs Destroy to leave
  // the child list unchanged during the loop; if the list shrank at once, children would be
  // skipped.
  for (int i = 0; i < popupTrans->childCount(); ++i) GameObject::Destroy(popupTrans->child(i));
  BlockOnOff(false);
}

// Returns true when a popup took the key. With no popup open it returns false, and the caller can
// handle the key itself.
bool UIManager::DoOnBackKey() {
  if (stackPopup.empty()) return false;
  stackPopup.back()->Close();
  return true;
}

void UIManager::NetworkErrorPopup(const std::string& _title, const std::string& _desc,
                                  std::function<void()> _callback) {
  auto* popup = GetPopup<ButtonPopup>("");
  if (!popup) return;
  // The null second callback gives the form with one button, which is why the second button text
  // below is empty.
  popup->SetNotice(_title, _desc, nullptr, std::move(_callback), nullptr);
  popup->SetButtonText(Localized("name_900002"), "");
  popup->Open(true);
}

// ---------------------------------------------------------------- top bar

void UIManager::SetTopUI() {
  const DataManager* dm = DataManager::Instance();
  if (!dm || !dm->userData) return;
  for (TopUIUpdater* bar : {baseTopUI, textTopUI})
    if (bar) bar->SetResource(dm->userData->Gold(), dm->userData->Ticket());
}

void UIManager::UpdateTopUI() {
  const DataManager* dm = DataManager::Instance();
  if (!dm || !dm->userData) return;
  TopUIUpdater* animated = nullptr;
  TopUIUpdater* other = nullptr;
  if (baseTopUI && baseTopUI->gameObject()->activeInHierarchy()) {
    animated = baseTopUI;
    other = textTopUI;
  } else if (textTopUI && textTopUI->gameObject()->activeInHierarchy()) {
    animated = textTopUI;
    other = baseTopUI;
  } else {
    // With no bar visible the stored amounts stay old on purpose of the next count: if gold goes
    // from 500 to 800 meanwhile, the bar's OnEnable comes back here and counts from 500 in steps
    // of 10.
    return;
  }
  const int gold = dm->userData->Gold(), ticket = dm->userData->Ticket();
  animated->ChangeTicket(animated->ticket, ticket);
  animated->ChangeGold(animated->gold, gold);
  // The hidden bar gets the values straight away, so a later switch to it has no old difference to
  // count.
  if (other) other->SetResource(gold, ticket);
}

// The two unnamed flags have no effect. TextBack shows the text bar; BaseBack and NotBack share
// the base bar, with and without its back button.
void UIManager::ActiveTopUI(TopUIType _backType, bool, bool, const std::string& _backKeyText) {
  topUIState = _backType;
  switch (_backType) {
    case TopUIType::None: CloseTopUI(); return;
    case TopUIType::BaseBack:
      if (textBackObj) textBackObj->SetActive(false);
      if (baseBackObj) baseBackObj->SetActive(true);
      break;
    case TopUIType::TextBack:
      if (baseBackObj) baseBackObj->SetActive(false);
      if (textBackObj) textBackObj->SetActive(true);
      if (textBackText) textBackText->SetText(_backKeyText);
      break;
    case TopUIType::NotBack:
      if (baseBackObj) baseBackObj->SetActive(false);
      if (textBackObj) textBackObj->SetActive(false);
      break;
  }
  // The bar is chosen before the parent is switched on; the other way round, the bar from the last
  // call could be enabled for a moment and start a count.
  if (baseTopUIObj) baseTopUIObj->SetActive(_backType != TopUIType::TextBack);
  if (textTopUIObj) textTopUIObj->SetActive(_backType == TopUIType::TextBack);
  if (topUIObj) {
    topUIObj->SetActive(true);
    if (auto* ani = topUIObj->GetComponent<AnimationPlayer>()) ani->Play("TopUIOn");
  }
}

void UIManager::CloseTopUI() {
  topUIState = TopUIType::None;
  if (topUIObj)
    if (auto* ani = topUIObj->GetComponent<AnimationPlayer>(); ani && ani->IsPlaying()) ani->Stop();
  // The start positions of the slide-in.
  if (rightAnchor) rightAnchor->anchoredPosition = {0, 150};
  if (leftAnchor) leftAnchor->anchoredPosition = {-350, 0};
  if (topUIObj) topUIObj->SetActive(false);
}

void UIManager::DoOnClickGold() {
  // Gold and ticket clicks open the same state and differ in the value passed along.
  if (auto* flow = ScreenFlow::Current()) flow->GotoState(StateID::Store, false, {StateValue(int32_t{2})});
}

void UIManager::DoOnClickTicket() {
  if (auto* flow = ScreenFlow::Current()) flow->GotoState(StateID::Store, false, {StateValue(int32_t{1})});
}

void UIManager::DoOnClickBackKey() {
  if (auto* flow = ScreenFlow::Current()) flow->InvokeBackKey();
}

// ---------------------------------------------------------------- normal toasts

void UIManager::ShowNormalToast(const std::string& _ment) {
  const DataManager* dm = DataManager::Instance();
  const auto* row = dm ? dm->table.GetGlobalData("maxAlarmOnCount") : nullptr;
  // The limit is raised to at least 1 before the cast, so a zero or negative table value can
  // neither block toasts nor turn into a huge size_t.
  const size_t limit = static_cast<size_t>(std::max(1, row ? row->GetIntValue() : kDefaultMaxAlarmOnCount));
  // Room is made before the new toast is added, so the list ends within the limit. Null entries
  // left by ForgetToast count too: with a limit of 3 and null, B, C in the list, the null goes and
  // B and C stay.
  while (normalToastObjList.size() >= limit) {
    if (GameObject* oldest = normalToastObjList.front()) GameObject::Destroy(oldest);
    normalToastObjList.erase(normalToastObjList.begin());
  }
  auto* rm = ResourceManager::Instance();
  GameObject* templ = rm ? rm->LoadObject("Prefab/Toast/NormalToast") : nullptr;
  if (!templ) return;
  GameObject* toast = GameObject::Instantiate(*templ, toastTrans ? toastTrans : gameObject());
  normalToastObjList.push_back(toast);
  toast->SetActive(true);
  StackToasts();
  if (auto* t = toast->GetComponent<NormalToast>()) t->Play(_ment);
}

// Runs again in each LateUpdate, so toasts close up when one goes or changes height. If the newest
// is 80 high, the next sits at -(80 + 12) = -92. Null and destroyed entries take no space.
void UIManager::StackToasts() {
  // Newest at the top of the toast area, older ones pushed down below it.
  float y = 0;
  for (auto it = normalToastObjList.rbegin(); it != normalToastObjList.rend(); ++it) {
    GameObject* t = *it;
    if (!t || t->isDestroyed()) continue;
    auto& rt = t->rectTransform();
    rt.anchorMin = {0.5f, 1};
    rt.anchorMax = {0.5f, 1};
    rt.pivot = {0.5f, 1};
    rt.anchoredPosition = {0, -y};
    y += rt.sizeDelta.y + kToastGap;
  }
}

void UIManager::DeleteAllNormalToast() {
  for (GameObject* t : normalToastObjList)
    if (t) GameObject::Destroy(t);
  normalToastObjList.clear();
}

void UIManager::ForgetToast(GameObject* toast) {
  // Normal toasts leave a null behind instead of being erased, so code that walks
  // normalToastObjList must test for it.
  for (GameObject*& t : normalToastObjList)
    if (t == toast) t = nullptr;
  std::erase(snsToastObjList, toast);
}

// ---------------------------------------------------------------- social-network toasts

GameObject* UIManager::CreateSNSToast(int charId, std::function<void()> onClick) {
  auto* rm = ResourceManager::Instance();
  GameObject* templ = rm ? rm->LoadObject("Prefab/Toast/SNSToast") : nullptr;
  if (!templ) return nullptr;
  GameObject* toast = GameObject::Instantiate(*templ, gameObject());
  toast->SetAsLastSibling();  // above popups and normal toasts
  toast->SetActive(false);    // shown when its turn comes
  const tables::characterList* row = CharacterRow(charId);
  if (GameObject* profile = toast->FindChild("Profile"))
    if (auto* image = profile->GetComponent<Image>(); image && row)
      image->SetSprite(ResourceManager::PublicUIPath(row->snsPortraitFileName));
  if (GameObject* label = toast->FindChild("Text"))
    if (auto* text = label->GetComponent<Text>())
      text->SetText(Common::Format(Localized("desc_120004"), {row ? row->textNickName() : std::string()}));
  if (auto* button = toast->GetComponent<Button>()) button->AddClickListener(std::move(onClick));
  // Added before the sequence starts, which would otherwise find an empty queue and end. A running
  // sequence picks the new toast up by itself, so a second one is not started.
  snsToastObjList.push_back(toast);
  if (!coSnsToast || !engine().IsRunning(coSnsToast))
    coSnsToast = engine().StartSequence(gameObject(), IESnsToastQueue());
  return toast;
}

void UIManager::ShowSNSToast(const SNSPostData& _data) {
  const int charId = _data.charData ? _data.charData->nId() : 0;
  // The click comes after this call has returned, so the listener keeps its own copy of the data.
  CreateSNSToast(charId, [this, data = _data] { DoOnClickSnsToast(data); });
}

void UIManager::ShowSNSToast(int _charId) {
  CreateSNSToast(_charId, [this, _charId] { DoOnClickSNSToast(_charId); });
}

bool UIManager::IsLiveSnsToast(GameObject* toast) const {
  // The list is searched before the pointer is followed: a toast that has left the list may be
  // gone, and && then skips isDestroyed.
  return std::find(snsToastObjList.begin(), snsToastObjList.end(), toast) != snsToastObjList.end() &&
         !toast->isDestroyed();
}

// Plays one toast at a time from the front. IEPlaySnsToast has to take its toast off the list on
// each way out, or this loop would play the same one for good.
Sequence UIManager::IESnsToastQueue() {
  while (!snsToastObjList.empty()) co_await IEPlaySnsToast(snsToastObjList.front());
  co_await EndOfFrame();
  coSnsToast = {};
}

Sequence UIManager::IEPlaySnsToast(GameObject* toast) {
  co_await WaitForSecondsRealtime(0.2);
  if (!IsLiveSnsToast(toast)) {
    std::erase(snsToastObjList, toast);  // vanished before its turn: skipped
    co_return;
  }
  toast->SetActive(true);
  AnimationPlayer* ani = toast->GetComponent<AnimationPlayer>();
  // The wait also ends when the toast is deleted, and tests that first, so ani is not touched
  // after its object has gone. Without the clip, the toast just stays for the 2 seconds below.
  if (ani && ani->Play("SNSToastOn"))
    co_await WaitWhile([this, toast, ani] { return IsLiveSnsToast(toast) && ani->IsPlaying(); });
  co_await WaitForSecondsRealtime(2.0);
  if (IsLiveSnsToast(toast) && ani && ani->Play("SNSToastOff"))
    co_await WaitWhile([this, toast, ani] { return IsLiveSnsToast(toast) && ani->IsPlaying(); });
  // Read before the erase, because a toast that is off the list no longer counts as live and would
  // not be destroyed.
  const bool live = IsLiveSnsToast(toast);
  std::erase(snsToastObjList, toast);
  if (live) GameObject::Destroy(toast);
}

void UIManager::AddNewSNSDataId(int _charId) {
  if (std::find(newSNSPostDataList.begin(), newSNSPostDataList.end(), _charId) == newSNSPostDataList.end())
    newSNSPostDataList.push_back(_charId);
}

void UIManager::RemoveNewSNSData(int _id) { std::erase(newSNSPostDataList, _id); }

void UIManager::ActiveNewSNSPostToast() {
  // Loops over a copy, so changes to the member cannot upset the walk. Showing a toast does not
  // remove its id; RemoveNewSNSData does that.
  const std::vector<int> ids = newSNSPostDataList;
  for (int id : ids) ShowSNSToast(id);
}

void UIManager::DoOnClickSnsToast(const SNSPostData& _data) {
  // Both ids are read before the toasts are deleted, since _data belongs to the listener of one of
  // them and may go with it. DoOnClickSNSToast, which differs just in letter case, opens the
  // profile and leaves the queue alone.
  const int charId = _data.charData ? _data.charData->nId() : 0;
  const int postId = _data.dataId;
  DeleteAllSNSToast();
  if (auto* flow = ScreenFlow::Current())
    flow->GotoState(StateID::SNSPost, false, {StateValue(int32_t{charId}), StateValue(int32_t{postId})});
}

void UIManager::DoOnClickSNSToast(int _charId) {
  if (auto* flow = ScreenFlow::Current()) flow->GotoState(StateID::SNSProfile, false, {StateValue(int32_t{_charId})});
}

void UIManager::DeleteAllSNSToast() {
  // The list is moved out first, so a ForgetToast call during the destruction works on the empty
  // member and not on the list being walked.
  auto toasts = std::move(snsToastObjList);
  snsToastObjList.clear();
  for (auto it = toasts.rbegin(); it != toasts.rend(); ++it)
    if (*it && !(*it)->isDestroyed()) GameObject::Destroy(*it);
  if (coSnsToast) engine().StopSequence(coSnsToast);
  coSnsToast = {};
}

// ---------------------------------------------------------------- loading cover and spinner

Sequence UIManager::IESceneLoading(bool _isOn) {
  LoadingCover* cover = loadingCanvasGroup;
  // Each fade takes a new number. An older one sees the change after its next frame and leaves, so
  // it can neither write alpha again nor hide the cover that a newer fade needs.
  const int run = ++sceneLoadingRun_;
  float alpha = _isOn ? 0.f : 1.f;
  if (_isOn) {
    if (auto* flow = ScreenFlow::Current()) flow->BlockBack(true);
    if (cover) cover->gameObject()->SetActive(true);
  }
  // UI time: the story's fast-forward must not shorten the cover.
  for (float timer = 0;;) {
    const float dt = Engine::Current().unscaledDeltaTime();
    // Alpha moves by 2 a second and is done after 0.5 s, while the loop runs on until 1 s has
    // passed; the cover thus rests at its end value for the other half.
    alpha = std::clamp(alpha + (_isOn ? 2.f : -2.f) * dt, 0.f, 1.f);
    if (cover) cover->alpha = alpha;
    timer += dt;
    if (timer > 1.f) break;
    co_await NextFrame();
    if (run != sceneLoadingRun_) co_return;
  }
  if (!_isOn) {
    ScreenFlow* flow = ScreenFlow::Current();
    const StateID id = flow ? flow->GetCurrentStateID() : StateID::none;
    // With no current state, or in StoryEnding, the cover object stays active at alpha 0 and the
    // back key is not released here.
    if (id != StateID::none && id != StateID::StoryEnding) {
      if (cover) cover->gameObject()->SetActive(false);
      if (flow) flow->BlockBack(false);
    }
  }
}

void UIManager::StartSceneLoading() { engine().StartSequence(gameObject(), IESceneLoading(true)); }
void UIManager::EndSceneLoading() { engine().StartSequence(gameObject(), IESceneLoading(false)); }

void UIManager::StartBufferLoading() {
  // The flag is true while no loading is wanted, so a repeated start does not add a second spinner
  // sequence.
  if (!isBufferLoadingClose) return;
  BlockOnOff(true);
  isBufferLoadingClose = false;
  engine().StartSequence(gameObject(), IEBufferLoading());
}

// Sets the flag and no more; IEBufferLoading notices it and hides the spinner.
void UIManager::EndBufferLoading() { isBufferLoadingClose = true; }

Sequence UIManager::IEBufferLoading() {
  co_await WaitForSecondsRealtime(0.1);
  // The block covers the first 0.1 s, before the spinner can appear, and is lifted whether or not
  // the loading has ended.
  BlockOnOff(false);
  if (isBufferLoadingClose) co_return;  // short requests never show the spinner
  if (bufferLoadingObj) bufferLoadingObj->SetActive(true);
  co_await WaitUntil([this] { return isBufferLoadingClose; });
  if (bufferLoadingObj) bufferLoadingObj->SetActive(false);
}

// ---------------------------------------------------------------- touch effect

void UIManager::TouchParticle() {
  if (!touchParticle || !particleTrans) return;
  GameObject* o = nullptr;
  // Takes finished effects from the pool until one is still alive; a new copy is made when there
  // is none.
  while (!stackTouchParticleObj.empty() && !o) {
    o = stackTouchParticleObj.back();
    stackTouchParticleObj.pop_back();
    if (o->isDestroyed()) o = nullptr;
  }
  if (!o) o = GameObject::Instantiate(*touchParticle, particleTrans);
  // The first touch gives the place; with no touch, as with a mouse, the pointer does.
  const Touch* touch = engine().input().touchCount() > 0 ? &engine().input().GetTouch(0) : nullptr;
  const Vec2 p = touch ? touch->position : engine().input().pointerPosition();
  auto& rt = o->rectTransform();
  rt.anchorMin = rt.anchorMax = {0, 0};
  // Input has y down but the anchor is the bottom left corner: on a canvas 1280 high, a touch at y
  // 300 lands at 980.
  rt.anchoredPosition = {p.x, kCanvasHeight - p.y};
  // Off and on again, so that TouchEffect::OnEnable runs and restarts the particles at the new
  // place.
  o->SetActive(false);
  o->SetActive(true);
}

// Must be called once per play. A second call would put the object in the pool twice, and two
// touches could then share it.
void UIManager::EndTouchParticle(GameObject* _obj) {
  if (!_obj) return;
  _obj->SetActive(false);
  stackTouchParticleObj.push_back(_obj);
}

// ---------------------------------------------------------------- lifecycle

void UIManager::LateUpdate(float) { StackToasts(); }

void UIManager::OnDestroy() {
  // The handler captured this manager, so it must not stay in the flow after the manager is gone.
  if (ownsTouchHandler_)
    if (auto* flow = ScreenFlow::Current()) flow->RemoveTouchBegan(touchBeganHandler_);
  stackPopup.clear();
  MonoSingleton<UIManager>::OnDestroy();
}

}  // namespace hemline
