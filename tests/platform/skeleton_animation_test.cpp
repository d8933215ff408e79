// Tracks: mixing between animations, queued entries, completion events,
// layered tracks and mixing a track out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"
#include "skeleton_fixture.h"

namespace hemline {
namespace {

using test::LoadTwoBones;

float Ease90(float s) { return 90 * s * s * (3 - 2 * s); }

class SkeletonTracks : public ::testing::Test {
 protected:
  void SetUp() override {
    asset_ = LoadTwoBones();
    ASSERT_NE(asset_, nullptr);
    skeleton_ = std::make_unique<Skeleton>(asset_->data);
    state_ = std::make_unique<AnimationState>(asset_->data);
    state_->listener = [this](const AnimationEvent& e) {
      const char* kind = e.type == AnimationEvent::Type::Start ? "start"
                         : e.type == AnimationEvent::Type::End ? "end"
                                                               : "complete";
      events_.push_back(std::string(kind) + " " + std::to_string(e.track) + " " + e.animation);
    };
  }
  void Step(float dt) {
    state_->Update(dt);
    skeleton_->ResetPose();
    state_->Apply(*skeleton_);
    skeleton_->ApplyOverrides();
    skeleton_->UpdateWorldTransform();
  }
  float Local(int bone, int channel) const {
    return skeleton_->bones()[static_cast<size_t>(bone)].local[static_cast<size_t>(channel)];
  }

