// The localized screen components on a real engine (no renderer).
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/services/device.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/tables/table_fixture.h"
#include "ui/localization_components.h"

namespace hemline {
namespace {

// Puts one component at a time on a bare object, triggers it by activation or a direct click, and
// reads back the text, sprite path or opened addresses. Components that act on activation get
// their fields while the object is inactive, then a frame is stepped before the check.
class Components : public tables::testing::TableFixture {
 protected:
  // The rows must be added before Load; the engine gets no renderer because only component state
  // is read.
  void SetUp() override {
    Add("textNameList", R"([{"KEY": "name_1", "Korean": "상점", "English": "Shop"}])");
    Add("textDescriptionList", "[]");
    Load();
    engine = std::make_unique<Engine>(EngineOptions{}, nullptr);
  }
  std::unique_ptr<Engine> engine;
};

TEST_F(Components, LabelShowsItsKeyTextOnFirstActivation) {
  context.SetKorean(false);
  // Fields come from the layout before the object first becomes active.
  GameObject* label = GameObject::Create("Label");
  label->SetActive(false);
  Text* text = label->AddComponent<Text>();
  // The spaces around the key must not prevent the lookup of name_1.
  label->AddComponent<Localization>()->localizationKey = " name_1 ";
  label->SetActive(true);
  engine->Step(1.f / 60);
  EXPECT_EQ(text->text, "Shop");
  // Later activations keep what the label shows.
  text->SetText("changed");
  label->SetActive(false);
  label->SetActive(true);
  engine->Step(1.f / 60);
  EXPECT_EQ(text->text, "changed");
}

// One component is clicked three times with different addresses; the exact list shows that the
// empty and the all-space one opened nothing.
TEST_F(Components, LinkOpensOnlyNonBlankAddresses) {
  auto device = std::make_unique<FakeDevice>();
  FakeDevice* fake = device.get();
  Device::SetCurrent(std::move(device));
  GameObject* holder = GameObject::Create("Link");
  auto* link = holder->AddComponent<TextHyperLink>();
  PointerEvent click;
  for (const char* url : {"", "   ", "https://example.invalid/event"}) {
    link->url = url;
    link->OnPointerClick(click);
  }
  EXPECT_EQ(fake->openedUrls, (std::vector<std::string>{"https://example.invalid/event"}));
}

TEST_F(Components, GlobalServerSwapsThePicture) {
  for (bool korean : {true, false}) {
    context.SetKorean(korean);
    GameObject* holder = GameObject::Create("Picture");
    // Kept inactive until changeSprite is set, because activation is when the swap is decided.
    holder->SetActive(false);
    Image* image = holder->AddComponent<Image>();
    holder->AddComponent<LocalizationImage>()->changeSprite = "Images/UI/global_logo";
    holder->SetActive(true);
    engine->Step(1.f / 60);
    // On the Korean server the image keeps its empty path.
    EXPECT_EQ(image->spritePath(), korean ? "" : "Images/UI/global_logo") << korean;
  }
}

}  // namespace
}  // namespace hemline
