// Whole-file reads and safe whole-file writes.
#include "tables/json_parser.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hemline::tables::JsonParser {

bool ReadFile(const std::string& path, std::string& text) {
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
  return ok;
}

bool WriteFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  FILE* f = std::fopen(temporary.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
                       ::fsync(::fileno(f)) == 0;
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace hemline::tables::JsonParser
