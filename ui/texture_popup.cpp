/*
 * Shows a picture that opens its link when tapped and reveals its close controls after a delay.
 * Set puts in the picture and restarts the clock, so the popup can be used again; Update advances
 * the fade until isClose turns true and then does nothing. The daily close also stores the
 * device's date text before closing.
 */
#include "ui/texture_popup.h"

#include "data/data_manager.h"
#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/services/device.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(TexturePopup);
HEMLINE_BIND_TABLE(TexturePopup, Bind(&TexturePopup::image, "Image"), Bind(&TexturePopup::closeCG, "CloseGroup"),
                   OnClick(&TexturePopup::DoOnClick, "Image", "DoOnClick"),
                   OnClick(&TexturePopup::DoOnClickDailyClose, "DailyClose", "DoOnClickDailyClose"),
                   OnClick(&TexturePopup::DoOnClickClose, "Close", "DoOnClickClose"))

void TexturePopup::Set(std::shared_ptr<const Sprite> _texture, const std::string& _url) {
  isClose = false;
  if (image) {
    image->SetSprite(std::move(_texture));
    image->SetNativeSize();
  }
  url = _url;
  if (closeCG) closeCG->alpha = 0;
  shownFor_ = 0;
}

void TexturePopup::Update(float) {
  if (isClose) return;
  shownFor_ += engine().unscaledDeltaTime();
  // The fade runs from 0.5 to 1 second: at 0.75 seconds t is 0.25 and alpha 0.5, and at 1 second t
  // is 0.5 and isClose turns on.
  const double t = shownFor_ - 0.5;
  if (t <= 0) return;
  if (closeCG) closeCG->alpha = static_cast<float>(std::min(1.0, 2 * t));
  if (t >= 0.5) {
    if (closeCG) closeCG->alpha = 1;
    isClose = true;  // the tap that opened the lobby can no longer close it by accident
  }
}

void TexturePopup::DoOnClick() {
  if (!url.empty()) Device::Current().OpenURL(url);
  Close();
}

void TexturePopup::DoOnClickDailyClose() {
  if (!isClose) return;
  if (DataManager* dm = DataManager::Instance()) Common::Pref::Set("FrontAdViewOff", dm->DeviceDateText());
  Close();
}

}  // namespace hemline
