#pragma once
// What the data manager needs of a red-dot widget: a way to ask it to look at
// its notice again. The UI's red-dot component implements it and registers
// itself while shown (DataManager::AddReddot / RemoveReddot).
namespace hemline {

class RedDotWidget {
 public:
  virtual ~RedDotWidget() = default;
  virtual void UpdateNotice() = 0;
};

}  // namespace hemline
