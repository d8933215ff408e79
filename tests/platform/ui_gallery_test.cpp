// A small screen drawn headless and read back as pixels: pictures, a nine-slice
// panel, a Korean paragraph, a button, a faded group, a clip mask and a list.
#include <cstdlib>
#include <string>

#include "platform/render/image_io.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list_view.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace hemline {
namespace {

// Builds small screens, captures them through the headless renderer to a PNG and checks the pixels
// read back from it. Test pictures are first written into the private content folder, so that
// images load them by resource path as they would real content. The pixel helpers read the shared
// frame_, so a capture has to be loaded into it before any of them is called. One test covers a
// whole screen of different elements, the other a change of renderer under a picture that is
// already loaded.
class UiGallery : public test::UiTest {
 protected:
  struct Px {
    int r, g, b;
  };
  // Coordinates must lie inside the loaded frame, as nothing here checks them. Rows are stored
  // from the top with four bytes a pixel: in a 720 wide frame (70, 70) starts at byte (70 * 720 +
  // 70) * 4 = 201880.
  Px At(int x, int y) const {
    const uint8_t* p = frame_.rgba.data() + (static_cast<size_t>(y) * frame_.width + x) * 4;
    return {p[0], p[1], p[2]};
  }
  bool Near(Px p, Px want, int tol = 6) const {
    return std::abs(p.r - want.r) <= tol && std::abs(p.g - want.g) <= tol && std::abs(p.b - want.b) <= tol;
  }
  // Dark pixels (text) inside a canvas rectangle.
  int DarkPixels(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        Px p = At(x, y);
        // White sums to 765 and pure red or blue to 255, so none of them counts as ink. The
        // button's green sums to 160 and would count, so the rectangles passed in must keep clear
        // of the button. The right and bottom edges are exclusive.
        if (p.r + p.g + p.b < 200) ++n;
      }
    return n;
  }
  // Takes a resource path without its extension and writes an opaque picture. It returns void
  // because ASSERT_TRUE needs that, and a failure there leaves this helper but not the calling
  // test.
  void WritePicture(const std::string& path, int w, int h, auto colorAt) {
    Bitmap bmp{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Px c = colorAt(x, y);
        uint8_t* p = bmp.rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
        p[0] = static_cast<uint8_t>(c.r);
        p[1] = static_cast<uint8_t>(c.g);
        p[2] = static_cast<uint8_t>(c.b);
        p[3] = 255;
      }
    std::filesystem::create_directories((dir_ / path).parent_path());
    ASSERT_TRUE(WritePng(bmp, (dir_ / (path + ".png")).string()));
  }
  Bitmap frame_;
};

class Labels : public RecyclingListDataSource {
 public:
  explicit Labels(GameObject* templ) : templ_(templ) {}
  int GetCellCount(RecyclingListView&) override { return 1000; }
  float GetCellSize(RecyclingListView&, int) override { return 50; }
  // Sets the text on each call, since a dequeued cell may still show the label of an earlier
  // index. The template must have a Text on itself or below it, as the result is used unchecked.
  GameObject* GetCell(RecyclingListView& list, int index) override {
    GameObject* cell = list.DequeueCell(*templ_);
    cell->GetComponentInChildren<Text>()->text = "항목 " + std::to_string(index);
    return cell;
  }
  GameObject* templ_;
};

