// Scroll view motion, the recycling list over many rows and the looping carousel.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/carousel.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list_view.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace hemline {
namespace {

class UiScroll : public test::UiTest {
 protected:
  // A 600-tall viewport at (60, 200) with a content of `contentHeight` anchored at its top.
  ScrollView* MakeScroll(float contentHeight) {
    MakeEngine();
    GameObject* view = Make("Scroll", nullptr, 60, 200, 600, 600);
    view->AddComponent<Image>();
    GameObject* content = GameObject::Create("Content", view);
    auto& rt = content->rectTransform();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, contentHeight};
    auto* scroll = view->AddComponent<ScrollView>();
    Step();
    return scroll;
  }
  float ContentY(ScrollView* s) { return s->content()->rectTransform().anchoredPosition.y; }
};

TEST_F(UiScroll, AFlickCoastsThenSettlesInsideTheBounds) {
  ScrollView* s = MakeScroll(3000);
  // Fast upward flick: 300 units in 5 frames.
  Drag({360, 700}, {0, -300}, 5);
  float afterRelease = ContentY(s);
  EXPECT_GT(afterRelease, 250);
  EXPECT_GT(s->velocity().y, 1000);
  Step(30);
  EXPECT_GT(ContentY(s), afterRelease + 100) << "inertia keeps it moving after release";
  float previous = ContentY(s);
  int frames = 0;
  while (s->velocity().y != 0 && frames < 60 * 20) {
    Step();
    ++frames;
    ASSERT_GE(ContentY(s), previous - 1e-3) << "never moves backwards while coasting";
    previous = ContentY(s);
  }
  EXPECT_LT(frames, 60 * 10) << "settles within seconds";
  EXPECT_LE(ContentY(s), 2400 + 1e-3);
  float settled = ContentY(s);
  Step(30);
  EXPECT_FLOAT_EQ(ContentY(s), settled);
}

TEST_F(UiScroll, PullingPastAnEdgeResistsAndSpringsBack) {
  ScrollView* s = MakeScroll(3000);
  Drag({360, 300}, {0, 400}, 4, /*release=*/false);
  float pulled = ContentY(s);
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -400) << "the rubber band gives less than the finger moved";
  engine_->QueueInput(InputEvent::Up({360, 700}));
  Step(60);
  EXPECT_NEAR(ContentY(s), 0, 1e-3);
  EXPECT_NEAR(s->OutOfBounds().y, 0, 1e-3);
  EXPECT_EQ(s->velocity().y, 0);

  // Clamped never leaves the bounds; content shorter than the view stays at the top.
  s->movementType = ScrollView::MovementType::Clamped;
  Drag({360, 300}, {0, 400}, 4);
  EXPECT_NEAR(ContentY(s), 0, 1e-3);
  s->content()->rectTransform().sizeDelta.y = 200;
  s->movementType = ScrollView::MovementType::Elastic;
  Drag({360, 600}, {0, -300}, 4);
  Step(120);
  EXPECT_NEAR(ContentY(s), 0, 0.01);
}

TEST_F(UiScroll, NormalizedPositionMapsTheScrollRange) {
  ScrollView* s = MakeScroll(1600);
  std::vector<Vec2> seen;
  s->onValueChanged.push_back([&](Vec2 p) { seen.push_back(p); });
  s->SetNormalizedPosition({0, 0});  // bottom
  EXPECT_FLOAT_EQ(ContentY(s), 1000);
  EXPECT_NEAR(s->normalizedPosition().y, 0, 1e-5);
  s->SetNormalizedPosition({0, 0.5f});
  EXPECT_FLOAT_EQ(ContentY(s), 500);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen.back().y, 0.5f, 1e-5);
}

// Rows of varying height; each cell's label shows its row.
class Rows : public RecyclingListDataSource {
 public:
  explicit Rows(GameObject* templ, int count) : templ_(templ), count_(count) {}
  int GetCellCount(RecyclingListView&) override { return count_; }
  float GetCellSize(RecyclingListView&, int index) override { return index % 3 == 0 ? 120.f : 80.f; }
  GameObject* GetCell(RecyclingListView& list, int index) override {
    GameObject* cell = list.DequeueCell(*templ_);
    cell->GetComponentInChildren<Text>()->text = "row " + std::to_string(index);
    ++requests;
    return cell;
  }
  int requests = 0;

 private:
  GameObject* templ_;
  int count_;
};

