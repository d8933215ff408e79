/*
 * Loads a skeleton with its atlas and keeps the result for later requests. LoadSkeletonAsset
 * checks the resource path, looks in the cache and, on a miss, has LoadSkeletonFiles read both
 * files, passing a page loader that maps file paths back to resource paths. Assets are handed out
 * as shared pointers, so repeated requests share one asset.
 */
#include "platform/skeleton/skeleton_asset.h"
#include "platform/core/content_path.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/text_files.h"

namespace hemline {
namespace {

std::string FileNameOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

struct Cache {
  std::map<std::string, std::shared_ptr<SkeletonAsset>> assets;  // key: root, renderer, path
};
Cache& TheCache() {
  static Cache cache;
  return cache;
}

bool SafeResourcePath(const std::string& path) { return IsContentPath(path); }

}  // namespace

std::shared_ptr<SkeletonAsset> LoadSkeletonFiles(const std::string& jsonFile, const std::string& atlasFile,
                                                 const AtlasTextureLoader& pages, std::string& error) {
  auto asset = std::make_shared<SkeletonAsset>();
  std::string text;
  // The atlas comes first because the skeleton parser is given it. An empty atlas path skips this
  // step and leaves the atlas null.
  if (!atlasFile.empty()) {
    if (!ReadFile(atlasFile, text)) {
      error = FileNameOf(atlasFile) + ": cannot be read";
      return nullptr;
    }
    auto atlas = ParseAtlas(text, FileNameOf(atlasFile), error);
    if (!atlas) return nullptr;
    if (pages) LoadAtlasTextures(*atlas, FolderOf(atlasFile), pages);
    asset->atlas = atlas;
  }
  if (!ReadFile(jsonFile, text)) {
    error = FileNameOf(jsonFile) + ": cannot be read";
    return nullptr;
  }
  auto data = ParseSkeletonJson(text, FileNameOf(jsonFile), asset->atlas.get(), error);
  if (!data) return nullptr;
  // Set while the data is still writable; the asset holds it as const.
  data->atlas = asset->atlas;
  asset->data = std::move(data);
  return asset;
}

bool SkeletonAssetExists(const std::string& resourcePath) {
  if (!Engine::HasCurrent() || !SafeResourcePath(resourcePath)) return false;
  std::error_code ec;
  // With an error_code, a failed lookup returns false instead of throwing.
  return std::filesystem::is_regular_file(Engine::Current().layouts().contentRoot() + "/" + resourcePath + ".json", ec);
}

std::shared_ptr<SkeletonAsset> LoadSkeletonAsset(const std::string& resourcePath, std::string& error) {
  if (!SafeResourcePath(resourcePath)) {
    error = "\"" + resourcePath + "\": not a resource path";
    return nullptr;
  }
  if (!Engine::HasCurrent()) {
    error = resourcePath + ": no engine to load from";
    return nullptr;
  }
  Engine& engine = Engine::Current();
  const std::string& root = engine.layouts().contentRoot();
  uint64_t renderer = engine.renderer() ? engine.renderer()->instanceId() : 0;
  // The renderer's id is part of the key, so an asset whose textures were loaded under one
  // renderer is not returned under another.
  std::string key = root + "\n" + std::to_string(renderer) + "\n" + resourcePath;
  Cache& cache = TheCache();
  if (auto it = cache.assets.find(key); it != cache.assets.end()) return it->second;

  std::string file = root + "/" + resourcePath;
  // Pages go through the sprite hook by resource path, not by file.
  std::string folder = FolderOf(resourcePath);
  // With root "/data", a page arrives as "/data/Images/ch1/ch1.png" and is asked for as
  // "Images/ch1/ch1.png".
  AtlasTextureLoader pages = [folder](const std::string& pagePath) {
    return LoadAtlasPageSprite(folder.empty() ? FileNameOf(pagePath) : folder + "/" + FileNameOf(pagePath));
  };
  auto asset = LoadSkeletonFiles(file + ".json", file + ".atlas", pages, error);
  if (!asset) {
    // The message starts with a bare file name, so the resource folder is put in front. Failures
    // are not cached, and the next call reads the files again.
    error = FolderOf(resourcePath) + (folder.empty() ? "" : "/") + error;
    return nullptr;
  }
  cache.assets[key] = asset;
  return asset;
}

// Drops only the cache's own references; assets still held elsewhere stay alive.
void ClearSkeletonCache() { TheCache() = Cache{}; }

}  // namespace hemline
