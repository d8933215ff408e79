#pragma once
// The player-facing texts of the network layer: a key's localized text through
// the data manager, the key itself when no table has it.
#include <string>

namespace hemline {

std::string NetText(const std::string& key);

}  // namespace hemline
