/*
 * Accepts or refuses a path by its text alone, without touching the disk.
 */
#include "platform/core/content_path.h"

namespace hemline {

bool IsContentPath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  for (unsigned char c : path)
    if (c < 0x20 || c == 0x7f || c == '\\') return false;
  // "a//b" yields the parts "a" and "", so it is refused; a trailing "/" fails the same way.
  for (size_t start = 0;;) {
    const size_t slash = path.find('/', start);
    const std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

}  // namespace hemline
