#pragma once
// The story selection screens show what the tables hold; a saved record that
// names stories with no table row (an old save, a changed table) costs one
// log line on the screen that lists them, never a crash.
namespace hemline {

class DataManager;

// Logs one line naming the record's stories that no table row describes; nothing when there are none.
void LogStoriesWithoutRows(const DataManager& _dm, const char* _screen);

}  // namespace hemline
