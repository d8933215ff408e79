// The top bar's count animation, the normal toasts' limit and order, the
// social-network toast queue and the buffer-loading spinner.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/post_data.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/toasts.h"
#include "ui/top_ui.h"

namespace hemline::test {
namespace {

class TopUiTest : public UiLayerTest {};

TEST_F(TopUiTest, CountStepsAThirtiethRoundedAwayFromZero) {
  struct Case {
    int from, to, step;
  } cases[] = {{0, 31, 2}, {0, 30, 1}, {0, 1, 1}, {100, 99, -1}, {31, 0, -2}, {0, 3000, 100}, {7, 7, 0}, {-5, 5, 1}};
  // The size of the step is the distance over 30, rounded up: 31 / 30 is just above 1 and gives 2,
  // while 30 / 30 stays at 1. The sign follows the direction, so 31 down to 0 steps by -2, and
  // equal values give 0.
  for (const Case& c : cases) EXPECT_EQ(TopUIUpdater::CountStep(c.from, c.to), c.step) << c.from << " -> " << c.to;
}

TEST_F(TopUiTest, CountShowsEachStepEveryThirtiethOfASecondAndEndsOnTheValue) {
  ui->ActiveTopUI(Common::Enum::TopUIType::BaseBack, true, true, "");
  Step();
  TopUIUpdater* bar = ui->baseTopUI;
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->goldText, nullptr);
  bar->SetResource(0, 0);

  bar->ChangeGold(0, 31);
  std::vector<std::string> shown = {bar->goldText->text};  // the first step shows at once
  std::vector<int> changedAt = {0};
  // From 2 up to 31 there are sixteen texts two frames apart, the last at frame 30. The remaining
  // thirty frames would show a count that ran on past its target.
  for (int frame = 1; frame <= 60; ++frame) {
    Step();
    if (bar->goldText->text == shown.back()) continue;
    shown.push_back(bar->goldText->text);
    changedAt.push_back(frame);
  }
  // At 60 frames a second, one step every second frame.
  for (size_t i = 1; i < changedAt.size(); ++i) EXPECT_EQ(changedAt[i] - changedAt[i - 1], 2) << i;
  std::vector<std::string> want;
  for (int v = 2; v <= 30; v += 2) want.push_back(std::to_string(v));
  // 31 is not a multiple of the step 2, so the last step is cut from 32 to the target.
  want.push_back("31");
  EXPECT_EQ(shown, want);
  EXPECT_EQ(bar->gold, 31);

  // Down by one: at once, and the stored value follows.
  bar->ChangeGold(100, 99);
  EXPECT_EQ(bar->goldText->text, "99");
  EXPECT_EQ(bar->gold, 99);

