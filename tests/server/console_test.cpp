// The operators' console over real HTTP on its own loopback port: sign-in, sessions,
// CSRF, sign-in limits, roles, the audit log and the pages' forms.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <sstream>

#include "server/admin.h"
#include "server/config.h"
#include "server/console/password.h"
#include "server_fixture.h"

namespace hemline::server::testing {
namespace {

// Builds an application/x-www-form-urlencoded body, escaping each byte that is not a letter or
// digit, so a space goes out as %20 rather than '+'. For example {"to b": "1:2"} becomes
// "to%20b=1%3A2". The pairs come in name order because the map is sorted.
std::string FormEncode(const std::map<std::string, std::string>& fields) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (const auto& [name, value] : fields) {
    // Each pair adds at least its '=', so `out` is empty only before the first one and no stray
    // '&' can appear.
    if (!out.empty()) out += '&';
    for (const std::string* part : {&name, &value}) {
      // The bytes are read as unsigned char: a negative char from UTF-8 text would be undefined
      // for std::isalnum and would index before kDigits.
      for (unsigned char ch : *part) {
        if (std::isalnum(ch)) out += static_cast<char>(ch);
        else {
          out += '%';
          out += kDigits[ch >> 4];
          out += kDigits[ch & 15];
        }
      }
      // Comparing addresses, not text, tells the name from the value even when both hold the same
      // string.
      if (part == &name) out += '=';
    }
  }
  return out;
}

// A browser's part: keeps the cookies the console sets and the last form's CSRF token.
class ConsoleBrowser {
 public:
  // `from` goes to HttpPost with each request. The sign-in limit tests give each browser its own
  // 127.0.0.x, so that the console counts them as separate addresses.
  explicit ConsoleBrowser(uint16_t port, std::string from = "127.0.0.1") : port_(port), from_(std::move(from)) {}

  HttpResult Get(const std::string& path) { return Send("GET", path, ""); }
  // Posts the fields with the last seen CSRF token unless `fields` has its own "csrf".
  HttpResult Post(const std::string& path, std::map<std::string, std::string> fields, bool withCsrf = true) {
    // `fields` is a copy, so the added token never reaches the caller's map. With withCsrf false
    // nothing is added, but a "csrf" already in `fields` is still sent.
    if (withCsrf && !fields.count("csrf")) fields["csrf"] = csrf;
    return Send("POST", path, FormEncode(fields));
  }
  // Loads the sign-in page first, since its form supplies the token the POST must carry. Redirects
  // are not followed: a successful sign-in is seen by the caller as the 303 itself.
  HttpResult SignIn(const std::string& name, const std::string& password) {
    Get("/login");
    return Post("/login", {{"name", name}, {"password", password}});
  }

  // Public so that a test can read the session token or plant one in another browser.
  std::map<std::string, std::string> cookies;
  // Grows over the browser's whole life and is never cleared, so it also holds lines for cookies
  // that were later replaced or dropped.
  std::vector<std::string> setCookieLines;
  // Keeps its value when a page has no form, so a POST may carry the token of an earlier page.
  std::string csrf;

