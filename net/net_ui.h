#pragma once
// What the network layer shows the player: notices, confirmations, toasts, the
// spinner of a server call, quitting. The network code calls only this seam;
// the default implementation uses the UI manager and its ButtonPopup, tests
// install a recording one.
//
//   operation            in the game
//   NetworkErrorPopup    a closable one-button notice; its button and the back key run `ok`
//   Notice               a one-button notice (ButtonPopup's notice form)
//   Confirm              two buttons (ButtonPopup's confirmation form)
//   ShowNormalToast      a short message over the screen
//   Start/EndBufferLoading, IsBufferLoadingClose  the spinner of a server call
//   Quit                 ends the game
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hemline {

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
  virtual void Quit();

  // Localized text of a key through the data manager; the key itself when no table has it.
  static std::string Text(const std::string& key);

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
  bool IsBufferLoadingClose() const override { return bufferLoadingCount_ == 0; }

  std::vector<Popup> popups;
  std::vector<std::string> toasts;
  int bufferStarts = 0, bufferEnds = 0, quits = 0;
};

}  // namespace hemline