  // The player's record drives the shown bar; the hidden one is set at once.
  dm->userData->RestoreGold(1500);
  dm->userData->RestoreTicket(12);
  ui->UpdateTopUI();
  // However large the distance, a count needs at most thirty steps of a thirtieth of a second,
  // about one second, so 1.5 seconds is past its end.
  StepSeconds(1.5f);
  EXPECT_EQ(bar->goldText->text, "1,500");
  EXPECT_EQ(bar->ticketText->text, "12");
  EXPECT_EQ(ui->textTopUI->gold, 1500);
  EXPECT_EQ(ui->textTopUI->ticket, 12);
}

TEST_F(TopUiTest, TopBarModesShowTheirBackButtons) {
  using T = Common::Enum::TopUIType;
  struct Case {
    T type;
    bool base, text, baseBar;
  } cases[] = {{T::BaseBack, true, false, true}, {T::TextBack, false, true, false}, {T::NotBack, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ui->ActiveTopUI(c.type, true, true, "Episode");
    EXPECT_EQ(ui->GetTopUIState(), c.type);
    EXPECT_TRUE(ui->topUIObj->activeSelf());
    EXPECT_EQ(ui->baseBackObj->activeSelf(), c.base);
    EXPECT_EQ(ui->textBackObj->activeSelf(), c.text);
    EXPECT_EQ(ui->baseTopUIObj->activeSelf(), c.baseBar);
    // Exactly one of the two bars is active in each mode, even in NotBack, which shows neither
    // back button.
    EXPECT_EQ(ui->textTopUIObj->activeSelf(), !c.baseBar);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(ui->leftAnchor->anchoredPosition.x, 0);  // slid in
  }
  EXPECT_EQ(ui->textBackText->text, "Episode");
  ui->CloseTopUI();
  EXPECT_EQ(ui->GetTopUIState(), T::None);
  EXPECT_FALSE(ui->topUIObj->activeSelf());
  // No frame runs between CloseTopUI and these checks, so both anchors must jump to their
  // off-screen places at once rather than slide there.
  EXPECT_FLOAT_EQ(ui->leftAnchor->anchoredPosition.x, -350);
  EXPECT_FLOAT_EQ(ui->rightAnchor->anchoredPosition.y, 150);
}

class ToastTest : public UiLayerTest {};

TEST_F(ToastTest, TheOldestToastGivesWayPastTheLimit) {
  // The lists below are written for a limit of three; if the table's setting changes, this stops
  // the test before its later checks mislead.
  ASSERT_EQ(dm->table.GetGlobalData("maxAlarmOnCount")->GetIntValue(), 3);
  for (const char* m : {"one", "two", "three"}) ui->ShowNormalToast(m);
  GameObject* first = ui->normalToastObjList.front();
  Step();
  ui->ShowNormalToast("four");
  ASSERT_EQ(ui->normalToastObjList.size(), 3u);
  EXPECT_TRUE(first->isDestroyed());
  Step(5);
  std::vector<std::string> texts;
  for (GameObject* t : ui->normalToastObjList) texts.push_back(t->GetComponent<NormalToast>()->text->text);
  EXPECT_EQ(texts, (std::vector<std::string>{"two", "three", "four"}));
  // Newest on top of the toast area, the older ones below it.
  EXPECT_GT(ui->normalToastObjList[2]->rectTransform().anchoredPosition.y,
            ui->normalToastObjList[1]->rectTransform().anchoredPosition.y);

  // Played out: off the screen, still counted until the limit drops them.
  StepSeconds(4);
  EXPECT_EQ(ui->normalToastObjList.size(), 3u);
  // A finished toast leaves a null entry behind, so code that walks this list has to test for
  // null.
  for (GameObject* t : ui->normalToastObjList) EXPECT_EQ(t, nullptr);
  // The three null entries still fill the limit: one is dropped for the new toast and the size
  // stays at three.
  ui->ShowNormalToast("five");
  EXPECT_EQ(ui->normalToastObjList.size(), 3u);
  ui->DeleteAllNormalToast();
  EXPECT_TRUE(ui->normalToastObjList.empty());
}

TEST_F(ToastTest, OnlyAWideTextScrolls) {
  ui->ShowNormalToast("짧은 알림");
  ui->ShowNormalToast(std::string(120, 'W'));
  Step(5);
  auto* shortToast = ui->normalToastObjList[0]->GetComponent<NormalToast>();
  auto* longToast = ui->normalToastObjList[1]->GetComponent<NormalToast>();
  EXPECT_LT(shortToast->text->preferredWidth(), NormalToast::kScrollWidth);
  EXPECT_FALSE(shortToast->isScrolling());
  EXPECT_GE(longToast->text->preferredWidth(), NormalToast::kScrollWidth);
  EXPECT_TRUE(longToast->isScrolling());
  // The short one leaves after its two seconds; the long one is still on its way across.
  StepSeconds(3);
  EXPECT_EQ(ui->normalToastObjList[0], nullptr);
  EXPECT_NE(ui->normalToastObjList[1], nullptr);
}

TEST_F(ToastTest, SocialToastsPlayOneAfterAnother) {
  ui->ShowSNSToast(1);
  ui->ShowSNSToast(2);
  ASSERT_EQ(ui->snsToastObjList.size(), 2u);
  GameObject* first = ui->snsToastObjList[0];
  GameObject* second = ui->snsToastObjList[1];
  EXPECT_EQ(first->parent(), ui->gameObject());
  EXPECT_EQ(second->GetSiblingIndex(), ui->gameObject()->childCount() - 1);  // above everything
  // The checks fall at 0.3, 2.3, 3.3 and 6.8 seconds after the start. Together they say that the
  // second toast takes over at some time between 2.3 and 3.3 seconds.
  StepSeconds(0.3f);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  StepSeconds(2.0f);
  EXPECT_FALSE(second->activeSelf());  // the first is still playing out
  StepSeconds(1.0f);
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(ui->snsToastObjList.size(), 1u);
  StepSeconds(3.5f);
  EXPECT_TRUE(ui->snsToastObjList.empty());
  Step(2);
  EXPECT_FALSE(static_cast<bool>(ui->coSnsToast));

  ui->AddNewSNSDataId(3);
  // The id is added twice and removed once, yet only 4 may remain, so a repeated id must not leave
  // a second entry behind.
  ui->AddNewSNSDataId(3);
  ui->AddNewSNSDataId(4);
  ui->RemoveNewSNSData(3);
  ui->ActiveNewSNSPostToast();
  EXPECT_EQ(ui->snsToastObjList.size(), 1u);
  EXPECT_EQ(ui->newSNSPostDataList, std::vector<int>{4});
  ui->DeleteAllSNSToast();
  EXPECT_TRUE(ui->snsToastObjList.empty());
  // Checked without a frame in between: deleting the toasts also has to clear the running queue,
  // not leave that to a later step.
  EXPECT_FALSE(static_cast<bool>(ui->coSnsToast));
}

class BufferLoadingTest : public UiLayerTest {};

TEST_F(BufferLoadingTest, AShortRequestNeverShowsTheSpinner) {
  ui->StartBufferLoading();
  EXPECT_TRUE(ui->blockObj->activeSelf());
  // Three frames are 0.05 seconds, half of the 0.1 second delay before the spinner.
  Step(3);
  ui->EndBufferLoading();
  bool spinnerSeen = false;
  // Half a second of watching reaches well past the delay, so a timer that EndBufferLoading failed
  // to stop would be caught.
  for (int i = 0; i < 30; ++i) {
    Step();
    spinnerSeen |= ui->bufferLoadingObj->activeSelf();
  }
  EXPECT_FALSE(spinnerSeen);
  EXPECT_FALSE(ui->blockObj->activeSelf());

  // A long one shows it after 0.1 s until it ends; a second start changes nothing.
  ui->StartBufferLoading();
  ui->StartBufferLoading();
  StepSeconds(0.2f);
  EXPECT_TRUE(ui->bufferLoadingObj->activeSelf());
  // Once the spinner is up, the block object that covered the delay is off again.
  EXPECT_FALSE(ui->blockObj->activeSelf());
  ui->EndBufferLoading();
  ui->EndBufferLoading();
  Step(2);
  EXPECT_FALSE(ui->bufferLoadingObj->activeSelf());
}

}  // namespace
}  // namespace hemline::test

