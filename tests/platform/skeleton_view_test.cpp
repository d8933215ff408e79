// SkeletonView: loading from layouts, drawing at the object's pivot with the
// slot colours and the group opacity, and every generated character drawn
// headless with its idle, blink and a face animation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/component_registry.h"
#include "platform/render/image_io.h"
#include "platform/skeleton/atlas.h"
#include "platform/skeleton/skeleton_asset.h"
#include "platform/skeleton/skeleton_view.h"
#include "platform/ui/canvas_group.h"
#include "platform/core/sprite.h"
#include "skeleton_fixture.h"
#include "ui_fixture.h"

namespace hemline {
namespace {

struct Rgba {
  int r, g, b, a;
};
Rgba PixelAt(const Bitmap& bmp, int x, int y) {
  const uint8_t* p = &bmp.rgba[static_cast<size_t>((y * bmp.width + x) * 4)];
  return {p[0], p[1], p[2], p[3]};
}
void ExpectPixel(const Bitmap& bmp, int x, int y, Rgba want, const char* what) {
  Rgba got = PixelAt(bmp, x, y);
  EXPECT_NEAR(got.r, want.r, 3) << what << " at " << x << "," << y;
  EXPECT_NEAR(got.g, want.g, 3) << what << " at " << x << "," << y;
  EXPECT_NEAR(got.b, want.b, 3) << what << " at " << x << "," << y;
}

class SkeletonViewTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ClearSkeletonCache();
    ClearSpriteCache();
    // The fixture skeleton with a page whose body region is white above and
    // blue below, and whose hand region is green.
    WriteFile("Skel/two_bones.json", test::ReadSkeletonFixture("two_bones.json"));
    WriteFile("Skel/two_bones.atlas", test::ReadSkeletonFixture("two_bones.atlas"));
    Bitmap page;
    page.width = 64;
    page.height = 32;
    page.rgba.assign(64 * 32 * 4, 0);
    auto fill = [&](int x0, int y0, int w, int h, Rgba c) {
      for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
          uint8_t* p = &page.rgba[static_cast<size_t>((y * 64 + x) * 4)];
          p[0] = static_cast<uint8_t>(c.r), p[1] = static_cast<uint8_t>(c.g), p[2] = static_cast<uint8_t>(c.b),
          p[3] = static_cast<uint8_t>(c.a);
        }
    };
    fill(0, 0, 20, 5, {255, 255, 255, 255});
    fill(0, 5, 20, 5, {0, 0, 255, 255});
    fill(20, 0, 10, 10, {0, 255, 0, 255});
    ASSERT_TRUE(WritePng(page, (dir_ / "Skel/two_bones.png").string()));
  }
  void TearDown() override {
    ClearSkeletonCache();
    ClearSpriteCache();
    UiTest::TearDown();
  }
  Bitmap Capture() {
    std::string png = (dir_ / "frame.png").string();
    EXPECT_TRUE(engine_->CaptureFrame(png));
    Bitmap bmp;
    EXPECT_TRUE(LoadImageFile(png, bmp));
    return bmp;
  }
};

