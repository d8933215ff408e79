#include "story/story_log.h"

#include <cstdio>
#include <set>

namespace hemline {
namespace {
std::string g_script;
int g_row = 0;
std::set<std::string> g_seen;
int g_count = 0;
}  // namespace

void SetStoryLogPlace(const std::string& _script, int _rowId) {
  g_script = _script;
  g_row = _rowId;
}

void StoryMissing(const std::string& _what, const std::string& _name) {
  // Once per script and name: music kept over many rows is reported at the first.
  if (!g_seen.insert(g_script + "\n" + _what + "\n" + _name).second) return;
  const std::string where = g_row > 0 ? g_script + " row " + std::to_string(g_row) : g_script + " (opening)";
  const std::string line = where + ": " + _what + " \"" + _name + "\" does not exist";
  ++g_count;
  std::fprintf(stderr, "hemline: %s\n", line.c_str());
}

int StoryMissingCount() { return g_count; }
void ResetStoryMissing() {
  g_seen.clear();
  g_count = 0;
}

}  // namespace hemline