 private:
  // The one path for all requests: sends the stored cookies, then takes new cookies and a new CSRF
  // token from the answer before returning it. The next request therefore depends on the answers
  // so far.
  HttpResult Send(const std::string& method, const std::string& path, const std::string& body) {
    std::map<std::string, std::string> headers;
    if (method == "POST") headers["Content-Type"] = "application/x-www-form-urlencoded";
    std::string jar;
    for (const auto& [k, v] : cookies) jar += (jar.empty() ? "" : "; ") + k + "=" + v;
    if (!jar.empty()) headers["Cookie"] = jar;
    HttpResult r = HttpPost(port_, path, body, headers, method, from_);
    std::istringstream head(r.head);
    for (std::string line; std::getline(head, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("Set-Cookie: ", 0) != 0) continue;
      setCookieLines.push_back(line);
      // 12 is the length of "Set-Cookie: ". For "Set-Cookie: a=1; Path=/" the ';' is at 15, so
      // three characters, "a=1", are taken. Without a ';' the count wraps to a huge number and
      // substr takes the rest of the line.
      std::string pair = line.substr(12, line.find(';') - 12);
      auto eq = pair.find('=');
      // An empty value counts as removal. Attributes such as Max-Age and Path are ignored, so a
      // cookie goes away here only when the server blanks it.
      if (pair.substr(eq + 1).empty()) cookies.erase(pair.substr(0, eq));
      else cookies[pair.substr(0, eq)] = pair.substr(eq + 1);
    }
    std::smatch m;
    // Matches lowercase hex only, with the attributes in exactly this order. If the form's markup
    // changes, `csrf` silently keeps its old value and later posts may get 403.
    if (std::regex_search(r.body, m, std::regex("name=\"csrf\" value=\"([0-9a-f]+)\""))) csrf = m[1];
    return r;
  }
  uint16_t port_;
  std::string from_;
};

// Returns the first header with this name, or an empty string when there is none. The name is
// compared with case, and exactly one space must follow the colon.
std::string Header(const HttpResult& r, const std::string& name) {
  std::istringstream head(r.head);
  for (std::string line; std::getline(head, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(name + ": ", 0) == 0) return line.substr(name.size() + 2);
  }
  return "";
}

// Shared by the three operators that SetUp adds, and distinctive enough that finding it in a log
// or a stored hash would mean a leak.
const char kPassword[] = "correct horse battery";

// Adds a console and one operator per role (viewer1, support1, admin1) to the game server of
// ServerTest. `admin` reaches the storage directly, so tests can check what a page did without
// trusting the page's own answer.
class ConsoleTest : public ServerTest {
 protected:
  // Port 0 lets the system pick a free port, so test runs do not collide; consolePort() gives the
  // one chosen.
  std::vector<std::string> ExtraArgs() const override { return {"--console-listen", "127.0.0.1:0"}; }
  void SetUp() override {
    ServerTest::SetUp();
    // A skip in the base SetUp returns only from that function, so it must be checked again here
    // before `server` and `admin` are used.
    if (IsSkipped()) return;
    ASSERT_NE(server->consolePort(), 0) << server->Stderr();
    for (const char* role : {"viewer", "support", "admin"})
      ASSERT_TRUE(admin->AddOperator({std::string(role) + "1", role, console::HashPassword(kPassword)}));
  }
  uint16_t consolePort() const { return server->consolePort(); }
  // Uses EXPECT because gtest's ASSERT macros need a function returning void. A failed sign-in is
  // thus reported, but the test goes on with a browser that has no session.
  ConsoleBrowser SignedIn(const std::string& name) {
    ConsoleBrowser b(consolePort());
    EXPECT_EQ(b.SignIn(name, kPassword).status, 303);
    return b;
  }
};

TEST_P(ConsoleTest, SignInGivesAGuardedSessionCookieAndSignOutEndsIt) {
  ConsoleBrowser b(consolePort());
  EXPECT_EQ(b.Get("/").status, 303) << "pages need a session";
  auto r = b.SignIn("admin1", kPassword);
  ASSERT_EQ(r.status, 303) << r.body;
  EXPECT_EQ(Header(r, "Location"), "/");
  bool sawSession = false;
  for (const auto& line : b.setCookieLines) {
    if (line.find("hemline_console=") == std::string::npos) continue;
    sawSession = true;
    EXPECT_NE(line.find("HttpOnly"), std::string::npos) << line;
    EXPECT_NE(line.find("SameSite=Strict"), std::string::npos) << line;
    // A browser may refuse to store or send a Secure cookie over plain HTTP, which would make
    // sign-in on loopback fail.
    EXPECT_EQ(line.find("Secure"), std::string::npos) << "plain HTTP on loopback: " << line;
  }
  EXPECT_TRUE(sawSession);
  // Copied before sign-out, because Send drops the cookie once the server blanks it.
  const std::string token = b.cookies["hemline_console"];
  auto home = b.Get("/");
  EXPECT_EQ(home.status, 200);
  EXPECT_NE(home.body.find("admin1 (admin)"), std::string::npos);
  EXPECT_EQ(Header(home, "X-Frame-Options"), "DENY");

  EXPECT_EQ(b.Post("/logout", {}).status, 303);
  // A new browser with the old token shows that the server itself ended the session, not just that
  // the first browser forgot its cookie.
  ConsoleBrowser replay(consolePort());
  replay.cookies["hemline_console"] = token;
  EXPECT_EQ(replay.Get("/").status, 303) << "a signed-out session must not come back";

  // The audit log has both, and neither the password nor the session anywhere.
  auto audit = admin->AuditLog(10);
  // ASSERT, not EXPECT: the next lines index the first two entries. Entries come newest first, so
  // the sign-out is at 0 and the sign-in at 1.
  ASSERT_GE(audit.size(), 2u);
  EXPECT_EQ(audit[0].action, "sign-out");
  EXPECT_EQ(audit[1].action, "sign-in");
  EXPECT_EQ(audit[1].operatorName, "admin1");
  for (const auto& e : audit) EXPECT_EQ((e.detail + e.target).find(token), std::string::npos);
  EXPECT_EQ(server->Stderr().find(kPassword), std::string::npos);
  EXPECT_EQ(server->Stderr().find(token), std::string::npos);
  EXPECT_EQ(admin->FindOperator("admin1")->passwordHash.find(kPassword), std::string::npos);
}

TEST_P(ConsoleTest, WrongPasswordsAreRefusedThenTheNameIsHeldOff) {
  ConsoleBrowser b(consolePort(), "127.0.0.2");
  // Five wrong tries each get 401. The sixth, though right, gets 429, so the hold is checked
  // before success is granted.
  for (int i = 0; i < 5; ++i) {
    auto r = b.SignIn("support1", "not the password");
    EXPECT_EQ(r.status, 401) << i;
    EXPECT_EQ(b.cookies.count("hemline_console"), 0u);
  }
  // Even the right password now waits, from this address and for this name from any other.
  EXPECT_EQ(b.SignIn("support1", kPassword).status, 429);
  ConsoleBrowser other(consolePort(), "127.0.0.3");
  EXPECT_EQ(other.SignIn("support1", kPassword).status, 429);
  // This address was itself turned away once just above, for support1, and that one refusal must
  // not hold off viewer1.
  EXPECT_EQ(other.SignIn("viewer1", kPassword).status, 303) << "another name from another address is unaffected";
  // The log is newest first and has fewer than 20 entries here, so back() is the oldest one: the
  // first wrong password.
  EXPECT_EQ(admin->AuditLog(20).back().action, "sign-in refused");
  // Unknown names are refused the same way, with nothing to tell them apart.
  ConsoleBrowser stranger(consolePort(), "127.0.0.4");
  auto r = stranger.SignIn("nobody", kPassword);
  EXPECT_EQ(r.status, 401);
  EXPECT_NE(r.body.find("Wrong name or password."), std::string::npos);
  // A password typed into the name box is not kept in the audit log.
  ConsoleBrowser slip(consolePort(), "127.0.0.5");
  slip.SignIn(kPassword, kPassword);
  for (const auto& e : admin->AuditLog(50))
    EXPECT_EQ((e.operatorName + e.target + e.detail).find(kPassword), std::string::npos);
}

// The fields are otherwise valid and admin1's role allows the actions, so each 403 can come only
// from the token. The storage is then checked to show that the refused forms changed nothing.
TEST_P(ConsoleTest, EveryFormNeedsItsCsrfToken) {
  ConsoleBrowser fresh(consolePort());
  fresh.Get("/login");
  EXPECT_EQ(fresh.Post("/login", {{"name", "admin1"}, {"password", kPassword}}, false).status, 403)
      << "sign-in without the token";
  EXPECT_EQ(fresh.Post("/login", {{"name", "admin1"}, {"password", kPassword}, {"csrf", "00"}}).status, 403);

  auto player = NewPlayer();
  ConsoleBrowser b = SignedIn("admin1");
  // Picks up the token from a page of the signed-in session; the one left over from SignedIn may
  // be the sign-in form's.
  b.Get("/mail");
  const std::map<std::string, std::string> mail = {
      {"to", player.userId}, {"title", "hi"}, {"message", "m"}, {"days", "3"}};
  struct Case {
    const char* path;
    std::map<std::string, std::string> fields;
  };
  const Case cases[] = {{"/mail", mail},
                        {"/player/block", {{"id", player.userId}, {"message", "x"}}},
                        {"/game/maintenance", {{"on", "1"}, {"message", "x"}}},
                        {"/game/min-version", {{"version", "9.0"}}},
                        {"/logout", {}}};
  for (const auto& c : cases) {
    auto fields = c.fields;
    EXPECT_EQ(b.Post(c.path, fields, false).status, 403) << c.path << " without a token";
    // Has the real token's length and alphabet, so it must fail on its content and not on its
    // shape.
    fields["csrf"] = std::string(b.csrf.size(), '0');
    EXPECT_EQ(b.Post(c.path, fields).status, 403) << c.path << " with a wrong token";
  }
  EXPECT_TRUE(admin->ListMail(player.userId, std::time(nullptr)).empty());
  EXPECT_FALSE(admin->FindAccount(player.userId)->blocked);
  EXPECT_FALSE(admin->Settings().maintenance);
  EXPECT_EQ(b.Get("/").status, 200) << "still signed in";
}

TEST_P(ConsoleTest, EachRoleReachesOnlyItsOwnActions) {
  auto player = NewPlayer();
  struct Case {
    const char* who;
    const char* method;
    const char* path;
    std::map<std::string, std::string> fields;
    int status;
  };
  const Case cases[] = {
      {"viewer1", "GET", "/", {}, 200},
      {"viewer1", "GET", "/mail", {}, 403},
      {"viewer1", "POST", "/player/block", {{"id", player.userId}, {"message", "no"}}, 403},
      {"viewer1", "GET", "/game", {}, 403},
      {"viewer1", "GET", "/audit", {}, 403},
      {"support1", "POST", "/player/block", {{"id", player.userId}, {"message", "cheating"}}, 200},
      {"support1", "POST", "/player/unblock", {{"id", player.userId}}, 200},
      {"support1", "GET", "/game", {}, 403},
      {"support1", "POST", "/game/maintenance", {{"on", "1"}, {"message", "no"}}, 403},
      {"admin1", "GET", "/game", {}, 200},
      {"admin1", "GET", "/audit", {}, 200},
  };
  for (const auto& c : cases) {
    // A new sign-in for each row keeps the cases independent of one another.
    ConsoleBrowser b = SignedIn(c.who);
    // Collects a token from the home page if it has one, so that a refused POST is down to the
    // role and not to a missing token.
    b.Get("/");
    auto r = std::string(c.method) == "GET" ? b.Get(c.path) : b.Post(c.path, c.fields);
    EXPECT_EQ(r.status, c.status) << c.who << " " << c.method << " " << c.path;
  }
  EXPECT_FALSE(admin->Settings().maintenance);
  auto audit = admin->AuditLog(100);
  int refused = 0, blocks = 0;
  for (const auto& e : audit) {
    // The comparison adds 0 or 1.
    refused += e.action == "refused";
    blocks +=
        (e.action == "block" || e.action == "unblock") && e.operatorName == "support1" && e.target == player.userId;
  }
  // One for each 403 row in the table: four for viewer1 and two for support1, refused GETs
  // included. A new 403 row must raise this number.
  EXPECT_EQ(refused, 6);
  // The block and the unblock by support1. The attempt by viewer1 is logged as "refused" and is
  // not counted here.
  EXPECT_EQ(blocks, 2);
}

TEST_P(ConsoleTest, MailSentFromThePageReachesTheGamesMailbox) {
  auto player = NewPlayer();
  ConsoleBrowser b = SignedIn("support1");
  b.Get("/mail");
  // Bad fields are refused with the form kept as typed.
  struct Bad {
    const char* field;
    const char* value;
  };
  // Each row spoils one field of a form that is otherwise valid, so the 400 can be traced to that
  // field.
  const Bad bad[] = {{"to", "12abc"},      {"to", "999999999"}, {"title", ""}, {"message", ""}, {"rewards", "1:2"},
                     {"rewards", "0:1:1"}, {"bundles", "5:x"},  {"days", "0"}, {"days", "400"}, {"rewards", "-1:1:1"}};
  for (const auto& c : bad) {
    std::map<std::string, std::string> fields = {{"to", player.userId},  {"title", "Spring <sale>"},
                                                 {"message", "For you"}, {"rewards", "1:2:300"},
                                                 {"bundles", ""},        {"days", "7"}};
    fields[c.field] = c.value;
    auto r = b.Post("/mail", fields);
    EXPECT_EQ(r.status, 400) << c.field << "=" << c.value;
    // The title rows empty the title themselves, so there is no typed title to look for.
    if (std::string(c.field) != "title") {
      EXPECT_NE(r.body.find("Spring &lt;sale&gt;"), std::string::npos) << "the form keeps what was typed";
    }
  }
  // A refusal must come before anything is stored: after ten bad forms the mailbox is still empty.
  EXPECT_TRUE(admin->ListMail(player.userId, std::time(nullptr)).empty());

  // The rewards are parted by CRLF, as browsers send the lines of a text area.
  auto r = b.Post("/mail", {{"to", player.userId},
                            {"title", "Spring <sale>"},
                            {"message", "For you"},
                            {"rewards", "1:2:300\r\n3:4:5"},
                            {"bundles", "77:1"},
                            {"days", "7"}});
  ASSERT_EQ(r.status, 200) << r.body;
  auto box = player.Call("/mail/mail_load", {{"USER_ID", player.userId}});
  ASSERT_EQ(box["result"], 1) << box.dump();
  ASSERT_EQ(box["res_data"].size(), 1u);
  // The game gets the title as typed; escaping belongs to the HTML pages and must not reach the
  // stored mail.
  EXPECT_EQ(box["res_data"][0]["MAIL_INFO"]["title"], "Spring <sale>");
  // Two reward lines and one bundle make three items.
  EXPECT_EQ(box["res_data"][0]["MAIL_INFO"]["item"].size(), 3u);
  EXPECT_EQ(admin->AuditLog(1)[0].action, "mail");
  EXPECT_EQ(admin->AuditLog(1)[0].target, player.userId);

  // The player page lists it, escaped.
  auto page = b.Get("/?id=" + player.userId);
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("Spring &lt;sale&gt;"), std::string::npos);
  EXPECT_EQ(page.body.find("<sale>"), std::string::npos);
}

