/*
 * Guards an account deletion with a code the player must type in. Set clears the old code,
 * enabling the popup starts a sequence that draws a new one, and OK compares it with the input. A
 * match opens a ButtonPopup whose OK sends the deletion.
 */
#include "ui/popups/code_popup.h"

#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "common/common.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/services/device.h"
#include "platform/ui/input_field.h"
#include "ui/button_popup.h"
#include "ui/ui_manager.h"

namespace hemline {

using namespace popup_kit;

HEMLINE_REGISTER_COMPONENT(CodePopup);
HEMLINE_BIND_TABLE(CodePopup, Optional(&CodePopup::titleText, "Title"), Optional(&CodePopup::descText, "Desc"),
                   Bind(&CodePopup::codeText, "Code"), Bind(&CodePopup::input, "Input"),
                   OnClick(&CodePopup::DoOnClickOK, "BG/OK", "DoOnClickOK"),
                   OnClick(&CodePopup::DoOnClickCancle, "BG/Cancel", "DoOnClickCancle"))

void CodePopup::Set(const std::string& _title, const std::string& _desc, std::function<void()> _cancle) {
  if (titleText) titleText->SetText(_title);
  if (descText) descText->SetText(_desc);
  actCancle = std::move(_cancle);
  code.clear();
  codeText->SetText("");
}

void CodePopup::OnEnable() {
  UIPopup::OnEnable();
  engine().StartSequence(gameObject(), IEShowCode());
}

std::string CodePopup::CodeFor(float r) {
  // r = 0 gives 100000 and 0.5 gives 549999. The clamp holds r below 1, so the code keeps six
  // digits and ends at 999998.
  const int value = 100000 + static_cast<int>(std::floor(std::clamp(r, 0.f, 0.999999f) * 899999.0));
  return std::to_string(std::min(value, 999998));
}

Sequence CodePopup::IEShowCode() {
  co_await WaitForSeconds(0.5 + 0.5 * Common::RandomValue());
  if (!Device::Current().IsNetworkReachable()) {
    UIManager::Instance()->ShowNormalToast(Localized("desc_900059"));
    co_return;
  }
  code = CodeFor(Common::RandomValue());
  codeText->SetText(code);
}

void CodePopup::DoOnClickOK() {
  // Until a code is drawn, an empty input would equal the empty code, so OK is ignored; without a
  // network it stays that way.
  if (code.empty() || !isClose) return;
  if (input->text() != code) {
    UIManager::Instance()->ShowNormalToast(Localized("desc_230007"));
    return;
  }
  auto* confirm = UIManager::Instance()->GetPopup<ButtonPopup>("");
  if (!confirm) return;
  confirm->SetNotice(
      Localized("name_900021"), Localized("desc_900058"), nullptr,
      [this] {
        // TryPress() gates the request. The reply handler captures only dm, so it does not depend
        // on this popup.
        if (!deletePress_.TryPress()) return;
        DataManager* dm = DataManager::Instance();
        dm->services().DeleteAccount([dm] {
          dm->DeleteLoginType();
          dm->ReStart(false);
        });
      },
      [] {});
  confirm->SetButtonText(Localized("name_900002"), Localized("name_900001"));
  confirm->Open(true);
}

void CodePopup::DoOnClickCancle() {
  if (!isClose) return;
  if (auto cb = std::move(actCancle)) cb();
  // A moved-from std::function may still hold a target, so it is cleared explicitly.
  actCancle = nullptr;
  Close();
}

}  // namespace hemline