namespace hemline::test {
namespace {

class MarkerTest : public UiLayerTest {};

TEST_F(MarkerTest, RedDotShowsTheNoticeWhileRegistered) {
  GameObject* o = GameObject::Create("Dot", ui->gameObject());
  // Inactive while it is built, so that the type is set before activation registers the dot.
  o->SetActive(false);
  auto* image = o->AddComponent<Image>();
  auto* dot = o->AddComponent<RedDot>();
  dot->type = Common::Enum::RedDotNoticeType::Post;
  o->SetActive(true);
  EXPECT_EQ(std::count(dm->activeReddotList.begin(), dm->activeReddotList.end(), dot), 1);
  EXPECT_FALSE(image->enabled());  // no mail waits
  dm->userPostDataList.push_back(PostData{});
  dm->UpdateReddot();
  EXPECT_TRUE(image->enabled());
  o->SetActive(false);
  EXPECT_EQ(std::count(dm->activeReddotList.begin(), dm->activeReddotList.end(), dot), 0);
}

TEST_F(MarkerTest, SafeAreaMovesOnlyTheVerticalAnchors) {
  engine->SetSafeArea({0, 88, 0, 68});
  RectTransform rt;
  rt.anchorMin = {0.1f, 0.9f};
  rt.anchorMax = {0.7f, 1.f};
  ui->ApplySafeAreaPosition(&rt);
  EXPECT_FLOAT_EQ(rt.anchorMin.x, 0.1f);
  EXPECT_FLOAT_EQ(rt.anchorMax.x, 0.7f);
  // The insets 88 and 68 count from the top and the bottom of a screen 1280 high, while anchors
  // run from 0 at the bottom to 1 at the top: 68 / 1280 is about 0.053 and 1192 / 1280 about
  // 0.931.
  EXPECT_FLOAT_EQ(rt.anchorMin.y, 68.f / 1280.f);
  EXPECT_FLOAT_EQ(rt.anchorMax.y, (1280.f - 88.f) / 1280.f);
}

TEST_F(MarkerTest, TouchEffectsAreReusedFromThePool) {
  engine->QueueInput(InputEvent::Down({100, 200}));
  Step();
  ui->TouchParticle();
  ASSERT_EQ(ui->particleTrans->childCount(), 2);  // the template and one copy
  GameObject* effect = ui->particleTrans->child(1);
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_FLOAT_EQ(effect->rectTransform().anchoredPosition.x, 100);
  // Touches count y from the top, anchored positions from the bottom, so 200 becomes 1080.
  EXPECT_FLOAT_EQ(effect->rectTransform().anchoredPosition.y, 1280 - 200);
  StepSeconds(1);  // its particles end: back in the pool
  EXPECT_FALSE(effect->activeSelf());
  ASSERT_EQ(ui->stackTouchParticleObj.size(), 1u);
  ui->TouchParticle();
  // Still two children: the second touch took the effect from the pool instead of making a copy.
  EXPECT_EQ(ui->particleTrans->childCount(), 2);
  EXPECT_TRUE(effect->activeSelf());
}

}  // namespace
}  // namespace hemline::test
