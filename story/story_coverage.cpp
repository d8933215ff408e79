/*
 * Appends tab-separated coverage records to one process-wide stream that SetFile opens, switches
 * or closes; while it is closed both record calls do nothing, so callers need no check of their
 * own.
 */
#include "story/story_coverage.h"

#include <cstdio>
#include <fstream>

namespace StoryCoverage {
namespace {

std::ofstream& File() {
  static std::ofstream file;
  return file;
}

void Append(const std::string& script, int row, const std::string& what) {
  std::ofstream& f = File();
  if (!f.is_open()) return;
  // Flushed line by line: a run that is killed keeps what it showed.
  f << script << '\t' << row << '\t' << what << std::endl;
}

}  // namespace

bool SetFile(const std::string& path) {
  std::ofstream& f = File();
  if (f.is_open()) f.close();
  if (path.empty()) return true;
  // Drops error bits left by an earlier failed write or close before the stream is used again.
  f.clear();
  f.open(path, std::ios::app);
  if (!f.is_open()) {
    std::fprintf(stderr, "hemline: cannot append to the coverage file %s\n", path.c_str());
    return false;
  }
  return true;
}

void RowShown(const std::string& script, int row) { Append(script, row, "-"); }

void ChoiceTaken(const std::string& script, int row, int option) {
  Append(script, row, "choice " + std::to_string(option));
}

}  // namespace StoryCoverage