TEST_F(SkeletonViewTest, DrawsAtThePivotWithSlotColoursAndOpacity) {
  MakeEngine(/*draw=*/true);
  GameObject* group = Make("Group", nullptr, 0, 0, 720, 1280);
  auto* canvasGroup = group->AddComponent<CanvasGroup>();
  GameObject* character = Make("Character", group, 300, 600, 0, 0);
  auto* view = character->AddComponent<SkeletonView>();
  ASSERT_TRUE(view->SetSkeleton("Skel/two_bones")) << view->lastError();
  view->scale = 2;
  Step();
  // Body quad: skeleton (0, 20)-(20, 30), y up, twice the size: canvas x 300..340, y 540..560.
  // Its slot is red at half alpha: white page pixels show dark red, blue ones black.
  Bitmap frame = Capture();
  ExpectPixel(frame, 320, 543, {128, 0, 0, 255}, "body top (page top) through red");
  ExpectPixel(frame, 320, 557, {0, 0, 0, 255}, "body bottom (page blue) through red");
  // Hand: skeleton (105, 10)-(115, 30) on the turned arm: canvas x 510..530, y 540..580.
  ExpectPixel(frame, 520, 560, {0, 255, 0, 255}, "hand");
  ExpectPixel(frame, 420, 560, {0, 0, 0, 255}, "between");
  // The same placement for code that follows the character.
  Rect box = view->CanvasBounds();
  EXPECT_NEAR(box.x, 300, 1e-3);
  EXPECT_NEAR(box.y, 540, 1e-3);
  EXPECT_NEAR(box.w, 230, 1e-3);
  EXPECT_NEAR(box.h, 40, 1e-3);
  auto arm = view->BoneCanvasPosition("arm");
  ASSERT_TRUE(arm.has_value());
  EXPECT_NEAR(arm->x, 520, 1e-3);
  EXPECT_NEAR(arm->y, 560, 1e-3);
  EXPECT_FALSE(view->BoneCanvasPosition("leg").has_value());

  ASSERT_TRUE(view->SetSlotColor("body", {1, 1, 1, 1}));
  canvasGroup->alpha = 0.5f;
  frame = Capture();
  ExpectPixel(frame, 320, 543, {128, 128, 128, 255}, "white at half opacity");
  ExpectPixel(frame, 320, 557, {0, 0, 128, 255}, "blue at half opacity");

  // Turned a quarter clockwise about the pivot: the hand's centre, 220 right
  // and 40 up of the pivot, goes to 40 right and 220 down.
  canvasGroup->alpha = 1;
  character->rectTransform().localRotation = 90;
  frame = Capture();
  ExpectPixel(frame, 340, 820, {0, 255, 0, 255}, "turned hand");
  ExpectPixel(frame, 520, 560, {0, 0, 0, 255}, "where the hand was");
  EXPECT_NEAR(view->BoneCanvasPosition("arm")->x, 340, 1e-2);
  EXPECT_NEAR(view->BoneCanvasPosition("arm")->y, 820, 1e-2);
  character->rectTransform().localRotation = 0;

  // Taking the hand off, and an animation keying it, leave it off.
  ASSERT_TRUE(view->SetAttachment("hand", ""));
  view->PlayAnimation(0, "wave", true);
  Step(10);
  frame = Capture();
  for (int y = 480; y < 640; y += 4)
    for (int x = 440; x < 640; x += 4) ASSERT_EQ(PixelAt(frame, x, y).g, 0) << x << "," << y;
}

TEST_F(SkeletonViewTest, AtlasPagesComeThroughTheSpriteHook) {
  MakeEngine(/*draw=*/true);
  std::vector<std::string> asked;
  SetSpriteLoader([&asked](const std::string& path) {
    asked.push_back(path);
    return LoadSpriteFromContent(path);
  });
  SkeletonView view;
  bool loaded = view.SetSkeleton("Skel/two_bones");
  SetSpriteLoader({});
  ASSERT_TRUE(loaded) << view.lastError();
  EXPECT_EQ(asked, (std::vector<std::string>{"Skel/two_bones"}));  // the page, by resource path without extension
  ASSERT_NE(view.skeleton()->data().atlas, nullptr);
  EXPECT_NE(view.skeleton()->data().atlas->pages[0].texture, nullptr);
}