TEST_P(ConsoleTest, PlayerSearchTakesAnyTextSafely) {
  auto player = NewPlayer();
  // Quotes in the nickname would end the string early in a query built by pasting text, and then
  // match every player.
  ASSERT_EQ(admin->SetNick(player.userId, "Mina' OR '1'='1"), NickOutcome::Set);
  ConsoleBrowser b = SignedIn("viewer1");
  // By user id and by nickname (typed as is, quotes and all).
  for (const std::string& q : {player.userId, std::string("Mina%27%20OR%20%271%27%3D%271")}) {
    // Get does not encode the path, so `q` is already percent-encoded: the second one decodes to
    // the nickname set above.
    auto r = b.Get("/?id=" + q);
    EXPECT_EQ(r.status, 200) << q;
    EXPECT_NE(r.body.find("<td id=\"player-id\">" + player.userId + "</td>"), std::string::npos) << q;
  }
  // None of these names a player. "Mina" shows that the start of a nickname is not enough, and the
  // twenty nines do not fit in 64 bits.
  for (const char* q : {"1%27%20OR%201%3D1", "Mina", "%3Cscript%3E", "99999999999999999999", "abc"}) {
    auto r = b.Get(std::string("/?id=") + q);
    // Malformed and merely unknown text may be answered differently, but neither may give a 500 or
    // somebody's page.
    EXPECT_TRUE(r.status == 400 || r.status == 404) << q << " " << r.status;
    EXPECT_EQ(r.body.find("<script>"), std::string::npos);
  }
  EXPECT_EQ(b.Get("/?lang=ko").body.find("플레이어 찾기") != std::string::npos, true) << "Korean labels";
}

