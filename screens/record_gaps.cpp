/*
 * Turns the result of FindMissingRows into a single log line of story names and leaves entries of
 * other kinds out.
 */
#include "screens/record_gaps.h"

#include <cstdio>
#include <string>

#include "data/record_check.h"

namespace hemline {

void LogStoriesWithoutRows(const DataManager& _dm, const char* _screen) {
  std::string names;
  for (const std::string& missing : FindMissingRows(_dm)) {
    if (missing.rfind("dicStoryData.", 0) != 0) continue;
    // The prefix has 13 characters, and the name runs from there to the colon, or to the end
    // without one: "dicStoryData.12:x" has its colon at 15 and gives "12".
    const size_t end = missing.find(':');
    names += (names.empty() ? "" : ", ") + missing.substr(13, end == std::string::npos ? std::string::npos : end - 13);
  }
  if (!names.empty())
    std::fprintf(stderr, "hemline: %s: the record names stories without a table row: %s\n", _screen, names.c_str());
}

}  // namespace hemline
