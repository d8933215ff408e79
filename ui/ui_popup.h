#pragma once
// UIPopup: the base of every popup. A popup is on the UI manager's popup stack
// from Open until its close starts; the back key closes the top one.
// UISliderPopup: a sheet that slides up from the bottom and closes when it is
// dragged down far enough.
#include <string>

#include "platform/core/binding.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"

namespace hemline {

class AnimationPlayer;
class Text;

class UIPopup : public Component {
 public:
  Text* titleText = nullptr;  // child "Title", may be missing
  Text* descText = nullptr;   // child "Desc", may be missing
  bool isAnimation = true;    // play "OpenPopup" and "ClosePopup"
  bool isClose = true;        // Close is allowed; cleared when a close starts
  // Set once the popup has answered: one of its buttons acted or its close
  // began. From then on the buttons under it take no taps (the popup still
  // swallows them), so a double tap during the close clip cannot pay, grant
  // or send twice.
  bool isAnswered = false;
  AnimationPlayer* popupAni = nullptr;

  // Creation hook: takes the popup's animation player and gives it the shared
  // open and close clips when its layout brings none.
  void Awake() override;
  void OnDestroy() override;

  virtual void Set(const std::string& _title, const std::string& _desc);
  // Pushes the popup on the stack, draws it above the other popups, shows it
  // and plays the open clip.
  virtual void Open(bool _isClose);
  // When allowed and shown: pops the stack, refreshes red dots and plays the
  // close clip, then removes the popup.
  virtual void Close();
  // True for the first answer only: a handler that acts starts with it.
  bool Answer();
  bool AllowsSubtreeInteraction() const override { return !isAnswered; }

  Sequence IEOpen();
  Sequence IEClose(bool _isDestroy);
  HEMLINE_BINDINGS(UIPopup)

 protected:
  // The open sequence shows the touch blocker; whatever ends the popup early
  // must not leave the blocker swallowing every touch.
  void ReleaseBlocker();
  bool holdsBlocker_ = false;
};

class UISliderPopup : public UIPopup {
 public:
  bool isSliderClose = false;           // a close of the sheet has begun (separate from isClose)
  bool isButton = true;                 // the sheet follows drags; false while it moves by itself
  RectTransform* parentRect = nullptr;  // the UI manager's root
  RectTransform* thisRect = nullptr;    // child "BG", the sheet
  float maxYPos = 0;                    // the sheet's anchored y when fully open

  void Awake() override;
  void Open(bool _isClose) override;
  void Close() override;
  using UIPopup::Set;
  void Set() { UIPopup::Set("", ""); }
  void SliderClose(Vec2 _goal);
  void DoOnSliderDrag();
  void DoOnSliderUp();

  Sequence Move(RectTransform* trans, Vec2 before, Vec2 after);
  float ParentHeight() const;

 private:
  Sequence IESlideIn();
  Sequence IESlideOut();
};

// Put on a sheet's "BG": turns its drags and releases into the sheet's handlers.
class SliderDragArea : public Component {
 public:
  bool ReceivesPointer() const override { return true; }
  bool ReceivesDrag() const override { return true; }
  bool IsRaycastTarget() const override { return true; }
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;

 private:
  UISliderPopup* Sheet() const;
};

}  // namespace hemline
