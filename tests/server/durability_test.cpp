// Crash safety: saves answered with result 1 survive SIGKILL of the server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>
#include <thread>

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

using nlohmann::json;

// Kills the server `rounds` times while `players` save records that change every time,
// each round once `ackedBeforeKill` saves were acknowledged, then checks that every
// player's last acknowledged save (or a later one) is what loads.
void KillWhileSaving(std::unique_ptr<ServerProcess>& server, const TestStorage& storage,
                     const std::vector<std::string>& args, int players, int rounds, int savesPerRound,
                     int ackedBeforeKill) {
  struct Player {
    std::string guestId;
    int lastAcked = -1;  // highest counter answered with result 1
    json lastAckedRecord;
  };
  std::vector<Player> all(static_cast<size_t>(players));
  for (auto& p : all) p.guestId = RandomGuestId();

  for (int round = 0; round < rounds; ++round) {
    if (round > 0 || !args.empty()) server = std::make_unique<ServerProcess>(storage, args);
    std::vector<std::thread> writers;
    std::atomic<int> finished{0}, acked{0};
    for (int i = 0; i < players; ++i) {
      writers.emplace_back([&, i] {
        Player& me = all[static_cast<size_t>(i)];
        GameClient c(server->port());
        if (c.Login("guest", me.guestId).value("result", 0) != 1 || c.Load().value("result", 0) != 1) return;
        for (int n = 0; n < savesPerRound; ++n) {
          const int counter = round * 100000 + n;
          json record = {
              {"counter", counter}, {"player", i}, {"pad", std::string(static_cast<size_t>(500 + n % 50 * 37), 'p')}};
          json answer = c.Save(record);
          if (answer.value("result", 0) != 1) break;  // the server died under us
          me.lastAcked = counter;
          me.lastAckedRecord = record;
          ++acked;
        }
        ++finished;
      });
    }
    // Kill while the writers are busy.
    for (int spin = 0; spin < 20000 && finished.load() < players && acked.load() < ackedBeforeKill; ++spin)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server->Kill();
    for (auto& t : writers) t.join();
  }

  server = std::make_unique<ServerProcess>(storage, args);
  int checked = 0;
  for (auto& p : all) {
    if (p.lastAcked < 0) continue;
    GameClient c(server->port());
    ASSERT_EQ(c.Login("guest", p.guestId)["result"], 1);
    json data = c.Load()["res_data"]["DATA"];
    // The last acknowledged save is there exactly, or a later one whose answer the kill cut off.
    EXPECT_GE(data["counter"].get<int>(), p.lastAcked);
    if (data["counter"] == p.lastAcked) {
      EXPECT_EQ(data, p.lastAckedRecord);
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_P(ServerTest, AcknowledgedSavesSurviveRepeatedKills) { KillWhileSaving(server, storage, {}, 6, 4, 25, 3); }

// With a small log bound, a burst of this size resets the log many times per round
// (64 KiB against about 1 MB written), so kills land before, during and after checkpoints.
TEST_P(ServerTest, AcknowledgedSavesSurviveKillsDuringASustainedBurst) {
  KillWhileSaving(server, storage, {"--sqlite-wal-limit-bytes", "65536"}, 8, 5, 100000, 1200);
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