TEST_F(SkeletonViewTest, ReadsItsLayoutProperties) {
  WriteFile("layouts/Screen.json", R"({"name": "Screen", "children": [
    {"name": "Character", "components": [{"type": "SkeletonView", "skeleton": "Skel/two_bones", "skin": "gloved",
                                          "animation": "nod", "loop": false, "scale": 0.5, "timeScale": 2}]}]})");
  Engine& engine = MakeEngine();
  ASSERT_NE(engine.LoadScene("Screen"), nullptr) << engine.lastError();
  auto* view = engine.FindObjectByName("Character")->GetComponent<SkeletonView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->skeletonPath(), "Skel/two_bones");
  EXPECT_FLOAT_EQ(view->scale, 0.5f);
  EXPECT_EQ(view->SlotAttachmentName("hand"), "hand");  // the gloved skin's "hand" shows the fist region
  EXPECT_EQ(view->skeleton()->SlotAttachment("hand")->path, "fist");
  Step(30);  // half a second at double speed
  auto current = view->state()->GetCurrent(0);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->AnimationName(), "nod");
  EXPECT_FALSE(current->loop);
  EXPECT_NEAR(current->trackTime, 1.0f, 1e-3);

  // A copy plays on its own.
  GameObject* copy = GameObject::Instantiate(*view->gameObject(), nullptr);
  Step();
  auto* copied = copy->GetComponent<SkeletonView>();
  ASSERT_TRUE(copied && copied->HasSkeleton());
  EXPECT_NE(copied->skeleton(), view->skeleton());
  EXPECT_EQ(copied->state()->GetCurrent(0)->AnimationName(), "nod");
}

TEST_F(SkeletonViewTest, LayoutMistakesFailTheLoad) {
  struct Case {
    const char* component;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"type": "SkeletonView", "skeleton": "Skel/none"})", "\"skeleton\": Skel/none.atlas: cannot be read"},
      {R"({"type": "SkeletonView", "skeleton": "../Skel/two_bones"})", "not a resource path"},
      {R"({"type": "SkeletonView", "skeleton": "Skel/two_bones", "animation": "dance"})",
       "\"animation\": no animation \"dance\""},
      {R"({"type": "SkeletonView", "skeleton": "Skel/two_bones", "skin": "winter"})", "\"skin\": no skin \"winter\""},
  };
  for (const auto& c : cases) {
    WriteFile("layouts/Bad.json", std::string(R"({"name": "Bad", "components": [)") + c.component + "]}");
    Engine& engine = MakeEngine();
    EXPECT_EQ(engine.LoadScene("Bad"), nullptr) << c.component;
    EXPECT_NE(engine.lastError().find(c.expected), std::string::npos) << engine.lastError();
  }
  // A broken file names itself and the place of the fault.
  WriteFile("Skel/broken.atlas", test::ReadSkeletonFixture("two_bones.atlas"));
  WriteFile("Skel/broken.json", R"({"bones": [{"name": "root", "scaleX": "big"}]})");
  MakeEngine();
  SkeletonView view;
  EXPECT_FALSE(view.SetSkeleton("Skel/broken"));
  EXPECT_EQ(view.lastError(), "Skel/broken.json: bones[0].scaleX: expects a number, got string");
  EXPECT_FALSE(view.HasSkeleton());
  EXPECT_FALSE(view.SetAttachment("hand", ""));
  EXPECT_EQ(view.PlayAnimation(0, "nod", true), nullptr);
}