TEST_P(ConsoleTest, TheMetricsPageChartsTheGamePortsFigures) {
  ConsoleBrowser anonymous(consolePort());
  EXPECT_EQ(anonymous.Get("/metrics.txt").status, 303);
  // A request on the game port first, so the healthz route has a count to show when the console is
  // asked.
  HttpPost(port(), "/healthz", "", {}, "GET");
  ConsoleBrowser b = SignedIn("viewer1");
  auto text = b.Get("/metrics.txt");
  EXPECT_EQ(text.status, 200);
  // The text stops before the closing brace, so further labels may follow the route.
  EXPECT_NE(text.body.find("hemline_requests_total{route=\"healthz\""), std::string::npos) << text.body;
  auto page = b.Get("/metrics");
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("<canvas id=\"latency\""), std::string::npos);
  EXPECT_EQ(b.Get("/console.js").status, 200);
}

TEST_P(ConsoleTest, GameSettingsAreValidatedAndAudited) {
  ConsoleBrowser b = SignedIn("admin1");
  b.Get("/game");
  // Turning maintenance on needs a message for the players; turning it off below needs none.
  EXPECT_EQ(b.Post("/game/maintenance", {{"on", "1"}, {"message", ""}}).status, 400);
  EXPECT_FALSE(admin->Settings().maintenance);
  EXPECT_EQ(b.Post("/game/maintenance", {{"on", "1"}, {"message", "back at 10"}}).status, 200);
  EXPECT_TRUE(admin->Settings().maintenance);
  EXPECT_EQ(b.Post("/game/maintenance", {{"on", "0"}}).status, 200);
  EXPECT_FALSE(admin->Settings().maintenance);
  // The first four have an empty or non-numeric part. The last is made of plain numbers but has 17
  // parts, which is over the limit.
  for (const char* v : {"1..2", "a.1", ".1", "1.", "1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16.17"})
    EXPECT_EQ(b.Post("/game/min-version", {{"version", v}}).status, 400) << v;
  EXPECT_EQ(b.Post("/game/min-version", {{"version", "2.10.0"}}).status, 200);
  // Compared as text: the version is kept as entered, trailing zero included.
  EXPECT_EQ(admin->Settings().minVersion, "2.10.0");
  EXPECT_EQ(admin->AuditLog(1)[0].action, "min-version");
}

