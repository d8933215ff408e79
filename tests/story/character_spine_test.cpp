// CharacterSpine on the sample game's generated characters: wear in the fixed
// slots with the undress rules, faces, blink and blush, and the stage actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/skeleton/skeleton_view.h"
#include "story/character_spine.h"
#include "story_fixture.h"
#include "tables/story_data.h"

namespace hemline {
namespace {

using Common::Enum::CharacterAction;
using Common::Enum::CharacterPosition;

// Puts character 1 of the sample game under a holder object and runs one frame before each test
// body. The player is new, so the tests start from the base wear, and the helpers read the result
// from the skeleton's slots rather than from the character's own bookkeeping.
class CharacterSpineTest : public test::StoryLayerTest {
 protected:
  void SetUp() override {
    StoryLayerTest::SetUp();
    // GTEST_SKIP in the base class returns just from the base SetUp, so without this check the
    // code below would run with no engine.
    if (IsSkipped()) return;
    holder = GameObject::Create("Holder");
    ch = CreateCharacterSpine(1, holder);
    ASSERT_NE(ch, nullptr);
    ASSERT_TRUE(ch->HasSkeleton());
    Step();
  }
  SkeletonView& View() { return *ch->skeleton; }
  std::string Slot(const char* slot) { return View().SlotAttachmentName(slot); }
  // A slot without a colour gives the alpha of a default Color, so a misspelt slot name does not
  // crash but yields a misleading number.
  float Alpha(const char* slot) { return View().SlotColor(slot).value_or(Color{}).a; }