// Every character the art generator exports: posed with idle, a blink and a
// talking face, drawn headless, with real pixels inside the figure and none
// outside it.
TEST(SkeletonCharacters, GeneratedCharactersDrawHeadless) {
  const std::string content = HEMLINE_BUILT_CONTENT_DIR;
  if (!std::filesystem::exists(content + "/Images/CH/1_Character/ch1/ch1_SkeletonData.json"))
    GTEST_SKIP() << "built content not found in " << content << " (build the content target)";
  // Kept in the build folder so a person can look at the frames.
  auto out = std::filesystem::path(HEMLINE_BINARY_DIR) / "test-output" / "skeleton_characters";
  std::filesystem::create_directories(out);
  ClearSkeletonCache();
  ClearSpriteCache();
  auto renderer = CreateHeadlessRenderer(720, 1280);
  ASSERT_NE(renderer, nullptr);
  EngineOptions options;
  options.contentRoot = content;
  options.drawEveryFrame = false;
  Engine engine(options, renderer.get());

  for (int id = 1; id <= 5; ++id) {
    SCOPED_TRACE("character " + std::to_string(id));
    std::string path = "Images/CH/1_Character/ch" + std::to_string(id) + "/ch" + std::to_string(id) + "_SkeletonData";
    GameObject* object = GameObject::Create("Character" + std::to_string(id));
    auto& rt = object->rectTransform();
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
    rt.anchoredPosition = {360, -1200};  // the feet near the bottom of the canvas
    rt.sizeDelta = {0, 0};
    auto* view = object->AddComponent<SkeletonView>();
    ASSERT_TRUE(view->SetSkeleton(path)) << view->lastError();
    for (const char* slot : {"eyes_off", "cheek", "body_top", "acc_hair", "hair_back"})
      EXPECT_TRUE(view->HasSlot(slot)) << slot;
    ASSERT_NE(view->PlayAnimation(0, "idle", true), nullptr);
    ASSERT_NE(view->PlayAnimation(1, "blink", false), nullptr);
    ASSERT_NE(view->PlayAnimation(2, "face_3_m", false), nullptr);
    engine.Step(1 / 60.f);
    for (int i = 0; i < 20; ++i) engine.Step(1 / 60.f);
    // The game's blush wins over the blush keys of any animation.
    ASSERT_TRUE(view->SetSlotColor("cheek", {1, 1, 1, 1}));
    view->PlayAnimation(3, "blush", false);
    engine.Step(1 / 60.f);
    EXPECT_FLOAT_EQ(view->SlotColor("cheek")->a, 1);

    std::string png = (out / ("ch" + std::to_string(id) + ".png")).string();
    ASSERT_TRUE(engine.CaptureFrame(png));
    Bitmap frame;
    ASSERT_TRUE(LoadImageFile(png, frame));

    // The figure's box on the canvas (skeleton y up, origin at the pivot).
    Rect box = view->skeleton()->Bounds();
    ASSERT_GT(box.w, 100);
    ASSERT_GT(box.h, 500);
    int x0 = static_cast<int>(360 + box.x), x1 = static_cast<int>(360 + box.x + box.w);
    int y0 = static_cast<int>(1200 - box.y - box.h), y1 = static_cast<int>(1200 - box.y);
    int inside = 0, insideLit = 0, outsideLit = 0;
    for (int y = 0; y < frame.height; y += 2)
      for (int x = 0; x < frame.width; x += 2) {
        Rgba p = PixelAt(frame, x, y);
        bool lit = p.r + p.g + p.b > 30;
        bool in = x >= x0 - 2 && x <= x1 + 2 && y >= y0 - 2 && y <= y1 + 2;
        if (in) {
          ++inside;
          insideLit += lit;
        } else {
          outsideLit += lit;
        }
      }
    EXPECT_GT(insideLit, inside / 5) << png;
    EXPECT_EQ(outsideLit, 0) << png;

    // Dressing a wear slot changes the picture; the idle keeps playing under it.
    const SkeletonData& data = view->skeleton()->data();
    const auto& tops = data.DefaultSkin()->attachments[static_cast<size_t>(data.FindSlot("body_top"))];
    ASSERT_FALSE(tops.empty());
    ASSERT_TRUE(view->SetAttachment("body_top", tops.begin()->first));
    engine.Step(1 / 60.f);
    std::string dressedPng = (out / ("ch" + std::to_string(id) + "_dressed.png")).string();
    ASSERT_TRUE(engine.CaptureFrame(dressedPng));
    Bitmap dressed;
    ASSERT_TRUE(LoadImageFile(dressedPng, dressed));
    int changed = 0;
    for (size_t i = 0; i + 3 < dressed.rgba.size(); i += 4)
      changed += std::abs(dressed.rgba[i] - frame.rgba[i]) + std::abs(dressed.rgba[i + 1] - frame.rgba[i + 1]) > 40;
    EXPECT_GT(changed, 2000) << tops.begin()->first;
    GameObject::Destroy(object);
    engine.Step(1 / 60.f);
  }
}

}  // namespace
}  // namespace hemline
