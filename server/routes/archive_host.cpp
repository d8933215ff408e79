// The table-archive host: GET /CommonTemplate/{stage}/{package}/template_{version}.zip
// serves ARCHIVE_DIR/{stage}/{package}/template_{version}.zip.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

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

HttpReply Serve(const HttpRequest& request, Services& services) {
  HttpReply notFound = JsonReply(404, {{"message", "no such archive"}});
  notFound.route = "archive";
  if (request.method != "GET" && request.method != "HEAD") return notFound;
  std::string_view rest = std::string_view(request.path).substr(kPrefix.size());
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t slash = rest.find('/', start);
    parts.push_back(rest.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (parts.size() != 3 || !SafePart(parts[0]) || !SafePart(parts[1])) return notFound;
  std::string_view file = parts[2];
  if (file.size() < 14 || file.substr(0, 9) != "template_" || file.substr(file.size() - 4) != ".zip" ||
      !SafePart(file.substr(9, file.size() - 13)))
    return notFound;
  std::filesystem::path path = std::filesystem::path(services.config.archiveDir) / std::string(parts[0]) /
                               std::string(parts[1]) / std::string(file);
  std::ifstream in(path, std::ios::binary);
  if (!in) return notFound;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  HttpReply reply;
  reply.route = "archive";
  reply.contentType = "application/zip";
  reply.body = bytes.str();
  return reply;
}

}  // namespace

void AddArchiveRoutes(std::vector<PlainRoute>& routes) {
  routes.push_back({"archive", [](const HttpRequest& r) { return r.path.rfind(kPrefix, 0) == 0; }, Serve});
}

}  // namespace hemline::server
