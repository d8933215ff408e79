#pragma once
// What the network layer shows the player: notices, confirmations, toasts, the
// spinner of a server call, the cross-promotion picture, quitting. The network
// code calls only this seam: it lives here, below both, because net never
// includes the UI layer. The game installs the UI layer's UINetUi
// (ui/ui_net_ui.h), tests install a recording one. This base only writes
// notices to the log.
//
//   operation            in the game
//   NetworkErrorPopup    a closable one-button notice; its button and the back key run `ok`
//   Notice               a one-button notice (ButtonPopup's notice form)
//   Confirm              two buttons (ButtonPopup's confirmation form)
//   ShowNormalToast      a short message over the screen
//   Start/EndBufferLoading, IsBufferLoadingClose  the spinner of a server call
//   ShowFrontAd          the cross-promotion picture with its link (TexturePopup)
//   Quit                 ends the game
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hemline {

struct Sprite;

class NetUi {
 public:
  using Callback = std::function<void()>;
  virtual ~NetUi() = default;

  virtual void NetworkErrorPopup(const std::string& title, const std::string& text, Callback ok);
  virtual void Notice(const std::string& title, const std::string& text, const std::string& okLabel, Callback ok,
                      bool closable);
  virtual void Confirm(const std::string& title, const std::string& text, const std::string& okLabel,
                       const std::string& cancelLabel, Callback ok, Callback cancel);
  virtual void ShowNormalToast(const std::string& text);
  virtual void StartBufferLoading();
  virtual void EndBufferLoading();
  virtual bool IsBufferLoadingClose() const;
  virtual void ShowFrontAd(std::shared_ptr<const Sprite> picture, const std::string& link);
  virtual void Quit();

  static NetUi& Current();
  static void SetCurrent(std::unique_ptr<NetUi> ui);

 protected:
  int bufferLoadingCount_ = 0;
};

// Records everything; popups wait until the test presses their buttons.
class RecordingNetUi : public NetUi {
 public:
  struct Popup {
    std::string kind;  // "network", "notice", "confirm"
    std::string title, text, okLabel, cancelLabel;
    Callback ok, cancel;
    bool closable = true;
  };
  void NetworkErrorPopup(const std::string& title, const std::string& text, Callback ok) override {
    popups.push_back({"network", title, text, "", "", std::move(ok), {}, true});
  }
  void Notice(const std::string& title, const std::string& text, const std::string& okLabel, Callback ok,
              bool closable) override {
    popups.push_back({"notice", title, text, okLabel, "", std::move(ok), {}, closable});
  }
  void Confirm(const std::string& title, const std::string& text, const std::string& okLabel,
               const std::string& cancelLabel, Callback ok, Callback cancel) override {
    popups.push_back({"confirm", title, text, okLabel, cancelLabel, std::move(ok), std::move(cancel), true});
  }
  void ShowNormalToast(const std::string& text) override { toasts.push_back(text); }
  void StartBufferLoading() override {
    ++bufferLoadingCount_;
    ++bufferStarts;
  }
  void EndBufferLoading() override {
    bufferLoadingCount_ = 0;
    ++bufferEnds;
  }
  void Quit() override { ++quits; }
  void ShowFrontAd(std::shared_ptr<const Sprite>, const std::string& link) override { frontAdLinks.push_back(link); }
  bool IsBufferLoadingClose() const override { return bufferLoadingCount_ == 0; }

  std::vector<Popup> popups;
  std::vector<std::string> toasts, frontAdLinks;
  int bufferStarts = 0, bufferEnds = 0, quits = 0;
};

}  // namespace hemline
