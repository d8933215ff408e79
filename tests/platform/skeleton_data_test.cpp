// Reading the text atlas and the skeletal JSON: fields, region geometry, and
// errors that name the file and where in it the fault is.
#include <gtest/gtest.h>

#include <string>

#include "platform/skeleton/atlas.h"
#include "platform/skeleton/skeleton_data.h"
#include "skeleton_fixture.h"

namespace hemline {
namespace {

using test::LoadTwoBones;
using test::ReadSkeletonFixture;

// The arrays hold four corners as pairs of x, y or u, v, so a failure at "value 5" means the
// second coordinate of the third corner. EXPECT keeps the loop going, and one run then shows each
// coordinate that is off.
void ExpectCorners(const std::array<float, 8>& got, const std::array<float, 8>& want, const char* what) {
  for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << what << " value " << i;
}

TEST(SkeletonAtlas, ReadsPagesRegionsRotationAndTrim) {
  std::string error;
  auto atlas = ParseAtlas(ReadSkeletonFixture("two_bones.atlas"), "two_bones.atlas", error);
  ASSERT_NE(atlas, nullptr) << error;
  ASSERT_EQ(atlas->pages.size(), 1u);
  const AtlasPage& page = atlas->pages[0];
  EXPECT_EQ(page.name, "two_bones.png");
  EXPECT_EQ(page.width, 64);
  EXPECT_EQ(page.height, 32);
  EXPECT_EQ(page.minFilter, "Linear");
  EXPECT_FALSE(page.repeatX);

  const AtlasRegion* hand = atlas->FindRegion("hand");
  ASSERT_NE(hand, nullptr);
  // Pixels become page fractions: u is divided by the page width of 64 and v by its height of 32.
  // The left edge at pixel 20 gives 0.3125.
  EXPECT_FLOAT_EQ(hand->u, 20 / 64.f);
  EXPECT_FLOAT_EQ(hand->v2, 10 / 32.f);
  EXPECT_EQ(hand->originalWidth, 10);  // untrimmed: the original is the region

  // Packed rotated, a 10 x 20 picture takes 20 x 10 pixels of the page.
  const AtlasRegion* turned = atlas->FindRegion("turned");
  ASSERT_NE(turned, nullptr);
  EXPECT_EQ(turned->degrees, 90);
  // The 20 pixels across run from 40 to 60. With the upright width of 10 the right edge would come
  // out at 50 / 64 instead.
  EXPECT_FLOAT_EQ(turned->u2, 60 / 64.f);
  EXPECT_FLOAT_EQ(turned->v2, 10 / 32.f);

  const AtlasRegion* trimmed = atlas->FindRegion("trimmed");
  ASSERT_NE(trimmed, nullptr);
  // The offsets are the margins trimmed from the left and the bottom of the 16 x 16 original. They
  // are needed later to put the kept part back in its place.
  EXPECT_EQ(trimmed->offsetX, 2);
  EXPECT_EQ(trimmed->offsetY, 3);
  EXPECT_EQ(trimmed->originalWidth, 16);
  EXPECT_EQ(atlas->FindRegion("missing"), nullptr);
}

TEST(SkeletonAtlas, OlderRegionKeysAndSeveralPages) {
  // Here "xy" and "size" stand in for "bounds", and "rotate" takes true or false instead of
  // degrees. The blank line separates the pages, so "b.png" is read as a page name and not as
  // another region. That second page also shows that format, filter and repeat may be left out.
  const std::string text =
      "a.png\nsize: 32, 32\nformat: RGBA8888\nfilter: Nearest, Nearest\nrepeat: xy\n"
      "one\n  rotate: false\n  xy: 2, 4\n  size: 8, 6\n  orig: 10, 8\n  offset: 1, 1\n  index: -1\n"
      "\nb.png\nsize: 16, 16\ntwo\n  rotate: true\n  xy: 0, 0\n  size: 4, 8\n";
  std::string error;
  auto atlas = ParseAtlas(text, "old.atlas", error);
  ASSERT_NE(atlas, nullptr) << error;
  ASSERT_EQ(atlas->pages.size(), 2u);
  EXPECT_TRUE(atlas->pages[0].repeatX && atlas->pages[0].repeatY);
  const AtlasRegion* one = atlas->FindRegion("one");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->page, 0);
  EXPECT_EQ(one->x, 2);
  // The height before trimming comes from "orig"; the packed "size" is only 6 high.
  EXPECT_EQ(one->originalHeight, 8);
  const AtlasRegion* two = atlas->FindRegion("two");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->page, 1);
  EXPECT_EQ(two->degrees, 90);
  EXPECT_FLOAT_EQ(two->u2, 8 / 16.f);  // rotated: the packed width is the height
}

