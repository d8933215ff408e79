#pragma once
// SceneGachaGet: the draw screen. It draws, grants and takes the price as soon
// as it opens (Init), then plays the box opening and shows the results; the
// animation and the skip button are presentation only, so leaving early loses
// nothing.
#include <string>
#include <vector>

#include "frame/scene.h"
#include "frame/screen_entry.h"
#include "platform/core/sequence.h"
#include "screens/gacha/gacha_rules.h"

namespace hemline {

class AnimationPlayer;
class CanvasGroup;
class GachaResultItem;
class Image;
class Text;

class SceneGachaGet : public Scene, public IGachaGetScene {
 public:
  Image* boxImage = nullptr;
  std::vector<std::string> closeBoxSprites, openBoxSprites;  // 1 when a whole wear was won
  GameObject* mileageGetObj = nullptr;
  Text* mileageCntText = nullptr;
  Text* mileageGetText = nullptr;
  std::vector<Image*> gachaResourceIcon;
  std::vector<Text*> gachaResourceText;
  GameObject* buttonGroupObj = nullptr;
  CanvasGroup* mileageObj = nullptr;
  GameObject* skipObj = nullptr;
  GameObject* particleGroupObj = nullptr;
  GameObject* oneGachaReddot = nullptr;
  GameObject* tenGachaReddot = nullptr;
  RectTransform* notchTrans = nullptr;
  GameObject* resultPopup = nullptr;
  GameObject* oneResultObj = nullptr;
  GameObject* tenResultObj = nullptr;
  GachaResultItem* oneResult = nullptr;
  std::vector<GachaResultItem*> tenResult;  // ten slots
  AnimationPlayer* boxAni = nullptr;
  std::vector<GachaRewardData> gachaRewardDataList;
  bool isAd = false;
  bool isNotPiece = false;
  bool isGachaPlay = false;
  int resourceRefId = 0;
  int resourceCount = 0;

  void Awake() override;
  void Init(int _leverId, bool _isAd) override;
  // Draws the counts per pool, grants the prizes and starts the box animation.
  void Gacha(const std::vector<std::pair<int, int>>& _draws);
  void SetOpenBoxImage();
  void SetItems();
  void DoOnClickOne();
  void DoOnClickTen();
  void DoOnClickSkip();
  void DoOnClickDetail(const tables::randomObjectRewardList* _prize);
  void UpdateReddot();
  HEMLINE_BINDINGS(SceneGachaGet)

 private:
  void PlayBox();
  void DrawAgain(int leverId);
  Sequence IEBoxAnimation();
  Sequence IEGoBack();
  bool itemsShown_ = false;
};

}  // namespace hemline