// The same journey in a real browser (headless chromium): sign-in and out, a viewer
// refused, a stripped CSRF token refused, mail sent from the page, sign-in limits.
// HEMLINE_CONSOLE_SHOTS names a folder for the pages' screenshots. Debian's own python3
// runs the script: its python3-websocket is the DevTools client.
TEST_P(ConsoleTest, ABrowserRunsThroughThePages) {
  // The shell gives 0 only when both chromium and the Python module are found; a machine without
  // either skips the test instead of failing it.
  if (std::system("command -v chromium >/dev/null 2>&1 && /usr/bin/python3 -c 'import websocket' 2>/dev/null") != 0)
    GTEST_SKIP() << "chromium or python3-websocket missing: run scripts/setup.sh";
  auto player = NewPlayer();
  ::setenv("HEMLINE_CONSOLE_TEST_PASSWORD", kPassword, 1);
  const char* shots = std::getenv("HEMLINE_CONSOLE_SHOTS");
  // The script's arguments in order are the console's URL, the game's URL, the player's id and, if
  // set, the screenshot folder. The password goes through the environment, which keeps it out of
  // the command line that process lists show.
  const std::string command = std::string("/usr/bin/python3 ") + HEMLINE_CONSOLE_BROWSER +
                              " http://127.0.0.1:" + std::to_string(consolePort()) +
                              " http://127.0.0.1:" + std::to_string(port()) + " " + player.userId +
                              (shots ? std::string(" ") + shots : "") + " 2>&1";
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
    // The output is read to its end first, so the script cannot block on a full pipe. pclose then
    // waits for it and gives its exit status, which must be 0.
    EXPECT_EQ(::pclose(pipe), 0) << output;
  } else {
    FAIL() << "could not start the browser script";
  }
  // The mail the page sent is in the game's mailbox.
  auto box = player.Call("/mail/mail_load", {{"USER_ID", player.userId}});
  ASSERT_EQ(box["res_data"].size(), 1u) << box.dump() << output;
  EXPECT_EQ(box["res_data"][0]["MAIL_INFO"]["title"], "Spring sale");
  EXPECT_EQ(box["res_data"][0]["MAIL_INFO"]["item"].size(), 2u);
}

