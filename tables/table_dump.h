#pragma once
// A loaded table set as one JSON object, for tools: each registered table under
// its record class name (rows in storage order, every member; group tables as
// an object of group key to rows), plus "texts" (key to the shown text),
// "globals" and "stories" (script name to rows).
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace hemline::tables {

class TableStorage;

// `only` (a class name, file name, "texts", "globals", "stories" or a script
// name) limits the output; empty gives everything. False when `only` names nothing.
bool DumpTableSet(const TableStorage& storage, bool korean, const std::string& only, nlohmann::json& out);

}  // namespace hemline::tables
