// Whole-file reads and safe whole-file writes.
#include "tables/json_parser.h"

#include <cstdio>

#include <unistd.h>

#include "platform/core/text_files.h"

namespace hemline::tables::JsonParser {

bool ReadFile(const std::string& path, std::string& text) { return hemline::ReadFile(path, text); }

bool WriteFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  FILE* f = std::fopen(temporary.c_str(), "wb");
  if (!f) return false;
  const bool written =
      std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace hemline::tables::JsonParser
