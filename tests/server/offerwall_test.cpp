// The two stand-in offerwall providers: an offer pays once, a spend takes no
// more than the balance into a receipt, a receipt stays open until the game
// reports it granted, and a player sees only their own points.
#include <gtest/gtest.h>

#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

using nlohmann::json;

json Offerwall(const GameClient& c, const std::string& op, json body, const std::string& provider = "tapjoy") {
  body["USER_ID"] = c.userId;
  return c.Call("/testofferwall/" + provider + "/" + op, body);
}

TEST_P(ServerTest, OfferPointsAreSpentIntoReceiptsThatStayOpenUntilGranted) {
  GameClient c = NewPlayer();
  EXPECT_EQ(Offerwall(c, "offers", json::object())["res_data"].size(), 3u);
  EXPECT_EQ(Offerwall(c, "complete", {{"OFFER_ID", 11}})["res_data"]["POINTS"], 200);
  EXPECT_EQ(Offerwall(c, "complete", {{"OFFER_ID", 11}})["res_data"]["POINTS"], 200);  // once per offer
  EXPECT_EQ(Offerwall(c, "complete", {{"OFFER_ID", 999}})["result"], -67);
  EXPECT_EQ(Offerwall(c, "spend", {{"POINTS", 201}})["result"], -67);  // more than the balance
  EXPECT_EQ(Offerwall(c, "spend", {{"POINTS", 0}})["result"], -67);
  const json receipt = Offerwall(c, "spend", {{"POINTS", 200}})["res_data"];
  EXPECT_EQ(receipt["POINTS"], 200);
  json balance = Offerwall(c, "balance", json::object())["res_data"];
  EXPECT_EQ(balance["POINTS"], 0);
  ASSERT_EQ(balance["RECEIPTS"].size(), 1u);  // a game that died here finds it again
  EXPECT_EQ(balance["RECEIPTS"][0]["RECEIPT_ID"], receipt["RECEIPT_ID"]);
  balance = Offerwall(c, "balance", {{"GRANTED", json::array({receipt["RECEIPT_ID"]})}})["res_data"];
  EXPECT_EQ(balance["CLOSED"], json::array({receipt["RECEIPT_ID"]}));
  EXPECT_TRUE(balance["RECEIPTS"].empty());
  // The other provider keeps its own points; another player sees none of these.
  EXPECT_EQ(Offerwall(c, "balance", json::object(), "tnk")["res_data"]["POINTS"], 0);
  GameClient other = NewPlayer();
  EXPECT_EQ(Offerwall(other, "balance", json::object())["res_data"]["POINTS"], 0);
  json forged = {{"USER_ID", c.userId}};
  EXPECT_EQ(other.Call("/testofferwall/tapjoy/balance", forged)["result"], -98);  // someone else's session
}

TEST_P(ServerTest, TheProvidersAreServedOnlyWithTheTestSignIn) {
  server.reset();
  server = std::make_unique<ServerProcess>(storage, std::vector<std::string>{"--test-signin", "false"});
  GameClient c = NewPlayer();
  EXPECT_EQ(c.Raw("/testofferwall/tnk/balance", json{{"USER_ID", c.userId}}.dump()).status, 404);
}

}  // namespace
}  // namespace hemline::server::testing
