#pragma once
// SliderShopPopup: the sheet that confirms the purchase of a ticket or gold
// good priced in an in-game resource.
#include <functional>

#include "screens/store/scene_store.h"
#include "ui/ui_popup.h"

namespace hemline {

class SliderShopPopup : public UISliderPopup {
 public:
  using Callback = std::function<void()>;
  Image* iconImage = nullptr;
  Text* itemDescText = nullptr;
  GameObject* bonusTag = nullptr;
  Text* bonusText = nullptr;
  GameObject* saleTag = nullptr;
  Text* saleText = nullptr;
  Image* priceIcon = nullptr;
  Text* priceText = nullptr;
  Text* regularPriceText = nullptr;
  const tables::shopContentsList* data = nullptr;
  Callback buyCallback;

  GoodsPriceView price() const {
    return {bonusTag, bonusText, saleTag, saleText, priceIcon, priceText, regularPriceText, nullptr};
  }
  void Set(const tables::shopContentsList* _data, Callback _callback);
  void DoOnClickBuy();
  void DoOnClickClose() { Close(); }
  HEMLINE_BINDINGS(SliderShopPopup)

 private:
  bool isBought_ = false;  // one purchase per sheet, however often the button is pressed
};

}  // namespace hemline
