/*
 * Gives each parameterized test its own storage, a server process on it and a second, direct
 * storage handle for looking behind the server's back. An empty engine name from MakeTestStorage
 * means that the engine is not available, and the test is skipped before a server starts.
 */
#pragma once
// A fresh server per test, over SQLite or PostgreSQL (the test parameter).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server_harness.h"

namespace hemline::server::testing {

void DropTestStorage(const TestStorage& storage);

class ServerTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    storage = MakeTestStorage(GetParam());
    if (storage.engine.empty()) GTEST_SKIP() << "HEMLINE_TEST_PG_URL is not set: PostgreSQL cases skipped";
    server = std::make_unique<ServerProcess>(storage, ExtraArgs());
    admin = OpenAdmin(storage);
  }
  void TearDown() override {
    // Both users of the storage go first, so nothing holds it open when it is dropped. After a
    // skip both are null.
    server.reset();
    admin.reset();
    if (!storage.dir.empty()) DropTestStorage(storage);
  }
  virtual std::vector<std::string> ExtraArgs() const { return {}; }

  uint16_t port() const { return server->port(); }
  // A logged-in guest with a loaded record.
  GameClient NewPlayer() {
    GameClient c(port());
    EXPECT_EQ(c.Login("guest", RandomGuestId())["result"], 1);
    EXPECT_EQ(c.Load()["result"], 1);
    return c;
  }

  TestStorage storage;
  std::unique_ptr<ServerProcess> server;
  std::unique_ptr<Storage> admin;
};

}  // namespace hemline::server::testing
