// Toolkit components built from layout files: every type by name, its
// properties read, and property mistakes reported with the key's name.
#include <string>

#include "platform/ui/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/carousel.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/particle_emitter.h"
#include "platform/ui/recycling_list_view.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

namespace hemline {
namespace {

// Writes layout JSON to disk, loads it through an engine and inspects what comes back. The first
// test loads one screen that holds a whole set of toolkit components, finds its objects by name
// and compares fields with the JSON. The second feeds in small broken layouts one at a time and
// checks that the load returns null and that lastError explains why. In both, the file has to be
// written before LoadScene is called, since the scene name leads the engine to
// layouts/<name>.json.
class UiLayout : public test::UiTest {};

// Object names here are the lookup keys of the test below, so renaming one means changing both.
// Some links are given by nesting alone, with no key for them: Tab sits under Tabs, and Content
// under List.
const char* kScreen = R"({"name": "Screen", "rect": {"stretch": true}, "children": [
  {"name": "Panel", "components": [
     {"type": "Image", "sprite": "Images/UI/Panel", "color": "#ff000080", "imageType": "Sliced",
      "border": [12, 8, 12, 8], "raycastTarget": false}]},
  {"name": "Gauge", "components": [
     {"type": "Image", "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": "Top", "fillAmount": 0.25,
      "fillClockwise": false}]},
  {"name": "Title", "components": [
     {"type": "Text", "text": "제목", "fontSize": 40, "alignment": "MiddleCenter", "bestFit": true,
      "minFontSize": 20, "wrap": false, "visibleCharacters": 1}]},
  {"name": "OK", "components": [{"type": "Button", "transition": "Scale", "pressedScale": 0.9}]},
  {"name": "Cover", "components": [{"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false},
                                   {"type": "ClipMask"}]},
  {"name": "Tabs", "components": [{"type": "ToggleGroup", "allowSwitchOff": true}],
   "children": [{"name": "Tab", "components": [{"type": "Toggle", "isOn": true, "checkmark": ""}]}]},
  {"name": "Volume", "components": [{"type": "Slider", "minValue": 0, "maxValue": 10, "value": 4,
                                      "wholeNumbers": true, "direction": "BottomToTop"}]},
  {"name": "Name", "components": [{"type": "InputField", "placeholder": "이름", "characterLimit": 8,
                                    "contentType": "Alphanumeric"}]},
  {"name": "List", "components": [{"type": "ScrollView", "movementType": "Clamped", "inertia": false},
                                  {"type": "RecyclingListView", "spacing": 6, "margin": 20}],
   "children": [{"name": "Content"}]},
  {"name": "Stages", "components": [{"type": "Carousel", "pageWidth": 500, "loop": false}]},
  {"name": "Fx", "components": [{"type": "ParticleEmitter", "rate": 5, "burst": 3, "seed": 42,
                                  "playOnAwake": false}]},
  {"name": "Anim", "components": [{"type": "AnimationPlayer", "unscaledTime": true}]}
]})";