TEST_F(UiScroll, RecyclingListKeepsABoundedSetOfCellsOverTenThousandRows) {
  ScrollView* s = MakeScroll(0);
  auto* list = s->gameObject()->AddComponent<RecyclingListView>();
  list->margin = 50;
  list->spacing = 4;
  GameObject* templ = Make("CellTemplate", nullptr, 0, 0, 600, 80);
  Make("Label", templ, 0, 0, 600, 80)->AddComponent<Text>();
  templ->SetActive(false);
  Rows rows(templ, 10000);
  list->SetDataSource(&rows);
  Step();
  ASSERT_EQ(list->firstVisibleIndex(), 0);
  EXPECT_GT(list->activeCellCount(), 5);

  // Scroll through the whole list by drags and by jumps; cells are reused, not made.
  int maxCreated = 0;
  for (int i = 0; i < 40; ++i) {
    Drag({360, 750}, {0, -500}, 3);
    Step(5);
    maxCreated = std::max(maxCreated, list->createdCellCount());
  }
  for (int index : {2500, 5000, 7777, 9999, 0, 9000}) {
    list->ScrollToIndex(index);
    Step();
    // The requested row sits at the top of the viewport (or the list's end is shown).
    GameObject* cell = list->CellAt(index);
    ASSERT_NE(cell, nullptr) << index;
    EXPECT_EQ(cell->GetComponentInChildren<Text>()->text, "row " + std::to_string(index));
    if (index < 9990) {
      EXPECT_NEAR(cell->rectTransform().WorldRect().y, 200, 0.5) << index;
    }
    maxCreated = std::max(maxCreated, list->createdCellCount());
  }
  // An animated jump eases there on unscaled time and ends exactly on the row.
  list->ScrollToIndex(1234, 0, 0.5f);
  EXPECT_TRUE(list->isScrollAnimating());
  Step(15);
  EXPECT_TRUE(list->isScrollAnimating());
  Step(16);
  EXPECT_FALSE(list->isScrollAnimating());
  ASSERT_NE(list->CellAt(1234), nullptr);
  EXPECT_NEAR(list->CellAt(1234)->rectTransform().WorldRect().y, 200, 0.5);
  maxCreated = std::max(maxCreated, list->createdCellCount());
  // 600 units of view plus 2 x 50 margin fits at most 700 / 84 + 2 rows.
  EXPECT_LE(maxCreated, 12);
  EXPECT_LE(list->activeCellCount(), 11);
  // Every visible row has exactly one live cell and cells never overlap.
  std::set<float> tops;
  for (int i = list->firstVisibleIndex(); i <= list->lastVisibleIndex(); ++i) {
    GameObject* c = list->CellAt(i);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_TRUE(tops.insert(c->rectTransform().WorldRect().y).second);
  }
  EXPECT_EQ(list->contentLength(), 3334 * 120.f + 6666 * 80.f + 9999 * 4.f);
}

TEST_F(UiScroll, ReloadingWithFewerRowsClampsTheOffset) {
  ScrollView* s = MakeScroll(0);
  auto* list = s->gameObject()->AddComponent<RecyclingListView>();
  GameObject* templ = Make("CellTemplate", nullptr, 0, 0, 600, 80);
  Make("Label", templ, 0, 0, 600, 80)->AddComponent<Text>();
  templ->SetActive(false);
  Rows many(templ, 500);
  list->SetDataSource(&many);
  list->ScrollToIndex(400);
  Step();
  Rows few(templ, 10);
  list->SetDataSource(&few);
  Step();
  // Ten rows are 960 long: the offset drops from row 400's to the new end, 960 - 600.
  EXPECT_FLOAT_EQ(list->contentLength(), 960);
  EXPECT_FLOAT_EQ(list->scrollOffset(), 360);
  EXPECT_EQ(list->lastVisibleIndex(), 9);
  ASSERT_NE(list->CellAt(9), nullptr);
  EXPECT_EQ(list->CellAt(9)->GetComponentInChildren<Text>()->text, "row 9");
  EXPECT_NEAR(list->CellAt(9)->rectTransform().WorldRect().y + 120, 800,
              0.5);  // the last (120 tall) row ends at the view's bottom
}

class Pages : public CarouselDataSource {
 public:
  Pages(GameObject* templ, int count) : templ_(templ), count_(count) {}
  int GetPageCount(Carousel&) override { return count_; }
  GameObject* GetPage(Carousel& c, int index) override {
    GameObject* page = c.DequeueCell(*templ_);
    page->GetComponentInChildren<Text>()->text = std::to_string(index);
    return page;
  }

 private:
  GameObject* templ_;
  int count_;
};

class UiCarousel : public test::UiTest {
 protected:
  Carousel* MakeCarousel(int count) {
    MakeEngine();
    GameObject* o = Make("Stages", nullptr, 0, 300, 720, 500);
    auto* c = o->AddComponent<Carousel>();
    c->pageWidth = 600;
    c->spacing = 20;
    templ_ = Make("Page", nullptr, 0, 0, 600, 500);
    Make("Label", templ_, 0, 0, 600, 500)->AddComponent<Text>();
    templ_->SetActive(false);
    pages_ = std::make_unique<Pages>(templ_, count);
    c->SetDataSource(pages_.get());
    c->onIndexChanged.push_back([this](int i) { indices.push_back(i); });
    Step();
    return c;
  }
  // Label of the page whose centre is nearest the carousel's centre.
  std::string Centred(Carousel* c) {
    std::string best;
    float bestD = 1e9f;
    for (int i = 0; i < c->gameObject()->childCount(); ++i) {
      GameObject* p = c->gameObject()->child(i);
      if (!p->activeSelf()) continue;
      Rect r = p->rectTransform().WorldRect();
      float d = std::abs(r.x + r.w / 2 - 360);
      if (d < bestD) {
        bestD = d;
        best = p->GetComponentInChildren<Text>()->text;
      }
    }
    return best;
  }
  GameObject* templ_ = nullptr;
  std::unique_ptr<Pages> pages_;
  std::vector<int> indices;
};