TEST_F(UiGallery, DrawsAScreenWithRealPixels) {
  WritePicture("Images/UI/Red", 8, 8, [](int, int) { return Px{255, 0, 0}; });
  // 30 x 30 frame: 10 px blue border around a white middle.
  WritePicture("Images/UI/Frame", 30, 30, [](int x, int y) {
    bool border = x < 10 || y < 10 || x >= 20 || y >= 20;
    return border ? Px{0, 0, 255} : Px{255, 255, 255};
  });
  Engine& engine = MakeEngine(/*draw=*/true);
  GameObject* screen = Make("Screen", nullptr, 0, 0, 720, 1280);
  // The ink counts and the checks for places where nothing is drawn all rely on this white.
  screen->AddComponent<Image>()->color = {1, 1, 1, 1};  // white background

  Make("Icon", screen, 20, 20, 100, 100)->AddComponent<Image>()->SetSprite("Images/UI/Red");
  auto* panel = Make("Panel", screen, 150, 20, 400, 200)->AddComponent<Image>();
  panel->SetSprite("Images/UI/Frame");
  panel->type = Image::Type::Sliced;
  panel->border = {10, 10, 10, 10};
  auto* missing = Make("Missing", screen, 600, 20, 100, 100)->AddComponent<Image>();
  EXPECT_FALSE(missing->SetSprite("Images/UI/NoSuchPicture"));

  auto* paragraph = Make("Story", screen, 20, 260, 680, 300)->AddComponent<Text>();
  paragraph->text =
      "오늘은 가게 문을 열기 전에 새로 들어온 원피스를 정리했다. 손님들이 좋아할까? "
      "그녀는 창가에 서서 조용히 중얼거렸다. 드디어 오픈합니다!";
  paragraph->fontSize = 32;
  paragraph->color = {0, 0, 0, 1};

  GameObject* buttonObj = Make("OK", screen, 220, 600, 280, 90);
  buttonObj->AddComponent<Image>()->color = Color::FromRGBA8(0, 160, 0);
  buttonObj->AddComponent<Button>();
  auto* label = Make("Label", buttonObj, 0, 0, 280, 90)->AddComponent<Text>();
  label->text = "확인";
  label->alignH = TextAlignH::Center;
  label->alignV = TextAlignV::Middle;
  label->color = {1, 1, 1, 1};

  GameObject* faded = Make("Faded", screen, 560, 600, 140, 90);
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Make("Black", faded, 0, 0, 140, 90)->AddComponent<Image>()->color = {0, 0, 0, 1};

  GameObject* mask = Make("Mask", screen, 20, 720, 300, 150);
  mask->AddComponent<ClipMask>();
  // Reaches past the mask on all four sides: it covers canvas x -30..570 and y 670..1270, the mask
  // just x 20..320 and y 720..870. Without clipping, the points checked outside the mask would be
  // red.
  Make("Big", mask, -50, -50, 600, 600)->AddComponent<Image>()->color = {1, 0, 0, 1};

  GameObject* listObj = Make("List", screen, 360, 720, 340, 500);
  listObj->AddComponent<ClipMask>();
  GameObject* content = GameObject::Create("Content", listObj);
  // Not made with Make, which pins a fixed size to the top-left corner. These anchors stretch the
  // content across the list's width instead.
  content->rectTransform().anchorMin = {0, 1};
  content->rectTransform().anchorMax = {1, 1};
  content->rectTransform().sizeDelta = {0, 0};
  listObj->AddComponent<ScrollView>();
  auto* list = listObj->AddComponent<RecyclingListView>();
  GameObject* row = Make("Row", nullptr, 0, 0, 340, 50);
  auto* rowText = Make("Text", row, 10, 0, 320, 50)->AddComponent<Text>();
  rowText->color = {0, 0, 0, 1};
  rowText->alignV = TextAlignV::Middle;
  // Kept inactive so that the template itself takes no part in the frame.
  row->SetActive(false);
  Labels labels(row);
  list->SetDataSource(&labels);
  // The data source is set before this frame, so the list has had an update with its rows known
  // when the capture is taken.
  engine.Step(1 / 60.f);

  const std::string png = (dir_ / "gallery.png").string();
  ASSERT_TRUE(engine.CaptureFrame(png));
  // HEMLINE_GALLERY_OUT=<file.png> keeps a copy to look at.
  if (const char* keep = std::getenv("HEMLINE_GALLERY_OUT"))
    std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);
  std::string error;
  ASSERT_TRUE(LoadImageFile(png, frame_, &error)) << error;
  // The fixed coordinates below are valid for this size only, so a wrong one stops the test here.
  ASSERT_EQ(frame_.width, 720);
  ASSERT_EQ(frame_.height, 1280);

  EXPECT_TRUE(Near(At(70, 70), {255, 0, 0}));
  EXPECT_TRUE(Near(At(10, 10), {255, 255, 255}));
  // Nine-slice: the border stays 10 px wide around the stretched white middle.
  EXPECT_TRUE(Near(At(155, 25), {0, 0, 255}));
  EXPECT_TRUE(Near(At(350, 24), {0, 0, 255}));
  // Tells slicing from plain stretching. Stretched from 30 to 200 px, the top border would be
  // about 67 px high and this point, 14 px down, would be blue.
  EXPECT_TRUE(Near(At(350, 34), {255, 255, 255}));
  EXPECT_TRUE(Near(At(545, 120), {0, 0, 255}));
  EXPECT_TRUE(Near(At(350, 120), {255, 255, 255}));
  // A missing picture draws nothing.
  EXPECT_TRUE(Near(At(650, 70), {255, 255, 255}));

  // The paragraph wraps inside its rectangle: ink on several lines, none beside or below it.
  EXPECT_GT(DarkPixels(20, 260, 700, 300), 200);
  EXPECT_GT(DarkPixels(20, 300, 700, 340), 200);
  EXPECT_GT(DarkPixels(20, 340, 700, 380), 100);
  EXPECT_EQ(DarkPixels(0, 260, 20, 560), 0);
  EXPECT_EQ(DarkPixels(700, 260, 720, 560), 0);
  EXPECT_EQ(DarkPixels(20, 470, 700, 590), 0);

  // The button's label is white ink on green.
  EXPECT_TRUE(Near(At(230, 610), {0, 160, 0}));
  // The scan stays 10 px inside the button so that the white screen around it cannot count. The
  // wide tolerance also takes in glyph edges slightly blended with the green.
  int whiteInButton = 0;
  for (int y = 610; y < 680; ++y)
    for (int x = 230; x < 490; ++x)
      if (Near(At(x, y), {255, 255, 255}, 40)) ++whiteInButton;
  EXPECT_GT(whiteInButton, 50);

  // Black at alpha 0.5 over white leaves 255 * 0.5 = 127.5 in each channel.
  EXPECT_TRUE(Near(At(630, 645), {128, 128, 128}, 4)) << "half-faded black over white";

  // The clip mask shows red only inside itself.
  EXPECT_TRUE(Near(At(25, 725), {255, 0, 0}));
  EXPECT_TRUE(Near(At(315, 865), {255, 0, 0}));
  EXPECT_TRUE(Near(At(330, 760), {255, 255, 255}));
  EXPECT_TRUE(Near(At(100, 880), {255, 255, 255}));

  // The list shows its first rows' labels, clipped to the list.
  EXPECT_GT(DarkPixels(360, 720, 700, 770), 50);
  // The list ends at y = 720 + 500 = 1220, and its further rows would show up here if they were
  // not clipped.
  EXPECT_EQ(DarkPixels(360, 1220, 720, 1280), 0);
  // Ten rows of 50 px fill the 500 px list. The limit leaves room for a few spare cells but fails
  // if cells are made for all 1000 rows.
  EXPECT_LE(list->activeCellCount(), 14);
}

