#pragma once
// WearPreviewPopup: one wear item on its character, over the character's base
// outfit, for a good offered elsewhere (a reward choice). Nothing is saved.
#include "ui/ui_popup.h"

namespace hemline {

class CharacterSpine;
class Text;
class WearData;

class WearPreviewPopup : public UIPopup {
 public:
  CharacterSpine* charSpine = nullptr;
  Text* wearNameText = nullptr;

  void SetChar(const WearData& _wear);
  void Close() override;
  void DoOnClickClose() { Close(); }
  HEMLINE_BINDINGS(WearPreviewPopup)
};

}  // namespace hemline
