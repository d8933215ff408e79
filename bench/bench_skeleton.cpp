// Skeletal character costs, on the generated characters of the built content:
//   BM_SkeletonRead   reading ch1's skeleton JSON and atlas (no textures).
//   BM_SkeletonPose   one frame of one character: three tracks (idle, blink,
//                     a talking face) advanced, applied, world transforms.
//   BM_SkeletonDraw   one frame of a story stage: three characters posed and
//                     drawn by the software renderer at 720 x 1280 (arg 0: the
//                     empty frame alone, to read the drawn cost against).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/sdl_renderer.h"
#include "platform/skeleton/skeleton_asset.h"
#include "platform/skeleton/skeleton_view.h"

namespace {

using namespace hemline;

const std::string kContent = std::string(HEMLINE_BINARY_DIR) + "/content";
std::string CharacterPath(int id) {
  return "Images/CH/1_Character/ch" + std::to_string(id) + "/ch" + std::to_string(id) + "_SkeletonData";
}

bool HaveContent(benchmark::State& state) {
  if (std::filesystem::exists(kContent + "/" + CharacterPath(1) + ".json")) return true;
  state.SkipWithError("built content missing: build the content target first");
  return false;
}

void BM_SkeletonRead(benchmark::State& state) {
  if (!HaveContent(state)) return;
  const std::string file = kContent + "/" + CharacterPath(1);
  for (auto _ : state) {
    std::string error;
    auto asset = LoadSkeletonFiles(file + ".json", file + ".atlas", nullptr, error);
    benchmark::DoNotOptimize(asset);
  }
}
BENCHMARK(BM_SkeletonRead)->Unit(benchmark::kMicrosecond);

void BM_SkeletonPose(benchmark::State& state) {
  if (!HaveContent(state)) return;
  const std::string file = kContent + "/" + CharacterPath(1);
  std::string error;
  auto asset = LoadSkeletonFiles(file + ".json", file + ".atlas", nullptr, error);
  Skeleton skeleton(asset->data);
  AnimationState tracks(asset->data);
  tracks.SetAnimation(0, "idle", true);
  tracks.SetAnimation(1, "blink", true);
  tracks.SetAnimation(2, "face_3_m", true);
  for (auto _ : state) {
    tracks.Update(1 / 60.f);
    skeleton.ResetPose();
    tracks.Apply(skeleton);
    skeleton.ApplyOverrides();
    skeleton.UpdateWorldTransform();
    benchmark::DoNotOptimize(skeleton.bones().back().worldX);
  }
}
BENCHMARK(BM_SkeletonPose)->Unit(benchmark::kMicrosecond);

void BM_SkeletonDraw(benchmark::State& state) {
  if (!HaveContent(state)) return;
  auto renderer = CreateHeadlessRenderer(720, 1280);
  EngineOptions options;
  options.contentRoot = kContent;
  options.drawEveryFrame = true;
  Engine engine(options, renderer.get());
  if (state.range(0) == 1) {
    for (int i = 0; i < 3; ++i) {
      GameObject* o = GameObject::Create("Character");
      auto& rt = o->rectTransform();
      rt.anchorMin = rt.anchorMax = {0, 1};
      rt.pivot = {0, 1};
      rt.anchoredPosition = {120.f + 240.f * static_cast<float>(i), -1200};
      rt.sizeDelta = {0, 0};
      auto* view = o->AddComponent<SkeletonView>();
      view->SetSkeleton(CharacterPath(i + 1));
      view->scale = 0.8f;
      view->PlayAnimation(0, "idle", true);
      view->PlayAnimation(1, "face_2_m", true);
    }
  }
  for (auto _ : state) engine.Step(1 / 60.f);
  state.counters["draw_calls"] = renderer->DrawCallCount();
}
BENCHMARK(BM_SkeletonDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
