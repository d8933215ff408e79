#pragma once
// NormalToast: one short text message; a text of 600 units or wider scrolls.
// SNSToast: a social-network notice with the character's portrait; the UI
// manager plays these one after another.
#include <string>

#include "platform/core/binding.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"

namespace hemline {

class AnimationPlayer;
class Text;

// Gives an animation player the named clips that its layout does not bring,
// from "<folder>/<name>" through the resource cache.
void AddMissingClips(AnimationPlayer* player, const std::string& folder, std::initializer_list<const char*> names);

class NormalToast : public Component {
 public:
  static constexpr float kScrollWidth = 600;

  RectTransform* rectTrans = nullptr;
  AnimationPlayer* ani = nullptr;  // "NormalToastOn", "NormalToastOff"
  Text* text = nullptr;            // "SizeTrans/Text"

  void Awake() override;
  void OnDestroy() override;
  void Play(const std::string& _ment);
  bool isScrolling() const { return scrolling_; }
  HEMLINE_BINDINGS(NormalToast)

 private:
  Sequence IEPlay(std::string _ment);
  bool scrolling_ = false;
};

class SNSToast : public Component {
 public:
  AnimationPlayer* ani = nullptr;  // "SNSToastOn", "SNSToastOff"
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace hemline