TEST(SkeletonAtlas, MistakesNameTheLine) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"p.png\nsize:64,64\nr\nbounds:1,2,3\n", "bad.atlas:4: \"bounds\" expects 4 values, got 3"},
      {"p.png\nsize:6x,64\n", "bad.atlas:2: \"size\" expects whole numbers, got \"6x\""},
      {"p.png\nsize:64,64\nr\nbounds:0,0,1,1\nrotate:45\n", "bad.atlas:5: \"rotate\" supports 0 or 90 degrees"},
      {"p.png\nr\nbounds:0,0,1,1\n", "bad.atlas: page \"p.png\" has no size"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(ParseAtlas(c.text, "bad.atlas", error), nullptr) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(SkeletonJson, ReadsBonesSlotsSkinsAndAnimations) {
  auto asset = LoadTwoBones();
  ASSERT_NE(asset, nullptr);
  const SkeletonData& data = *asset->data;
  // The loader was given a full path, yet the name is only its last part.
  EXPECT_EQ(data.name, "two_bones.json");
  EXPECT_FLOAT_EQ(data.width, 200);
  ASSERT_EQ(data.bones.size(), 2u);
  const BoneData& arm = data.bones[1];
  // Parents are stored as indexes into the bone list, and the root is at 0.
  EXPECT_EQ(arm.parent, 0);
  EXPECT_FLOAT_EQ(arm.length, 50);
  EXPECT_FLOAT_EQ(arm.local[kBoneRotation], 90);
  EXPECT_FLOAT_EQ(arm.local[kBoneScaleX], 2);
  EXPECT_FLOAT_EQ(arm.local[kBoneScaleY], 1);  // absent scale is 1

  const SlotData& body = data.slots[0];
  EXPECT_EQ(body.attachmentName, "body");
  EXPECT_FLOAT_EQ(body.color.r, 1);
  // Each colour byte is divided by 255, so an alpha of 80 in hex, which is 128, gives about 0.502
  // and not exactly one half.
  EXPECT_NEAR(body.color.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(data.slots[1].color.a, 1);  // absent colour is white

  ASSERT_EQ(data.skins.size(), 2u);
  EXPECT_EQ(data.skins[0].name, "default");
  // Skin entries are found by slot index and attachment name together. Slot 1 is the hand, and
  // "gloved" keeps the name "hand" while its path leads to another picture.
  const Attachment* gloved = data.FindSkin("gloved")->Find(1, "hand");
  ASSERT_NE(gloved, nullptr);
  EXPECT_EQ(gloved->path, "fist");
  // This compares addresses: the attachment points at the atlas's own region and holds no copy, so
  // the atlas has to live as long as the attachment's region is used.
  EXPECT_EQ(gloved->region, asset->atlas->FindRegion("fist"));

  const Animation* wave = data.FindAnimation("wave");
  ASSERT_NE(wave, nullptr);
  EXPECT_FLOAT_EQ(wave->duration, 1);
  // The keyed tables are indexed by bone and then channel, or by slot for attachments. "wave"
  // turns the arm, bone 1, but leaves the root's rotation unkeyed.
  EXPECT_TRUE(wave->keyedBone[1][kBoneRotation]);
  EXPECT_FALSE(wave->keyedBone[0][kBoneRotation]);
  EXPECT_TRUE(wave->keyedAttachment[1]);
  EXPECT_FLOAT_EQ(data.FindAnimation("nod")->duration, 2);
  EXPECT_EQ(data.FindAnimation("missing"), nullptr);
  // Slot "body" moved one place towards the front: hand, then body.
  EXPECT_EQ(data.FindAnimation("swap")->drawOrder.orders[0], (std::vector<int>{1, 0}));
}

TEST(SkeletonJson, RegionCornersFollowSizeRotationTrimAndPacking) {
  auto asset = LoadTwoBones();
  ASSERT_NE(asset, nullptr);
  const Skin& skin = *asset->data->DefaultSkin();
  const Attachment* body = skin.Find(0, "body");
  ASSERT_NE(body, nullptr);
  // Corners bottom-left, top-left, top-right, bottom-right.
  ExpectCorners(body->offsets, {-10, 0, -10, 10, 10, 10, 10, 0}, "body");
  // In the page's coordinates v grows downwards, so the bottom corners have the larger v, 10 / 32,
  // and the top corners have 0.
  ExpectCorners(body->uvs, {0, 10 / 32.f, 0, 0, 20 / 64.f, 0, 20 / 64.f, 10 / 32.f}, "body uv");

  // A 16 x 16 original whose kept 12 x 10 area sits 2 right and 3 up of its bottom-left.
  const Attachment* trimmed = skin.Find(0, "trimmed");
  ASSERT_NE(trimmed, nullptr);
  EXPECT_FLOAT_EQ(trimmed->width, 16);
  // The original is centred on the bone, so its bottom-left is (-8, -8). Adding the offsets 2 and
  // 3 puts the kept area's corner at (-6, -5), and its size of 12 x 10 then reaches (6, 5).
  ExpectCorners(trimmed->offsets, {-6, -5, -6, 5, 6, 5, 6, -5}, "trimmed");

  // Turned a quarter (counter-clockwise) on the bone, and packed rotated on the page.
  const Attachment* side = skin.Find(0, "sideways");
  ASSERT_NE(side, nullptr);
  // A quarter turn sends (x, y) to (-y, x). The upright 10 x 20 picture has its bottom-left at
  // (-5, -10), which lands at (10, -5). The corner order stays that of the upright picture, so the
  // list no longer begins at the lowest left point.
  ExpectCorners(side->offsets, {10, -5, -10, -5, -10, 5, 10, 5}, "sideways");
  const float u = 40 / 64.f, u2 = 60 / 64.f, v2 = 10 / 32.f;
  // Because the region is packed rotated, the picture's height runs along u: its bottom edge lies
  // at u2 and its top edge at u. An unrotated region would start with u, v2 and then change only v
  // for the second corner.
  ExpectCorners(side->uvs, {u2, v2, u, v2, u, 0, u2, 0}, "sideways uv");
}

TEST(SkeletonJson, MistakesNameTheFileAndThePath) {
  // These pieces have no outer braces, so that a case can join them with its own members into one
  // object. They are valid themselves, which leaves the member added by the case as the only
  // fault.
  const std::string bones = R"("bones": [{"name": "root"}, {"name": "b", "parent": "root"}])";
  // With a single slot the draw order has one place, so the offset of 3 in the last case falls
  // outside it.
  const std::string slots = R"("slots": [{"name": "s", "bone": "b"}])";
  struct Case {
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {"{\"bones\": [", "bad.json: not valid JSON at byte"},
      {"[]", "bad.json: (top level): expects an object, got array"},
      {R"({"bones": {}})", "bad.json: bones: expects an array, got object"},
      {R"({"bones": []})", "bad.json: bones: a skeleton needs at least one bone"},
      {R"({"bones": [{"name": "root", "x": "3"}]})", "bad.json: bones[0].x: expects a number, got string"},
      {R"({"bones": [{"x": 1}]})", "bad.json: bones[0].name: is missing"},
      {R"({"bones": [{"name": "root"}, {"name": "b", "parent": "nope"}]})", "bones[1].parent: unknown bone \"nope\""},
      {R"({"bones": [{"name": "root", "transform": "sideways"}]})", "bones[0].transform: unknown transform mode"},
      {"{" + bones + R"(, "slots": [{"name": "s", "bone": "b", "color": "fff"}]})",
       "slots[0].color: expects a colour of 8 hex digits, got \"fff\""},
      {"{" + bones + R"(, "slots": [{"name": "s", "bone": "x"}]})", "slots[0].bone: unknown bone \"x\""},
      {"{" + bones + "," + slots + R"(, "skins": [{"name": "default", "attachments": {"t": {}}}]})",
       "skins[0].attachments.t: unknown slot \"t\""},
      {"{" + bones + "," + slots + R"(, "skins": [{"name": "default", "attachments": {"s": {"a": {"width": true}}}}]})",
       "skins[0].attachments.s.a.width: expects a number, got boolean"},
      {"{" + bones + R"(, "animations": {"a": {"bones": {"b": {"rotate": [{"value": 1, "curve": [0, 1, 2]}]}}}}})",
       "animations.a.bones.b.rotate[0].curve: expects 4 Bezier values, got 3"},
      {"{" + bones + R"(, "animations": {"a": {"bones": {"b": {"translate": [{"time": 1}, {"time": 0.5}]}}}}})",
       "animations.a.bones.b.translate[1].time: keys must be in time order"},
      {"{" + bones + R"(, "animations": {"a": {"bones": {"b": {"rotate": [{"curve": "bouncy"}]}}}}})",
       "animations.a.bones.b.rotate[0].curve: unknown curve \"bouncy\""},
      {"{" + bones + R"(, "animations": {"a": {"bones": {"z": {"rotate": []}}}}})",
       "animations.a.bones.z: unknown bone"},
      {"{" + bones + "," + slots + R"(, "animations": {"a": {"slots": {"s": {"rgba": [{"color": "zz00ffff"}]}}}}})",
       "animations.a.slots.s.rgba[0].color: expects hex digits"},
      {"{" + bones + "," + slots +
           R"(, "animations": {"a": {"drawOrder": [{"offsets": [{"slot": "s", "offset": 3}]}]}}})",
       "animations.a.drawOrder[0].offsets[0].offset: moves slot \"s\" outside the draw order"},
  };
  for (const auto& c : cases) {
    std::string error;
    // No atlas is passed, as the faults are in the JSON itself. The expected text is searched for
    // within the message, which is why some cases leave out the file name.
    EXPECT_EQ(ParseSkeletonJson(c.text, "bad.json", nullptr, error), nullptr) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error << "\nwanted: " << c.expected;
  }
}

// Parts of the format this player does not draw are read past, not refused.
TEST(SkeletonJson, UndrawnAttachmentsAndTimelinesAreSkipped) {
  const std::string text = R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "s", "bone": "root", "attachment": "m"}],
    "ik": [{"name": "reach", "bones": ["root"], "target": "root"}],
    "skins": [{"name": "default", "attachments": {"s": {
      "m": {"type": "mesh", "uvs": [0, 0], "vertices": [0, 0], "triangles": [0, 0, 0]},
      "r": {"width": 4, "height": 4}}}}],
    "animations": {"a": {
      "bones": {"root": {"inherit": [{"inherit": "noScale"}], "rotate": [{"time": 2, "value": 5}]}},
      "slots": {"s": {"rgba2": [{"light": "ffffffff", "dark": "000000"}]}},
      "events": [{"time": 1, "name": "step"}],
      "attachments": {"default": {"s": {"m": {"deform": [{"time": 3}]}}}}}}
  })";
  std::string error;
  // The atlas has a region for "r" but none for the mesh "m". Loading still succeeds, so an
  // attachment that is not drawn does not need a region.
  auto atlas = ParseAtlas("p.png\nsize:8,8\nr\nbounds:0,0,4,4\n", "p.atlas", error);
  ASSERT_NE(atlas, nullptr) << error;
  auto data = ParseSkeletonJson(text, "other.json", atlas.get(), error);
  ASSERT_NE(data, nullptr) << error;
  const Attachment* mesh = data->DefaultSkin()->Find(0, "m");
  ASSERT_NE(mesh, nullptr);
  // The mesh stays in the skin under its name, marked as unsupported, so looking up the slot's
  // setup attachment "m" still finds an entry.
  EXPECT_EQ(mesh->type, Attachment::Type::Unsupported);
  EXPECT_EQ(mesh->region, nullptr);
  const Animation* a = data->FindAnimation("a");
  ASSERT_NE(a, nullptr);
  // Only "rotate" becomes a bone timeline; "inherit" is read past, as is the slot's "rgba2" below.
  EXPECT_EQ(a->bones.size(), 1u);
  EXPECT_TRUE(a->colors.empty());
  // The last keys are rotate at 2, the event at 1 and deform at 3, so the longest comes from a
  // timeline that is not played.
  EXPECT_FLOAT_EQ(a->duration, 3);  // every key counts towards the length, played or not
}

