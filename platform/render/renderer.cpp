/*
 * Numbers renderers from 1, which leaves 0 free to mean any renderer, and intersects rectangles,
 * giving zero size when they merely touch.
 */
#include "platform/render/renderer.h"

#include <algorithm>

namespace hemline {

uint64_t Renderer::NextInstanceId() {
  static uint64_t next = 0;
  return ++next;
}

Rect Rect::Intersect(const Rect& o) const {
  float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace hemline
