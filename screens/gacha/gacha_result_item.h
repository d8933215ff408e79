#pragma once
// GachaResultItem: one prize on the draw screen, in its detail popup and in
// the chance table's header: the wear's thumbnail, grade, character, name and
// charm, with the piece, new, sold-out and owned marks.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/game_object.h"

namespace hemline {

class Image;
class Text;
class WearData;
namespace tables {
class randomObjectRewardList;
}

class GachaResultItem : public Component {
 public:
  std::vector<std::string> bgSprites = {"Images/UI/1_Main/9_Gacha/Gacha_result_bg_0",
                                        "Images/UI/1_Main/9_Gacha/Gacha_result_bg_1"};  // 0 pieces, 1 whole wear
  Image* bgImage = nullptr;
  Image* mainImage = nullptr;
  Image* gradeImage = nullptr;
  Image* charImage = nullptr;
  GameObject* pieceObj = nullptr;
  GameObject* getObj = nullptr;  // optional parts below may be missing in a layout
  GameObject* newObj = nullptr;
  GameObject* soldOutObj = nullptr;
  GameObject* particleObj = nullptr;
  Text* factorText = nullptr;
  Text* nameText = nullptr;
  Text* countText = nullptr;
  Text* getText = nullptr;
  const tables::randomObjectRewardList* ranRewardData = nullptr;
  std::function<void(const tables::randomObjectRewardList*)> actClick;
  const WearData* wearData = nullptr;
  bool isPiece = false;

  // `count`: copies owned after this prize (0 in the detail popup).
  void SetItem(const tables::randomObjectRewardList* _prize, int _count,
               std::function<void(const tables::randomObjectRewardList*)> _click);
  void DoOnClickItem();
  HEMLINE_BINDINGS(GachaResultItem)
};

}  // namespace hemline
