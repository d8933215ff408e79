/*
 * Shows the player's gold and tickets in a top bar, jumping or counting to new values, and
 * switches a notice image on or off. When a bar is enabled it asks UIManager for an update, which
 * comes back as ChangeGold, ChangeTicket or SetResource; clicks go to UIManager too. Red dots add
 * themselves to DataManager while enabled, and UpdateUI asks it whether the notice is on.
 */
#include "ui/top_ui.h"

#include "data/data_manager.h"
#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/ui_manager.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(TopUIUpdater);
HEMLINE_REGISTER_COMPONENT(RedDot);

HEMLINE_BIND_TABLE(TopUIUpdater, Optional(&TopUIUpdater::goldText, "Gold/Text"),
                   Optional(&TopUIUpdater::ticketText, "Ticket/Text"),
                   OnClick(&TopUIUpdater::DoOnClickGold, "Gold", "DoOnClickGold"),
                   OnClick(&TopUIUpdater::DoOnClickTicket, "Ticket", "DoOnClickTicket"))

// ---------------------------------------------------------------- TopUIUpdater

void TopUIUpdater::SetResource(int _gold, int _ticket) {
  // Counts stop first; a running one would write its own value over the label at its next step.
  for (auto& h : count_)
    if (h) engine().StopSequence(h), h = {};
  gold = _gold;
  ticket = _ticket;
  if (goldText) goldText->SetText(Common::GetTextMoneyFromInt(gold));
  if (ticketText) ticketText->SetText(Common::GetTextMoneyFromInt(ticket));
}

int TopUIUpdater::CountStep(int _prev, int _newValue) {
  const int diff = _newValue - _prev;
  // A gain of 100 gives (100 + 29) / 30 = 4, so the count takes 25 steps; a loss of 1 gives -1.
  if (diff == 0) return 0;
  // Rounded away from zero, so a small change still moves.
  return diff > 0 ? (diff + 29) / 30 : -((-diff + 29) / 30);
}

void TopUIUpdater::ChangeResourceCount(bool _isGold, int _prev, int _newValue) {
  SequenceHandle& h = count_[_isGold ? 0 : 1];
  if (h) engine().StopSequence(h);
  h = {};
  if (!gameObject()->activeInHierarchy()) {
    // A hidden bar has nothing to animate: show the end value.
    (_isGold ? gold : ticket) = _newValue;
    if (Text* label = _isGold ? goldText : ticketText) label->SetText(Common::GetTextMoneyFromInt(_newValue));
    return;
  }
  h = engine().StartSequence(gameObject(), IEChangeResourceCount(_isGold, _prev, _newValue));
}

Sequence TopUIUpdater::IEChangeResourceCount(bool _isGold, int _prev, int _newValue) {
  Text* label = _isGold ? goldText : ticketText;
  const int step = CountStep(_prev, _newValue);
  int shown = _prev;
  for (;;) {
    if (shown != _newValue) {
      shown += step;
      // The last step can overshoot: from 0 to 31 the step is 2, so 32 is cut back to 31. Without
      // this the equality test that ends the loop would be missed.
      if ((step > 0 && shown > _newValue) || (step < 0 && shown < _newValue)) shown = _newValue;
    }
    if (label) label->SetText(Common::GetTextMoneyFromInt(shown));
    if (shown == _newValue) break;
    co_await WaitForSecondsRealtime(1.0 / 30.0);
  }
  (_isGold ? gold : ticket) = _newValue;
  // Cleared at the end, so that a later change does not try to stop a finished sequence.
  count_[_isGold ? 0 : 1] = {};
}

void TopUIUpdater::OnEnable() {
  if (UIManager::HasInstance()) UIManager::Instance()->UpdateTopUI();
}

void TopUIUpdater::DoOnClickGold() {
  if (auto* ui = UIManager::Instance()) ui->DoOnClickGold();
}

void TopUIUpdater::DoOnClickTicket() {
  if (auto* ui = UIManager::Instance()) ui->DoOnClickTicket();
}

// ---------------------------------------------------------------- RedDot

void RedDot::ReadProperties(PropertyReader& props) {
  // "type" names the component in a layout, so the notice type is "noticeType".
  int t = static_cast<int>(type);
  props.Get("noticeType", t);
  type = static_cast<Common::Enum::RedDotNoticeType>(t);
  props.Get("subId", subId);
}

void RedDot::OnInstantiated(const Component& source) {
  // registered_ is not copied: the copy has to add itself in its own OnEnable.
  const auto& s = static_cast<const RedDot&>(source);
  type = s.type;
  subId = s.subId;
}

Image* RedDot::Marker() const {
  if (auto* image = gameObject()->GetComponent<Image>()) return image;
  return gameObject()->GetComponentInChildren<Image>(true);
}

void RedDot::UpdateUI() {
  const DataManager* dm = DataManager::Instance();
  const bool on = dm && dm->IsOnRedDot(type, subId);
  // The image is switched, not the object, so the component stays enabled and registered for later
  // notices.
  if (Image* marker = Marker()) marker->SetEnabled(on);
}

void RedDot::OnEnable() {
  if (DataManager* dm = DataManager::Instance()) {
    dm->AddReddot(this);
    registered_ = true;
  }
  UpdateUI();
}

void RedDot::OnDisable() {
  // OnDestroy calls this as well; the flag makes a second call do nothing.
  if (!registered_) return;
  registered_ = false;
  if (DataManager* dm = DataManager::Instance()) dm->RemoveReddot(this);
}

}  // namespace hemline