TEST(SkeletonJson, RegionMissingFromTheAtlasIsAnError) {
  std::string error;
  auto atlas = ParseAtlas("p.png\nsize:8,8\nonly\nbounds:0,0,8,8\n", "p.atlas", error);
  ASSERT_NE(atlas, nullptr) << error;
  // The same JSON loads with its own atlas in the tests above, so the failure comes from the
  // lookup alone. The message gives the path to the attachment as well as the region it asked for.
  EXPECT_EQ(ParseSkeletonJson(ReadSkeletonFixture("two_bones.json"), "two_bones.json", atlas.get(), error), nullptr);
  EXPECT_NE(error.find("two_bones.json: skins[0].attachments.body.body: region \"body\" is not in the atlas"),
            std::string::npos)
      << error;
}

// Every cut of a valid file is either read or refused with an error: never a crash.
TEST(SkeletonJson, TruncatedFilesFailCleanly) {
  const std::string full = ReadSkeletonFixture("two_bones.json");
  // The step of 7 bytes keeps the number of parses down while still cutting inside names, numbers
  // and strings. The first cut is the empty text.
  for (size_t n = 0; n < full.size(); n += 7) {
    std::string error;
    auto data = ParseSkeletonJson(full.substr(0, n), "cut.json", nullptr, error);
    if (!data) {
      // Searching backwards from position 0 can match only at the very start, so this checks that
      // the message begins with the file name.
      EXPECT_EQ(error.rfind("cut.json: ", 0), 0u) << error;
    }
  }
  const std::string atlas = ReadSkeletonFixture("two_bones.atlas");
  for (size_t n = 0; n < atlas.size(); ++n) {
    std::string error;
    auto parsed = ParseAtlas(atlas.substr(0, n), "cut.atlas", error);
    if (!parsed) {
      // The prefix stops before the colon because atlas messages go on either with a line number
      // or straight to the text.
      EXPECT_EQ(error.rfind("cut.atlas", 0), 0u) << error;
    }
  }
}

}  // namespace
}  // namespace hemline
