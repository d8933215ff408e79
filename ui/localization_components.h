#pragma once
// UI components that show localized content: a label set from a text key,
// a picture swapped on the global server, and a text that opens a link.
// Layout properties: Localization "localizationKey"; LocalizationImage
// "changeSprite" (picture path); TextHyperLink "url".
#include <string>

#include "platform/core/game_object.h"

namespace hemline {

class Text;
class Image;

class Localization : public Component {
 public:
  std::string localizationKey;
  Text* text = nullptr;

  void Awake() override;     // takes the label of its object
  void OnEnable() override;  // the first time: the label shows the key's text
  void ReadProperties(PropertyReader& props) override;

 private:
  bool isLocalized_ = false;
};

class LocalizationImage : public Component {
 public:
  std::string changeSprite;
  Image* image = nullptr;

  void Awake() override;
  void OnEnable() override;  // the first time, on the global server: shows changeSprite
  void ReadProperties(PropertyReader& props) override;

 private:
  bool isChecked_ = false;
};

class TextHyperLink : public Component {
 public:
  std::string url;

  bool IsRaycastTarget() const override { return true; }
  bool ReceivesPointer() const override { return true; }
  // Opens the link in the platform's browser unless it is empty or blank.
  void OnPointerClick(PointerEvent& e) override;
  void ReadProperties(PropertyReader& props) override;
};

}  // namespace hemline
