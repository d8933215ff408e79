/*
 * Runs the real server binary as a child process and talks to it over loopback sockets.
 * MakeTestStorage picks a fresh folder and URL, ServerProcess starts the server on them and learns
 * its port from the log, and GameClient sends JSON requests there through HttpPost and
 * ConnectFrom. A client keeps the token, user id and version from its answers, so Login comes
 * before Load, and Load before Save.
 */
#include "server_harness.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace hemline::server::testing {
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Names must differ between calls and between test processes running side by side, so the seed
// mixes a random value, the process id and a call counter. The id is shifted by 20 bits to keep it
// clear of the counter's low bits.
std::string RandomHex(size_t n) {
  static std::atomic<uint64_t> counter{0};
  std::mt19937_64 rng(std::random_device{}() ^ (static_cast<uint64_t>(::getpid()) << 20) ^ counter++);
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) s += hex[rng() % 16];
  return s;
}

}  // namespace

// Moves the hex letters a to f up to g to l and leaves digits alone, so "3fa0" becomes "3lg0".
std::string RandomGuestId() {
  std::string id = RandomHex(20);
  for (char& ch : id)
    if (ch >= 'a' && ch <= 'f') ch = static_cast<char>('g' + (ch - 'a'));  // letters and digits, as the game makes them
  return id;
}

std::string NewSchemaName() { return "t_" + RandomHex(12); }

int ConnectFrom(uint16_t port, const std::string& from) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  // Ten seconds for each send or receive, so a silent server ends a test with an error instead of
  // hanging it.
  timeval tv{10, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  // The source port stays 0, which lets the kernel choose a free one.
  sockaddr_in source{};
  source.sin_family = AF_INET;
  ::inet_pton(AF_INET, from.c_str(), &source.sin_addr);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
      ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Sends one request on a new connection and reads until the server closes it, which the
// Connection: close header asks for. A failed connection or an answer without a complete HTTP/1
// head returns the result as it was constructed.
HttpResult HttpPost(uint16_t port, const std::string& path, const std::string& body,
                    const std::map<std::string, std::string>& headers, const std::string& method,
                    const std::string& from) {
  HttpResult result;
  int fd = ConnectFrom(port, from);
  if (fd < 0) return result;
  std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  for (const auto& [name, value] : headers) request += name + ": " + value + "\r\n";
  request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  request += body;
  size_t sent = 0;
  while (sent < request.size()) {
    ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;  // the server may refuse a huge body before reading it all
    sent += static_cast<size_t>(n);
  }
  std::string response;
  char buf[65536];
  while (true) {
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    response.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  auto headerEnd = response.find("\r\n\r\n");
  if (response.rfind("HTTP/1.", 0) != 0 || headerEnd == std::string::npos) return result;
  // "HTTP/1.1 " is nine characters long, so the status digits begin at offset 9.
  result.status = std::atoi(response.c_str() + 9);
  result.head = response.substr(0, headerEnd);
  // The body is kept exactly as received; no transfer encoding is undone.
  result.body = response.substr(headerEnd + 4);
  return result;
}

// The folder is made for both engines. With PostgreSQL and no URL in the environment, engine stays
// empty, which callers take as a sign to skip.
TestStorage MakeTestStorage(const std::string& engine) {
  TestStorage storage;
  storage.dir = (fs::temp_directory_path() / ("hemline-server-test-" + RandomHex(12))).string();
  fs::create_directories(storage.dir);
  if (engine == "sqlite") {
    storage.engine = engine;
    storage.url = "sqlite:" + storage.dir + "/hemline.db";
  } else {
    const char* pg = std::getenv("HEMLINE_TEST_PG_URL");
    if (!pg || !*pg) return storage;
    std::string base = pg;
    storage.engine = engine;
    // The schema goes last in the URL because DropTestStorage takes everything after schema= as
    // its name.
    storage.url = base + (base.find('?') == std::string::npos ? "?" : "&") + "schema=" + NewSchemaName();
  }
  return storage;
}

// A second way into the same storage, beside the server's own, with small pools since only the
// test uses it.
std::unique_ptr<Storage> OpenAdmin(const TestStorage& storage) {
  StorageOptions options;
  options.pgConnections = 2;
  options.sqliteReaders = 1;
  return OpenStorage(storage.url, options);
}

ServerProcess::ServerProcess(const TestStorage& storage, std::vector<std::string> extraArgs)
    : storage_(storage), args_(std::move(extraArgs)) {
  // A log folder per process, so that a restart on the same storage does not overwrite the earlier
  // output.
  logDir_ = storage_.dir + "/proc-" + RandomHex(6);
  fs::create_directories(logDir_);
  Start();
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) Kill();
}

// Forks the server and returns once its port is known. Port 0 lets the kernel choose, so tests can
// run in parallel.
void ServerProcess::Start() {
  std::vector<std::string> argv = {HEMLINE_SERVER_BIN,
                                   "--listen",
                                   "127.0.0.1:0",
                                   "--storage",
                                   storage_.url,
                                   "--data-dir",
                                   storage_.dir + "/data",
                                   "--access-log",
                                   logDir_ + "/access.log",
                                   "--settings-refresh-ms",
                                   "0",
                                   "--workers",
                                   "16",
                                   "--pg-connections",
                                   "4",
                                   "--max-record-bytes",
                                   "262144",
                                   "--test-signin",
                                   "true"};
  // Extra arguments follow the defaults, so a test can repeat a switch, such as --test-signin
  // false, to replace the value above.
  argv.insert(argv.end(), args_.begin(), args_.end());
  const std::string errPath = logDir_ + "/stderr.txt";
  pid_ = ::fork();
  if (pid_ == 0) {
    int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err, 2);
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    std::vector<char*> raw;
    // execv wants a null-terminated array of mutable pointers. They point into argv, which stays
    // alive until the call.
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    ::execv(raw[0], raw.data());
    ::_exit(127);
  }
  // Bounded wait for the "listening on HOST:PORT" line.
  for (int i = 0; i < 1000; ++i) {
    std::string text = ReadFile(errPath);
    auto at = text.find("listening on 127.0.0.1:");
    if (at != std::string::npos) {
      // 23 is the length of the text searched for; atoi reads the digits after it and stops at the
      // first other character.
      port_ = static_cast<uint16_t>(std::atoi(text.c_str() + at + 23));
      // The console, when configured, is listening before the game port opens.
      if (auto c = text.find("console at 127.0.0.1:"); c != std::string::npos)
        consolePort_ = static_cast<uint16_t>(std::atoi(text.c_str() + c + 21));
      return;
    }
    int status = 0;
    // Notices an early exit without blocking. The child is reaped by this call, so pid_ is cleared
    // before the throw, whose message carries the server's own output.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      throw std::runtime_error("hemline-server exited at start: " + text);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  throw std::runtime_error("hemline-server did not start: " + ReadFile(errPath));
}

// Waits after the signal, so the process is really gone and its files and port are released on
// return. Calling it again does nothing.
void ServerProcess::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
}

