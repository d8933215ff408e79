// Keyframe clips: parsing, sampling with curves, stepped tracks, the end callback, unscaled time.
#include <string>
#include <vector>

#include "platform/ui/animation.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "ui_fixture.h"

namespace hemline {
namespace {

// Runs keyframe clips against live objects and checks the values that land in their transforms,
// images, groups and active flags. One test samples a clip directly at chosen times, one lets an
// AnimationPlayer advance with the engine's frames, and one loads clips by path from a layout and
// feeds malformed JSON to the parser. Times are picked so that each expected value can be worked
// out by hand from the keys on either side.
class UiAnimation : public test::UiTest {};

// Paths start at the object being sampled, and a track without a path acts on that object itself.
// The tracks end at different times (0.25, 0.3, 0.4 and 0.5), so the clip's length of 0.5 comes
// from the latest key.
const char* kOpenPopup = R"({
  "tracks": [
    {"path": "BG", "property": "scale",
     "keys": [{"time": 0, "value": [0.5, 0.5], "curve": "easeOut"}, {"time": 0.5, "value": [1, 1]}]},
    {"property": "opacity", "keys": [{"time": 0, "value": 0}, {"time": 0.25, "value": 1}]},
    {"path": "BG", "property": "position", "keys": [{"time": 0, "value": [0, -100], "curve": "step"},
                                                  {"time": 0.4, "value": [0, 0]}]},
    {"path": "BG/Badge", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.3, "value": true}]},
    {"path": "BG", "property": "color", "keys": [{"time": 0, "value": [1, 0, 0]}, {"time": 0.5, "value": [0, 0, 1, 0.5]}]}
  ]})";

TEST_F(UiAnimation, SamplesEveryTrackWithItsCurve) {
  MakeEngine();
  WriteFile("Animation/Popup/OpenPopup.json", kOpenPopup);
  GameObject* popup = Make("Popup", nullptr, 0, 0, 720, 1280);
  GameObject* bg = Make("BG", popup, 0, 0, 600, 400);
  auto* image = bg->AddComponent<Image>();
  GameObject* badge = Make("Badge", bg, 0, 0, 20, 20);
  std::string error;
  auto clip = LoadAnimationClip("Animation/Popup/OpenPopup", &error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->name, "OpenPopup");
  EXPECT_FLOAT_EQ(clip->length, 0.5f);

  struct Case {
    float time;
    float scale, opacity, y;
    bool badge;
  };
  // Ease-out is 1 - (1 - t)^2. At time 0.3 the scale segment is at t = 0.3 / 0.5 = 0.6, which
  // gives 1 - 0.16 = 0.84 and a scale of 0.5 + 0.5 * 0.84 = 0.92. The rows at 0.3 and 0.4 also
  // fall exactly on a key of the badge and position tracks, so a key must count from its own time
  // on.
  const Case cases[] = {
      {0, 0.5f, 0, -100, false},
      {0.125f, 0.5f + 0.5f * (1 - 0.75f * 0.75f), 0.5f, -100, false},  // ease-out at a quarter of the segment
      {0.3f, 0.5f + 0.5f * (1 - 0.4f * 0.4f), 1, -100, true},          // the step holds until its next key
      {0.4f, 0.5f + 0.5f * (1 - 0.2f * 0.2f), 1, 0, true},
      {9, 1, 1, 0, true},  // past the end: the last keys
  };
  for (const auto& c : cases) {
    SampleClip(*clip, *popup, c.time);
    EXPECT_NEAR(bg->rectTransform().localScale.x, c.scale, 1e-5) << c.time;
    // The test adds no CanvasGroup to the popup, so this relies on one being present once the
    // opacity track has been sampled.
    EXPECT_NEAR(popup->GetComponent<CanvasGroup>()->alpha, c.opacity, 1e-5) << c.time;
    EXPECT_FLOAT_EQ(bg->rectTransform().anchoredPosition.y, c.y) << c.time;
    EXPECT_EQ(badge->activeSelf(), c.badge) << c.time;
  }
  // This goes back from time 9, so a sample must depend on the given time alone and not on the one
  // before. Halfway between the colour keys, red is (1 + 0) / 2 = 0.5 and alpha is (1 + 0.5) / 2 =
  // 0.75.
  SampleClip(*clip, *popup, 0.25f);
  EXPECT_NEAR(image->color.r, 0.5f, 1e-5);
  EXPECT_NEAR(image->color.a, 0.75f, 1e-5);  // a missing alpha is 1

  // Sprite tracks step between pictures, whatever curve they name.
  auto blink = ParseAnimationClip(R"({"tracks": [{"path": "BG", "property": "sprite", "keys": [
      {"time": 0, "value": "Images/Eyes/Open"}, {"time": 0.1, "value": "Images/Eyes/Closed", "curve": "easeIn"},
      {"time": 0.2, "value": "Images/Eyes/Open"}]}]})",
                                  error);
  ASSERT_NE(blink, nullptr) << error;
  for (auto [time, path] :
       {std::pair{0.05f, "Images/Eyes/Open"}, {0.15f, "Images/Eyes/Closed"}, {0.3f, "Images/Eyes/Open"}}) {
    SampleClip(*blink, *popup, time);
    EXPECT_EQ(image->spritePath(), path) << time;
  }
}

