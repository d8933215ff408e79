// The non-game endpoints: table archives, the cross-promotion list, the local test
// sign-in provider, and what the configuration turns off.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <thread>

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Prepares the files that the endpoints read but starts no server, because each test needs its own
// switches. A ServerProcess is a local of the test body, so it is gone before TearDown deletes the
// folder under it.
class HostingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    storage = MakeTestStorage("sqlite");
    fs::create_directories(storage.dir + "/archives/live/com_hemline_game_gb");
    // The length is passed explicitly so that exactly seven bytes are written: P, K, 3, 4, z, i,
    // p. The HEAD test counts on that 7.
    std::ofstream(storage.dir + "/archives/live/com_hemline_game_gb/template_1_0_3.zip", std::ios::binary)
        << std::string("PK\x03\x04zip", 7);
    // Lies inside the archive folder but outside the live/package/template layout, so a 404 for it
    // shows that the path pattern decides, not mere presence in the folder.
    std::ofstream(storage.dir + "/archives/secret.txt") << "not for download";
    // Two entries: one for another app, and one for the package that the promotion test names as
    // the caller.
    std::ofstream(storage.dir + "/promo.json")
        << R"([{"appImageUrl":"http://127.0.0.1/a.png","urlLink":"http://127.0.0.1/a","appPackage":"com.other"},
                                                     {"appImageUrl":"http://127.0.0.1/self.png","urlLink":"x","appPackage":"com.hemline.game"}])";
  }
  void TearDown() override { DropTestStorage(storage); }
  TestStorage storage;
};

// HttpPost puts the path on the request line unchanged, so the dot segments and their %2e form
// reach the server as written, with no client tidying them first.
TEST_F(HostingTest, ArchivesAreServedByThePathPatternOnly) {
  ServerProcess server(storage, {"--archive-dir", storage.dir + "/archives"});
  HttpResult zip =
      HttpPost(server.port(), "/CommonTemplate/live/com_hemline_game_gb/template_1_0_3.zip", "", {}, "GET");
  EXPECT_EQ(zip.status, 200);
  EXPECT_EQ(zip.body, std::string("PK\x03\x04zip", 7));
  for (const char* path :
       {"/CommonTemplate/live/com_hemline_game_gb/template_9_9_9.zip", "/CommonTemplate/live/../secret.txt",
        "/CommonTemplate/live/%2e%2e/template_1.zip", "/CommonTemplate/../../archives/secret.txt",
        "/CommonTemplate/live/com_hemline_game_gb/../../secret.txt", "/CommonTemplate/secret.txt"})
    EXPECT_EQ(HttpPost(server.port(), path, "", {}, "GET").status, 404) << path;
}

// Every path here has the shape of a valid archive request, so the 404 must come from what lies on
// disk: a link to a file, a linked directory, a FIFO and a directory named like an archive.
TEST_F(HostingTest, OnlyRegularFilesInsideTheArchiveFolderAreServed) {
  const std::string package = storage.dir + "/archives/live/com_hemline_game_gb";
  fs::create_symlink("/etc/passwd", package + "/template_6_6_6.zip");
  fs::create_directories(storage.dir + "/outside/pkg");
  std::ofstream(storage.dir + "/outside/pkg/template_1_0_3.zip") << "outside";
  fs::create_directory_symlink(storage.dir + "/outside/pkg", storage.dir + "/archives/live/linked");
  // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here. A
  // server that simply opened it would tie up a worker.
  ASSERT_EQ(::mkfifo((package + "/template_7_7_7.zip").c_str(), 0644), 0);
  fs::create_directory(package + "/template_8_8_8.zip");
  ServerProcess server(storage, {"--archive-dir", storage.dir + "/archives"});
  for (const char* path :
       {"/CommonTemplate/live/com_hemline_game_gb/template_6_6_6.zip", "/CommonTemplate/live/linked/template_1_0_3.zip",
        "/CommonTemplate/live/com_hemline_game_gb/template_7_7_7.zip",
        "/CommonTemplate/live/com_hemline_game_gb/template_8_8_8.zip"}) {
    const auto started = std::chrono::steady_clock::now();
    HttpResult r = HttpPost(server.port(), path, "", {}, "GET");
    EXPECT_EQ(r.status, 404) << path;
    EXPECT_EQ(r.body.find("root:"), std::string::npos) << path;
    // Two seconds is well under the ten-second receive time-out in ConnectFrom, so a request that
    // hangs fails here instead of passing as a slow 404.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << path;
  }
  // HEAD tells the length GET would send, without the body.
  HttpResult head =
      HttpPost(server.port(), "/CommonTemplate/live/com_hemline_game_gb/template_1_0_3.zip", "", {}, "HEAD");
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.body, "");
  // Header names are case-insensitive in HTTP, so the head is lowered before the search.
  std::string lower = head.head;
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_NE(lower.find("content-length: 7\r\n"), std::string::npos) << head.head;
  EXPECT_EQ(server.Terminate(), 0);  // no worker is left waiting on the FIFO
}

