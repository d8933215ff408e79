/*
 * Carries a popup from Open to its removal. Open puts it on the manager's stack and starts IEOpen,
 * which holds the touch blocker until the clip has ended; Close pops the stack and starts IEClose,
 * which destroys the object. A sheet replaces the clips with Move, which eases its "BG" child, and
 * both of its ways to close end in UIPopup::Close. The flags isClose, isSliderClose and
 * holdsBlocker_ keep a repeated call from popping or releasing twice.
 */
#include "ui/ui_popup.h"

#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/ui/animation.h"
#include "platform/ui/text.h"
#include "ui/resource_manager.h"
#include "ui/ui_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(UIPopup);
HEMLINE_REGISTER_COMPONENT(UISliderPopup);
HEMLINE_REGISTER_COMPONENT(SliderDragArea);

HEMLINE_BIND_TABLE(UIPopup, Optional(&UIPopup::titleText, "Title"), Optional(&UIPopup::descText, "Desc"))

namespace {
void RefreshRedDots() {
  if (auto* dm = DataManager::Instance()) dm->UpdateReddot();
}
}  // namespace

// ---------------------------------------------------------------- UIPopup

void UIPopup::Awake() {
  popupAni = gameObject()->GetComponent<AnimationPlayer>();
  if (!popupAni) return;
  auto* rm = ResourceManager::Instance();
  for (const char* clip : {"OpenPopup", "ClosePopup"}) {
    // A clip that the layout brings wins over the shared one.
    if (popupAni->HasClip(clip) || !rm) continue;
    if (auto loaded = rm->LoadObject<AnimationClip>(std::string("Animation/Popup/") + clip))
      popupAni->AddClip(clip, loaded);
  }
}

void UIPopup::OnDestroy() { ReleaseBlocker(); }

void UIPopup::ReleaseBlocker() {
  // Only a popup that took the blocker and has not yet given it back turns it off, so when
  // OnDestroy follows IEClose the second call does nothing.
  if (!holdsBlocker_) return;
  holdsBlocker_ = false;
  if (UIManager::HasInstance()) UIManager::Instance()->BlockOnOff(false);
}

void UIPopup::Set(const std::string& _title, const std::string& _desc) {
  if (titleText) titleText->SetText(_title);
  if (descText) descText->SetText(_desc + "\n");
}

void UIPopup::Open(bool _isClose) {
  isClose = _isClose;
  if (auto* ui = UIManager::Instance()) ui->AddStackUIPopup(this);
  gameObject()->SetAsLastSibling();
  gameObject()->SetActive(true);
  // Start from the clip's first frame, so the frames before it plays do not
  // flash the popup at full size.
  if (isAnimation && popupAni)
    if (const AnimationClip* clip = popupAni->GetClip("OpenPopup")) SampleClip(*clip, *gameObject(), 0);
  engine().StartSequence(gameObject(), IEOpen());
}

void UIPopup::Close() {
  if (!isClose || !gameObject()->activeSelf()) return;
  // Cleared before the stack is popped: a second Close during the clip returns above and cannot
  // pop the entry of the popup beneath.
  isClose = false;
  isAnswered = true;
  RefreshRedDots();
  // The stack pops its top entry, whichever popup it is.
  if (auto* ui = UIManager::Instance()) ui->ClosePopup();
  engine().StartSequence(gameObject(), IEClose(true));
}

bool UIPopup::Answer() {
  if (isAnswered) return false;
  isAnswered = true;
  return true;
}

// With isAnimation false no clip is started here, so the blocker normally goes after the four
// frame-end waits.
Sequence UIPopup::IEOpen() {
  if (auto* ui = UIManager::Instance()) ui->BlockOnOff(true);
  holdsBlocker_ = true;
  co_await EndOfFrame();
  co_await EndOfFrame();
  if (isAnimation && popupAni) popupAni->Play("OpenPopup");
  co_await EndOfFrame();
  co_await EndOfFrame();
  if (popupAni) {
    AnimationPlayer* ani = popupAni;
    co_await WaitWhile([ani] { return ani->IsPlaying(); });
  }
  ReleaseBlocker();
}

