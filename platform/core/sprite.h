#pragma once
// Sprites and the hook that loads them. A sprite is a picture (or a part of an
// atlas texture) with optional nine-slice borders. Components never open files
// themselves: they ask LoadSprite, which goes through the installed loader, so
// the game's resource cache can take over loading. The default loader reads
// "<content root>/<path>.png" (or .jpg) through the current engine's renderer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/geometry.h"
#include "platform/render/renderer.h"

namespace hemline {

struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect rect;           // pixels inside the texture; w == 0: the whole texture
  SliceBorder border;  // nine-slice borders in pixels
  float pixelsPerUnit = 1;
  uint64_t rendererId = 0;  // Renderer::instanceId() of the texture's renderer; 0: any

  // Size in pixels of the sprite's part of the texture.
  Vec2 PixelSize() const;
  // The sprite's part of the texture as uv (0..1, v down).
  Rect Uv() const;
  // Pixel rectangle for Renderer::DrawTexture.
  Rect SourceRect() const;
};

using SpriteLoader = std::function<std::shared_ptr<const Sprite>(const std::string& path)>;

// Installs the loader every sprite request goes through; an empty function restores the default.
void SetSpriteLoader(SpriteLoader loader);
// Null when the picture does not exist or cannot be decoded.
std::shared_ptr<const Sprite> LoadSprite(const std::string& path);
// The default loader on its own (for a cache that wraps it).
std::shared_ptr<const Sprite> LoadSpriteFromContent(const std::string& path);
// Drops the default loader's cache (textures belong to one renderer).
void ClearSpriteCache();

}  // namespace hemline
