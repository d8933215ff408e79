#pragma once
// The network layer's NetUi (common/net_ui.h) shown through the UI manager: its
// ButtonPopup, the AlarmPopup, toasts, the spinner and the TexturePopup.
#include "common/net_ui.h"

namespace hemline {

class UINetUi : public NetUi {
 public:
  void NetworkErrorPopup(const std::string& title, const std::string& text, Callback ok) override;
  void Notice(const std::string& title, const std::string& text, const std::string& okLabel, Callback ok,
              bool closable) override;
  void Confirm(const std::string& title, const std::string& text, const std::string& okLabel,
               const std::string& cancelLabel, Callback ok, Callback cancel) override;
  void ShowNormalToast(const std::string& text) override;
  void StartBufferLoading() override;
  void EndBufferLoading() override;
  bool IsBufferLoadingClose() const override;
  void ShowFrontAd(std::shared_ptr<const Sprite> picture, const std::string& link) override;
};

}  // namespace hemline
