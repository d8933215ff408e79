#pragma once
// A synthetic table set of a full game's size, for benchmarks and load tests:
// every table with realistic row counts, scripts of 300 to 600 rows with
// Korean text, choices, charm gates and departures, and comment threads for
// every post. Every reference resolves, so it passes the lint (without the
// asset checks: pictures and sounds are named, not made). Scale 1 is about
// 23 MB. The same scale always gives the same bytes.
#include <string>
#include <unordered_map>

namespace hemline::tables {

// File name (without ".json") to file text.
std::unordered_map<std::string, std::string> GenerateLargeTableSet(int scale);

}  // namespace hemline::tables
