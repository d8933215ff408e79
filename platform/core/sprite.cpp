/*
 * Finds sprites by content path, through an installed loader if there is one, else by searching
 * the content folder. The built-in search keeps what it loads in one cache tied to a renderer and
 * a content root, and empties it when either changes. A sprite covers a pixel rectangle of its
 * texture, or the whole texture when that rectangle is empty.
 */
#include "platform/core/sprite.h"

#include "platform/core/content_path.h"

#include <filesystem>
#include <map>

#include "platform/core/engine.h"
#include "platform/render/image_io.h"

namespace hemline {
namespace {

SpriteLoader& InstalledLoader() {
  static SpriteLoader loader;
  return loader;
}

struct DefaultCache {
  uint64_t renderer = 0;
  std::string root;
  std::map<std::string, std::shared_ptr<const Sprite>> sprites;  // only hits: a missing file may appear later
};
DefaultCache& Cache() {
  static DefaultCache cache;
  return cache;
}

}  // namespace

Vec2 Sprite::PixelSize() const {
  if (rect.w > 0 && rect.h > 0) return {rect.w, rect.h};
  if (!texture) return {0, 0};
  return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

Rect Sprite::Uv() const {
  if (!texture || rect.w <= 0 || rect.h <= 0) return {0, 0, 1, 1};
  float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
  // Pixels to texture fractions: x = 64 and w = 32 on a 256-pixel-wide texture give 0.25 and
  // 0.125.
  return {rect.x / tw, rect.y / th, rect.w / tw, rect.h / th};
}

Rect Sprite::SourceRect() const { return rect; }

void SetSpriteLoader(SpriteLoader loader) { InstalledLoader() = std::move(loader); }

std::shared_ptr<const Sprite> LoadSprite(const std::string& path) {
  if (path.empty()) return nullptr;
  // An installed loader takes the place of both the cache and the file search.
  if (InstalledLoader()) return InstalledLoader()(path);
  return LoadSpriteFromContent(path);
}

std::shared_ptr<const Sprite> LoadSpriteFromContent(const std::string& path) {
  if (!Engine::HasCurrent()) return nullptr;
  Engine& engine = Engine::Current();
  Renderer* renderer = engine.renderer();
  if (!renderer) return nullptr;
  DefaultCache& cache = Cache();
  const std::string& root = engine.layouts().contentRoot();
  // Textures belong to the renderer that made them, and the same path can name another file under
  // a new root, so old entries cannot be reused.
  if (cache.renderer != renderer->instanceId() || cache.root != root) {
    cache.sprites.clear();
    cache.renderer = renderer->instanceId();
    cache.root = root;
  }
  if (auto it = cache.sprites.find(path); it != cache.sprites.end()) return it->second;
  std::shared_ptr<const Sprite> result;
  // Paths are the game's own, without extension; refuse ones that climb out of the content folder.
  if (IsContentPath(path)) {
    // The first existing file wins, so .png comes before .jpg; one that exists but cannot be
    // decoded ends the search. The empty entry tries the path as given.
    for (const char* ext : {".png", ".jpg", ".jpeg", ""}) {
      std::string file = root + "/" + path + ext;
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec)) continue;
      Bitmap bmp;
      if (!LoadImageFile(file, bmp)) break;
      auto sprite = std::make_shared<Sprite>();
      sprite->texture = renderer->CreateTexture(bmp);
      sprite->rendererId = renderer->instanceId();
      if (sprite->texture) result = sprite;
      break;
    }
  }
  if (result) cache.sprites[path] = result;
  return result;
}

// Sprites still held elsewhere live on; only the cache's share is dropped.
void ClearSpriteCache() { Cache() = DefaultCache{}; }

}  // namespace hemline
