// A whole generation run over a small content folder: every name its tables and
// scripts use is drawn, and the skeletons hold what the character view asks for.
#include "generate.h"
#include "preview.h"
#include "raster.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace artgen {
namespace {

// Reads a file byte for byte. Binary mode prevents newline translation, which matters where two
// outputs are compared for equality. A file that cannot be opened gives an empty string.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Generation runs once for the suite and the tests share its output. They must leave the files
// under out/content and out/lists as they are, or the result of a later test would depend on the
// order of running.
class Generated : public ::testing::Test {
 protected:
  static fs::path out;
  static void SetUpTestSuite() {
    std::random_device rd;
    // The random number makes it unlikely that two test processes running at once share a folder,
    // where one would delete the other's files at teardown.
    out = fs::temp_directory_path() / ("hemline_art_" + std::to_string(rd()));
    GenerateOptions o;
    // Tables and scripts come from the small fixture, but the art sources are the real ones of the
    // source tree, so a change to those can change what these tests see.
    o.contentDir = HEMLINE_ART_FIXTURE;
    o.artDir = std::string(HEMLINE_SOURCE_DIR) + "/content/art";
    o.outDir = (out / "content").string();
    o.listDir = (out / "lists").string();
    o.jobs = 2;
    generateAll(o);
  }
  // Removes the whole tree, including the second run that RunsAreRepeatable puts below it.
  static void TearDownTestSuite() { fs::remove_all(out); }
};
fs::path Generated::out;

TEST_F(Generated, EveryPictureTheContentNamesExists) {
  // Paths are relative to the generated content folder and carry no extension; the loop below adds
  // .png.
  const char* expected[] = {
      // script backgrounds (first part only), illustrations and effect pictures
      "Images/BG/2_Story/bg10",
      "Images/BG/2_Story/bg31",
      "Images/BG/2_Story/cafenight",
      "Images/CH/2_Illust/illust_2_1",
      "Images/UI/2_Story/4_Minicut/minicut_order",
      "Images/UI/4_Thumbnail/Item_story/item_umbrella",
      "Images/UI/4_Thumbnail/Talk/talk_latte",
      // table pictures
      "Images/UI/4_Thumbnail/Fitting_room/thumb_10001",
      "Images/UI/4_Thumbnail/Fitting_room/thumb_50004",
      "Images/UI/4_Thumbnail/Fitting_room/thumb_set_19001",
      "Images/UI/3_item/item_gold",
      "Images/UI/3_item/item_ticket",
      "Images/UI/3_item/reward_wear",
      "Images/UI/3_item/reward_sns",
      "Images/UI/3_item/shop_ticket_5",
      "Images/UI/3_item/pkg_1001",
      "Images/UI/3_item/item_puzzle_1",
      "Images/UI/1_Main/1_Public/Public_grade_1",
      "Images/UI/1_Main/1_Public/Public_grade_set_1",
      "Images/UI/1_Main/1_Public/Public_profile_c1",
      "Images/UI/1_Main/1_Public/small_c1",
      "Images/UI/1_Main/1_Public/Public_pop_icon_comment",
      "Images/UI/4_Thumbnail/Main_story/main_story_1",
      "Images/UI/4_Thumbnail/Main_story/main_story_list_1",
      "Images/UI/2_Story/1_Story/Story_branch_icon",
      "Images/UI/4_Thumbnail/SNS/thumbnail_post_sns_1001",
      "Images/UI/4_Thumbnail/SNS/post_sns_1001",
      "Images/UI/4_Thumbnail/SNS/thumbnail_post_sns_white",
      // fixed names the screens build from character ids
      "Images/UI/2_Story/1_Story/Story_tag_name_1",
      "Images/UI/2_Story/1_Story/Story_tag_name_6",
      "Images/UI/1_Main/1_Public/Public_pop_item_select_c5",
      "Images/UI/1_Main/10_Fitting_room/Fitting_factor_c3",
      "Images/UI/1_Main/10_Fitting_room/Fitting__thum_plate_2",
      "Images/UI/1_Main/10_Fitting_room/Fitting_btn_buy_1-2",
      "Images/BG/1_Main/Main_bg_window_day",
      "Images/BG/1_Main/Main_bg_window_night",
      "Images/UI/1_Main/1_Public/Public_popup_frame",
  };
  for (const char* p : expected) {
    fs::path file = out / "content" / (std::string(p) + ".png");
    // Stops the test at a missing file, because the next lines would try to load it.
    ASSERT_TRUE(fs::exists(file)) << p;
    Canvas c = loadPng(file.string());
    // A file that exists can still be fully transparent. Its opaque bounds then have no width,
    // which counts as a missing picture.
    EXPECT_GT(c.opaqueBounds().w, 0) << p << " is empty";
  }
  // The particle the script starts has an emitter description; "12#0" (clear) does not.
  EXPECT_TRUE(fs::exists(out / "content/Particle/sparkle.json"));
  EXPECT_FALSE(fs::exists(out / "content/Particle/0.json"));
}

TEST_F(Generated, BackgroundsAreFullFramesAndNightDiffersFromDay) {
  Canvas day = loadPng((out / "content/Images/BG/2_Story/bg10.png").string());
  EXPECT_EQ(day.width(), 1440);
  EXPECT_EQ(day.height(), 1280);
  EXPECT_EQ(day.opaqueBounds(0.999f).w, 1440);  // opaque everywhere
  Canvas night = loadPng((out / "content/Images/BG/2_Story/cafenight.png").string());
  Canvas cafeDayLike = loadPng((out / "content/Images/BG/2_Story/bg31.png").string());
  // Adds up red, green and blue at every 16th pixel in both directions, which is 90 by 80 samples
  // for a 1440 by 1280 picture. The result is a sum and not a mean, so the pictures compared need
  // the same size.
  auto brightness = [](const Canvas& c) {
    double s = 0;
    for (int y = 0; y < c.height(); y += 16)
      for (int x = 0; x < c.width(); x += 16) {
        Color p = c.pixel(x, y);
        s += p.r + p.g + p.b;
      }
    return s;
  };
  // Night has to be at least 15 percent darker than day, a margin that a mere change of hue would
  // not meet.
  EXPECT_LT(brightness(night), brightness(day) * 0.85);
  EXPECT_LT(brightness(cafeDayLike), brightness(day) * 0.85);  // bg31 is the street at night
}

TEST_F(Generated, SkeletonsHoldEverySlotAnimationAndWearAttachment) {
  const char* slots[] = {"body_top",      "body_top_etc", "body_top_etc2", "body_all",  "body_all_etc",
                         "body_all_etc2", "body_bottom",  "acc_hair",      "hair_back", "acc_face",
                         "acc_body_a",    "acc_body_b",   "eyes_off",      "cheek"};
  for (int id = 1; id <= 5; ++id) {
    AssembledSkeleton s = readSkeleton((out / ("content/Images/CH/1_Character/ch" + std::to_string(id))).string(), id);
    for (const char* slot : slots) EXPECT_TRUE(s.slotBone.count(slot)) << "ch" << id << " lacks slot " << slot;
    // The eyes_off slot has its attachment in the setup pose but alpha 0, so it is hidden by
    // transparency and not by being empty. Using at() makes a missing slot throw instead of
    // reading as 0.
    EXPECT_EQ(s.setupAlpha.at("eyes_off"), 0.f);
    EXPECT_EQ(s.setupAlpha.at("cheek"), 0.f);
    EXPECT_EQ(s.setupAttachment.at("eyes_off"), "eyes_off");
    EXPECT_EQ(s.setupAttachment.at("hair_back"), "hair_back");
    // faces the script uses (13 is not in the face table) and the fixed ones, each with its talking variant
    for (const char* face : {"1", "2", "4", "13", "99"}) {
      EXPECT_TRUE(s.animations.count(std::string("face_") + face)) << "ch" << id << " face " << face;
      EXPECT_TRUE(s.animations.count(std::string("face_") + face + "_m")) << "ch" << id << " face " << face;
    }
    for (const char* a : {"idle", "blink", "talk", "blush"}) EXPECT_TRUE(s.animations.count(a)) << a;
    // every attachment has an atlas region of its own size, and every animation key names an attachment
    for (const auto& [slot, names] : s.skin)
      for (const auto& [name, box] : names) {
        auto r = s.regions.find(name);
        // Must be an ASSERT, since the size checks below dereference the iterator.
        ASSERT_NE(r, s.regions.end()) << "ch" << id << " " << slot << "/" << name << " has no atlas region";
        // Elements 2 and 3 of the box are the attachment's width and height. They are cut to whole
        // pixels before they are compared with the atlas region.
        EXPECT_EQ(r->second.w, int(box[2])) << name;
        EXPECT_EQ(r->second.h, int(box[3])) << name;
      }
    // Animation keys are looked up by name among the atlas regions, whichever slot they belong to.
    for (const auto& [anim, names] : s.animationAttachments)
      for (const std::string& n : names) EXPECT_TRUE(s.regions.count(n)) << anim << " keys missing attachment " << n;
  }
}

TEST_F(Generated, WearRowsResolveIntoTheirSlotsAsTheCharacterViewPutsThemOn) {
  AssembledSkeleton doyun = readSkeleton((out / "content/Images/CH/1_Character/ch1").string(), 1);
  AssembledSkeleton heroine = readSkeleton((out / "content/Images/CH/1_Character/ch5").string(), 5);
  struct Case {
    const AssembledSkeleton* s;
    int type;
    const char* image;
    const char* slot;
    // False marks a case where the slot must stay without an attachment.
    bool filled;
  };
  const Case cases[] = {
      {&doyun, 1, "wear_10001", "body_top", true},
      {&doyun, 2, "wear_10002", "body_bottom", true},
      {&doyun, 3, "wear_10003", "acc_hair", true},
      {&doyun, 4, "wear_10004", "acc_body_a", true},
      {&doyun, 5, "wear_10005", "acc_face", true},
      {&doyun, 6, "wear_10006", "body_all", true},
      {&heroine, 1, "wear_50001", "body_top", true},
      {&heroine, 3, "wear_50002", "acc_hair", true},
      {&heroine, 3, "wear_50003", "acc_hair", true},
      {&heroine, 4, "wear_50004", "acc_body_a", true},
      // another character's item is not in this skeleton
      {&heroine, 1, "wear_10001", "body_top", false},
  };
  for (const Case& c : cases) {
    // A fresh map for each case, so that an item put on earlier cannot make a later one look
    // filled.
    std::map<std::string, std::string> slots;
    putOn(*c.s, c.type, c.image, slots);
    // The count comes first because operator[] would insert an empty entry. A slot that is absent
    // and one with an empty name both count as not filled.
    bool filled = slots.count(c.slot) && !slots[c.slot].empty();
    EXPECT_EQ(filled, c.filled) << c.image << " in " << c.slot;
    if (c.type == 3 && filled) {
      // a hat swaps the back hair for its own piece, which must exist too
      std::string suffix = slots["acc_hair"].substr(std::string(c.image).size());
      EXPECT_EQ(slots["hair_back"], "hair_back" + suffix) << c.image;
    }
  }
  // Putting the base wear on draws pixels where the naked setup pose has none.
  std::map<std::string, std::string> dressed;
  putOn(doyun, 1, "wear_10001", dressed);
  // Both canvases have the same size and are drawn with the same position arguments, so the slot
  // map is the only difference between them.
  Canvas bare(500, 950), worn(500, 950);
  drawAssembled(bare, doyun, {}, 250, 930, 1);
  drawAssembled(worn, doyun, dressed, 250, 930, 1);
  EXPECT_NE(bare.rgba8(), worn.rgba8());
}

TEST_F(Generated, SoundListsNameEveryClipWithItsLine) {
  // The names searched for below include their newline, so a longer name that merely begins the
  // same way does not satisfy the check.
  std::string music = readFile(out / "lists/music.txt"), fx = readFile(out / "lists/effects.txt");
  for (const char* m : {"0_intro\n", "1_lobby\n", "2_closet\n", "3_gatch1\n", "4_gatch2\n", "st_daily\n"})
    EXPECT_NE(music.find(m), std::string::npos) << m;
  for (const char* e : {"ui_cancel\n", "ui_click\n", "ui_sns\n", "ui_success\n", "ui_getgold\n", "door_bell\n"})
    EXPECT_NE(fx.find(e), std::string::npos) << e;
  // Fields are separated by tabs and the spoken text comes last. One clip has a row for each
  // language, as vo_d_01 shows with ko and en.
  std::string voices = readFile(out / "lists/voices.tsv");
  // the script line is spoken by Doyun's voice in both languages; table voices take their text
  EXPECT_NE(voices.find("vo_d_01\tko\tko+m3\t38\t150\t안녕하세요."), std::string::npos) << voices;
  EXPECT_NE(voices.find("vo_d_01\ten\ten-gb+m3\t38\t150\tHello."), std::string::npos);
  EXPECT_NE(voices.find("v_idle_7\tko\tko+m3\t38\t150\t[Name] 씨, 잠깐만요."), std::string::npos);
  EXPECT_NE(voices.find("v_set_19001\ten\ten-gb+m3\t38\t150\tDoes it suit me?"), std::string::npos);
  // The text is the last field, so this rules out a row whose spoken line is just 0.
  EXPECT_EQ(voices.find("\t0\n"), std::string::npos);
}

TEST_F(Generated, RunsAreRepeatable) {
  // Lies inside the shared folder, so the suite's teardown removes it too. Here outDir has no
  // content subfolder, which is why the paths compared below differ in depth.
  fs::path again = out / "again";
  GenerateOptions o;
  o.contentDir = HEMLINE_ART_FIXTURE;
  o.artDir = std::string(HEMLINE_SOURCE_DIR) + "/content/art";
  o.outDir = again.string();
  o.listDir = (again / "lists").string();
  // The shared run used two jobs. A different number here means the comparison also catches output
  // that depends on how work is divided or in which order it finishes.
  o.jobs = 3;
  generateAll(o);
  // The comparison is byte for byte over a skeleton, its atlas picture, a background and an item
  // picture. Anything that varies from run to run, such as a time stamp, an output path or an
  // unseeded random number, would break it.
  for (const char* f : {"Images/CH/1_Character/ch1/ch1_SkeletonData.json", "Images/CH/1_Character/ch1/ch1.png",
                        "Images/BG/2_Story/bg31.png", "Images/UI/3_item/pkg_1001.png"})
    EXPECT_EQ(readFile(out / "content" / f), readFile(again / f)) << f;
}

}  // namespace
}  // namespace artgen
