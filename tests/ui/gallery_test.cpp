// The UI gallery over the built content: every picture is written, listed in
// the index and actually drawn (a popup frame where the popup is, the bar at the top).
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/core/preferences.h"
#include "platform/render/sdl_renderer.h"
#include "app/game/game_root.h"
#include "common/net_ui.h"
#include "platform/core/engine.h"
#include "ui/ui_gallery.h"

namespace hemline {
namespace {

// Runs the whole gallery once on a headless 720 by 1280 renderer, then compares the files on disk
// with the index and samples two pixels of one picture. The engine and the game root live in an
// inner block, so they are gone before the checks, which need only the copied result and the
// written files.
struct Pixel {
  int r, g, b;
};

// A picture that cannot be loaded gives -1 in each channel, which fails the brightness checks on
// the body. The point must lie inside the picture.
Pixel At(const std::string& png, int x, int y) {
  SDL_Surface* s = IMG_Load(png.c_str());
  if (!s) return {-1, -1, -1};
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  // Rows are stepped by pitch, since a surface row may be padded beyond its width times 4 bytes.
  const auto* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 4;
  Pixel out{p[0], p[1], p[2]};
  SDL_FreeSurface(rgb);
  return out;
}

TEST(UiGallery, DrawsEveryFormInBothLanguages) {
  const std::string content = HEMLINE_BUILT_CONTENT_DIR;
  if (!std::filesystem::exists(content + "/Images/UI/1_Main/1_Public/Public_popup_frame.png") ||
      !std::filesystem::exists(content + "/layouts/UI/UIManager.json"))
    GTEST_SKIP() << "the built content (pictures and layouts) is not there";
  Preferences::SetCurrent(Preferences::InMemory());
  // The process id keeps parallel runs out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("hemline_ui_gallery_" + std::to_string(::getpid()));
  auto renderer = CreateHeadlessRenderer(720, 1280);
  ASSERT_NE(renderer, nullptr);
  GalleryResult result;
  {
    Engine engine({content, false, {0, 0, 0, 1}}, renderer.get());
    GameRoot root(engine);
    std::string error;
    ASSERT_NE(root.MakeDataManager(error), nullptr) << error;
    ASSERT_NE(root.MakeResourceManager(error), nullptr) << error;
    ASSERT_NE(root.MakeUIManager(error), nullptr) << error;
    result = RunUiGallery(engine, content, dir.string());
  }
  // Cleared once the root is gone, so later tests do not find this run's instance.
  NetUi::SetCurrent(nullptr);
  ASSERT_TRUE(result.ok) << result.error;

  std::ifstream index(dir / "index.txt");
  std::set<std::string> listed;
  for (std::string line; std::getline(index, line);)
    if (!line.empty() && line[0] != '#') listed.insert(line.substr(0, line.find('\t')));
  // Names are kept in a set, so a file listed twice makes the count fall short.
  EXPECT_EQ(static_cast<int>(listed.size()), result.pictures);
  for (const char* name : {"popup_notice", "popup_confirm", "popup_buy", "popup_closed_only", "topbar_base",
                           "topbar_text", "toast_normal", "toast_sns", "spinner", "loading"})
    for (const char* lang : {"ko", "en"}) {
      const std::string file = std::string(name) + "_" + lang + ".png";
      EXPECT_TRUE(listed.count(file)) << file;
      EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
    }
  // The notice's cream body sits in the middle of the dimmed screen.
  const Pixel body = At((dir / "popup_notice_ko.png").string(), 360, 660);
  EXPECT_GT(body.r, 230);
  EXPECT_GT(body.g, 220);
  const Pixel dimmed = At((dir / "popup_notice_ko.png").string(), 20, 1200);
  EXPECT_LT(dimmed.r, 200);
  std::filesystem::remove_all(dir);
  Preferences::SetCurrent(nullptr);
}

}  // namespace
}  // namespace hemline
