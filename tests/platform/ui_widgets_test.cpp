// Buttons, groups, clip masks, toggles and sliders driven through the engine's pointer dispatch.
#include <string>
#include <vector>

#include "platform/render/image_io.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

namespace hemline {
namespace {

// Builds small object trees at known rectangles, sends touches through the engine and checks the
// callbacks, states and visuals that result. Each pointer test adds its components and handlers
// first, runs a Step so that they are live, and only then taps or drags. Touch coordinates start
// at the top left with y growing downwards, while anchors grow upwards, which matters for the
// vertical sliders. The last test sends no touches and reads pixels from a captured frame instead.
class UiWidgets : public test::UiTest {};

// Puts all four callbacks into one list, so tests can check their order as well as their number.
// The handlers keep a pointer to this log, so it must not move or go away while the button can
// still receive input.
struct ButtonLog {
  std::vector<std::string> events;
  void Wire(Button* b) {
    b->onClick.push_back([this] { events.push_back("click"); });
    b->onPress.push_back([this] { events.push_back("press"); });
    b->onRelease.push_back([this] { events.push_back("release"); });
    b->onCancel.push_back([this] { events.push_back("cancel"); });
  }
};

using Events = std::vector<std::string>;

TEST_F(UiWidgets, ButtonReportsClickPressReleaseAndCancel) {
  Engine& engine = MakeEngine();
  GameObject* root = Make("Root", nullptr, 0, 0, 720, 1280);
  GameObject* o = Make("Button", root, 100, 100, 200, 80);
  auto* image = o->AddComponent<Image>();
  auto* button = o->AddComponent<Button>();
  ButtonLog log;
  log.Wire(button);
  Step();

  Tap({150, 140});
  // Release comes before click, so a click handler runs when the button is already up.
  EXPECT_EQ(log.events, (Events{"press", "release", "click"}));

  // Pressed: tinted and shrunk; released elsewhere: no click, but a cancel.
  log.events.clear();
  // Down and Up go in separate steps here so that the pressed look can be checked between them.
  engine.QueueInput(InputEvent::Down({150, 140}));
  Step();
  EXPECT_TRUE(button->isPressed());
  EXPECT_LT(image->stateTint.r, 1);
  EXPECT_LT(o->rectTransform().localScale.x, 1);
  // The point is far outside the button, yet the button still gets the release, because it took
  // the press. A press ends in release followed by either click or cancel.
  engine.QueueInput(InputEvent::Up({600, 600}));
  Step();
  EXPECT_EQ(log.events, (Events{"press", "release", "cancel"}));
  EXPECT_FLOAT_EQ(o->rectTransform().localScale.x, 1);
  EXPECT_FLOAT_EQ(image->stateTint.r, 1);

  // Not interactable through a parent group: no callbacks at all, and disabled tint.
  log.events.clear();
  auto* group = root->AddComponent<CanvasGroup>();
  group->interactable = false;
  // Lets the button notice the group's new state before the tap, and gives it a frame to apply the
  // disabled tint.
  Step();
  Tap({150, 140});
  EXPECT_TRUE(log.events.empty());
  EXPECT_LT(image->stateTint.a, 1);
}

TEST_F(UiWidgets, DraggingAScrollParentCancelsTheButtonsClick) {
  Engine& engine = MakeEngine();
  GameObject* root = Make("Root", nullptr, 0, 0, 720, 1280);
  // A drag handler above the button, as a scroll view is.
  struct DragSink : Component {
    bool ReceivesDrag() const override { return true; }
    void OnBeginDrag(PointerEvent&) override { ++drags; }
    int drags = 0;
  };
  auto* sink = root->AddComponent<DragSink>();
  auto* button = Make("Button", root, 100, 100, 300, 300)->AddComponent<Button>();
  ButtonLog log;
  log.Wire(button);
  Step();
  // The finger ends at y 210, still inside the button's 100 to 400, so the cancel below comes from
  // the drag and not from leaving the button.
  Drag({150, 150}, {0, 60}, 4, /*release=*/false);
  // State and look part ways here: the button still counts as pressed although it is back at full
  // size.
  EXPECT_TRUE(button->isPressed());
  EXPECT_FLOAT_EQ(button->gameObject()->rectTransform().localScale.x, 1) << "a scrolling finger does not press";
  engine.QueueInput(InputEvent::Up({150, 210}));
  Step();
  // Four moves make one drag, so the begin callback runs once.
  EXPECT_EQ(sink->drags, 1);
  EXPECT_EQ(log.events, (Events{"press", "release", "cancel"}));
}

TEST_F(UiWidgets, GroupsThatDoNotBlockLetTouchesThroughAndClipMasksCutTouches) {
  Engine& engine = MakeEngine();
  GameObject* root = Make("Root", nullptr, 0, 0, 720, 1280);
  auto* below = Make("Below", root, 0, 0, 720, 1280)->AddComponent<Button>();
  GameObject* overlay = Make("Overlay", root, 0, 0, 720, 1280);
  auto* group = overlay->AddComponent<CanvasGroup>();
  // Cover fills the same area as Below but belongs to the later sibling, so it gets the touch
  // first.
  auto* cover = Make("Cover", overlay, 0, 0, 720, 1280)->AddComponent<Button>();
  int belowClicks = 0, coverClicks = 0;
  below->onClick.push_back([&] { ++belowClicks; });
  cover->onClick.push_back([&] { ++coverClicks; });
  Step();
  Tap({10, 10});
  EXPECT_EQ(coverClicks, 1);
  // The group sits on the parent, yet it makes its child Cover transparent to touches too.
  group->blocksRaycasts = false;
  Tap({10, 10});
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(belowClicks, 1);
  group->blocksRaycasts = true;

  // A mask over the cover: the cover's visible part takes touches, the part outside does not.
  overlay->AddComponent<ClipMask>();
  // Shrinks only the mask, to the top left quarter. Cover is then placed at full size again, so
  // its own rectangle still contains both points tapped below.
  Place(overlay, 0, 0, 360, 640);
  Place(cover->gameObject(), 0, 0, 720, 1280);  // larger than its mask
  Tap({100, 100});
  EXPECT_EQ(coverClicks, 2);
  Tap({600, 1000});
  EXPECT_EQ(coverClicks, 2);
  // (600, 1000) is inside Cover but outside the 360 x 640 mask, so the touch falls through to
  // Below, whose count goes from 1 to 2.
  EXPECT_EQ(belowClicks, 2);
  EXPECT_EQ(engine.Raycast({600, 1000}), below->gameObject());
}

TEST_F(UiWidgets, TogglesInAGroupAreExclusive) {
  MakeEngine();
  GameObject* root = Make("Tabs", nullptr, 0, 0, 720, 100);
  auto* group = root->AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    GameObject* tab = Make("Tab" + std::to_string(i), root, 240.f * i, 0, 240, 100);
    // The toggle is never told about this object; it finds the child by its name and shows or
    // hides it with its state.
    Make("Checkmark", tab, 0, 0, 20, 20);
    auto* t = tab->AddComponent<Toggle>();
    // The index is captured by value, as each handler needs its own, while the counters are shared
    // by reference.
    t->onValueChanged.push_back([&changes, i](bool) { ++changes[i]; });
    tabs.push_back(t);
  }
  Step();
  ASSERT_EQ(group->toggles().size(), 3u);
  tabs[0]->SetIsOn(true);
  // Tab 1 covers x from 240 to 480, so this hits it. Turning it on makes the group turn tab 0 off.
  Tap({300, 50});
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_TRUE(tabs[1]->isOn());
  EXPECT_EQ(group->ActiveToggle(), tabs[1]);
  EXPECT_FALSE(tabs[0]->gameObject()->Find("Checkmark")->activeSelf());
  EXPECT_TRUE(tabs[1]->gameObject()->Find("Checkmark")->activeSelf());
  // Tapping the chosen tab keeps it chosen unless the group allows switching off.
  Tap({300, 50});
  EXPECT_TRUE(tabs[1]->isOn());
  group->allowSwitchOff = true;
  Tap({300, 50});
  EXPECT_FALSE(tabs[1]->isOn());
  EXPECT_EQ(group->ActiveToggle(), nullptr);
  // Tabs 0 and 1 each went on once and off once. The refused tap on the chosen tab must not report
  // a change, or tab 1 would have 3.
  EXPECT_EQ(changes, (std::vector<int>{2, 2, 0}));
}

TEST_F(UiWidgets, SliderFollowsPressAndDragAndMovesItsFill) {
  MakeEngine();
  GameObject* o = Make("Volume", nullptr, 100, 500, 400, 40);
  GameObject* fillArea = Make("Fill Area", o, 0, 0, 400, 40);
  fillArea->rectTransform().SetStretch();
  // The size is zero because the slider sizes the fill through its anchors, as fractions of the
  // fill area.
  GameObject* fill = Make("Fill", fillArea, 0, 0, 0, 0);
  auto* slider = o->AddComponent<Slider>();
  std::vector<float> values;
  slider->onValueChanged.push_back([&](float v) { values.push_back(v); });
  Step();
  Tap({200, 520});
  // The slider starts at x 100 and is 400 wide, so a touch at 200 gives (200 - 100) / 400 = 0.25.
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
  EXPECT_NEAR(fill->rectTransform().anchorMax.x, 0.25f, 1e-4);
  Drag({200, 520}, {1000, 0}, 3);  // beyond the end: clamped
  EXPECT_FLOAT_EQ(slider->value(), 1);
  slider->wholeNumbers = true;
  slider->maxValue = 10;
  slider->SetNormalizedValue(0.44f);
  // 0.44 of the range 0 to 10 is 4.4, which whole numbers round to 4.
  EXPECT_FLOAT_EQ(slider->value(), 4);
  EXPECT_FALSE(values.empty());
}

TEST_F(UiWidgets, SliderDirectionsMapTheTouchAndTheFill) {
  MakeEngine();
  struct Case {
    Slider::Direction direction;
    Vec2 touch;              // inside a 400 x 400 slider at the canvas origin
    float value;             // expected, 0..1
    float fillMin, fillMax;  // anchors of the fill on the slider's axis
  };
  // The fill grows from the edge where the direction starts. For RightToLeft a touch at x 100 is
  // 300 of 400 from the right edge, so the value is 0.75 and the fill spans 0.25 to 1.
  const Case cases[] = {
      {Slider::Direction::LeftToRight, {100, 200}, 0.25f, 0, 0.25f},
      {Slider::Direction::RightToLeft, {100, 200}, 0.75f, 0.25f, 1},
      {Slider::Direction::BottomToTop, {200, 100}, 0.75f, 0, 0.75f},  // near the top: high
      {Slider::Direction::TopToBottom, {200, 100}, 0.25f, 0.75f, 1},
  };
  int i = 0;
  for (const auto& c : cases) {
    // The counter is raised here, so the failure messages below number the cases from 1 while the
    // object names start at 0.
    GameObject* o = Make("Slider" + std::to_string(i++), nullptr, 0, 0, 400, 400);
    GameObject* fill = Make("Fill", Make("Fill Area", o, 0, 0, 400, 400), 0, 0, 0, 0);
    auto* slider = o->AddComponent<Slider>();
    slider->direction = c.direction;
    Step();
    Tap(c.touch);
    EXPECT_NEAR(slider->value(), c.value, 1e-4) << i;
    bool horizontal = c.direction == Slider::Direction::LeftToRight || c.direction == Slider::Direction::RightToLeft;
    auto& rt = fill->rectTransform();
    EXPECT_NEAR(horizontal ? rt.anchorMin.x : rt.anchorMin.y, c.fillMin, 1e-4) << i;
    EXPECT_NEAR(horizontal ? rt.anchorMax.x : rt.anchorMax.y, c.fillMax, 1e-4) << i;
    // All sliders share the same rectangle, so this one has to go before the next case is tapped.
    o->SetActive(false);
  }
}

TEST_F(UiWidgets, ImagesKeepTheirAspectAndTakeTheirNativeSize) {
  Engine& engine = MakeEngine(/*draw=*/true);
  // Width, height, then four bytes per pixel, all 255, which gives opaque white that stands out
  // from the dark background.
  Bitmap wide{40, 10, std::vector<uint8_t>(40 * 10 * 4, 255)};
  ASSERT_TRUE(WritePng(wide, (dir_ / "Wide.png").string()));
  auto* image = Make("Banner", nullptr, 0, 0, 200, 200)->AddComponent<Image>();
  ASSERT_TRUE(image->SetSprite("Wide"));
  image->preserveAspect = true;
  const std::string png = (dir_ / "aspect.png").string();
  ASSERT_TRUE(engine.CaptureFrame(png));
  Bitmap frame;
  ASSERT_TRUE(LoadImageFile(png, frame));
  auto white = [&](int x, int y) { return frame.rgba[(static_cast<size_t>(y) * frame.width + x) * 4] > 200; };
  // 40 x 10 fitted into 200 x 200: a 200 x 50 band in the middle.
  EXPECT_TRUE(white(100, 100));
  // The scale is the smaller of 200 / 40 and 200 / 10, so 5. The 50 tall band runs from y 75 to
  // 125: 80 is inside it, 70 and 130 are not.
  EXPECT_TRUE(white(5, 80));
  EXPECT_FALSE(white(100, 70));
  EXPECT_FALSE(white(100, 130));
  image->SetNativeSize();
  EXPECT_FLOAT_EQ(image->rectTransform().LocalSize().x, 40);
  EXPECT_FLOAT_EQ(image->rectTransform().LocalSize().y, 10);
}

}  // namespace
}  // namespace hemline