// With one download place, a client that starts a 64 MiB transfer and stops reading holds that
// place. A second download must then get 503, and must succeed again after the first client goes
// away.
TEST_F(HostingTest, DownloadsAreStreamedAndTheirNumberIsBounded) {
  // Larger than the socket buffers: a client that stops reading keeps its transfer open.
  const std::string big = storage.dir + "/archives/live/com_hemline_game_gb/template_2_0_0.zip";
  { std::ofstream(big, std::ios::binary) << "PK"; }
  // Growing the file fills the rest with zero bytes, so no 64 MiB buffer is needed in the test.
  // The size is 64 * 1,048,576 = 67,108,864 bytes.
  fs::resize_file(big, 64u << 20);
  ServerProcess server(storage, {"--archive-dir", storage.dir + "/archives", "--max-downloads", "1"});
  const int stalled = ConnectFrom(server.port(), "127.0.0.1");
  ASSERT_GE(stalled, 0);
  const std::string request =
      "GET /CommonTemplate/live/com_hemline_game_gb/template_2_0_0.zip HTTP/1.1\r\nHost: x\r\n\r\n";
  ASSERT_EQ(::send(stalled, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
  char first[4096];
  // Waiting for the first bytes fixes the order: without it the small request below could arrive
  // before the big one had taken the only place.
  ASSERT_GT(::recv(stalled, first, sizeof first, 0), 0);  // the transfer has started
  const char* small = "/CommonTemplate/live/com_hemline_game_gb/template_1_0_3.zip";
  EXPECT_EQ(HttpPost(server.port(), small, "", {}, "GET").status, 503);
  ::close(stalled);
  int status = 0;
  // Up to 100 tries with 20 ms pauses, so about two seconds plus the requests themselves. The loop
  // ends at the first 200.
  for (int i = 0; i < 100 && status != 200; ++i) {  // the place is freed once the server sees the close
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    status = HttpPost(server.port(), small, "", {}, "GET").status;
  }
  EXPECT_EQ(status, 200);
  HttpResult whole =
      HttpPost(server.port(), "/CommonTemplate/live/com_hemline_game_gb/template_2_0_0.zip", "", {}, "GET");
  EXPECT_EQ(whole.status, 200);
  // The transfer that was cut short must not affect a later one: the full length arrives, counted
  // after the header block.
  EXPECT_EQ(whole.body.size(), 64u << 20);
}

// Each server lives in its own block, so the first is killed before the second starts on the same
// storage.
TEST_F(HostingTest, TheTestProviderIsOnOnlyWhenConfiguredAndOnlyOnLoopback) {
  {
    ServerProcess off(storage, {"--test-signin", "false"});
    // Needs the explicit switch, since ServerProcess passes --test-signin true by default and the
    // extra arguments come after it.
    EXPECT_EQ(HttpPost(off.port(), "/testprovider/signin", R"({"LOGIN_TYPE":"G","ACCOUNT":"mina"})").status, 404);
    EXPECT_EQ(off.Stderr().find("test_signin"), std::string::npos);
  }
  {
    ServerProcess on(storage);  // the tests turn it on, as scripts/play.sh does
    EXPECT_EQ(HttpPost(on.port(), "/testprovider/signin", R"({"LOGIN_TYPE":"G","ACCOUNT":"mina"})").Json()["result"],
              1);
    EXPECT_NE(on.Stderr().find("WARNING: test_signin is on"), std::string::npos) << on.Stderr();
  }
  // Both addresses mean every interface, IPv4 and IPv6. The default test sign-in is still on, so
  // the server is expected to refuse to start, which the ServerProcess constructor reports as a
  // runtime_error.
  for (const char* listen : {"0.0.0.0:0", "[::]:0"})
    EXPECT_THROW(ServerProcess(storage, {"--listen", listen}), std::runtime_error) << listen;
  EXPECT_THROW(ServerProcess(storage, {"--test-provider", "on"}), std::runtime_error);  // the old switch is gone
}

// The caller's own package is left out of the answer, and the remaining entry carries only the
// image and the link, without appPackage. The comparison is exact, so an extra field would fail
// it.
TEST_F(HostingTest, CrossPromotionListsTheOtherApps) {
  ServerProcess server(storage, {"--cross-promo-file", storage.dir + "/promo.json"});
  HttpResult r = HttpPost(server.port(), "/tavrelAd/excuteGetADList",
                          "appPackage=com.hemline.game&appOs=Android&appOrientation=Portrait&appLanguag=EN",
                          {{"Content-Type", "application/x-www-form-urlencoded"}});
  ASSERT_EQ(r.status, 200);
  EXPECT_EQ(r.Json()["data"]["frontAd"],
            (json::array({{{"appImageUrl", "http://127.0.0.1/a.png"}, {"urlLink", "http://127.0.0.1/a"}}})));
  // %zz is no valid percent escape, since z is not a hex digit, so the form is refused as a bad
  // request.
  EXPECT_EQ(HttpPost(server.port(), "/tavrelAd/excuteGetADList", "appPackage=%zz").status, 400);
}

TEST_F(HostingTest, EveryFamilyCanBeTurnedOff) {
  // The archive folder is still given, so the archive 404 below can only be due to
  // --enable-archive false and not to a missing folder.
  ServerProcess server(
      storage, {"--enable-game-api", "false", "--enable-event", "false", "--enable-cross-promo", "false",
                "--archive-dir", storage.dir + "/archives", "--enable-archive", "false", "--test-signin", "false"});
  GameClient c(server.port());
  EXPECT_EQ(c.Raw("/util/time", R"({"CLI_DATE":""})").status, 404);
  EXPECT_EQ(HttpPost(server.port(), "/is_enable_user", R"({"USER_ID":"1"})").status, 404);
  EXPECT_EQ(HttpPost(server.port(), "/tavrelAd/excuteGetADList", "").status, 404);
  EXPECT_EQ(
      HttpPost(server.port(), "/CommonTemplate/live/com_hemline_game_gb/template_1_0_3.zip", "", {}, "GET").status,
      404);
  EXPECT_EQ(HttpPost(server.port(), "/testprovider/signin", R"({"LOGIN_TYPE":"G","ACCOUNT":"a"})").status, 404);
  // The health check belongs to no family. It also proves that the 404s came from a running
  // server.
  EXPECT_EQ(HttpPost(server.port(), "/healthz", "", {}, "GET").status, 200);
}

// The same token is tried against two servers on one storage. It logs in while the provider is on
// and gets -98 once it is off, so the difference lies in the configuration and not in the token.
TEST_F(HostingTest, WithoutAVerifierProviderLoginsAreRefused) {
  ServerProcess withProvider(storage);
  const std::string token =
      HttpPost(withProvider.port(), "/testprovider/signin", R"({"LOGIN_TYPE":"G","ACCOUNT":"mina"})")
          .Json()["res_data"]["token"];
  GameClient ok(withProvider.port());
  EXPECT_EQ(ok.Login("G", token)["result"], 1);
  // Stopped before the next server opens the same database and data folder.
  withProvider.Kill();
  ServerProcess without(storage, {"--test-signin", "false"});
  GameClient refused(without.port());
  EXPECT_EQ(refused.Login("G", token)["result"], -98);
  // Guest logins need no provider, so they go on working.
  EXPECT_EQ(refused.Login("guest", RandomGuestId())["result"], 1);
}

// The first server creates the secret in the data folder and the second must reuse it: a token
// issued before the restart is accepted only if both work with the same secret.
TEST_F(HostingTest, TheTokenSecretIsGeneratedOnceAndKeptPrivate) {
  std::string token;
  {
    ServerProcess server(storage);
    GameClient c(server.port());
    c.Login("guest", RandomGuestId());
    token = c.token;
    c.Load();
    server.Terminate();
  }
  const fs::path secret = storage.dir + "/data/token_secret";
  ASSERT_TRUE(fs::exists(secret));
  // The mask keeps just the group and other bits. Mode 0600 gives none and passes, while 0640
  // leaves group read and fails.
  EXPECT_EQ(fs::status(secret).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  ServerProcess restarted(storage);
  GameClient again(restarted.port());
  // Token and user id are set by hand because Login, which normally fills them, would fetch a new
  // token and prove nothing about the old one. The guest above was the first user in this new
  // storage, hence id 1.
  again.token = token;
  again.userId = "1";
  EXPECT_EQ(again.Load()["result"], 1);  // sessions survive a restart
}

}  // namespace
}  // namespace hemline::server::testing