TEST_F(UiGallery, PicturesFollowTheEngineToANewRenderer) {
  WritePicture("Images/UI/Red", 4, 4, [](int, int) { return Px{255, 0, 0}; });
  Engine& engine = MakeEngine(/*draw=*/true);
  auto* icon = Make("Icon", nullptr, 0, 0, 100, 100)->AddComponent<Image>();
  ASSERT_TRUE(icon->SetSprite("Images/UI/Red"));
  const std::string png = (dir_ / "first.png").string();
  // Draws once with the first renderer, so the picture has already been in use there before the
  // switch.
  ASSERT_TRUE(engine.CaptureFrame(png));
  // A new renderer (a window re-created, say): the picture is loaded again for it.
  auto second = CreateHeadlessRenderer(720, 1280);
  engine.SetRenderer(second.get());
  // Destroyed only after the engine has moved to the second renderer, so the engine does not point
  // at a dead one. The next capture overwrites the same file, so the pixel checked comes from the
  // new renderer.
  renderer_.reset();
  ASSERT_TRUE(engine.CaptureFrame(png));
  ASSERT_TRUE(LoadImageFile(png, frame_));
  EXPECT_TRUE(Near(At(50, 50), {255, 0, 0}));
  // The second renderer is a local and dies at the end of this test, before TearDown destroys the
  // engine, so the engine has to let go of it first.
  engine.SetRenderer(nullptr);
}

}  // namespace
}  // namespace hemline
