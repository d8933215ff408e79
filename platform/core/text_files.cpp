#include "platform/core/text_files.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hemline {

bool ReadFile(const std::string& path, std::string& out) {
  std::string text;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return false;
  }
  // One buffer sized from the file, filled by read() straight into it: no
  // stream buffer, no second copy.
  const size_t expected = S_ISREG(info.st_mode) ? static_cast<size_t>(info.st_size) : 0;
  text.clear();
  text.resize(expected);
  size_t filled = 0;
  bool ok = true;
  auto readSome = [&](char* into, size_t room) {
    for (;;) {
      const ssize_t got = ::read(fd, into, room);
      if (got >= 0 || errno != EINTR) {
        ok = got >= 0;
        return got > 0 ? static_cast<size_t>(got) : 0;
      }
    }
  };
  while (filled < expected) {
    const size_t got = readSome(text.data() + filled, expected - filled);
    if (got == 0) break;  // the file shrank since it was measured
    filled += got;
  }
  text.resize(filled);
  // A file that grew since, or reports no size: read on to its end.
  char more[4096];
  while (ok)
    if (const size_t got = readSome(more, sizeof more)) text.append(more, got);
    else break;
  ::close(fd);
  if (ok) out = std::move(text);
  return ok;
}

std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace hemline
