#pragma once
// References of a player record to table rows that do not exist (any more):
// wear, stories, characters, posts, goods, offers, pages, windows and levels.
// One text per reference, naming the member and the id.
#include <string>
#include <vector>

namespace hemline {

class DataManager;

std::vector<std::string> FindMissingRows(const DataManager& dm);

}  // namespace hemline
