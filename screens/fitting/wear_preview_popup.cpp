/*
 * Dresses a character in one wear item for a popup and stops showing the character when the popup
 * closes. An item without a table row leaves the stage and the name as they were.
 */
#include "screens/fitting/wear_preview_popup.h"

#include "data/user.h"
#include "platform/core/component_registry.h"
#include "platform/ui/text.h"
#include "story/character_spine.h"
#include "tables/records_wear_shop.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(WearPreviewPopup);
HEMLINE_BIND_TABLE(WearPreviewPopup, Optional(&WearPreviewPopup::titleText, "BG/Title"),
                   Bind(&WearPreviewPopup::charSpine, "BG/Stage/Character"),
                   Bind(&WearPreviewPopup::wearNameText, "BG/Name"),
                   OnClick(&WearPreviewPopup::DoOnClickClose, "BG/Close", "DoOnClickClose"))

void WearPreviewPopup::SetChar(const WearData& _wear) {
  const tables::wear* row = _wear.GetWearData();
  if (!row) return;
  charSpine->SetOrderInLayer(1);
  charSpine->SetCharacter(row->characterId);
  // The base outfit goes on before the previewed item, so the item is the last thing put on.
  charSpine->PullOnDefaultWear();
  charSpine->PullOn(_wear, true, false);
  charSpine->Active();
  wearNameText->SetText(row->textName());
}

void WearPreviewPopup::Close() {
  if (charSpine) charSpine->Inactive();
  UIPopup::Close();
}

}  // namespace hemline
