// The whole start-up load of a full-size table set (SetTextData and Init with
// every table and script) against simdjson's bare parse of the same bytes, in
// the same run. The set is generated at scale 1 into the build folder on the
// start of each run and read from there, as the game reads its unpacked download.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <simdjson.h>

#include "tools/synthetic_table_set.h"
#include "tables/table_context.h"
#include "tables/table_set.h"
#include "tables/table_storage.h"

namespace {

using namespace hemline::tables;

const std::unordered_map<std::string, std::string>& TableSet() {
  static const std::unordered_map<std::string, std::string> set = [] {
    const std::filesystem::path dir = std::filesystem::path(HEMLINE_BINARY_DIR) / "bench-data" / "tables-scale-1";
    // Written afresh each run, so a changed generator never leaves a stale set behind.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& [name, text] : GenerateLargeTableSet(1)) std::ofstream(dir / (name + ".json")) << text;
    std::unordered_map<std::string, std::string> files;
    std::string error;
    if (!ReadTableSetFolder(dir.string(), files, error)) std::fprintf(stderr, "%s\n", error.c_str());
    return files;
  }();
  return set;
}

size_t TotalBytes() {
  size_t bytes = 0;
  for (const auto& [name, text] : TableSet()) bytes += text.size();
  return bytes;
}

void BareParse(benchmark::State& state) {
  simdjson::dom::parser parser;
  for (auto _ : state) {
    size_t elements = 0;
    for (const auto& [name, text] : TableSet()) {
      simdjson::dom::array rows;
      if (parser.parse(text.data(), text.size()).get_array().get(rows)) state.SkipWithError("parse failed");
      elements += rows.size();
    }
    benchmark::DoNotOptimize(elements);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}

void FullLoad(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto storage = std::make_unique<TableStorage>();
    DefaultTableContext context(*storage);
    TableContext::SetCurrent(&context);
    storage->dicDownloadTableData = TableSet();  // the download step's copy is not measured
    state.ResumeTiming();
    if (!storage->SetTextData() || !storage->Init()) state.SkipWithError(storage->lastError().c_str());
    state.PauseTiming();
    TableContext::SetCurrent(nullptr);
    storage.reset();  // nor is tearing the tables down
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalBytes()));
}

BENCHMARK(BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(FullLoad)->Unit(benchmark::kMillisecond);

// One plain comparison printed after the benchmarks, with the ratio.
double Milliseconds(const std::function<void()>& work, int runs) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

double FullLoadMilliseconds(int threads) {
  double best = 1e300;
  for (int i = 0; i < 5; ++i) {
    TableStorage storage;
    storage.loadThreads = threads;
    DefaultTableContext context(storage);
    TableContext::SetCurrent(&context);
    storage.dicDownloadTableData = TableSet();
    best = std::min(best, Milliseconds(
                              [&] {
                                if (!storage.SetTextData() || !storage.Init()) std::abort();
                              },
                              1));
    TableContext::SetCurrent(nullptr);
  }
  return best;
}

void PrintRatio() {
  simdjson::dom::parser parser;
  const double bare = Milliseconds(
      [&] {
        for (const auto& [name, text] : TableSet()) {
          simdjson::dom::element doc;
          if (parser.parse(text.data(), text.size()).get(doc)) std::abort();
        }
      },
      5);
  const double single = FullLoadMilliseconds(1);
  const double full = FullLoadMilliseconds(0);
  std::printf(
      "table set: %.1f MB in %zu files\n"
      "bare parse (one thread):           %.1f ms\n"
      "full load, scripts on one thread:  %.1f ms  ratio %.2f\n"
      "full load, scripts on %u threads:   %.1f ms  ratio %.2f\n",
      TotalBytes() / 1e6, TableSet().size(), bare, single, single / bare,
      std::min(8u, std::max(1u, std::thread::hardware_concurrency())), full, full / bare);
}

}  // namespace

int main(int argc, char** argv) {
  TableSet();  // generate or read the set before anything is timed
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRatio();
  return 0;
}