Sequence UIPopup::IEClose(bool _isDestroy) {
  // When there is no clip to play, the wait is skipped and the popup goes at once.
  if (isAnimation && popupAni && popupAni->Play("ClosePopup")) {
    co_await EndOfFrame();
    AnimationPlayer* ani = popupAni;
    co_await WaitWhile([ani] { return ani->IsPlaying(); });
  }
  // Needed when the close overtakes IEOpen, and above all for a popup that is only hidden, since
  // OnDestroy does not run for it then.
  ReleaseBlocker();
  if (_isDestroy) GameObject::Destroy(gameObject());
  else gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- UISliderPopup

void UISliderPopup::Awake() {
  UIPopup::Awake();
  if (GameObject* bg = gameObject()->FindChild("BG")) thisRect = &bg->rectTransform();
  // The search runs once, so the sheet must already hang under the manager; otherwise parentRect
  // stays null and ParentHeight falls back to the canvas height.
  for (GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (o->name() == "UIManager") {
      parentRect = &o->rectTransform();
      break;
    }
  // Sheets move by themselves; the shared popup clips never play for them.
  isAnimation = false;
}

float UISliderPopup::ParentHeight() const { return parentRect ? parentRect->LocalSize().y : kCanvasHeight; }

void UISliderPopup::Open(bool) {
  // The argument is ignored: a sheet must be closable, because its closing paths end in
  // UIPopup::Close, which refuses when isClose is false.
  UIPopup::Open(true);
  engine().StartSequence(gameObject(), IESlideIn());
}

Sequence UISliderPopup::IESlideIn() {
  co_await WaitForSeconds(0.2);
  if (!thisRect) co_return;
  // Anchored y counts from the parent's middle. A sheet 1000 high in a parent 1920 high gets 1000
  // - 960 = 40, which puts its top edge 1000 above the bottom.
  maxYPos = thisRect->LocalSize().y - 0.5f * ParentHeight();
  co_await Move(thisRect, thisRect->anchoredPosition, {0, maxYPos});
}

Sequence UISliderPopup::Move(RectTransform* trans, Vec2 before, Vec2 after) {
  isButton = false;
  trans->anchoredPosition = before;
  for (;;) {
    const Vec2 cur = trans->anchoredPosition;
    const float dx = after.x - cur.x, dy = after.y - cur.y;
    // A closing sheet stops as soon as it is below the screen.
    if (std::sqrt(dx * dx + dy * dy) <= 0.1f || (isSliderClose && cur.y < -0.5f * ParentHeight())) {
      trans->anchoredPosition = after;
      isButton = true;
      co_return;
    }
    // Covers a share of the remaining way each frame: at 0.02 s the share is 0.2, so a distance of
    // 100 shrinks to 80, then 64. The cap at 1 keeps a long frame from overshooting the goal.
    const float k = std::min(1.f, engine().unscaledDeltaTime() * 10.f);
    trans->anchoredPosition = {cur.x + dx * k, cur.y + dy * k};
    co_await NextFrame();
  }
}

void UISliderPopup::DoOnSliderDrag() {
  if (!isButton || !thisRect) return;
  const float H = ParentHeight();
  // Screen height counted upwards from the bottom edge, as the anchors count.
  const float y = kCanvasHeight - engine().input().pointerPosition().y;
  // Puts the sheet's top 20 above the finger: with H = 1920 and the finger at half height, 960 -
  // 960 + 20 = 20.
  const float candidate = H * (y / kCanvasHeight) - 0.5f * H + 20.f;
  // A position above the fully open one is dropped, not clamped, so the sheet stays where the last
  // accepted drag left it.
  if (candidate <= maxYPos) thisRect->anchoredPosition = {0, candidate};
}

void UISliderPopup::DoOnSliderUp() {
  if (!isButton || !thisRect) return;
  const float h = thisRect->LocalSize().y;
  const float y = thisRect->anchoredPosition.y;
  // The part of the sheet still in view. With h = 1000 and maxYPos = 40, a release at y = -410
  // leaves 550, at most 600, and closes; at y = -260 it leaves 700 and the sheet slides back up.
  const float shown = h - (maxYPos - y);
  if (0.6f * h >= shown) SliderClose({0, -1500});
  else engine().StartSequence(gameObject(), Move(thisRect, thisRect->anchoredPosition, {0, maxYPos}));
}

void UISliderPopup::SliderClose(Vec2) {
  if (isSliderClose) return;
  isSliderClose = true;
  isAnswered = true;  // the sheet's buttons stop as it leaves, not after
  // Must come before UIPopup::Close, whose IEClose runs on this same object and would be stopped
  // too. Stopping IEOpen also skips its own release of the blocker, hence the next call.
  engine().StopAllSequences(gameObject());
  ReleaseBlocker();
  UIPopup::Close();
}

// isClose stays true during the slide, so the sheet keeps its place on the stack until IESlideOut
// ends; further calls meanwhile stop at isSliderClose.
void UISliderPopup::Close() {
  if (isSliderClose) return;
  isSliderClose = true;
  isAnswered = true;  // no taps on a sheet that slides out
  RefreshRedDots();
  engine().StopAllSequences(gameObject());
  ReleaseBlocker();
  engine().StartSequence(gameObject(), IESlideOut());
}

Sequence UISliderPopup::IESlideOut() {
  co_await EndOfFrame();
  // The goal lies a full parent height below the open position, 40 - 1920 = -1880, but Move ends
  // early once y drops under -960.
  if (thisRect) co_await Move(thisRect, thisRect->anchoredPosition, {0, maxYPos - ParentHeight()});
  UIPopup::Close();
}

// ---------------------------------------------------------------- SliderDragArea

UISliderPopup* SliderDragArea::Sheet() const { return gameObject()->GetComponentInParent<UISliderPopup>(); }

void SliderDragArea::OnDrag(PointerEvent&) {
  if (auto* s = Sheet()) s->DoOnSliderDrag();
}

void SliderDragArea::OnEndDrag(PointerEvent&) {
  if (auto* s = Sheet()) s->DoOnSliderUp();
}

}  // namespace hemline