TEST_F(UiAnimation, PlayerEndsNonLoopingClipsOnceAndLoopsTheOthers) {
  Engine& engine = MakeEngine();
  GameObject* o = Make("Toast", nullptr, 0, 0, 100, 100);
  auto* player = o->AddComponent<AnimationPlayer>();
  std::string error;
  // The name given here is the one that Play, IsPlaying and the end callback use.
  player->AddClip(
      "Slide",
      ParseAnimationClip(
          R"({"tracks": [{"property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [100, 0]}]}]})",
          error));
  player->AddClip(
      "Spin",
      ParseAnimationClip(
          R"({"loop": true, "tracks": [{"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 360}]}]})",
          error));
  std::vector<std::string> ended;
  player->onClipEnd.push_back([&](const std::string& name) { ended.push_back(name); });
  Step();
  EXPECT_FALSE(player->Play("Missing"));
  ASSERT_TRUE(player->Play("Slide"));
  EXPECT_TRUE(player->IsPlaying("Slide"));
  // 30 frames of 1/60 s are half of the one-second slide, so x is half of 100.
  Step(30);
  EXPECT_NEAR(o->rectTransform().anchoredPosition.x, 50, 0.01);
  // 61 frames in all: one more than a second needs, so that rounding in the summed frame times
  // cannot leave the clip just short of its end. The overshoot must still land exactly on the last
  // key.
  Step(31);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(o->rectTransform().anchoredPosition.x, 100);
  EXPECT_EQ(ended, (std::vector<std::string>{"Slide"}));
  // Another second passes to show that a finished clip does not report its end again.
  Step(60);
  EXPECT_EQ(ended.size(), 1u);

  // Game time stopped: a clip on game time waits, one on unscaled time runs.
  engine.SetTimeScale(0);
  player->Play("Spin");
  Step(15);
  EXPECT_FLOAT_EQ(o->rectTransform().localRotation, 0);
  // Switched while the clip is already playing. It has stood at time 0 until now, so the 90 frames
  // below count from the start: 1.5 s wraps to 0.5 s, which is 180 degrees.
  player->unscaledTime = true;
  Step(90);  // one and a half turns
  EXPECT_NEAR(o->rectTransform().localRotation, 180, 0.5);
  EXPECT_TRUE(player->IsPlaying("Spin"));
  // Passing the end of a looping clip does not call the end callback, so the count stays at the
  // one from the slide.
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(UiAnimation, LayoutsLoadClipsByPathAndBadClipsAreErrors) {
  WriteFile("Animation/Popup/OpenPopup.json", kOpenPopup);
  // BG has no Image here although the clip has a colour track for it, and the layout must still
  // load and play.
  WriteFile("layouts/Popup.json", R"({"name": "Popup", "components": [
      {"type": "AnimationPlayer", "clips": ["Animation/Popup/OpenPopup"], "playAutomatically": true}],
      "children": [{"name": "BG", "children": [{"name": "Badge"}]}]})");
  WriteFile("layouts/Broken.json", R"({"name": "Popup", "components": [
      {"type": "AnimationPlayer", "clips": ["Animation/Missing"]}]})");
  Engine& engine = MakeEngine();
  ASSERT_NE(engine.LoadScene("Popup"), nullptr) << engine.lastError();
  auto* player = engine.FindObjectOfType<AnimationPlayer>();
  ASSERT_NE(player, nullptr);
  Step();
  // A clip loaded from a layout is known by the last part of its path.
  EXPECT_TRUE(player->IsPlaying("OpenPopup"));
  EXPECT_EQ(engine.LoadScene("Broken"), nullptr);
  EXPECT_NE(engine.lastError().find("Animation/Missing"), std::string::npos) << engine.lastError();

  struct Bad {
    const char* json;
    const char* expected;
  };
  // Each entry breaks one rule and is otherwise well formed, so the expected text shows which
  // check refused it. A plain number is a valid value for rotation but not for scale, which needs
  // two.
  const Bad bad[] = {
      {"[1]", "not a JSON object"},
      {R"({"tracks": [{"property": "wobble", "keys": [{"time": 0, "value": 1}]}]})", "unknown property"},
      {R"({"tracks": [{"property": "scale", "keys": [{"time": 0, "value": 1}]}]})", "array of 2"},
      {R"({"tracks": [{"property": "rotation", "keys": []}]})", "non-empty"},
      {R"({"tracks": [{"property": "rotation", "keys": [{"time": 0, "value": 1, "curve": "bouncy"}]}]})",
       "unknown curve"},
  };
  for (const auto& b : bad) {
    std::string error;
    EXPECT_EQ(ParseAnimationClip(b.json, error), nullptr) << b.json;
    EXPECT_NE(error.find(b.expected), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace hemline
