// World transforms of bones, attachment corners, sampled timelines (linear,
// stepped, Bezier), skins and the game's overrides against animations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"
#include "skeleton_fixture.h"

namespace hemline {
namespace {

using test::LoadTwoBones;

// One frame's pose after `seconds` of `animation` on track 0.
void PoseAt(Skeleton& skeleton, AnimationState& state, const std::string& animation, float seconds) {
  state.SetAnimation(0, animation, false);
  state.Update(seconds);
  skeleton.ResetPose();
  state.Apply(skeleton);
  skeleton.ApplyOverrides();
  skeleton.UpdateWorldTransform();
}

// 90 s^2 (3 - 2 s): the fixture's ease from 0 to 90 with control times at thirds.
float Ease90(float s) { return 90 * s * s * (3 - 2 * s); }

TEST(SkeletonPose, SetupPoseWorldTransformsAndCorners) {
  auto asset = LoadTwoBones();
  ASSERT_NE(asset, nullptr);
  Skeleton skeleton(asset->data);
  skeleton.UpdateWorldTransform();
  const Bone& root = skeleton.bones()[0];
  EXPECT_FLOAT_EQ(root.worldX, 10);
  EXPECT_FLOAT_EQ(root.worldY, 20);
  // The arm: 100 along the root, turned a quarter, twice as long along its own x.
  const Bone& arm = skeleton.bones()[1];
  EXPECT_FLOAT_EQ(arm.worldX, 110);
  EXPECT_FLOAT_EQ(arm.worldY, 20);
  EXPECT_NEAR(arm.a, 0, 1e-6);
  EXPECT_NEAR(arm.b, -1, 1e-6);
  EXPECT_NEAR(arm.c, 2, 1e-6);
  EXPECT_NEAR(arm.d, 0, 1e-6);
  EXPECT_NEAR(arm.WorldRotationX(), 90, 1e-4);
  EXPECT_NEAR(arm.WorldScaleX(), 2, 1e-5);

  float v[8];
  const Slot& hand = skeleton.slots()[1];
  ASSERT_NE(hand.attachment, nullptr);
  skeleton.ComputeWorldVertices(hand, *hand.attachment, v);
  const float want[8] = {115, 10, 105, 10, 105, 30, 115, 30};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[i], want[i], 1e-4) << i;
  // Body spans (0, 20)-(20, 30); the hand (105, 10)-(115, 30).
  Rect bounds = skeleton.Bounds();
  EXPECT_NEAR(bounds.x, 0, 1e-4);
  EXPECT_NEAR(bounds.y, 10, 1e-4);
  EXPECT_NEAR(bounds.w, 115, 1e-4);
  EXPECT_NEAR(bounds.h, 20, 1e-4);

