/*
 * Shows an illustrated guide as a set of pages, one visible at a time. A GuideTypeButton finds the
 * popup among its parents and passes its type to DoOnClickOpenGuide, which builds a page from the
 * template for each matching table row. From then on index and openSubGuide track the visible
 * page: the arrows change index, and OpenSubGuide swaps the pages. Closing the guide panel only
 * hides it, and the pages live until the next guide is opened.
 */
#include "ui/popups/tutorial_popup.h"

#include <algorithm>

#include "data/data_manager.h"
#include "platform/core/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tables/records_characters.h"

namespace hemline {

using namespace popup_kit;

HEMLINE_REGISTER_COMPONENT(GuideSubPopup);
HEMLINE_REGISTER_COMPONENT(TutorialPopup);
HEMLINE_REGISTER_COMPONENT(GuideTypeButton);

// maskImageTrans and maskGuideImage are bound to the same object: Set moves it through one and
// gives it the picture through the other.
HEMLINE_BIND_TABLE(GuideSubPopup, Bind(&GuideSubPopup::guideImage, "Picture"),
                   Bind(&GuideSubPopup::maskObj, "Highlight"), Bind(&GuideSubPopup::maskRectTrans, "Highlight/Window"),
                   Bind(&GuideSubPopup::maskImageTrans, "Highlight/Window/Picture"),
                   Bind(&GuideSubPopup::maskGuideImage, "Highlight/Window/Picture"),
                   Bind(&GuideSubPopup::guideDescText, "Desc"), Bind(&GuideSubPopup::indexText, "Index"))

HEMLINE_BIND_TABLE(TutorialPopup, Optional(&TutorialPopup::titleText, "Title"),
                   Bind(&TutorialPopup::guidePopup, "Guide"), Bind(&TutorialPopup::guideTrans, "BG/Guide/Pages"),
                   Bind(&TutorialPopup::subGuidePopup, "BG/Guide/Page"),
                   OnClick(&TutorialPopup::DoOnClickRight, "BG/Guide/Right", "DoOnClickRight"),
                   OnClick(&TutorialPopup::DoOnClickLeft, "BG/Guide/Left", "DoOnClickLeft"),
                   OnClick(&TutorialPopup::DoOnClickSubClose, "BG/Guide/Back", "DoOnClickSubClose"),
                   OnClick(&TutorialPopup::DoOnClickClose, "BG/CloseButton", "DoOnClickClose"))

// ---------------------------------------------------------------- GuideSubPopup

void GuideSubPopup::Set(const tables::guideList& _row, int _totalCnt) {
  const DataManager* dm = DataManager::Instance();
  const std::string path =
      (dm->IsKRServer() ? "Images/UI/1_Main/0_Tutorial/" : "Images/Global/UI/1_Main/0_Tutorial/") + _row.imageFileName;
  // A missing picture hides itself; the page still shows its text.
  SetPicture(guideImage, path);
  guideDescText->SetText(dm->GetLocalization(_row.textDescriptionId));
  indexText->SetText("(" + std::to_string(_row.page) + " / " + std::to_string(_totalCnt) + ")");
  // Must come after SetPicture, which hides the image when the picture is missing; there is then
  // nothing to highlight.
  const bool mask = _row.isMask && guideImage->gameObject()->activeSelf();
  maskObj->SetActive(mask);
  if (!mask) return;
  maskGuideImage->SetSprite(path);
  // The window is inset from the picture by the row's margins; the bright copy
  // inside it moves the other way, so it lines up with the picture under it.
  const float l = static_cast<float>(_row.left), t = static_cast<float>(_row.top), r = static_cast<float>(_row.right),
              b = static_cast<float>(_row.bottom);
  maskRectTrans->anchorMin = {0, 0};
  maskRectTrans->anchorMax = {1, 1};
  maskRectTrans->pivot = {0.5f, 0.5f};
  // With margins left 100, right 40, top 30 and bottom 50, the window shrinks by 140 by 80 and its
  // centre moves by (30, 10). The copy inside moves by (-30, -10), which cancels that shift.
  maskRectTrans->sizeDelta = {-(l + r), -(t + b)};
  maskRectTrans->anchoredPosition = {(l - r) * 0.5f, (b - t) * 0.5f};
  maskImageTrans->anchoredPosition = {(_row.right - _row.left) * 0.5f, (_row.top - _row.bottom) * 0.5f};
}

// ---------------------------------------------------------------- TutorialPopup

void TutorialPopup::Awake() {
  UIPopup::Awake();
  // The template stays hidden, and the guide panel waits for DoOnClickOpenGuide.
  subGuidePopup->SetActive(false);
  guidePopup->SetActive(false);
  // The guide list's buttons find this popup themselves (GuideTypeButton::Awake).
}

void TutorialPopup::DoOnClickOpenGuide(int _type) {
  for (GuideSubPopup* page : guideItemList) GameObject::Destroy(page->gameObject());
  guideItemList.clear();
  // The old page is being destroyed, so the pointer is dropped before OpenSubGuide could try to
  // hide it.
  openSubGuide = nullptr;
  index = 0;
  std::vector<const tables::guideList*> rows;
  for (const tables::guideList* row : DataManager::Instance()->table.GetDataList<tables::guideList>())
    if (row->type == _type) rows.push_back(row);
  // A guide type without rows shows no page: the guide panel stays closed.
  if (rows.empty()) return;
  // Rows with the same page number keep their table order.
  std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->page < b->page; });
  for (const tables::guideList* row : rows) {
    GameObject* copy = GameObject::Instantiate(*subGuidePopup, guideTrans);
    auto* page = copy->GetComponent<GuideSubPopup>();
    // The total is the number of rows found, while the page number shown comes from the row
    // itself.
    page->Set(*row, static_cast<int>(rows.size()));
    // Copies start hidden, since OpenSubGuide only hides the page it showed last.
    copy->SetActive(false);
    guideItemList.push_back(page);
  }
  OpenSubGuide();
  guidePopup->SetActive(true);
}

void TutorialPopup::OpenSubGuide() {
  if (openSubGuide) openSubGuide->SetActive(false);
  // Guards the list access in case index is out of range; the previous page is already hidden by
  // then.
  if (index < 0 || index >= static_cast<int>(guideItemList.size())) return;
  openSubGuide = guideItemList[index]->gameObject();
  openSubGuide->SetActive(true);
}

void TutorialPopup::DoOnClickRight() {
  // With three pages, index stops at 2 because 2 + 1 reaches the size. An empty list returns here
  // as well.
  if (index + 1 >= static_cast<int>(guideItemList.size())) return;
  ++index;
  OpenSubGuide();
}

void TutorialPopup::DoOnClickLeft() {
  if (index <= 0) return;
  --index;
  OpenSubGuide();
}

void TutorialPopup::DoOnClickSubClose() { guidePopup->SetActive(false); }

// ---------------------------------------------------------------- GuideTypeButton

void GuideTypeButton::ReadProperties(PropertyReader& props) { props.Get("guideType", guideType); }

void GuideTypeButton::Awake() {
  // A popup assigned beforehand is kept; otherwise the nearest one among the parents is used.
  if (!popup) popup = gameObject()->GetComponentInParent<TutorialPopup>();
  if (auto* button = gameObject()->GetComponent<Button>()) button->AddClickListener([this] { DoOnClick(); });
}

void GuideTypeButton::DoOnClick() {
  // A button without a TutorialPopup above it ignores the click.
  if (popup) popup->DoOnClickOpenGuide(guideType);
}

}  // namespace hemline
