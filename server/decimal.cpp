/*
 * Checks length before any arithmetic, then builds the value digit by digit: "407" goes 4, 40,
 * 407.
 */
#include "server/decimal.h"

namespace hemline::server {

std::optional<int64_t> ParseDigits(std::string_view text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  int64_t v = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + (ch - '0');
  }
  return v;
}

}  // namespace hemline::server
