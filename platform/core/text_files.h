#pragma once
// The client's one way to read a whole file and to trim a line. Everything
// above the engine (tables, record, network, tools) uses these.
#include <string>
#include <string_view>

namespace hemline {

// The bytes of `path` into `out`, read once into a buffer sized from the file
// (no stream copies: table loading is on the start-up path); false (and `out` untouched) when the file
// cannot be opened or read.
bool ReadFile(const std::string& path, std::string& out);

// `s` without leading and trailing white space (space, tab, CR, LF, VT, FF).
std::string_view Trim(std::string_view s);

}  // namespace hemline
