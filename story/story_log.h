#pragma once
// One line on stderr for a script row whose picture, sound, particle, bubble or
// character does not exist: the row is shown without it. The story player
// sets the script and row being played, so every message names them.
#include <string>

namespace hemline {

void SetStoryLogPlace(const std::string& _script, int _rowId);
// "<script> row <id>: <what> "<name>" does not exist", once per script and name.
void StoryMissing(const std::string& _what, const std::string& _name);
// How many missing elements were reported since the last reset (tests and the preview read it).
int StoryMissingCount();
void ResetStoryMissing();

}  // namespace hemline
