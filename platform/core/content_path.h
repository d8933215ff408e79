#pragma once
// The one check of a resource path before it meets the file system. Paths are
// the game's own, relative to the content folder and without extension
// ("Images/UI/...", "Sounds/Voice/v_1"); downloaded scripts and tables name
// them too, so every kind (pictures, sounds, voices, clips, layouts,
// skeletons, particles) is refused the same way when it could leave the folder.
#include <string_view>

namespace hemline {

// True for a non-empty relative path of plain parts: no leading "/", no "\",
// no empty, "." or ".." part, no control character.
bool IsContentPath(std::string_view path);

}  // namespace hemline
