// The whole generation run: what to draw comes from the content, how from the art sources.
#pragma once

#include <cstddef>
#include <string>

namespace artgen {

struct GenerateOptions {
  std::string contentDir, artDir, outDir, listDir;
  int jobs = 0;  // 0: one per hardware thread
};

struct GenerateReport {
  size_t pictures = 0, skeletons = 0, music = 0, effects = 0, voices = 0;
  double seconds = 0;
};

GenerateReport generateAll(const GenerateOptions& o);

}  // namespace artgen
