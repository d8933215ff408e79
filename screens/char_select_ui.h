#pragma once
// CharSelectUI: the folding column of character icons. Folded it shows only the
// chosen character's icon; a tap unfolds the others below it, and a tap on one
// of them picks that character and folds the column again.
#include <functional>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"

namespace hemline {

class CharSelectUI : public Component {
 public:
  using SelectCharIconDelegate = std::function<void(int _charId)>;

  std::vector<GameObject*> charIconList;  // index = character id - 1
  GameObject* arrowObj = nullptr;
  RectTransform* layoutGroup = nullptr;  // the column the icons stack in
  SelectCharIconDelegate selectCharDelegate;
  int selectCharId = 1;
  bool isCharIconOpen = false;
  float spacing = 7;  // the column's gap between entries

  void Awake() override;
  // Selects without notifying, then folds.
  void SetCharIcon(int _charId);
  void Open();
  void Close();
  void DoOnClickCharIcon(int _charId);
  int SelectCharId() const { return selectCharId - 1; }
  bool isOpening() const { return isOpening_; }

  HEMLINE_BINDINGS(CharSelectUI)

 private:
  void DoOnClickCharIcon1() { DoOnClickCharIcon(1); }
  void DoOnClickCharIcon2() { DoOnClickCharIcon(2); }
  void DoOnClickCharIcon3() { DoOnClickCharIcon(3); }
  void DoOnClickCharIcon4() { DoOnClickCharIcon(4); }
  // Stacks the shown entries top-down: the chosen icon, the arrow, the others.
  void LayoutColumn();
  Sequence IEOpen();
  bool isOpening_ = false;
};

}  // namespace hemline
