// The picture generator: a whole run over the sample content (what every build
// from scratch pays) and its hot spots, the rasteriser and one skeleton.
#include "generate.h"
#include "raster.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace fs = std::filesystem;

// The argument is the number of jobs. Pictures go to a temporary folder, so the source tree's own
// content is only the input.
static void BM_GenerateSampleContent(benchmark::State& state) {
  fs::path out = fs::temp_directory_path() / "hemline_bench_art";
  for (auto _ : state) {
    artgen::GenerateOptions o;
    o.contentDir = std::string(HEMLINE_SOURCE_DIR) + "/content";
    o.artDir = o.contentDir + "/art";
    o.outDir = (out / "content").string();
    o.listDir = (out / "lists").string();
    o.jobs = int(state.range(0));
    artgen::GenerateReport r = artgen::generateAll(o);
    state.counters["pictures"] = double(r.pictures);
  }
  // Outside the timed loop, so the clean-up is not measured and the next job count does not find
  // these pictures.
  fs::remove_all(out);
}
// One iteration per job count, as each is a complete run.
BENCHMARK(BM_GenerateSampleContent)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

// A hundred overlapping half-transparent circles, centres from x = 100 to 892.
static void BM_FillCircles(benchmark::State& state) {
  artgen::Canvas c(1024, 1024);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i)
      c.fill(artgen::Path::circle(100 + i * 8, 512, 90), artgen::Color{0.5f, 0.3f, 0.7f, 0.5f});
    // Reading a pixel keeps the drawing from being optimised away.
    benchmark::DoNotOptimize(c.alphaAt(500, 512));
  }
  // Makes the reported rate circles per second.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_FillCircles)->Unit(benchmark::kMillisecond);

// The path is built once, so only stroking is timed.
static void BM_StrokeCurve(benchmark::State& state) {
  artgen::Canvas c(1024, 1024);
  artgen::Path p;
  p.moveTo(20, 500).cubicTo(300, 0, 700, 1000, 1000, 500);
  for (auto _ : state) {
    c.stroke(p, 8, artgen::Color{0, 0, 0, 1});
    benchmark::DoNotOptimize(c.alphaAt(500, 500));
  }
}
BENCHMARK(BM_StrokeCurve)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
