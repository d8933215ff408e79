// Start-up as a player meets it: every sample is a new process that reads,
// parses, converts and registers the whole table set, then exits. Against it,
// a new process that only reads the same files and parses them with simdjson.
// A warm loop in one process hides the page faults of first touch and the
// teardown at exit; this one counts both.
//
//   startup [--scale N] [--samples N] [--set DIR]
//
// The set is generated at --scale (default 1) into the build folder, or read
// from --set DIR. Each child is timed from fork to reaping; the child reports
// when its work ended, so what is left is the cost of its exit.
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <simdjson.h>

#include "tables/table_context.h"
#include "tables/table_set.h"
#include "tables/table_storage.h"
#include "tools/synthetic_table_set.h"

namespace fs = std::filesystem;
using namespace hemline::tables;

namespace {

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<fs::path> JsonFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const char* sub : {"", "tables", "texts", "scripts"}) {
    std::error_code ec;
    const fs::path folder = *sub ? dir / sub : dir;
    if (!fs::is_directory(folder, ec)) continue;
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".json") out.push_back(entry.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The child's side: does the work, writes "work_ms end_ms" to fd 3's pipe, returns.
int Child(const std::string& mode, const std::string& dir, int threads, int reportFd) {
  const double start = NowMs();
  int status = 0;
  if (mode == "bare") {
    simdjson::dom::parser parser;
    size_t elements = 0;
    for (const fs::path& path : JsonFiles(dir)) {
      simdjson::padded_string text;
      simdjson::dom::array rows;
      if (simdjson::padded_string::load(path.string()).get(text) || parser.parse(text).get_array().get(rows)) {
        std::fprintf(stderr, "%s: does not parse\n", path.c_str());
        return 1;
      }
      elements += rows.size();
    }
    if (elements == 0) status = 1;
    const double end = NowMs();
    dprintf(reportFd, "%f %f\n", end - start, end);
    return status;
  }
  // The real load, with the storage living until the process ends and leaving its rows to the system, as the game's does.
  static TableStorage storage;
  storage.loadThreads = threads;
  storage.leaveRowsAtExit = true;
  static DefaultTableContext context(storage);
  TableContext::SetCurrent(&context);
  std::string error;
  if (!LoadTableSetFolder(dir, storage, error)) {
    std::fprintf(stderr, "load failed: %s\n", error.c_str());
    return 1;
  }
  const double end = NowMs();
  dprintf(reportFd, "%f %f\n", end - start, end);
  return 0;
}

struct Sample {
  double wallMs = 0, workMs = 0, exitMs = 0, userMs = 0, systemMs = 0;
  long maxRssKb = 0, minorFaults = 0, majorFaults = 0;
};

bool RunChild(const char* self, const std::string& mode, const std::string& dir, int threads, Sample& out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const double start = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    if (fds[1] != 3) {
      dup2(fds[1], 3);
      close(fds[1]);
    }
    const std::string t = std::to_string(threads);
    execl(self, self, "--child", mode.c_str(), dir.c_str(), t.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const double end = NowMs();
  char buffer[128] = {};
  const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
  close(fds[0]);
  double work = 0, workEnd = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || n <= 0 || std::sscanf(buffer, "%lf %lf", &work, &workEnd) != 2)
    return false;
  out.wallMs = end - start;
  out.workMs = work;
  out.exitMs = end - workEnd;
  out.userMs = usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3;
  out.systemMs = usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
  out.maxRssKb = usage.ru_maxrss;
  out.minorFaults = usage.ru_minflt;
  out.majorFaults = usage.ru_majflt;
  return true;
}

template <class F>
double Median(std::vector<Sample>& samples, F field) {
  std::vector<double> v;
  for (const Sample& s : samples) v.push_back(static_cast<double>(field(s)));
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Summary {
  double wall, work, exit, user, system, rssMb, faults;
};

Summary Measure(const char* self, const std::string& mode, const std::string& dir, int threads, int samples) {
  std::vector<Sample> all;
  for (int i = 0; i < samples; ++i) {
    Sample s;
    if (!RunChild(self, mode, dir, threads, s)) {
      std::fprintf(stderr, "startup: the %s child failed\n", mode.c_str());
      std::exit(1);
    }
    all.push_back(s);
  }
  return {Median(all, [](const Sample& s) { return s.wallMs; }),
          Median(all, [](const Sample& s) { return s.workMs; }),
          Median(all, [](const Sample& s) { return s.exitMs; }),
          Median(all, [](const Sample& s) { return s.userMs; }),
          Median(all, [](const Sample& s) { return s.systemMs; }),
          Median(all, [](const Sample& s) { return s.maxRssKb; }) / 1024.0,
          Median(all, [](const Sample& s) { return s.minorFaults + s.majorFaults; })};
}

void Print(const char* label, const Summary& s, double bareWall) {
  std::printf("%-26s %8.1f %8.1f %7.1f %8.1f %8.1f %9.1f %9.0f", label, s.wall, s.work, s.exit, s.user, s.system,
              s.rssMb, s.faults);
  if (bareWall > 0) std::printf("   x%.2f", s.wall / bareWall);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--child") == 0) return Child(argv[2], argv[3], std::atoi(argv[4]), 3);
  int scale = 1, samples = 11;
  std::string dir;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--scale") == 0) scale = std::atoi(argv[i + 1]);
    else if (std::strcmp(argv[i], "--samples") == 0) samples = std::max(1, std::atoi(argv[i + 1]));
    else if (std::strcmp(argv[i], "--set") == 0) dir = argv[i + 1];
  }
  if (dir.empty()) {
    const fs::path out = fs::path(HEMLINE_BINARY_DIR) / "bench-data" / ("startup-scale-" + std::to_string(scale));
    fs::remove_all(out);  // written afresh, so a changed generator never leaves a stale set
    fs::create_directories(out);
    for (const auto& [name, text] : GenerateLargeTableSet(scale)) std::ofstream(out / (name + ".json")) << text;
    dir = out.string();
  }
  size_t bytes = 0;
  const std::vector<fs::path> files = JsonFiles(dir);
  for (const fs::path& f : files) bytes += fs::file_size(f);
  const char* self = "/proc/self/exe";
  char selfPath[4096] = {};
  if (readlink(self, selfPath, sizeof selfPath - 1) > 0) self = selfPath;

  // "All threads" is every core this process may run on (taskset narrows it), at most the loader's 8.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  const int usable = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 1;
  const int cores = std::clamp(usable, 1, 8);
  const Summary bare = Measure(self, "bare", dir, 1, samples);
  const Summary one = Measure(self, "load", dir, 1, samples);
  const Summary all = Measure(self, "load", dir, cores, samples);
  std::printf("table set: %.1f MB in %zu files; median of %d fresh processes each\n", bytes / 1e6, files.size(),
              samples);
  std::printf("%-26s %8s %8s %7s %8s %8s %9s %9s   %s\n", "", "wall ms", "work ms", "exit ms", "user ms", "sys ms",
              "peak MiB", "faults", "vs bare");
  Print("bare simdjson parse", bare, 0);
  Print("load, one thread", one, bare.wall);
  char label[64];
  std::snprintf(label, sizeof label, "load, %d threads", cores);
  Print(label, all, bare.wall);
  std::printf("peak RSS against the JSON bytes: bare %.2fx, one thread %.2fx, %d threads %.2fx\n",
              bare.rssMb * 1048576 / bytes, one.rssMb * 1048576 / bytes, cores, all.rssMb * 1048576 / bytes);
  return 0;
}