  // The skeleton's own placement and flip apply to every bone.
  skeleton.x = 5;
  skeleton.scaleX = -1;
  skeleton.UpdateWorldTransform();
  EXPECT_FLOAT_EQ(skeleton.bones()[1].worldX, -105);
}

TEST(SkeletonPose, TransformModesTakeWhatTheyInherit) {
  // Parent turned 90 degrees and scaled 2; child unturned, unit scale, at x 1.
  struct Case {
    const char* mode;
    float a, b, c, d;
  };
  const Case cases[] = {
      {"normal", 0, -2, 2, 0},  {"onlyTranslation", 1, 0, 0, 1},      {"noRotationOrReflection", 2, 0, 0, 2},
      {"noScale", 0, -1, 1, 0}, {"noScaleOrReflection", 0, -1, 1, 0},
  };
  for (const auto& c : cases) {
    std::string json = R"({"bones": [{"name": "root", "rotation": 90, "scaleX": 2, "scaleY": 2},
                                       {"name": "child", "parent": "root", "x": 1, "transform": ")" +
                       std::string(c.mode) + "\"}]}";
    std::string error;
    auto data = ParseSkeletonJson(json, "modes.json", nullptr, error);
    ASSERT_NE(data, nullptr) << error;
    Skeleton skeleton(data);
    skeleton.UpdateWorldTransform();
    const Bone& child = skeleton.bones()[1];
    EXPECT_NEAR(child.a, c.a, 1e-5) << c.mode;
    EXPECT_NEAR(child.b, c.b, 1e-5) << c.mode;
    EXPECT_NEAR(child.c, c.c, 1e-5) << c.mode;
    EXPECT_NEAR(child.d, c.d, 1e-5) << c.mode;
    // Position always follows the parent fully.
    EXPECT_NEAR(child.worldX, 0, 1e-5) << c.mode;
    EXPECT_NEAR(child.worldY, 2, 1e-5) << c.mode;
  }
}

TEST(SkeletonPose, TimelinesSampleLinearSteppedAndBezier) {
  auto asset = LoadTwoBones();
  ASSERT_NE(asset, nullptr);
  Skeleton skeleton(asset->data);
  AnimationState state(asset->data);
  struct Case {
    float time;
    float armRotation;         // setup 90 plus the Bezier ease
    float rootX, rootY;        // setup (10, 20) plus the stepped, then linear translate
    const char* hand;          // attachment keys
    float bodyRed, bodyAlpha;  // rgba from ff000080 to 0000ffff, linear
  };
  const float a0 = 128 / 255.f;
  const Case cases[] = {
      {0, 90, 10, 20, "hand", 1, a0},
      {0.25f, 90 + Ease90(0.25f), 10, 20, "hand", 0.75f, a0 + (1 - a0) * 0.25f},
      {0.5f, 90 + 45, 20, 20, "fist", 0.5f, a0 + (1 - a0) * 0.5f},
      {0.75f, 90 + Ease90(0.75f), 25, 15, "fist", 0.25f, a0 + (1 - a0) * 0.75f},
      {0.95f, 90 + Ease90(0.95f), 29, 11, nullptr, 0.05f, a0 + (1 - a0) * 0.95f},
      {3.0f, 180, 30, 10, nullptr, 0, 1},  // held at the end
  };
  for (const auto& c : cases) {
    PoseAt(skeleton, state, "wave", c.time);
    const Bone& arm = skeleton.bones()[1];
    EXPECT_NEAR(arm.local[kBoneRotation], c.armRotation, 1e-3) << c.time;
    EXPECT_NEAR(skeleton.bones()[0].local[kBoneX], c.rootX, 1e-4) << c.time;
    EXPECT_NEAR(skeleton.bones()[0].local[kBoneY], c.rootY, 1e-4) << c.time;
    const Attachment* hand = skeleton.slots()[1].attachment;
    if (c.hand) {
      ASSERT_NE(hand, nullptr) << c.time;
      EXPECT_EQ(hand->name, c.hand) << c.time;
    } else {
      EXPECT_EQ(hand, nullptr) << c.time;
    }
    EXPECT_NEAR(skeleton.slots()[0].color.r, c.bodyRed, 1e-4) << c.time;
    EXPECT_NEAR(skeleton.slots()[0].color.b, 1 - c.bodyRed, 1e-4) << c.time;
    EXPECT_NEAR(skeleton.slots()[0].color.a, c.bodyAlpha, 1e-4) << c.time;
    // World transform of the arm follows the posed root.
    EXPECT_NEAR(arm.worldX, c.rootX + 100, 1e-3) << c.time;
    EXPECT_NEAR(std::remainder(arm.WorldRotationX() - c.armRotation, 360.f), 0, 1e-2) << c.time;
  }
}

TEST(SkeletonPose, BezierControlPointsArePerChannel) {
  auto asset = LoadTwoBones();
  ASSERT_NE(asset, nullptr);
  Skeleton skeleton(asset->data);
  AnimationState state(asset->data);
  // x: control times at thirds, so the ease 90 s^2 (3 - 2 s).
  PoseAt(skeleton, state, "curvy", 0.25f);
  EXPECT_NEAR(skeleton.bones()[1].local[kBoneX], 100 + Ease90(0.25f), 1e-3);
  // y: symmetric control times put s = 1/2 at t = 1/2: y = (0 + 3*80 + 3*100 + 100) / 8.
  PoseAt(skeleton, state, "curvy", 0.5f);
  EXPECT_NEAR(skeleton.bones()[1].local[kBoneY], 80, 1e-3);
}

TEST(SkeletonPose, DrawOrderAndSkins) {
  auto asset = LoadTwoBones();
  ASSERT_NE(asset, nullptr);
  Skeleton skeleton(asset->data);
  AnimationState state(asset->data);
  PoseAt(skeleton, state, "swap", 0);
  EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{1, 0}));
  skeleton.ResetPose();
  EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{0, 1}));

  // A named skin replaces attachments it has and falls back to the default skin.
  ASSERT_TRUE(skeleton.SetSkin("gloved"));
  EXPECT_EQ(skeleton.SlotAttachment("hand")->path, "fist");
  EXPECT_EQ(skeleton.SlotAttachment("body")->name, "body");
  EXPECT_FALSE(skeleton.SetSkin("missing"));
  EXPECT_EQ(skeleton.skin()->name, "gloved");
}

TEST(SkeletonPose, OverridesWinOverAnimationsUntilCleared) {
  auto asset = LoadTwoBones();
  ASSERT_NE(asset, nullptr);
  Skeleton skeleton(asset->data);
  AnimationState state(asset->data);
  state.SetAnimation(0, "wave", true);
  state.SetAnimation(1, "fade", false);  // keys the hand's colour, then holds white
  auto pose = [&](float dt) {
    state.Update(dt);
    skeleton.ResetPose();
    state.Apply(skeleton);
    skeleton.ApplyOverrides();
    skeleton.UpdateWorldTransform();
  };
  ASSERT_TRUE(skeleton.SetSlotColor("hand", {1, 1, 1, 0.3f}));
  ASSERT_TRUE(skeleton.SetAttachment("hand", ""));  // "wave" keys hand and fist
  for (float dt : {0.1f, 0.3f, 0.25f}) {
    pose(dt);
    EXPECT_FLOAT_EQ(skeleton.SlotColor("hand")->a, 0.3f);
    EXPECT_EQ(skeleton.SlotAttachment("hand"), nullptr);
  }
  // Unknown names change nothing.
  EXPECT_FALSE(skeleton.SetAttachment("hand", "glove"));
  EXPECT_FALSE(skeleton.SetAttachment("foot", "hand"));
  EXPECT_FALSE(skeleton.SetSlotColor("foot", {}));
  EXPECT_EQ(skeleton.SlotAttachment("hand"), nullptr);

  skeleton.ClearColorOverride("hand");
  skeleton.ClearAttachmentOverride("hand");
  pose(0);  // t = 0.65 on both tracks: "fade" holds white, "wave" shows the fist
  EXPECT_FLOAT_EQ(skeleton.SlotColor("hand")->a, 1);
  EXPECT_EQ(skeleton.SlotAttachment("hand")->name, "fist");

  // Back to the setup pose drops overrides.
  skeleton.SetAttachment("body", "trimmed");
  skeleton.SetToSetupPose();
  EXPECT_EQ(skeleton.SlotAttachment("body")->name, "body");
  pose(0);
  EXPECT_EQ(skeleton.SlotAttachment("body")->name, "body");
}

}  // namespace
}  // namespace hemline
