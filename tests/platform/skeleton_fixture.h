/*
 * Finds the fixture files under the source directory set at build time and hands them to the
 * tests, either as raw text or as a loaded asset.
 */
#pragma once
// The hand-written two-bone skeleton of the skeletal tests, read without textures.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/skeleton/skeleton_asset.h"

namespace hemline::test {

inline std::string SkeletonFixturePath(const std::string& file) {
  return std::string(HEMLINE_SOURCE_DIR) + "/tests/platform/fixtures/skeleton/" + file;
}

inline std::string ReadSkeletonFixture(const std::string& file) {
  std::ifstream in(SkeletonFixturePath(file), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Returns null after recording a failure, so callers must check before use. ASSERT cannot be used
// here because it needs a function returning void.
inline std::shared_ptr<SkeletonAsset> LoadTwoBones() {
  std::string error;
  auto asset =
      LoadSkeletonFiles(SkeletonFixturePath("two_bones.json"), SkeletonFixturePath("two_bones.atlas"), nullptr, error);
  EXPECT_NE(asset, nullptr) << error;
  return asset;
}

}  // namespace hemline::test