TEST_F(UiLayout, EveryToolkitTypeLoadsWithItsProperties) {
  WriteFile("layouts/Screen.json", kScreen);
  Engine& engine = MakeEngine();
  LayoutScene* scene = engine.LoadScene("Screen");
  ASSERT_NE(scene, nullptr) << engine.lastError();
  // Searches by name only, so the names in kScreen must stay distinct for each check to reach the
  // object it means.
  auto find = [&](const char* name) { return engine.FindObjectByName(name); };

  auto* panel = find("Panel")->GetComponent<Image>();
  EXPECT_EQ(panel->type, Image::Type::Sliced);
  EXPECT_EQ(panel->spritePath(), "Images/UI/Panel");
  // The array is [12, 8, 12, 8], so 8 shows that the top edge is not filled from the first or
  // third entry.
  EXPECT_FLOAT_EQ(panel->border.top, 8);
  // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502. The tolerance of
  // 1e-4 is tight enough to reject a plain 0.5.
  EXPECT_NEAR(panel->color.a, 128 / 255.f, 1e-4);
  EXPECT_FALSE(panel->raycastTarget);
  auto* gauge = find("Gauge")->GetComponent<Image>();
  EXPECT_EQ(gauge->fillMethod, FillMethod::Radial360);
  EXPECT_EQ(gauge->fillOrigin, FillOrigin::Top);
  EXPECT_FALSE(gauge->fillClockwise);
  auto* title = find("Title")->GetComponent<Text>();
  // One key, "MiddleCenter", fills two fields: its first half sets the vertical alignment and its
  // second half the horizontal one.
  EXPECT_EQ(title->alignH, TextAlignH::Center);
  EXPECT_EQ(title->alignV, TextAlignV::Middle);
  EXPECT_TRUE(title->bestFit);
  EXPECT_EQ(title->visibleCharacters, 1);
  EXPECT_EQ(find("OK")->GetComponent<Button>()->transition, Button::Transition::Scale);
  EXPECT_FLOAT_EQ(find("Cover")->GetComponent<CanvasGroup>()->alpha, 0.5f);
  EXPECT_NE(find("Cover")->GetComponent<ClipMask>(), nullptr);
  auto* tab = find("Tab")->GetComponent<Toggle>();
  EXPECT_TRUE(tab->isOn());
  // The JSON names no group for the toggle. It has to find the ToggleGroup on its parent object
  // while the scene loads.
  EXPECT_EQ(tab->group(), find("Tabs")->GetComponent<ToggleGroup>());
  auto* volume = find("Volume")->GetComponent<Slider>();
  // 4 is above the maximum of 1 that a slider starts with, so it would be cut down if the value
  // were clamped before maxValue 10 was in force.
  EXPECT_FLOAT_EQ(volume->value(), 4);
  EXPECT_EQ(volume->direction, Slider::Direction::BottomToTop);
  auto* name = find("Name")->GetComponent<InputField>();
  EXPECT_EQ(name->characterLimit, 8);
  EXPECT_EQ(name->contentType, InputField::ContentType::Alphanumeric);
  auto* scroll = find("List")->GetComponent<ScrollView>();
  EXPECT_EQ(scroll->movementType, ScrollView::MovementType::Clamped);
  // No key points at the content either; the scroll view picks up its child object of that name.
  EXPECT_EQ(scroll->content(), find("Content"));
  EXPECT_FLOAT_EQ(find("List")->GetComponent<RecyclingListView>()->spacing, 6);
  EXPECT_FALSE(find("Stages")->GetComponent<Carousel>()->loop);
  auto* fx = find("Fx")->GetComponent<ParticleEmitter>();
  EXPECT_EQ(fx->settings.burst, 3);
  EXPECT_EQ(fx->settings.seed, 42u);
  EXPECT_TRUE(find("Anim")->GetComponent<AnimationPlayer>()->unscaledTime);

  // Copies of a template carry the state a screen changed at run time.
  title->text = "바뀐 제목";
  // The copy must come from the live object. One built again from the layout data would still show
  // 제목.
  GameObject* copy = GameObject::Instantiate(*find("Title"), nullptr);
  EXPECT_EQ(copy->GetComponent<Text>()->text, "바뀐 제목");
}

// Each case must fail the whole load, not just drop the bad property. The error has to hold both
// the key and the path of the file, so that a layout author can find the mistake.
TEST_F(UiLayout, PropertyMistakesNameTheKey) {
  // The first string is the JSON of one component, the second a piece of text that the error must
  // contain.
  struct Case {
    const char* component;
    const char* expected;
  };
  // The mistakes cover unknown enum names, an array of the wrong length, a number out of range and
  // values of the wrong type. The quotes around a key are part of the match. Where the expected
  // text ends at the key, the rest of the message may change freely.
  const Case cases[] = {
      {R"({"type": "Image", "imageType": "Tiled"})", "\"imageType\" must be one of Simple, Sliced, Filled"},
      {R"({"type": "Image", "border": [1, 2]})", "\"border\" must be an array of four numbers"},
      {R"({"type": "Image", "fillMethod": "Radial90"})", "\"fillMethod\""},
      {R"({"type": "Text", "alignment": "Centre"})", "\"alignment\""},
      {R"({"type": "Text", "fontSize": 0})", "\"fontSize\" must be positive"},
      {R"({"type": "Text", "wrap": "yes"})", "\"wrap\" must be true or false"},
      {R"({"type": "Button", "transition": "Fade"})", "\"transition\""},
      {R"({"type": "ScrollView", "movementType": "Bouncy"})", "\"movementType\""},
      {R"({"type": "InputField", "contentType": "Email"})", "\"contentType\""},
      {R"({"type": "ParticleEmitter", "gravity": 3})", "\"gravity\""},
  };
  for (const auto& c : cases) {
    // Overwrites the same file in each pass. For the zero font size it becomes {"name": "Bad",
    // "components": [{"type": "Text", "fontSize": 0}]}, which is valid JSON, so only the property
    // can be at fault.
    WriteFile("layouts/Bad.json", std::string(R"({"name": "Bad", "components": [)") + c.component + "]}");
    Engine& engine = MakeEngine();
    EXPECT_EQ(engine.LoadScene("Bad"), nullptr) << c.component;
    EXPECT_NE(engine.lastError().find(c.expected), std::string::npos) << engine.lastError();
    EXPECT_NE(engine.lastError().find("layouts/Bad.json"), std::string::npos) << engine.lastError();
  }
}

}  // namespace
}  // namespace hemline
