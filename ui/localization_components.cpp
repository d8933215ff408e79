// Localized labels, server-dependent pictures and link texts.
#include "ui/localization_components.h"

#include "platform/core/component_registry.h"
#include "platform/core/input.h"
#include "platform/services/device.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tables/localization.h"
#include "tables/table_context.h"

namespace hemline {

using tables::GetLocalization;

HEMLINE_REGISTER_COMPONENT(Localization);
HEMLINE_REGISTER_COMPONENT(LocalizationImage);
HEMLINE_REGISTER_COMPONENT(TextHyperLink);

void Localization::Awake() { text = gameObject()->GetComponent<Text>(); }

// Acts once per component, so enabling it again keeps a text that other code has set since. The
// key must be in place before the first enable, as a later change of it has no effect.
void Localization::OnEnable() {
  if (isLocalized_) return;
  isLocalized_ = true;
  if (text) text->SetText(GetLocalization(localizationKey));
}

void Localization::ReadProperties(PropertyReader& props) { props.Get("localizationKey", localizationKey); }

void LocalizationImage::Awake() { image = gameObject()->GetComponent<Image>(); }

// The flag is set before the server test, so the picture too is decided once. With a Korean
// context, or with no changeSprite, the layout's own picture stays.
void LocalizationImage::OnEnable() {
  if (isChecked_) return;
  isChecked_ = true;
  if (!tables::TableContext::Current().IsKorean() && image && !changeSprite.empty()) image->SetSprite(changeSprite);
}

void LocalizationImage::ReadProperties(PropertyReader& props) { props.Get("changeSprite", changeSprite); }

void TextHyperLink::OnPointerClick(PointerEvent& e) {
  // The search returns npos for an empty link as well as a blank one; both leave the event unused.
  if (url.find_first_not_of(" \t\r\n") == std::string::npos) return;
  e.used = true;
  Device::Current().OpenURL(url);
}

void TextHyperLink::ReadProperties(PropertyReader& props) { props.Get("url", url); }

}  // namespace hemline
