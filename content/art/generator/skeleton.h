// A character as a skeletal export: the skeleton JSON (bones, slots, the
// default skin with every region attachment, animations), its text atlas and
// the atlas pages.
#pragma once

#include "design.h"

#include <set>
#include <string>
#include <vector>

namespace artgen {

struct SkeletonFiles {
  std::string jsonPath, atlasPath;
  std::vector<std::string> pagePaths;
  size_t attachments = 0;
};

// Writes <dir>/ch<id>_SkeletonData.json, <dir>/ch<id>_SkeletonData.atlas and
// the pages <dir>/ch<id>.png, ch<id>_2.png, ...
SkeletonFiles writeSkeleton(const ArtSources& art, const CharacterDesign& d, const std::vector<WearLook>& wear,
                            const std::set<std::string>& faceIds, const std::string& dir);

}  // namespace artgen
