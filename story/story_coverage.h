#pragma once
// Branch coverage for writers: with a coverage file set (the game's --coverage FILE), the
// story screen appends one line per row it shows and per option taken, so that
// `hemline-tool story coverage FILE --content DIR` can list what no run reached.
// Lines: SCRIPT <tab> ROW <tab> "-" for a row shown (ROW is the 1-based row position),
// SCRIPT <tab> ROW <tab> "choice K" for option K taken there.
#include <string>

namespace StoryCoverage {

// Appends to `path` from now on ("" stops recording). Returns false, with a message on
// stderr, when the file cannot be opened for appending.
bool SetFile(const std::string& path);
void RowShown(const std::string& script, int row);
void ChoiceTaken(const std::string& script, int row, int option);

}  // namespace StoryCoverage
