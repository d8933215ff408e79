#pragma once
// SceneGacha: the draw machine. Prices of the one-draw and ten-draw levers,
// the free draw after a rewarded video, the player's draw mileage and the
// chance table. A lever tap that the player can pay opens the draw screen,
// which draws and takes the price; one that the player cannot pay offers the
// ticket pack.
#include <functional>
#include <vector>

#include "frame/scene.h"
#include "frame/screen_entry.h"
#include "platform/core/sequence.h"

namespace hemline {

class Image;
class Text;
namespace tables {
class shopGachaLeverList;
}

class SceneGacha : public Scene, public IGachaScene {
 public:
  Text* mileageCntText = nullptr;
  std::vector<Image*> gachaResourceIcon;  // price per lever, in lever order
  std::vector<Text*> gachaResourceText;
  Image* adImage = nullptr;
  Text* adText1 = nullptr;
  Text* adText2 = nullptr;
  Text* tipText = nullptr;
  GameObject* adReddot = nullptr;
  GameObject* oneGachaReddot = nullptr;
  GameObject* tenGachaReddot = nullptr;
  RectTransform* notchTrans = nullptr;
  Image* bgImage = nullptr;
  std::vector<const tables::shopGachaLeverList*> gachaLeverData;
  bool isMove = false;
  bool AdSuccess = false;

  void Awake() override;
  // Shown: listens to the ad manager's reward (SuccessAdGacha) and reload (ReloadAd).
  void OnEnable() override;
  void OnDisable() override;
  void Init(int _gachaId) override;
  void SetButton();
  void UpdateReddot();
  void OnOffPercentPopup();
  void DoOnClickFittingRoom();
  void DoOnClickOneGacha();
  void DoOnClickTenGacha();
  void DoOnClickAdGacha();
  void SuccessAdGacha();
  void ReloadAd();
  HEMLINE_BINDINGS(SceneGacha)

 private:
  void PullLever(bool isTen);
  int FirstLeverAdId() const;
  Sequence IEAdWatchdog();
  bool isFittingMove_ = false;
  int rewardHandler_ = 0, reloadHandler_ = 0;
  bool adRequested_ = false;  // this screen asked for the video now playing
};

// The ticket pack offer of both draw screens when the player is short of a
// lever's price: the buy form for `units` of shop row 2001, or the toast
// "desc_900001" when the player cannot pay the pack either. `bought` runs after
// a purchase. Returns false when there is no pack row.
bool OfferTicketPack(int units, std::function<void()> bought);

}  // namespace hemline