// Runs each TEST_P above once per engine, so both storages must behave the same.
INSTANTIATE_TEST_SUITE_P(Engines, ConsoleTest, ::testing::Values("sqlite", "postgresql"));

TEST(ConsoleSetupTest, OperatorAddHashesAPasswordReadFromStandardInput) {
  TestStorage storage = MakeTestStorage("sqlite");
  // Runs one admin command in this process with `input` as its standard input. What it prints is
  // dropped; only the exit status comes back.
  auto run = [&](std::vector<std::string> args, const std::string& input) {
    std::istringstream in(input);
    auto* old = std::cin.rdbuf(in.rdbuf());
    std::ostringstream out, err;
    args.insert(args.begin(), {"--storage", storage.url});
    int status = RunAdminCommand(args, out, err);
    // std::cin must get its own buffer back before `in` is destroyed, or it would be left pointing
    // at freed memory.
    std::cin.rdbuf(old);
    return status;
  };
  EXPECT_EQ(run({"operator", "add", "ana", "--role", "support"}, "long enough secret\n"), 0);
  EXPECT_EQ(run({"operator", "add", "ana", "--role", "admin"}, "long enough secret\n"), 1) << "names are unique";
  // Bad arguments give 2 (an unknown role, a space in the name, a password too short), while the
  // well-formed but taken name above gives 1.
  EXPECT_EQ(run({"operator", "add", "bo", "--role", "root"}, "long enough secret\n"), 2);
  EXPECT_EQ(run({"operator", "add", "bo b", "--role", "viewer"}, "long enough secret\n"), 2);
  EXPECT_EQ(run({"operator", "add", "bo", "--role", "viewer"}, "short\n"), 2);
  auto admin = OpenAdmin(storage);
  auto op = admin->FindOperator("ana");
  ASSERT_TRUE(op);
  // Still "support": the refused second add did not overwrite the role.
  EXPECT_EQ(op->role, "support");
  EXPECT_EQ(op->passwordHash.find("long enough"), std::string::npos);
  EXPECT_TRUE(console::VerifyPassword("long enough secret", op->passwordHash));
  EXPECT_FALSE(console::VerifyPassword("long enough secreT", op->passwordHash));
  EXPECT_FALSE(admin->FindOperator("bo"));
  EXPECT_EQ(admin->AuditLog(1)[0].action, "operator add");

  // The audit log refuses change even to someone holding the database file.
  admin.reset();
  sqlite3* db = nullptr;
  // Dropping the first seven characters of the URL leaves the file's path, which is opened with
  // plain SQLite, past the server's own code.
  ASSERT_EQ(sqlite3_open(storage.url.substr(7).c_str(), &db), SQLITE_OK);
  // The entry left by adding ana matters here: on an empty table an UPDATE or DELETE touches no
  // row, and a guard that works row by row would not fire.
  EXPECT_NE(sqlite3_exec(db, "UPDATE operator_audit SET operator='x'", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_NE(sqlite3_exec(db, "DELETE FROM operator_audit", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  DropTestStorage(storage);
}

TEST(ConsoleSetupTest, PasswordHashesAreSaltedAndMalformedOnesNeverMatch) {
  const std::string a = console::HashPassword("same password"), b = console::HashPassword("same password");
  // Equal passwords must give different hashes, so that a stolen table does not show who shares
  // one.
  EXPECT_NE(a, b);
  EXPECT_TRUE(console::VerifyPassword("same password", a));
  // The rows break the format at different points. The last has nothing after its final '$': a
  // comparison over zero bytes would succeed for any password, so an empty hash must be refused
  // outright.
  for (const char* stored :
       {"", "plain", "pbkdf2-sha256$", "pbkdf2-sha256$0$00$00", "pbkdf2-sha256$1$zz$00", "pbkdf2-sha256$1$00$"})
    EXPECT_FALSE(console::VerifyPassword("", stored)) << stored;
}

// LoadConfig answers with an error text, empty when the settings are accepted. No server is
// started, and the certificate files named here need not exist.
TEST(ConsoleSetupTest, APublicConsoleAddressNeedsTls) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
  };
  const Case cases[] = {
      {{"--console-listen", "127.0.0.1:9000"}, true},
      {{"--console-listen", "[::1]:9000"}, true},
      {{"--console-listen", "0.0.0.0:9000"}, false},
      {{"--console-listen", "10.1.2.3:9000"}, false},
      {{"--console-listen", "0.0.0.0:9000", "--tls-cert", "c.pem", "--tls-key", "k.pem"}, true},
      {{"--console-session-seconds", "5"}, false},
  };
  for (const auto& c : cases) {
    // The first entry stands for the program's name, as in a real argv. `config` is new for each
    // case, so no setting carries over.
    std::vector<const char*> argv = {"hemline-server"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    ServerConfig config;
    bool help = false;
    const std::string err = LoadConfig(static_cast<int>(argv.size()), argv.data(), config, help);
    EXPECT_EQ(err.empty(), c.ok) << c.args[1] << ": " << err;
  }
}

}  // namespace
}  // namespace hemline::server::testing
