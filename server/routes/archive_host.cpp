// The table-archive host: GET (or HEAD) /CommonTemplate/{stage}/{package}/template_{version}.zip
// streams ARCHIVE_DIR/{stage}/{package}/template_{version}.zip.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <utility>

#include "server/routes/routes.h"

namespace hemline::server {
namespace {

constexpr std::string_view kPrefix = "/CommonTemplate/";

// Path parts may only be what the game puts there (dots are already underscores),
// so no request can climb out of the archive folder.
bool SafePart(std::string_view part) {
  if (part.empty() || part.size() > 128) return false;
  for (char ch : part)
    if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-')) return false;
  return true;
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Opens stage/package/file below the archive folder, following no link on the way
// (O_NOFOLLOW on every part) and never blocking on a FIFO or device (O_NONBLOCK);
// only a regular file is answered. Returns -1 otherwise.
int OpenArchive(const std::string& root, const std::string_view (&parts)[3], uint64_t& size) {
  Fd rootDir(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (rootDir.get() < 0) return -1;
  Fd stage(::openat(rootDir.get(), std::string(parts[0]).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (stage.get() < 0) return -1;
  Fd package(::openat(stage.get(), std::string(parts[1]).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (package.get() < 0) return -1;
  Fd file(::openat(package.get(), std::string(parts[2]).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  size = static_cast<uint64_t>(st.st_size);
  return file.release();
}

HttpReply Serve(const HttpRequest& request, Services& services) {
  auto reply = [](int status, const char* message) {
    HttpReply r = JsonReply(status, {{"message", message}});
    r.route = "archive";
    return r;
  };
  if (request.method != "GET" && request.method != "HEAD") return reply(404, "no such archive");
  std::string_view rest = std::string_view(request.path).substr(kPrefix.size());
  std::string_view parts[3];
  for (size_t i = 0, start = 0; i < 3; ++i) {
    size_t slash = rest.find('/', start);
    if ((slash == std::string_view::npos) != (i == 2)) return reply(404, "no such archive");
    parts[i] = rest.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    start = slash + 1;
  }
  std::string_view file = parts[2];
  if (!SafePart(parts[0]) || !SafePart(parts[1]) || file.size() < 14 || file.substr(0, 9) != "template_" ||
      file.substr(file.size() - 4) != ".zip" || !SafePart(file.substr(9, file.size() - 13)))
    return reply(404, "no such archive");
  uint64_t size = 0;
  Fd fd(OpenArchive(services.config.archiveDir, parts, size));
  if (fd.get() < 0) return reply(404, "no such archive");
  // Each transfer holds a connection for a while, so their number is bounded.
  if (services.downloads.fetch_add(1) >= services.config.maxDownloads) {
    --services.downloads;
    return reply(503, "too many downloads at once, try again");
  }
  HttpReply ok;
  ok.route = "archive";
  ok.contentType = "application/zip";
  ok.file = std::make_shared<FileBody>(fd.release(), size, [&services] { --services.downloads; });
  return ok;
}

}  // namespace

void AddArchiveRoutes(std::vector<PlainRoute>& routes) {
  routes.push_back({"archive", [](const HttpRequest& r) { return r.path.rfind(kPrefix, 0) == 0; }, Serve});
}

}  // namespace hemline::server