  std::shared_ptr<SkeletonAsset> asset_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  std::vector<std::string> events_;
};

TEST_F(SkeletonTracks, MixEasesFromTheOldAnimationToTheNew) {
  state_->SetMix("wave", "nod", 0.5f);
  state_->SetAnimation(0, "wave", false);
  Step(0.5f);
  ASSERT_NE(state_->SetAnimation(0, "nod", true), nullptr);
  Step(0.25f);  // half way: wave at 0.75, nod at 0.25
  // Keyed by both sides' tracks: root rotation only by "nod" (setup 0, nod 5 at 0.25).
  EXPECT_NEAR(Local(0, kBoneRotation), 2.5f, 1e-4);
  // Keyed only by "wave": eased half way back to the setup pose.
  EXPECT_NEAR(Local(1, kBoneRotation), 90 + Ease90(0.75f) / 2, 1e-3);
  EXPECT_NEAR(Local(0, kBoneX), 10 + 15.f / 2, 1e-4);
  EXPECT_NEAR(Local(0, kBoneY), 20 - 5.f / 2, 1e-4);
  // Attachments do not blend: the old side's key holds during the mix.
  EXPECT_EQ(skeleton_->SlotAttachment("hand")->name, "fist");

  Step(0.25f);  // mix done
  EXPECT_EQ(state_->GetCurrent(0)->mixingFrom, nullptr);
  EXPECT_NEAR(Local(0, kBoneRotation), 10, 1e-4);
  EXPECT_NEAR(Local(1, kBoneRotation), 90, 1e-4);
  EXPECT_EQ(skeleton_->SlotAttachment("hand")->name, "hand");
  EXPECT_EQ(events_, (std::vector<std::string>{"start 0 wave", "end 0 wave", "start 0 nod"}));
}

TEST_F(SkeletonTracks, InterruptingAMixDoesNotJump) {
  state_->defaultMix = 1.0f;
  state_->SetAnimation(0, "wave", true);
  Step(0.25f);
  state_->SetAnimation(0, "nod", true);
  Step(0.5f);  // half way from wave (at 0.75) to nod
  const float armBefore = Local(1, kBoneRotation), rootBefore = Local(0, kBoneRotation);
  ASSERT_GT(armBefore, 91.f);  // wave's arm still shows
  state_->SetAnimation(0, "curvy", true);
  Step(0);  // curvy mixes in from nothing yet: the picture is unchanged
  EXPECT_NEAR(Local(1, kBoneRotation), armBefore, 1e-3);
  EXPECT_NEAR(Local(0, kBoneRotation), rootBefore, 1e-3);
  Step(1.0f);  // every mix done: only curvy, the rest back to the setup pose
  EXPECT_EQ(state_->GetCurrent(0)->mixingFrom, nullptr);
  EXPECT_NEAR(Local(1, kBoneRotation), 90, 1e-4);
  EXPECT_NEAR(Local(0, kBoneRotation), 0, 1e-4);
  // Replacing the entry every frame keeps only a few levels mixing.
  for (int i = 0; i < 50; ++i) {
    state_->SetAnimation(0, i % 2 ? "wave" : "nod", true);
    Step(0.01f);
  }
  int depth = 0;
  for (auto e = state_->GetCurrent(0); e; e = e->mixingFrom) ++depth;
  EXPECT_LE(depth, 4);
}

TEST_F(SkeletonTracks, WithoutAMixTheNewAnimationCutsIn) {
  state_->SetAnimation(0, "wave", false);
  Step(0.75f);
  state_->SetAnimation(0, "nod", false);
  Step(0.5f);
  EXPECT_NEAR(Local(0, kBoneRotation), 10, 1e-4);
  EXPECT_NEAR(Local(1, kBoneRotation), 90, 1e-4);
}

TEST_F(SkeletonTracks, CompletionEventsForLoopsAndOneShots) {
  state_->SetAnimation(0, "nod", true);  // 2 s
  Step(2.5f);
  Step(4.0f);                              // passes the ends at 4 and 6
  state_->SetAnimation(1, "wave", false);  // 1 s, once
  Step(0.5f);
  Step(0.6f);
  Step(5);
  // nod goes on looping below: three more ends by 12.6 s.
  EXPECT_EQ(events_, (std::vector<std::string>{"start 0 nod", "complete 0 nod", "complete 0 nod", "complete 0 nod",
                                               "start 1 wave", "complete 1 wave", "complete 0 nod", "complete 0 nod",
                                               "complete 0 nod"}));
  EXPECT_TRUE(state_->GetCurrent(1)->IsComplete());
  // A finished one-shot holds its last frame.
  EXPECT_NEAR(Local(1, kBoneRotation), 180, 1e-4);
  EXPECT_EQ(state_->SetAnimation(0, "missing", true), nullptr);
  EXPECT_EQ(state_->GetCurrent(0)->AnimationName(), "nod");
}

TEST_F(SkeletonTracks, QueuedEntryStartsWhenTheLoopEnds) {
  state_->SetAnimation(0, "nod", true);
  Step(0.5f);
  auto queued = state_->AddAnimation(0, "wave", false);
  ASSERT_NE(queued, nullptr);
  EXPECT_FLOAT_EQ(queued->delay, 2);  // the end of nod's current loop
  Step(1.0f);
  EXPECT_EQ(state_->GetCurrent(0)->AnimationName(), "nod");
  Step(0.75f);  // nod at 2.25: wave started 0.25 ago
  ASSERT_EQ(state_->GetCurrent(0), queued);
  EXPECT_NEAR(queued->trackTime, 0.25f, 1e-5);
  EXPECT_NEAR(Local(1, kBoneRotation), 90 + Ease90(0.25f), 1e-3);
  EXPECT_EQ(events_.back(), "start 0 wave");

  // With a mix, the next entry starts early enough to finish mixing at the end.
  state_->SetMix("wave", "nod", 0.4f);
  auto next = state_->AddAnimation(0, "nod", false);
  EXPECT_NEAR(next->delay, 1 - 0.4f, 1e-5);
  // A positive delay counts from the previous entry's start.
  auto later = state_->AddAnimation(0, "wave", false, 1.5f);
  EXPECT_FLOAT_EQ(later->delay, 1.5f);
}

TEST_F(SkeletonTracks, QueuedAfterAFinishedEntryStartsFromItsBeginning) {
  state_->SetAnimation(0, "swap", false);  // no length: done at once
  Step(5);
  auto next = state_->AddAnimation(0, "nod", true);
  Step(0.1f);
  ASSERT_EQ(state_->GetCurrent(0), next);
  EXPECT_NEAR(next->trackTime, 0.1f, 1e-5);
  EXPECT_NEAR(Local(0, kBoneRotation), 2, 1e-4);
}

TEST_F(SkeletonTracks, HigherTracksLayerOverLowerOnes) {
  state_->SetAnimation(0, "wave", true);
  state_->SetAnimation(1, "nod", true);
  Step(0.5f);
  EXPECT_NEAR(Local(0, kBoneRotation), 10, 1e-4);       // track 1
  EXPECT_NEAR(Local(1, kBoneRotation), 90 + 45, 1e-3);  // track 0, not keyed above
  EXPECT_NEAR(Local(0, kBoneX), 20, 1e-4);

  // Mixing track 1 out eases its keys back to what track 0 shows.
  state_->SetEmptyAnimation(1, 1.0f);
  Step(0.5f);  // nod at 1.0 (value 20) weighted by half; track 0 does not key root rotation
  EXPECT_NEAR(Local(0, kBoneRotation), 10, 1e-3);
  Step(0.5f);
  EXPECT_NEAR(Local(0, kBoneRotation), 0, 1e-4);

  state_->ClearTrack(0);
  Step(0.1f);
  EXPECT_NEAR(Local(1, kBoneRotation), 90, 1e-4);
  EXPECT_EQ(events_.back(), "end 0 wave");
}

TEST_F(SkeletonTracks, TimeScalesMultiply) {
  state_->timeScale = 0.5f;
  auto entry = state_->SetAnimation(0, "wave", false);
  entry->timeScale = 2;
  Step(0.25f);
  EXPECT_NEAR(entry->trackTime, 0.25f, 1e-6);
  state_->timeScale = 0;
  Step(10);
  EXPECT_NEAR(entry->trackTime, 0.25f, 1e-6);
}

TEST_F(SkeletonTracks, ListenerMayStartAnimations) {
  // The character view returns to its idle face when a face finishes.
  state_->listener = [this](const AnimationEvent& e) {
    if (e.type == AnimationEvent::Type::Complete && e.animation == "wave") state_->SetAnimation(0, "nod", true);
  };
  state_->SetAnimation(0, "wave", false);
  Step(1.2f);
  EXPECT_EQ(state_->GetCurrent(0)->AnimationName(), "nod");
}

}  // namespace
}  // namespace hemline
