#pragma once
// TopUIUpdater: one of the two top-bar variants, with the player's gold and
// tickets and their count animation. RedDot: the marker that something new
// waits behind a button; its image shows exactly when the data manager says so.
#include <string>

#include "data/red_dot_widget.h"
#include "common/common_enum.h"
#include "platform/core/binding.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"

namespace hemline {

class Image;
class Text;

class TopUIUpdater : public Component {
 public:
  Text* goldText = nullptr;
  Text* ticketText = nullptr;
  int gold = 0;  // what the labels show once their count ends
  int ticket = 0;

  // Stores both values and shows them at once (stopping any count).
  void SetResource(int _gold, int _ticket);
  void ChangeGold(int _prev, int _new) { ChangeResourceCount(true, _prev, _new); }
  void ChangeTicket(int _prev, int _new) { ChangeResourceCount(false, _prev, _new); }
  // Count animation from the stored value.
  void SetGold(int value) { ChangeGold(gold, value); }
  void SetTicket(int value) { ChangeTicket(ticket, value); }
  // Steps of a thirtieth of the difference (never 0 unless equal), one every
  // 1/30 s, the first at once; a new count of the same resource replaces a running one.
  void ChangeResourceCount(bool _isGold, int _prev, int _newValue);
  static int CountStep(int _prev, int _newValue);

  // The bar's gold and ticket buttons lead to the store.
  void DoOnClickGold();
  void DoOnClickTicket();

  void OnEnable() override;
  HEMLINE_BINDINGS(TopUIUpdater)

 private:
  Sequence IEChangeResourceCount(bool _isGold, int _prev, int _newValue);
  SequenceHandle count_[2];
};

class RedDot : public Component, public RedDotWidget {
 public:
  Common::Enum::RedDotNoticeType type{};
  std::string subId;

  void UpdateNotice() override { UpdateUI(); }
  void UpdateUI();
  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  Image* Marker() const;
  bool registered_ = false;
};

}  // namespace hemline
