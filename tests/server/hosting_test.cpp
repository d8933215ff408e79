// The non-game endpoints: table archives, the cross-promotion list, the local test
// sign-in provider, and what the configuration turns off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

class HostingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    storage = MakeTestStorage("sqlite");
    fs::create_directories(storage.dir + "/archives/live/com_hemline_game_gb");
    std::ofstream(storage.dir + "/archives/live/com_hemline_game_gb/template_1_0_3.zip", std::ios::binary) << std::string("PK\x03\x04zip", 7);
    std::ofstream(storage.dir + "/archives/secret.txt") << "not for download";
    std::ofstream(storage.dir + "/promo.json") << R"([{"appImageUrl":"http://127.0.0.1/a.png","urlLink":"http://127.0.0.1/a","appPackage":"com.other"},
                                                     {"appImageUrl":"http://127.0.0.1/self.png","urlLink":"x","appPackage":"com.hemline.game"}])";
  }
  void TearDown() override { DropTestStorage(storage); }
  TestStorage storage;
};

TEST_F(HostingTest, ArchivesAreServedByThePathPatternOnly) {
  ServerProcess server(storage, {"--archive-dir", storage.dir + "/archives"});
  HttpResult zip = HttpPost(server.port(), "/CommonTemplate/live/com_hemline_game_gb/template_1_0_3.zip", "", {}, "GET");
  EXPECT_EQ(zip.status, 200);
  EXPECT_EQ(zip.body, std::string("PK\x03\x04zip", 7));
  for (const char* path : {"/CommonTemplate/live/com_hemline_game_gb/template_9_9_9.zip", "/CommonTemplate/live/../secret.txt",
                           "/CommonTemplate/live/%2e%2e/template_1.zip", "/CommonTemplate/../../archives/secret.txt",
                           "/CommonTemplate/live/com_hemline_game_gb/../../secret.txt", "/CommonTemplate/secret.txt"})
    EXPECT_EQ(HttpPost(server.port(), path, "", {}, "GET").status, 404) << path;
}

TEST_F(HostingTest, CrossPromotionListsTheOtherApps) {
  ServerProcess server(storage, {"--cross-promo-file", storage.dir + "/promo.json"});
  HttpResult r = HttpPost(server.port(), "/tavrelAd/excuteGetADList",
                          "appPackage=com.hemline.game&appOs=Android&appOrientation=Portrait&appLanguag=EN",
                          {{"Content-Type", "application/x-www-form-urlencoded"}});
  ASSERT_EQ(r.status, 200);
  EXPECT_EQ(r.Json()["data"]["frontAd"], (json::array({{{"appImageUrl", "http://127.0.0.1/a.png"}, {"urlLink", "http://127.0.0.1/a"}}})));
  EXPECT_EQ(HttpPost(server.port(), "/tavrelAd/excuteGetADList", "appPackage=%zz").status, 400);
}

TEST_F(HostingTest, EveryFamilyCanBeTurnedOff) {
  ServerProcess server(storage, {"--enable-game-api", "false", "--enable-event", "false", "--enable-cross-promo", "false",
                                 "--archive-dir", storage.dir + "/archives", "--enable-archive", "false", "--test-signin", "false"});
  GameClient c(server.port());
  EXPECT_EQ(c.Raw("/util/time", R"({"CLI_DATE":""})").status, 404);
  EXPECT_EQ(HttpPost(server.port(), "/is_enable_user", R"({"USER_ID":"1"})").status, 404);
  EXPECT_EQ(HttpPost(server.port(), "/tavrelAd/excuteGetADList", "").status, 404);
  EXPECT_EQ(HttpPost(server.port(), "/CommonTemplate/live/com_hemline_game_gb/template_1_0_3.zip", "", {}, "GET").status, 404);
  EXPECT_EQ(HttpPost(server.port(), "/testprovider/signin", R"({"LOGIN_TYPE":"G","ACCOUNT":"a"})").status, 404);
  EXPECT_EQ(HttpPost(server.port(), "/healthz", "", {}, "GET").status, 200);
}

TEST_F(HostingTest, WithoutAVerifierProviderLoginsAreRefused) {
  ServerProcess withProvider(storage);
  const std::string token =
      HttpPost(withProvider.port(), "/testprovider/signin", R"({"LOGIN_TYPE":"G","ACCOUNT":"mina"})").Json()["res_data"]["token"];
  GameClient ok(withProvider.port());
  EXPECT_EQ(ok.Login("G", token)["result"], 1);
  withProvider.Kill();
  ServerProcess without(storage, {"--test-signin", "false"});
  GameClient refused(without.port());
  EXPECT_EQ(refused.Login("G", token)["result"], -98);
  EXPECT_EQ(refused.Login("guest", RandomGuestId())["result"], 1);
}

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
  EXPECT_EQ(fs::status(secret).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  ServerProcess restarted(storage);
  GameClient again(restarted.port());
  again.token = token;
  again.userId = "1";
  EXPECT_EQ(again.Load()["result"], 1);  // sessions survive a restart
}

}  // namespace
}  // namespace hemline::server::testing