  GameObject* holder = nullptr;
  CharacterSpine* ch = nullptr;
};

TEST_F(CharacterSpineTest, SetCharacterDressesInTheSavedWearAndHides) {
  EXPECT_FALSE(ch->IsActive());
  // A new player's lead wears the base top and bottom.
  EXPECT_EQ(ch->GetCurrentEquipWearIds(), (std::vector<int>{10001, 10002}));
  EXPECT_EQ(Slot("body_top"), "wear_10001");
  EXPECT_EQ(Slot("body_top_etc"), "wear_10001_etc");
  EXPECT_EQ(Slot("body_bottom"), "wear_10002");
  ch->Active();
  ch->SetCharacter(1);
  EXPECT_FALSE(ch->IsActive()) << "SetCharacter on a shown character hides it";
}

TEST_F(CharacterSpineTest, PullOnFollowsTheUndressRules) {
  // pulls are applied in order to the saved wear. shown is the resulting id list, and the three
  // strings are the attachments of the slots, empty where nothing is worn.
  struct Case {
    const char* what;
    std::vector<int> pulls;  // PullOn(id) in order
    std::vector<int> shown;
    std::string top, all, bottom;
  };
  // A top worn after a one-piece does not bring the old bottom back, so the bottom slot stays
  // empty. Pulling a shown single item again removes it, while the set, which expands to three
  // other ids, stays on when pulled twice.
  const Case cases[] = {
      {"a top displaces the shown top", {11001}, {10002, 11001}, "wear_11001", "", "wear_10002"},
      {"a one-piece displaces top and bottom", {16001}, {16001}, "", "wear_16001", ""},
      {"a top displaces the one-piece back", {16001, 11002}, {11002}, "wear_11002", "", ""},
      {"a shown single item comes off", {10001}, {10002}, "", "", "wear_10002"},
      {"a set always goes on again", {19002, 19002}, {17021, 17022, 17023}, "", "wear_17021", ""},
  };
  for (const Case& c : cases) {
    // Each case starts again from the saved top and bottom; without this the wear of one case
    // would carry into the next.
    ch->PullOnUserWear();
    for (int id : c.pulls) ch->PullOn(id, false);
    EXPECT_EQ(ch->GetCurrentEquipWearIds(), c.shown) << c.what;
    EXPECT_EQ(Slot("body_top"), c.top) << c.what;
    EXPECT_EQ(Slot("body_all"), c.all) << c.what;
    EXPECT_EQ(Slot("body_bottom"), c.bottom) << c.what;
  }
  // The false passed to PullOn keeps the change on the figure, so the saved list is still that of
  // a new player.
  EXPECT_EQ(dm->GetCharacterEquipWearList(1), (std::vector<int>{10001, 10002})) << "no save asked";
}

TEST_F(CharacterSpineTest, HairAndBodyAccessoriesUseTheirPieces) {
  // The accessory also decides the back hair: its attachment suffix, here "_h", is applied to the
  // hair_back slot too.
  ch->PullOn(13003, false);  // only the "_h" attachment exists
  EXPECT_EQ(Slot("acc_hair"), "wear_13003_h");
  EXPECT_EQ(Slot("hair_back"), "hair_back_h");
  ch->PullOn(13002, false);  // only "_e": the "_e" back hair
  EXPECT_EQ(Slot("acc_hair"), "wear_13002_e");
  EXPECT_EQ(Slot("hair_back"), "hair_back_e");
  ch->Undress({Common::Enum::WearType::AccHair});
  EXPECT_EQ(Slot("acc_hair"), "");
  EXPECT_EQ(Slot("hair_back"), "hair_back") << "taking the accessory off restores the back hair";
  ch->PullOn(14002, false);  // no "_b" piece
  EXPECT_EQ(Slot("acc_body_a"), "wear_14002_a");
  EXPECT_EQ(Slot("acc_body_b"), "");
}

TEST_F(CharacterSpineTest, WearSaveKeepsOnlyOwnedItemsAndStoryWearNeverSaves) {
  // Ownership comes first: item 11001 is given to the player while 15001 is just tried on.
  // WearSave therefore stores the new top and the old bottom and drops 15001.
  dm->GetWear(11001, 1);
  ch->PullOn(11001, false);
  ch->PullOn(15001, false);  // tried on, not owned
  ch->WearSave(0);
  EXPECT_EQ(dm->GetCharacterEquipWearList(1), (std::vector<int>{10002, 11001}));

  // The last part of this value leaves the character without wear, and the saved list must not
  // follow. The shorter value used afterwards names no wear, so the figure returns to the saved
  // items.
  tables::CharacterStoryData naked(CharacterPosition::Left, "1_1_0_999");
  ch->StorySet(naked);
  EXPECT_TRUE(ch->GetCurrentEquipWearIds().empty());
  EXPECT_EQ(Slot("body_top"), "");
  EXPECT_EQ(dm->GetCharacterEquipWearList(1), (std::vector<int>{10002, 11001}));
  tables::CharacterStoryData own(CharacterPosition::Left, "1_2");
  ch->StorySet(own);
  EXPECT_EQ(ch->GetCurrentEquipWearIds(), (std::vector<int>{10002, 11001}));
}

TEST_F(CharacterSpineTest, FacesCloseEyesBlinkAndBlush) {
  ch->Active();
  ch->ChangeFace("99", false, false);
  EXPECT_TRUE(ch->isCloseEyes);
  EXPECT_EQ(Alpha("eyes_off"), 1.f);
  StepSeconds(14.f);  // a blink timer tick passes: eyes stay shut
  EXPECT_EQ(Alpha("eyes_off"), 1.f);
  ch->ChangeFace("2", false, false);
  EXPECT_EQ(Alpha("eyes_off"), 0.f);

  // Same face without talking does not restart; talking always does.
  auto first = View().state()->GetCurrent(0);
  // The track entry is compared by pointer: the same entry means the animation was left running, a
  // different one means it was started again.
  ch->ChangeFace("2", false, false);
  EXPECT_EQ(View().state()->GetCurrent(0), first);
  ch->ChangeFace("2", true, false);
  ASSERT_NE(View().state()->GetCurrent(0), nullptr);
  EXPECT_NE(View().state()->GetCurrent(0), first);
  EXPECT_EQ(View().state()->GetCurrent(0)->animation->name, "face_2_m");

  ch->ChangeFace("2", false, true);
  // The blush takes 0.2 s, or 12 frames. Six frames are half of it, hence the wide range, and
  // eight more pass its end.
  Step(6);  // 0.1 s: half way
  EXPECT_GT(Alpha("cheek"), 0.2f);
  EXPECT_LT(Alpha("cheek"), 0.8f);
  Step(8);
  EXPECT_EQ(Alpha("cheek"), 1.f);
  ch->ChangeFace("2", false, false);
  Step();
  EXPECT_EQ(Alpha("cheek"), 0.f) << "blush off is immediate";
}

TEST_F(CharacterSpineTest, StageActions) {
  int ends = 0;
  tables::CharacterStoryData still(CharacterPosition::Left, "1");
  // The end callback arrives inside the call, before any frame is run, so code that waits for it
  // must be ready beforehand.
  ch->AnimationAction(still, {}, [&] { ++ends; });
  EXPECT_EQ(ends, 1) << "no action: the end callback comes at once";
  EXPECT_FALSE(ch->isAction);
  EXPECT_TRUE(ch->IsActive());

  ch->SetOrigin();
  ends = 0;
  int starts = 0;
  tables::CharacterStoryData left(CharacterPosition::Left, "<1");
  ch->AnimationAction(
      left, [&] { ++starts; }, [&] { ++ends; });
  EXPECT_TRUE(ch->isAction);
  EXPECT_EQ(starts, 1);
  // The slide starts at twice the appear offset and eases in; its first step runs at once.
  const float x0 = ch->GetPosition().x;
  EXPECT_GT(x0, 5.f);
  EXPECT_LT(x0, 10.f);
  Step();
  EXPECT_LT(ch->GetPosition().x, x0);
  // A second action while one runs snaps the first to its end and starts nothing.
  tables::CharacterStoryData zoom(CharacterPosition::Left, "+1");
  // The zoom request itself is dropped: the first slide jumps to its resting place at x 0, and the
  // scale stays at the normal 0.8.
  ch->AnimationAction(zoom, {}, {});
  EXPECT_FALSE(ch->isAction);
  EXPECT_FLOAT_EQ(ch->GetPosition().x, 0.f);
  EXPECT_FLOAT_EQ(ch->GetScale().x, 0.8f);
  EXPECT_GE(ends, 1);

  // The same request is accepted now that nothing is running. Two seconds are enough for it to end
  // at scale 1 and height -3.5.
  ch->AnimationAction(zoom, {}, {});
  StepSeconds(2.f);
  EXPECT_FALSE(ch->isAction);
  EXPECT_FLOAT_EQ(ch->GetScale().x, 1.f);
  EXPECT_FLOAT_EQ(ch->GetPosition().y, -3.5f);

  ch->SetOrigin();
  tables::CharacterStoryData jump(CharacterPosition::Left, "^1");
  ch->AnimationAction(jump, {}, {});
  // Three frames are 0.05 s, when the character is still in the air; a second later the jump is
  // over and the height is back to exactly 0.
  Step(3);
  EXPECT_GT(ch->GetPosition().y, 0.f);
  StepSeconds(1.f);
  EXPECT_FALSE(ch->isAction);
  EXPECT_FLOAT_EQ(ch->GetPosition().y, 0.f);
}

}  // namespace
}  // namespace hemline