TEST_F(UiCarousel, WrapsAroundBothWaysAndSnaps) {
  Carousel* c = MakeCarousel(3);
  EXPECT_EQ(Centred(c), "0");
  // Back from the first page lands on the last, moving left (not across the middle).
  c->Prev();
  Step(60);
  EXPECT_EQ(c->currentIndex(), 2);
  EXPECT_EQ(Centred(c), "2");
  EXPECT_FALSE(c->isMoving());
  c->Next();
  Step(60);
  EXPECT_EQ(c->currentIndex(), 0);
  // Three more turns forward pass every page and come back round.
  for (int i = 0; i < 3; ++i) {
    c->Next();
    Step(60);
  }
  EXPECT_EQ(c->currentIndex(), 0);
  EXPECT_EQ(indices, (std::vector<int>{2, 0, 1, 2, 0}));
  // Slots are re-centred after whole turns, so positions stay small.
  EXPECT_LT(std::abs(c->position()), 3.f);
  // The short way round: from 0 to 2 is one step back.
  c->SetIndex(2, false);
  EXPECT_NEAR(c->position(), -1, 1e-5);
}

TEST_F(UiCarousel, DragsSnapToTheNearestOrFlickedPage) {
  Carousel* c = MakeCarousel(4);
  // A slow drag of a quarter page springs back.
  Drag({500, 500}, {-150, 0}, 30);
  Step(60);
  EXPECT_EQ(c->currentIndex(), 0);
  EXPECT_EQ(Centred(c), "0");
  // A quick flick of the same length turns the page.
  Drag({500, 500}, {-150, 0}, 3);
  Step(60);
  EXPECT_EQ(c->currentIndex(), 1);
  // Past more than half a page, even slowly, moves on; to the right from 0 wraps to 3.
  Drag({100, 500}, {400, 0}, 40);
  Step(60);
  Drag({100, 500}, {400, 0}, 40);
  Step(60);
  EXPECT_EQ(c->currentIndex(), 3);
  EXPECT_EQ(Centred(c), "3");
  EXPECT_LE(c->createdCellCount(), 4 + 2);
}

TEST_F(UiCarousel, VerticalDragsOnACarouselScrollTheListAroundIt) {
  MakeEngine();
  GameObject* view = Make("Scroll", nullptr, 0, 0, 720, 1280);
  GameObject* content = GameObject::Create("Content", view);
  content->rectTransform().anchorMin = {0, 1};
  content->rectTransform().anchorMax = {1, 1};
  content->rectTransform().pivot = {0.5f, 1};
  content->rectTransform().sizeDelta = {0, 4000};
  view->AddComponent<ScrollView>();
  GameObject* o = Make("Stages", content, 0, 300, 720, 500);
  auto* c = o->AddComponent<Carousel>();
  c->pageWidth = 600;
  templ_ = Make("Page", nullptr, 0, 0, 600, 500);
  Make("Label", templ_, 0, 0, 600, 500)->AddComponent<Text>();
  templ_->SetActive(false);
  pages_ = std::make_unique<Pages>(templ_, 3);
  c->SetDataSource(pages_.get());
  Step();
  Drag({360, 700}, {0, -300}, 6);
  EXPECT_GT(content->rectTransform().anchoredPosition.y, 200) << "the list moved";
  EXPECT_EQ(c->position(), 0) << "the pages did not";
  Step(240);
  float listY = content->rectTransform().anchoredPosition.y;
  Rect r = o->rectTransform().WorldRect();
  Drag({600, r.y + 100}, {-400, 10}, 20);
  Step(60);
  EXPECT_EQ(c->currentIndex(), 1);
  EXPECT_NEAR(content->rectTransform().anchoredPosition.y, listY, 1e-3);
}

TEST_F(UiCarousel, WithoutLoopTheEndsHold) {
  Carousel* c = MakeCarousel(3);
  c->loop = false;
  c->ReloadData();
  c->Prev();
  Step(60);
  EXPECT_EQ(c->currentIndex(), 0);
  c->SetIndex(2);
  Step(60);
  c->Next();
  Step(60);
  EXPECT_EQ(c->currentIndex(), 2);
  EXPECT_EQ(Centred(c), "2");
}

}  // namespace
}  // namespace hemline
