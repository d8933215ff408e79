// Races that must grant once: single-use coupons, mail receipts, and saves from
// two server processes on one PostgreSQL.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

using nlohmann::json;

// Runs `n` copies of `call` at once (released together) and counts the answers with result 1.
template <class Fn>
int CountSuccesses(int n, Fn call) {
  std::atomic<bool> go{false};
  std::atomic<int> ok{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < n; ++i)
    threads.emplace_back([&, i] {
      while (!go.load()) std::this_thread::yield();
      if (call(i).value("result", 0) == 1) ++ok;
    });
  go = true;
  for (auto& t : threads) t.join();
  return ok.load();
}

TEST_P(ServerTest, FiftyConcurrentUsesOfASingleUseCouponGrantOnce) {
  ASSERT_TRUE(admin->AddCoupon({"ONCE", {{"20", "101", "1000"}}, 1, 1, 0}));
  std::vector<GameClient> players;
  for (int i = 0; i < 10; ++i) players.push_back(NewPlayer());
  // Fifty requests from ten players: five each, against a code with one use in all.
  int granted = CountSuccesses(50, [&](int i) {
    const GameClient& p = players[static_cast<size_t>(i % 10)];
    return p.Call("/coupon/use", {{"USER_ID", p.userId}, {"COUPON_ID", "ONCE"}});
  });
  EXPECT_EQ(granted, 1);

  ASSERT_TRUE(admin->AddCoupon({"EACH", {{"20", "101", "1"}}, 0, 1, 0}));
  int perPlayer = CountSuccesses(50, [&](int i) {
    const GameClient& p = players[static_cast<size_t>(i % 10)];
    return p.Call("/coupon/use", {{"USER_ID", p.userId}, {"COUPON_ID", "EACH"}});
  });
  EXPECT_EQ(perPlayer, 10);
}

TEST_P(ServerTest, TwentyConcurrentReceiptsOfOneMailLetOneThrough) {
  GameClient p = NewPlayer();
  const int64_t mail = admin->SendMail({p.userId, "Gift", "", {{"20", "102", "5"}}, 0, 4102444800});
  int received = CountSuccesses(20, [&](int) {
    return p.Call("/mail/mail_delete", {{"USER_ID", p.userId}, {"DELETE_MAILS", {mail}}});
  });
  EXPECT_EQ(received, 1);
  EXPECT_TRUE(p.Call("/mail/mail_load", {{"USER_ID", p.userId}})["res_data"].empty());
}

TEST_P(ServerTest, ConcurrentSavesOfManyPlayersAllLand) {
  std::vector<GameClient> players;
  for (int i = 0; i < 8; ++i) players.push_back(NewPlayer());
  int saved = CountSuccesses(64, [&](int i) {
    const GameClient& p = players[static_cast<size_t>(i % 8)];
    return p.Save({{"writer", i % 8}, {"payload", std::string(2000, 'a' + static_cast<char>(i % 8))}});
  });
  EXPECT_EQ(saved, 64);
  for (size_t i = 0; i < players.size(); ++i)
    EXPECT_EQ(players[i].Load()["res_data"]["DATA"]["writer"], static_cast<int>(i));
}

// Two processes behind one PostgreSQL: a load balancer may send any request to either.
class TwoProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    storage = MakeTestStorage("postgresql");
    if (storage.engine.empty()) GTEST_SKIP() << "HEMLINE_TEST_PG_URL is not set: PostgreSQL cases skipped";
    first = std::make_unique<ServerProcess>(storage);
    second = std::make_unique<ServerProcess>(storage);
    admin = OpenAdmin(storage);
  }
  void TearDown() override {
    first.reset();
    second.reset();
    admin.reset();
    if (!storage.dir.empty()) DropTestStorage(storage);
  }
  TestStorage storage;
  std::unique_ptr<ServerProcess> first, second;
  std::unique_ptr<Storage> admin;
};

TEST_F(TwoProcessTest, PlayersSeeOneConsistentStateThroughEitherProcess) {
  const std::string guest = RandomGuestId();
  GameClient viaFirst(first->port()), viaSecond(second->port());
  ASSERT_EQ(viaFirst.Login("guest", guest)["result"], 1);
  ASSERT_EQ(viaSecond.Login("guest", guest)["result"], 1);
  EXPECT_EQ(viaFirst.userId, viaSecond.userId);  // one account, whichever process made it

  viaFirst.Load();
  ASSERT_EQ(viaFirst.Save({{"gold", 10}})["result"], 1);
  EXPECT_EQ(viaSecond.Load()["res_data"]["DATA"], (json{{"gold", 10}}));
  EXPECT_EQ(viaFirst.Save({{"gold", 0}})["result"], -69);  // the other process's load made it stale
  ASSERT_EQ(viaSecond.Save({{"gold", 11}})["result"], 1);
  GameClient session = viaSecond;  // a token from one process is good at the other
  GameClient crossed(first->port());
  crossed.token = session.token;
  crossed.userId = session.userId;
  EXPECT_EQ(crossed.Load()["res_data"]["DATA"], (json{{"gold", 11}}));

  ASSERT_TRUE(admin->AddCoupon({"SHARED", {{"20", "101", "1"}}, 1, 1, 0}));
  std::vector<GameClient> players;
  for (int i = 0; i < 10; ++i) {
    GameClient p(i % 2 ? first->port() : second->port());
    p.Login("guest", RandomGuestId());
    players.push_back(p);
  }
  int granted = CountSuccesses(40, [&](int i) {
    const GameClient& p = players[static_cast<size_t>(i % 10)];
    return p.Call("/coupon/use", {{"USER_ID", p.userId}, {"COUPON_ID", "SHARED"}});
  });
  EXPECT_EQ(granted, 1);
}

}  // namespace
}  // namespace hemline::server::testing
