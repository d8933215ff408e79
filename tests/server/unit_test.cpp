// In-process pieces: signed tokens, configuration layering, body parsing, admin commands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/admin.h"
#include "server/config.h"
#include "server/connection_guard.h"
#include "server/request_body.h"
#include "server/tokens.h"
#include "server_fixture.h"

namespace hemline::server {
namespace {

TEST(SessionTokensTest, OnlyGenuineUnexpiredTokensNameTheirUser) {
  // The life of 100 seconds ends exclusively: a token issued at 1000 is good at 1099 and refused
  // at 1100.
  SessionTokens tokens("0123456789abcdef0123456789abcdef", 100);
  const std::string t = tokens.Issue("42", 1000);
  EXPECT_EQ(tokens.Verify(t, 1099), "42");
  EXPECT_EQ(tokens.Verify(t, 1100), std::nullopt);  // expired
  SessionTokens otherSecret("fedcba9876543210fedcba9876543210", 100);
  EXPECT_EQ(otherSecret.Verify(t, 1000), std::nullopt);
  std::string swapped = t;
  // The text begins with "s1.", so the user id starts at index 3. The replacement has the same
  // length and leaves the rest of the token, signature included, untouched.
  swapped.replace(3, 2, "43");  // someone else's id under the same signature
  EXPECT_EQ(tokens.Verify(swapped, 1000), std::nullopt);
  std::string later = t;
  // The search from index 3 finds the dot after the user id, and the character behind it is the
  // first digit of the expiry, so 1100 would read 9100. Verifying at 1000, inside the original
  // life, leaves the altered text as the reason for refusal.
  later.replace(later.find('.', 3) + 1, 1, "9");  // a later expiry
  EXPECT_EQ(tokens.Verify(later, 1000), std::nullopt);
  // Malformed tokens are verified at time 0, so that expiry cannot be what refuses them. The last
  // one has the shape of a provider token, which must not pass as a session.
  for (const char* junk : {"", "s1", "s1...", "s1.42.x.y", "tp1.G.61.9999999999.00"})
    EXPECT_EQ(tokens.Verify(junk, 0), std::nullopt) << junk;
}

TEST(SessionTokensTest, TestProviderTokensAreBoundToTheirProvider) {
  // Both providers share one secret and differ just in their letter, so the refusal by the second
  // one shows that the letter is part of what is checked.
  TestProvider google("server-secret-0123456789", "G"), apple("server-secret-0123456789", "A");
  // The name contains dots, which also separate the parts of a token, and a character outside
  // ASCII; it has to come back unchanged.
  const std::string t = google.Issue("name.with.dots ✓", 0);
  EXPECT_EQ(google.Verify(t, 10), "name.with.dots ✓");
  EXPECT_EQ(apple.Verify(t, 10), std::nullopt);
  EXPECT_EQ(google.Verify(t, 3600), std::nullopt);
}

TEST(ConfigTest, FlagsBeatEnvironmentBeatFile) {
  // The random schema name serves here as a unique folder suffix, so parallel or repeated runs do
  // not share configuration files.
  const auto dir = std::filesystem::temp_directory_path() / ("hemline-config-" + server::testing::NewSchemaName());
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "server.json")
      << R"({"listen":"127.0.0.1:1","workers":3,"packages":["a.b","a.b_gb"],"group_commit":false})";
  ::setenv("HEMLINE_WORKERS", "5", 1);
  ServerConfig config;
  bool help = false;
  const std::string file = (dir / "server.json").string();
  // The six entries cover both ways to write a flag: name and value as two words, and name=value
  // as one. The listen address is in the file and the flags, and the worker count is in the file
  // (3) and the environment (5), so each result below shows which layer won.
  const char* argv[] = {"hemline-server", "--config",    file.c_str(),
                        "--listen",       "127.0.0.1:2", "--max-record-bytes=1000"};
  // LoadConfig returns an error text, and an empty one means success. The environment variable is
  // set just around this call because it belongs to the whole process and would leak into other
  // tests.
  EXPECT_EQ(LoadConfig(6, argv, config, help), "");
  ::unsetenv("HEMLINE_WORKERS");
  EXPECT_EQ(config.listen, "127.0.0.1:2");
  EXPECT_EQ(config.workers, 5);
  EXPECT_EQ(config.packages, (std::vector<std::string>{"a.b", "a.b_gb"}));
  EXPECT_FALSE(config.groupCommit);
  EXPECT_EQ(config.maxRecordBytes, 1000);

