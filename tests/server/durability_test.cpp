// Crash safety: saves answered with result 1 survive SIGKILL of the server.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

using nlohmann::json;

TEST_P(ServerTest, AcknowledgedSavesSurviveRepeatedKills) {
  constexpr int kPlayers = 6, kRounds = 4, kSavesPerRound = 25;
  struct Player {
    std::string guestId;
    // Highest counter answered with result 1: written by its writer thread while
    // the main thread watches it to time the kill.
    std::atomic<int> lastAcked{-1};
    json lastAckedRecord;
  };
  std::vector<Player> players(kPlayers);
  for (auto& p : players) p.guestId = RandomGuestId();

  for (int round = 0; round < kRounds; ++round) {
    if (round > 0) server = std::make_unique<ServerProcess>(storage);
    std::vector<std::thread> writers;
    std::atomic<int> finished{0};
    for (int i = 0; i < kPlayers; ++i) {
      writers.emplace_back([&, i] {
        Player& me = players[static_cast<size_t>(i)];
        GameClient c(server->port());
        if (c.Login("guest", me.guestId).value("result", 0) != 1 || c.Load().value("result", 0) != 1) return;
        for (int n = 0; n < kSavesPerRound; ++n) {
          const int counter = round * 1000 + n;
          json record = {{"counter", counter}, {"player", i}, {"pad", std::string(static_cast<size_t>(500 + n * 37), 'p')}};
          json answer = c.Save(record);
          if (answer.value("result", 0) != 1) break;  // the server died under us
          me.lastAckedRecord = record;
          me.lastAcked = counter;  // after the record: the watcher reads only the counter
        }
        ++finished;
      });
    }
    // Kill while the writers are busy: once a few saves have been acknowledged.
    for (int spin = 0; spin < 2000 && finished.load() < kPlayers; ++spin) {
      int acked = 0;
      for (const auto& p : players) acked += p.lastAcked.load() >= round * 1000 ? 1 : 0;
      if (acked >= kPlayers / 2) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server->Kill();
    for (auto& t : writers) t.join();
  }

  server = std::make_unique<ServerProcess>(storage);
  int checked = 0;
  for (auto& p : players) {
    if (p.lastAcked < 0) continue;
    GameClient c(server->port());
    ASSERT_EQ(c.Login("guest", p.guestId)["result"], 1);
    json data = c.Load()["res_data"]["DATA"];
    // The last acknowledged save is there exactly, or a later one whose answer the kill cut off.
    EXPECT_GE(data["counter"].get<int>(), p.lastAcked.load());
    if (data["counter"] == p.lastAcked.load()) {
      EXPECT_EQ(data, p.lastAckedRecord);
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_P(ServerTest, SigtermFinishesTheSavesInFlightAndExitsCleanly) {
  GameClient p = NewPlayer();
  std::atomic<int> lastAcked{-1};
  std::thread writer([&] {
    for (int n = 0; n < 200; ++n) {
      if (p.Save({{"n", n}}).value("result", 0) != 1) return;
      lastAcked = n;
    }
  });
  while (lastAcked.load() < 5) std::this_thread::yield();
  EXPECT_EQ(server->Terminate(), 0);
  writer.join();
  server = std::make_unique<ServerProcess>(storage);
  GameClient again(server->port());
  again.token = p.token;
  again.userId = p.userId;
  EXPECT_GE(again.Load()["res_data"]["DATA"]["n"].get<int>(), lastAcked.load());
}

}  // namespace
}  // namespace hemline::server::testing
