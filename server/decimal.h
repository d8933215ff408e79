#pragma once
// Unsigned decimal text as player ids, token expiries and reward numbers carry it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace hemline::server {

// 1 to 18 digits and nothing else (no sign, no spaces): every such text fits an int64_t.
std::optional<int64_t> ParseDigits(std::string_view text);

}  // namespace hemline::server
