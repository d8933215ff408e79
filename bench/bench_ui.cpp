// Toolkit costs:
//   BM_ListScroll       one frame of a 10,000-row recycling list scrolling
//                       steadily (arg 1: drawn by the software renderer at
//                       720 x 1280; arg 0: update only). Counters: cells made,
//                       cells alive, draw calls per frame.
//   BM_ParagraphLayout  line breaking and fitting of a 500-character Korean
//                       paragraph (arg 0: cold, cache cleared; arg 1: cached).
//   BM_TypingReveal     drawing that paragraph while a typing effect reveals
//                       one more character per frame (glyphs come from the atlas).
//   BM_EmptyFrame       the software renderer's own cost of a 720 x 1280 frame,
//                       to read the drawn numbers above against.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/text_layout.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list_view.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace {

using namespace hemline;

GameObject* Place(GameObject* o, float x, float y, float w, float h) {
  auto& rt = o->rectTransform();
  rt.anchorMin = rt.anchorMax = {0, 1};
  rt.pivot = {0, 1};
  rt.anchoredPosition = {x, -y};
  rt.sizeDelta = {w, h};
  return o;
}

class Rows : public RecyclingListDataSource {
 public:
  explicit Rows(GameObject* templ) : templ_(templ) {}
  int GetCellCount(RecyclingListView&) override { return 10000; }
  float GetCellSize(RecyclingListView&, int index) override { return index % 5 == 0 ? 140.f : 100.f; }
  GameObject* GetCell(RecyclingListView& list, int index) override {
    GameObject* cell = list.DequeueCell(*templ_);
    cell->GetComponentInChildren<Text>()->text = "주문 번호 " + std::to_string(index) + " · 배송 준비 중";
    return cell;
  }

 private:
  GameObject* templ_;
};

void BM_ListScroll(benchmark::State& state) {
  const bool draw = state.range(0) == 1;
  std::unique_ptr<SdlRenderer> renderer = draw ? CreateHeadlessRenderer(720, 1280) : nullptr;
  EngineOptions options;
  options.drawEveryFrame = draw;
  Engine engine(options, renderer.get());
  GameObject* view = Place(GameObject::Create("List"), 0, 100, 720, 1100);
  view->AddComponent<Image>()->color = {0.95f, 0.95f, 0.95f, 1};
  view->AddComponent<ClipMask>();
  GameObject* content = GameObject::Create("Content", view);
  content->rectTransform().anchorMin = {0, 1};
  content->rectTransform().anchorMax = {1, 1};
  view->AddComponent<ScrollView>();
  auto* list = view->AddComponent<RecyclingListView>();
  GameObject* templ = Place(GameObject::Create("Row"), 0, 0, 720, 100);
  templ->AddComponent<Image>()->color = {1, 1, 1, 1};
  auto* label = Place(GameObject::Create("Label", templ), 20, 0, 680, 100)->AddComponent<Text>();
  label->alignV = TextAlignV::Middle;
  templ->SetActive(false);
  Rows rows(templ);
  list->SetDataSource(&rows);
  engine.Step(1 / 60.f);
  float offset = 0;
  int drawCalls = 0;
  for (auto _ : state) {
    offset += 37;  // a brisk scroll: a new row every few frames
    if (offset > list->contentLength() - 1100) offset = 0;
    list->SetScrollOffset(offset);
    engine.Step(1 / 60.f);
    if (renderer) drawCalls = renderer->DrawCallCount();
  }
  state.counters["cells_made"] = list->createdCellCount();
  state.counters["cells_alive"] = list->activeCellCount();
  state.counters["draw_calls"] = drawCalls;
  state.SetLabel(draw ? "drawn, software 720x1280" : "update only");
}
BENCHMARK(BM_ListScroll)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

std::string KoreanParagraph(int chars) {
  const std::string sentence =
      "오늘은 가게 문을 열기 전에 새로 들어온 원피스를 정리했다. 손님들이 좋아할까? "
      "그녀는 창가에 서서 조용히 중얼거렸다, \"이번 시즌은 꼭 잘 팔려야 해!\" ";
  std::string text;
  while (Utf8Length(text) < chars) text += sentence;
  return text.substr(0, Utf8Offset(text, chars));
}

void BM_ParagraphLayout(benchmark::State& state) {
  const bool cached = state.range(0) == 1;
  const std::string text = KoreanParagraph(500);
  TextStyle style;
  style.size = 30;
  size_t lines = 0;
  LayoutText(text, style, {640, 2000});  // opens the font outside the timing
  for (auto _ : state) {
    if (!cached) ClearTextLayoutCache();
    auto layout = LayoutText(text, style, {640, 2000});
    lines = layout->lines.size();
    benchmark::DoNotOptimize(layout);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.SetLabel(cached ? "cached" : "cold");
}
BENCHMARK(BM_ParagraphLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TypingReveal(benchmark::State& state) {
  auto renderer = CreateHeadlessRenderer(720, 1280);
  EngineOptions options;
  options.drawEveryFrame = true;
  Engine engine(options, renderer.get());
  auto* text = Place(GameObject::Create("Bubble"), 40, 800, 640, 400)->AddComponent<Text>();
  text->text = KoreanParagraph(500);
  engine.Step(1 / 60.f);
  const int total = text->characterCount();
  int shown = 0;
  for (auto _ : state) {
    shown = shown % total + 1;
    text->visibleCharacters = shown;
    engine.Step(1 / 60.f);
  }
  state.counters["draw_calls"] = renderer->DrawCallCount();
}
BENCHMARK(BM_TypingReveal)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
  auto renderer = CreateHeadlessRenderer(720, 1280);
  EngineOptions options;
  options.drawEveryFrame = true;
  Engine engine(options, renderer.get());
  for (auto _ : state) engine.Step(1 / 60.f);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
