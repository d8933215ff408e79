// The server under clients that hold connections, trickle bytes, send too much, and
// under a sustained write burst: others stay served and the disk stays bounded.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

class HostileClientTest : public ::testing::Test {
 protected:
  void SetUp() override { storage = MakeTestStorage("sqlite"); }
  void TearDown() override { DropTestStorage(storage); }

  // Whether the server closed `fd` (EOF or reset) within `limit`.
  static bool ClosedWithin(int fd, std::chrono::milliseconds limit) {
    timeval tv{0, 100 * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char buf[256];
    for (auto end = Clock::now() + limit; Clock::now() < end;) {
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
    }
    return false;
  }

  // Sends `raw` bytes on a fresh connection and returns everything until the server closes.
  static std::string Exchange(uint16_t port, const std::string& raw) {
    const int fd = ConnectFrom(port, "127.0.0.1");
    if (fd < 0) return "";
    for (size_t sent = 0; sent < raw.size();) {
      ssize_t n = ::send(fd, raw.data() + sent, raw.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    std::string answer;
    char buf[4096];
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) answer.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return answer;
  }

  static std::string Metric(uint16_t port, const std::string& name) {
    const std::string text = HttpPost(port, "/metrics", "", {}, "GET").body;
    auto at = text.find("\n" + name + " ");
    return at == std::string::npos ? ""
                                   : text.substr(at + name.size() + 2, text.find('\n', at + 1) - at - name.size() - 2);
  }

  TestStorage storage;
};

TEST_F(HostileClientTest, ManyIdleAndSlowConnectionsDoNotLockOthersOut) {
  ServerProcess server(storage, {"--max-connections", "500", "--max-connections-per-address", "40",
                                 "--connection-reserve", "40", "--read-timeout-seconds", "3"});
  // Twelve attacking addresses each try 50 connections, half idle, half trickling a
  // request: each is held to 40, and the last 40 places stay for newcomers.
  // The kernel completes every handshake; the refused ones are closed on accept.
  std::vector<int> held;
  const std::string partial = "POST /userdata/save_data HTTP/1.1\r\nHost: x\r\n";
  for (int a = 0; a < 12; ++a) {
    const std::string from = "127.0.1." + std::to_string(a + 1);
    for (int i = 0; i < 50; ++i) {
      int fd = ConnectFrom(server.port(), from);
      ASSERT_GE(fd, 0);
      if (i % 2) ::send(fd, partial.data(), partial.size(), MSG_NOSIGNAL);
      held.push_back(fd);
    }
  }
  // 11 addresses hold 40 each; the twelfth gets 20 before the reserve begins.
  // Generous: on a loaded two-core machine the accepts can lag well behind the connects.
  for (int i = 0; i < 1000 && Metric(server.port(), "hemline_connections_open") != "461"; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const std::string metrics = HttpPost(server.port(), "/metrics", "", {}, "GET", "127.0.2.2").body;
  EXPECT_NE(metrics.find("hemline_connections_refused_total{reason=\"per_address\"} 110\n"), std::string::npos)
      << metrics;
  EXPECT_NE(metrics.find("hemline_connections_refused_total{reason=\"reserve\"} 30\n"), std::string::npos) << metrics;

  // A newcomer is served at once.
  const auto started = Clock::now();
  GameClient victim(server.port());
  victim.from = "127.0.2.1";
  EXPECT_EQ(victim.Login("guest", RandomGuestId())["result"], 1);
  EXPECT_EQ(victim.Load()["result"], 1);
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(1));

  // Idle and trickling connections alike are cut after the read time-out, not after a minute.
  int closed = 0, accepted = 0;
  for (int fd : held) {
    if (ClosedWithin(fd, std::chrono::milliseconds(accepted == 0 ? 6000 : 2000))) ++closed;
    ++accepted;
    ::close(fd);
  }
  EXPECT_EQ(closed, accepted);
  // Every connection's end is counted: only the /metrics request itself stays open.
  for (int i = 0; i < 500 && Metric(server.port(), "hemline_connections_open") != "1"; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(Metric(server.port(), "hemline_connections_open"), "1");
}

TEST_F(HostileClientTest, BodiesOverTheLimitGet413AndTheConnectionIsClosed) {
  ServerProcess server(storage);
  GameClient p(server.port());
  ASSERT_EQ(p.Login("guest", RandomGuestId())["result"], 1);
  ASSERT_EQ(p.Load()["result"], 1);
  const std::string huge = json{
      {"USER_DATA", {{"pad", std::string(2 << 20, 'x')}}},
      {"USER_ID", p.userId},
      {"DATA_VERSION", p.version},
      {"CHANNEL", 1}}.dump();
  EXPECT_EQ(p.Raw("/userdata/save_data", huge).status, 413);

  // The same without a length: a chunked body is cut off at the limit, then refused.
  std::string chunked = "POST /userdata/save_data HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (int i = 0; i < 40; ++i) chunked += "10000\r\n" + std::string(0x10000, 'y') + "\r\n";
  const std::string answer = Exchange(server.port(), chunked + "0\r\n\r\n");
  EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer.substr(0, 200);

  EXPECT_NE(HttpPost(server.port(), "/metrics", "", {}, "GET")
                .body.find("hemline_requests_total{route=\"too_large\",status=\"413\"} 2"),
            std::string::npos);
  EXPECT_NE(server.Stderr().find("refused a request body over the"), std::string::npos);
  EXPECT_EQ(p.Save({{"after", 1}})["result"], 1);  // nothing else was disturbed
}

TEST_F(HostileClientTest, MalformedRequestsGet400) {
  ServerProcess server(storage);
  const std::string cases[] = {
      "GARBAGE\r\n\r\n",
      "GET /healthz HTTP/1.1\r\nHost: x\r\nNo colon here\r\n\r\n",
      "GET /" + std::string(10000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n",  // past the URL limit
      "POST /util/time HTTP/1.1\r\nContent-Length: nope\r\n\r\n",
  };
  for (const std::string& raw : cases) {
    const std::string answer = Exchange(server.port(), raw);
    EXPECT_EQ(answer.rfind("HTTP/1.1 400", 0), 0u) << raw.substr(0, 60) << " -> " << answer.substr(0, 100);
  }
  EXPECT_NE(HttpPost(server.port(), "/metrics", "", {}, "GET")
                .body.find("hemline_requests_total{route=\"malformed\",status=\"400\"} 4"),
            std::string::npos);
}

TEST_F(HostileClientTest, TheWriteAheadLogStaysBoundedUnderASustainedBurst) {
  constexpr uintmax_t kLimit = 1 << 20;
  ServerProcess server(storage, {"--sqlite-wal-limit-bytes", std::to_string(kLimit)});
  const std::string wal = storage.url.substr(7) + "-wal";
  std::atomic<bool> stop{false};
  std::atomic<int> saved{0}, failed{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < 8; ++w) {
    writers.emplace_back([&, w] {
      GameClient c(server.port());
      if (c.Login("guest", RandomGuestId()).value("result", 0) != 1 || c.Load().value("result", 0) != 1) {
        ++failed;
        return;
      }
      for (int n = 0; !stop; ++n) {
        // Every save differs, so every commit writes pages.
        json record = {{"writer", w}, {"n", n}, {"pad", std::string(20000, static_cast<char>('a' + n % 26))}};
        if (c.Save(record).value("result", 0) == 1) ++saved;
        else ++failed;
      }
    });
  }
  uintmax_t peak = 0;
  for (auto end = Clock::now() + std::chrono::seconds(3); Clock::now() < end;) {
    std::error_code ec;
    peak = std::max(peak, std::filesystem::file_size(wal, ec) * !ec);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  stop = true;
  for (auto& t : writers) t.join();
  EXPECT_EQ(failed.load(), 0);
  // Written in all: many times the bound. The log holds at most the bound plus one batch.
  EXPECT_GT(static_cast<uintmax_t>(saved.load()) * 20000, 8 * kLimit);
  EXPECT_LT(peak, kLimit + (2u << 20)) << "saves: " << saved.load();
}

}  // namespace
}  // namespace hemline::server::testing
