#pragma once
// Operator commands against the server's storage ("hemline-tool server ...").
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace hemline::server {

// `args` are the words after "server": [--storage URL] COMMAND ... Returns the exit status.
int RunAdminCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
std::string AdminUsage();

// "2025-03-01", "2025-03-01T12:00:00Z", "2025-03-01T21:00:00+09:00" (no zone: UTC).
std::optional<int64_t> ParseIso8601(const std::string& text);

}  // namespace hemline::server
