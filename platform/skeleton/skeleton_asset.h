#pragma once
// Loading a character export: "<stem>.json" (the skeleton) with "<stem>.atlas"
// beside it and the atlas pages in the same folder. Resource paths are the
// game's own, relative to the content root and without extension
// ("Images/CH/1_Character/ch1/ch1_SkeletonData"); pages come through the
// toolkit's sprite hook, so the game's resource cache serves them.
#include <memory>
#include <string>

#include "platform/skeleton/atlas.h"
#include "platform/skeleton/skeleton_data.h"

namespace hemline {

struct SkeletonAsset {
  std::shared_ptr<const Atlas> atlas;  // null for a skeleton read without one
  std::shared_ptr<const SkeletonData> data;
};

// Reads a skeleton and its atlas from files. `pages` loads each page picture
// (null loader: no textures, for reading and posing without drawing).
std::shared_ptr<SkeletonAsset> LoadSkeletonFiles(const std::string& jsonFile, const std::string& atlasFile,
                                                 const AtlasTextureLoader& pages, std::string& error);

// Loads by resource path from the current engine's content root, cached per
// path and renderer. Null with `error` set when a file is missing or malformed.
std::shared_ptr<SkeletonAsset> LoadSkeletonAsset(const std::string& resourcePath, std::string& error);
// True when "<content root>/<resourcePath>.json" exists (for fallbacks between paths).
bool SkeletonAssetExists(const std::string& resourcePath);
void ClearSkeletonCache();

}  // namespace hemline