// Asks for an orderly stop and waits for as long as that takes. Returns the exit code, or 128 plus
// the signal number if a signal ended it: 137 for SIGKILL, which is 9. Without a running process
// it returns -1.
int ServerProcess::Terminate() {
  if (pid_ <= 0) return -1;
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Both logs are read from disk on each call, so they also work after the process has ended.
std::string ServerProcess::Stderr() const { return ReadFile(logDir_ + "/stderr.txt"); }
std::string ServerProcess::AccessLog() const { return ReadFile(logDir_ + "/access.log"); }

HttpResult GameClient::Raw(const std::string& path, const std::string& body) const {
  std::map<std::string, std::string> headers = {{"Content-Type", "application/json"},
                                                {"package", package_},
                                                {"device_uuid", "test-device"},
                                                {"app_ver", appVer_},
                                                {"device_type", "AOS"},
                                                {"access_token", token}};
  // Applied last, so a test can replace any default header, add one, or leave one out with the
  // value <drop>.
  for (const auto& [name, value] : headerOverrides) {
    if (value == "<drop>") headers.erase(name);
    else headers[name] = value;
  }
  return HttpPost(port_, path, body, headers, "POST", from);
}

nlohmann::json GameClient::Call(const std::string& path, const nlohmann::json& body) const {
  HttpResult r = Raw(path, body.dump());
  // Any other status becomes a small object such as {"http_status": 404}. It has no result field,
  // so value("result", 0) gives 0 and callers see a failure.
  if (r.status != 200) return {{"http_status", r.status}};
  return r.Json();
}

nlohmann::json GameClient::Login(const std::string& loginType, const std::string& authId) {
  auto answer = Call("/auth/login", {{"LOGIN_TYPE", loginType}, {"AUTH_ID", authId}, {"AD_ID", ""}});
  // State changes only on success: after a refused login the client still holds its earlier token
  // and user id.
  if (answer.value("result", 0) == 1) {
    token = answer["res_data"]["access_token"];
    userId = answer["res_data"]["user_id"];
  }
  return answer;
}

nlohmann::json GameClient::Load() {
  auto answer = Call("/userdata/load_data", {{"USER_ID", userId}, {"CHANNEL", 1}});
  // Save sends this version back as DATA_VERSION.
  if (answer.value("result", 0) == 1) version = answer["res_data"]["VERSION"];
  return answer;
}

// Leaves the client unchanged, so repeated saves send the same DATA_VERSION until the next Load.
nlohmann::json GameClient::Save(const nlohmann::json& record) const {
  return Call("/userdata/save_data",
              {{"USER_DATA", record}, {"USER_ID", userId}, {"DATA_VERSION", version}, {"CHANNEL", 1}});
}

}  // namespace hemline::server::testing
