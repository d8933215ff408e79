/*
 * Runs a column of four character icons that folds down to the chosen one. Open shows every entry
 * and starts IEOpen, which widens the gap frame by frame, while LayoutColumn turns the current gap
 * into positions; Close hides the rest again. Taps are ignored while the column is unfolding. The
 * choice is kept as an id from 1, and SelectCharId() gives it as an index from 0.
 */
#include "screens/char_select_ui.h"

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(CharSelectUI);
HEMLINE_BIND_TABLE(CharSelectUI, Bind(&CharSelectUI::arrowObj, "Arrow"), Bind(&CharSelectUI::layoutGroup, "Column"),
                   OnClick(&CharSelectUI::DoOnClickCharIcon1, "CharIcon1", "DoOnClickCharIcon"),
                   OnClick(&CharSelectUI::DoOnClickCharIcon2, "CharIcon2", "DoOnClickCharIcon"),
                   OnClick(&CharSelectUI::DoOnClickCharIcon3, "CharIcon3", "DoOnClickCharIcon"),
                   OnClick(&CharSelectUI::DoOnClickCharIcon4, "CharIcon4", "DoOnClickCharIcon"))

namespace {
constexpr float kFoldedSpacing = -53;  // the entries start tucked under the chosen icon
// From -53 to the final gap of 7 is 60 units, so unfolding takes about 0.2 seconds.
constexpr float kUnfoldSpeed = 300;    // spacing units per second
}  // namespace

void CharSelectUI::Awake() {
  charIconList.clear();
  // An icon that is not found is skipped, so positions match id - 1 only while all four exist.
  for (int id = 1; id <= 4; ++id)
    if (GameObject* icon = layoutGroup->gameObject()->Find("CharIcon" + std::to_string(id)))
      charIconList.push_back(icon);
  Close();
}

void CharSelectUI::SetCharIcon(int _charId) {
  // An id outside the list leaves the earlier choice in place, but the column still folds.
  if (_charId >= 1 && _charId <= static_cast<int>(charIconList.size())) selectCharId = _charId;
  Close();
}

void CharSelectUI::Close() {
  if (arrowObj) arrowObj->SetActive(false);
  for (size_t i = 0; i < charIconList.size(); ++i) charIconList[i]->SetActive(static_cast<int>(i) == SelectCharId());
  isCharIconOpen = false;
  LayoutColumn();
}

void CharSelectUI::Open() {
  if (isOpening_) return;
  spacing = kFoldedSpacing;
  if (arrowObj) arrowObj->SetActive(true);
  for (GameObject* icon : charIconList) icon->SetActive(true);
  LayoutColumn();
  isOpening_ = true;
  engine().StartSequence(gameObject(), IEOpen());
}

Sequence CharSelectUI::IEOpen() {
  while (spacing <= 7) {
    co_await NextFrame();
    spacing += engine().deltaTime() * kUnfoldSpeed;
    LayoutColumn();
  }
  // The last frame usually steps past 7, so the gap is set back to its exact value before the
  // final layout.
  spacing = 7;
  LayoutColumn();
  isOpening_ = false;
  isCharIconOpen = true;
}

void CharSelectUI::DoOnClickCharIcon(int _charId) {
  if (isOpening_) return;
  if (isCharIconOpen) {
    // The delegate runs only when the choice changes, and after selectCharId is updated, so it can
    // read the new value.
    if (_charId != selectCharId) {
      selectCharId = _charId;
      if (selectCharDelegate) selectCharDelegate(_charId);
    }
    Close();
  } else {
    selectCharId = _charId;
    Open();
  }
}

void CharSelectUI::LayoutColumn() {
  std::vector<GameObject*> order;
  if (SelectCharId() >= 0 && SelectCharId() < static_cast<int>(charIconList.size()))
    order.push_back(charIconList[SelectCharId()]);
  if (arrowObj && arrowObj->activeSelf()) order.push_back(arrowObj);
  for (size_t i = 0; i < charIconList.size(); ++i)
    if (static_cast<int>(i) != SelectCharId() && charIconList[i]->activeSelf()) order.push_back(charIconList[i]);
  float y = 0;
  // Later entries draw first so that the chosen icon stays on top while they slide out.
  for (size_t i = 0; i < order.size(); ++i) {
    RectTransform& rt = order[i]->rectTransform();
    // With entries 100 high and a gap of 7 they sit at 0, -107 and -214; at the folded gap of -53
    // the second sits at -47, mostly under the first.
    rt.anchoredPosition = {rt.anchoredPosition.x, -y};
    y += rt.LocalSize().y + spacing;
    order[i]->SetSiblingIndex(static_cast<int>(order.size() - 1 - i));
  }
}

}  // namespace hemline