  // A token secret in the configuration file is an error, not a value to be ignored, so the load
  // as a whole has to fail.
  std::ofstream(dir / "bad.json") << R"({"token_secret":"in a file"})";
  const std::string bad = (dir / "bad.json").string();
  const char* argv2[] = {"hemline-server", "--config", bad.c_str()};
  ServerConfig other;
  EXPECT_NE(LoadConfig(3, argv2, other, help), "");
  const char* argv3[] = {"hemline-server", "--no-such-key", "1"};
  EXPECT_NE(LoadConfig(3, argv3, other, help), "");
  std::filesystem::remove_all(dir);
}

TEST(ConfigTest, TheTestProviderNeedsAnExplicitSwitchAndALoopbackAddress) {
  // args holds the words after the program name, and accepted tells whether LoadConfig must return
  // an empty error for them.
  struct Case {
    std::vector<const char*> args;
    bool accepted;
  };
  // A wildcard address is refused together with the sign-in switch but accepted without it, which
  // shows that the combination is at fault. The last rows are an unknown flag, a reserve as large
  // as the total, which would leave no ordinary place, and a limit that is not finite.
  const Case cases[] = {
      {{}, true},
      {{"--test-signin", "true"}, true},
      {{"--listen", "127.0.0.2:9", "--test-signin", "true"}, true},
      {{"--listen", "[::1]:9", "--test-signin", "true"}, true},
      {{"--listen", "localhost:9", "--test-signin", "true"}, true},
      {{"--listen", "0.0.0.0:9", "--test-signin", "true"}, false},
      {{"--listen", "[::]:9", "--test-signin", "true"}, false},
      {{"--listen", "10.1.2.3:9", "--test-signin", "true"}, false},
      {{"--listen", "0.0.0.0:9"}, true},
      {{"--test-provider", "on"}, false},
      {{"--max-connections", "10", "--connection-reserve", "10"}, false},
      {{"--max-rank-point", "inf"}, false},
  };
  for (const Case& c : cases) {
    // The first entry stands for the program name, as in a real argv. The pointers refer to string
    // literals, so they stay valid while the vector grows.
    std::vector<const char*> argv = {"hemline-server"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    ServerConfig config;
    bool help = false;
    const std::string err = LoadConfig(static_cast<int>(argv.size()), argv.data(), config, help);
    EXPECT_EQ(err.empty(), c.accepted) << (c.args.empty() ? "(defaults)" : c.args[c.args.size() - 1]) << ": " << err;
    if (c.args.empty()) {
      EXPECT_FALSE(config.testSignin);
    }
  }
}

TEST(ConnectionGuardTest, OneAddressCannotTakeTheReserveOrMoreThanItsShare) {
  // With 10 places and a reserve of 3, an address that already has a connection can be admitted
  // while fewer than 7 are open, and then just up to its share of 4.
  ConnectionGuard guard(/*total=*/10, /*perAddress=*/4, /*reserve=*/3, nullptr);
  uint64_t id = 0;
  // Admission and start are two steps, as in the server: Admit takes the place and Started ties it
  // to an id. Ids count admitted connections, so 1 to 4 belong to "a", 5 to 7 to "b", and 8 to 10
  // to "c", "d" and "e".
  auto open = [&](const std::string& address) {
    if (!guard.Admit(address)) return false;
    guard.Started(++id, address);
    return true;
  };
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(open("a"));
  EXPECT_FALSE(open("a"));  // its share
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(open("b"));
  // "b" holds 3 connections, below its share of 4, so this refusal comes from the reserve and not
  // from the share.
  EXPECT_FALSE(open("b"));  // 7 open: the last 3 places are for newcomers
  EXPECT_TRUE(open("c"));
  EXPECT_TRUE(open("d"));
  EXPECT_TRUE(open("e"));
  EXPECT_FALSE(open("f"));  // full
  // Closing one of the 10 connections leaves 9, so the newcomer "f", refused a moment ago, now
  // gets the last place.
  guard.Closed(1, "a");
  EXPECT_EQ(guard.OpenFrom("a"), 3);
  EXPECT_TRUE(open("f"));
  // A connection that closes before it starts (a failed TLS handshake) is released too.
  guard.Closed(5, "b");
  // Closing a connection of "b" has brought the count down to 9, so "g" is admitted as the tenth.
  // Its close carries id 999, which was not passed to Started; the place must still be given back,
  // leaving 9 open and none for "g".
  ASSERT_TRUE(guard.Admit("g"));
  guard.Closed(999, "g");
  EXPECT_EQ(guard.OpenFrom("g"), 0);
  EXPECT_EQ(guard.Open(), 9);
  // An IPv6 client is counted by its first 64 bits, since it can usually pick the rest freely. An
  // IPv4 address written in IPv6 form gets the same key as the plain one, so the two spellings
  // share one allowance.
  EXPECT_EQ(ConnectionGuard::AddressKey("2001:db8:1:2:3:4:5:6"), "2001:db8:1:2::/64");
  EXPECT_EQ(ConnectionGuard::AddressKey("::ffff:192.0.2.7"), "192.0.2.7");
  EXPECT_EQ(ConnectionGuard::AddressKey("192.0.2.7"), "192.0.2.7");
}

TEST(RequestBodyTest, ParsingRefusesWhatCouldHurt) {
  EXPECT_TRUE(RequestBody::Parse(R"({"a":[[["ok"]]]})"));
  EXPECT_FALSE(RequestBody::Parse(std::string(100000, '[')));
  // These brackets are balanced and the text is valid JSON, so the depth limit is what refuses it:
  // the outer object adds one level to kMaxJsonDepth arrays.
  EXPECT_FALSE(RequestBody::Parse("{\"a\":" + std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']') + "}"));
  // Brackets inside a string do not count as depth, even behind an escaped quote, which must not
  // be taken for the end of the string. The real depth here is 1.
  EXPECT_TRUE(
      JsonDepthWithin(R"({"s":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"["})", 2));
  // The number is 2^64 - 1, valid JSON but beyond int64_t, so Int must throw and not wrap to -1.
  auto body = RequestBody::Parse(R"({"n":18446744073709551615,"s":"x","arr":[1,-2]})");
  ASSERT_TRUE(body);
  EXPECT_THROW(body->Int("n"), FieldError);
  // The second argument is a maximum: "x" is longer than 0, and below the array of two elements
  // exceeds a limit of 1.
  EXPECT_THROW(body->String("s", 0), FieldError);
  EXPECT_EQ(body->IntArray("arr"), (std::vector<int64_t>{1, -2}));
  EXPECT_THROW(body->IntArray("arr", 1), FieldError);

  // A saved record is kept as sent; an ambiguous body falls back to the parsed value.
  for (auto [text, expected] : std::vector<std::pair<std::string, std::string>>{
           {R"({"USER_ID":"1","USER_DATA":{ "a" : [1, {"}":"{"}] },"x":{}})", R"({ "a" : [1, {"}":"{"}] })"},
           {R"({"s":"\"USER_DATA\":{}","USER_DATA":{"k":"\u00e9"}})", R"({"k":"\u00e9"})"},
           {R"({"n":{"USER_DATA":{"inner":1}},"USER_DATA":{"outer":2}})", R"({"outer":2})"},
           {R"({"USER\u005fDATA":{"b":2}})", R"({"b":2})"},
           {R"({"USER_DATA":{"first":1},"USER_DATA":{"second":2}})", R"({"first":1})"},
       }) {
    // In turn the bodies test braces inside strings with the spacing kept, the key's text inside
    // another string, the key nested one level too deep, the key written with an escape, and the
    // key given twice, where the first value counts.
    auto parsed = RequestBody::Parse(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed->ObjectJson("USER_DATA"), expected) << text;
  }

  // A plus sign becomes a space and %21 an exclamation mark. The pair with neither name nor value
  // does not spoil the form, and a name without an equals sign gets an empty value.
  auto form = ParseForm("a=1&b=x+y%21&=&c");
  ASSERT_TRUE(form);
  EXPECT_EQ((*form)["b"], "x y!");
  EXPECT_EQ((*form)["c"], "");
  // A percent sign needs two hexadecimal digits after it; a truncated or invalid escape refuses
  // the whole form and is not passed through as text.
  for (const char* bad : {"a=%", "a=%4", "a=%zz"}) EXPECT_FALSE(ParseForm(bad)) << bad;
  for (auto [text, ok] : std::vector<std::pair<const char*, bool>>{
           {"0", true}, {"-15", true}, {"", false}, {"-", false}, {"1e3", false}, {" 1", false}})
    EXPECT_EQ(IsDecimalInteger(text), ok) << text;
}

TEST(AdminCommandTest, CommandsChangeTheStorageTheServerReads) {
  auto storage = server::testing::MakeTestStorage("sqlite");
  // Runs one command against the test's storage by putting the --storage option in front. Output
  // and error text are joined, and the status separates success (0), a command the stored data
  // refuses (1) and a usage error (2).
  auto run = [&](std::vector<std::string> args, std::string* output = nullptr) {
    args.insert(args.begin(), {"--storage", storage.url});
    std::ostringstream out, err;
    int status = RunAdminCommand(args, out, err);
    if (output) *output = out.str() + err.str();
    return status;
  };
  // This connection stays open across the commands below, so the checks show that a reader opened
  // earlier sees each change.
  auto db = server::testing::OpenAdmin(storage);
  Account player = db->LoginOrCreate("guest", "key");

  EXPECT_EQ(run({"coupon", "add", "--code", "SPRING", "--reward", "20:101:500", "--reward", "10:3:1", "--uses-total",
                 "100", "--expires", "2030-01-01T00:00:00+09:00"}),
            0);
  // Midnight at +09:00 is 15:00 UTC on the day before, which is 1893423600. The code is usable up
  // to one second before that and expired from that second on.
  EXPECT_EQ(db->CheckCoupon("SPRING", player.userId, 1893423600 - 1), CouponStatus::Usable);
  EXPECT_EQ(db->CheckCoupon("SPRING", player.userId, 1893423600), CouponStatus::Expired);
  EXPECT_EQ(run({"coupon", "add", "--code", "SPRING", "--reward", "20:101:1"}), 1);  // exists

  EXPECT_EQ(run({"mail", "send", "--to", player.userId, "--title", "Hi", "--message", "m", "--bundle", "5:2"}), 0);
  EXPECT_EQ(run({"mail", "send", "--to", "all", "--title", "All", "--message", "m", "--reward", "20:102:1"}), 0);
  auto mails = db->ListMail(player.userId, std::time(nullptr));
  // The player gets one mail addressed directly and one sent to everybody; both must appear in the
  // same list.
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0].items[0].key, "0");
  // Account 999 does not exist. The command is well formed, so the status is 1 and not the 2 of a
  // usage error.
  EXPECT_EQ(run({"mail", "send", "--to", "999", "--title", "x", "--message", "m", "--reward", "20:101:1"}), 1);

  EXPECT_EQ(run({"block", player.userId, "--message", "why"}), 0);
  EXPECT_TRUE(db->FindAccount(player.userId)->blocked);
  EXPECT_EQ(run({"unblock", player.userId}), 0);
  EXPECT_EQ(run({"maintenance", "on", "--message", "soon"}), 0);
  EXPECT_TRUE(db->Settings().maintenance);
  EXPECT_EQ(run({"maintenance", "off"}), 0);
  EXPECT_EQ(run({"min-version", "1.2.0"}), 0);
  EXPECT_EQ(db->Settings().minVersion, "1.2.0");
  EXPECT_EQ(run({"payment", player.userId, "3300"}), 0);
  EXPECT_EQ(db->Payment(player.userId), 3300);
  EXPECT_EQ(run({"notice", "add", "--message", "hello"}), 0);
  EXPECT_EQ(db->ListNotices(5).size(), 1u);
  // This entry goes in through the open storage and comes out through the command, the opposite
  // way to the checks above. The amount is text, so the printed JSON has it in quotes.
  db->AppendCashLog({player.userId, "쿠폰", "골드", "50", "1000", "쿠폰 보상", 1, 77});
  std::string log;
  EXPECT_EQ(run({"cash-log", player.userId}, &log), 0);
  EXPECT_NE(log.find("\"change_amount\":\"50\""), std::string::npos) << log;
  EXPECT_EQ(run({"stop", player.userId}), 0);
  EXPECT_TRUE(db->FindAccount(player.userId)->stopped);

  // Each of these must be turned down as a usage error with status 2. The coupon rows lack a
  // reward or have a malformed reward or date, the mail row lacks its message and content, and the
  // last is an unknown command.
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"coupon", "add", "--code", "X"},                        // no reward
           {"coupon", "add", "--code", "X", "--reward", "20:101"},  // malformed reward
           {"coupon", "add", "--code", "X", "--reward", "a:b:c"},
           {"coupon", "add", "--code", "X", "--reward", "20:1:1", "--expires", "tomorrow"},
           {"mail", "send", "--to", "all", "--title", "t"},
           {"frobnicate"},
       })
    EXPECT_EQ(run(bad), 2) << bad[0];
  server::testing::DropTestStorage(storage);
}

TEST(AdminCommandTest, Iso8601Forms) {
  // A date without a time means midnight UTC, so the second day of the epoch is 86400. With an
  // offset the local time is converted: 09:00 at +09:00 is 0.
  EXPECT_EQ(ParseIso8601("1970-01-02"), 86400);
  EXPECT_EQ(ParseIso8601("1970-01-01T01:00:00Z"), 3600);
  EXPECT_EQ(ParseIso8601("1970-01-01T09:00:00+09:00"), 0);
  // Month 13 and hour 25 are refused and not carried over into the next year or day, and an offset
  // must be written with its colon.
  for (const char* bad : {"", "1970-13-01", "1970-01-01T25:00:00", "1970-01-01T00:00:00+0900", "yesterday"})
    EXPECT_EQ(ParseIso8601(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace hemline::server
