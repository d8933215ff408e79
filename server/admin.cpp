/*
 * Runs one operator command directly against the server's storage and turns the outcome into an
 * exit status. RunAdminCommand splits the words into positionals and flags, settles the storage
 * URL, opens the storage and hands both to Run, which picks the command by its first one or two
 * positionals. Argument mistakes travel as UsageError and end with status 2 and the usage text,
 * while a missing player or a duplicate ends with 1. A running server is not contacted, so it sees
 * a change when it next reads the same storage.
 */
#include "server/admin.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "server/console/console.h"
#include "server/console/password.h"
#include "server/decimal.h"
#include "server/storage/storage.h"

namespace hemline::server {
namespace {

using Args = std::vector<std::string>;

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Flags that take a value; everything else not starting with "--" is positional.
const char* const kValueFlags[] = {"--storage", "--code",  "--reward", "--uses-total", "--uses-per-player",
                                   "--expires", "--to",    "--title",  "--message",    "--bundle",
                                   "--days",    "--limit", "--role"};

bool IsValueFlag(const std::string& a) {
  for (const char* f : kValueFlags)
    if (a == f) return true;
  return false;
}

// The words of one command line, in the order given. positional[0] is the command and
// positional[1] its subcommand or first operand; a repeated flag keeps each occurrence.
struct Parsed {
  Args positional;
  std::vector<std::pair<std::string, std::string>> flags;
  // A repeated flag yields its last value: --days 5 --days 9 gives 9. nullopt means the flag is
  // absent, while an empty value counts as present.
  std::optional<std::string> Get(const std::string& name) const {
    std::optional<std::string> v;
    for (const auto& [k, val] : flags)
      if (k == name) v = val;
    return v;
  }
  std::vector<std::string> All(const std::string& name) const {
    std::vector<std::string> v;
    for (const auto& [k, val] : flags)
      if (k == name) v.push_back(val);
    return v;
  }
  std::string Need(const std::string& name) const {
    auto v = Get(name);
    if (!v) throw UsageError(name + " is required");
    return *v;
  }
};

// Flags and positionals may be mixed freely. The word after a value flag is taken as it stands,
// even when it starts with "--", so a message may begin with dashes.
Parsed Parse(const Args& args) {
  Parsed p;
  for (size_t i = 0; i < args.size(); ++i) {
    if (IsValueFlag(args[i])) {
      if (i + 1 >= args.size()) throw UsageError(args[i] + " needs a value");
      p.flags.emplace_back(args[i], args[i + 1]);
      ++i;
    } else if (args[i].rfind("--", 0) == 0) {
      throw UsageError("unknown flag " + args[i]);
    } else {
      p.positional.push_back(args[i]);
    }
  }
  return p;
}

// strtoll stops at the first character it can't use, so the test of *end refuses "12x". Empty text
// needs its own test because it also ends at the terminator. Negative values are refused, while 0
// passes.
int64_t ParseCount(const std::string& text, const std::string& what) {
  char* end = nullptr;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || v < 0) throw UsageError(what + " must be a whole number, not '" + text + "'");
  return v;
}

bool Digits(const std::string& s) { return ParseDigits(s).has_value(); }

// TYPE:ID:COUNT, the three decimal numbers the game parses.
RewardItem ParseReward(const std::string& text) {
  // Without a first colon the second search starts at npos and finds nothing either. For "1:20:3",
  // a is 1 and b is 4, giving key "1", detailKey "20" (4 - 1 - 1 = 2 characters) and count "3".
  auto a = text.find(':'), b = text.find(':', a == std::string::npos ? a : a + 1);
  if (a == std::string::npos || b == std::string::npos)
    throw UsageError("--reward takes TYPE:ID:COUNT, not '" + text + "'");
  RewardItem item{text.substr(0, a), text.substr(a + 1, b - a - 1), text.substr(b + 1)};
  if (!Digits(item.key) || !Digits(item.detailKey) || !Digits(item.count) || item.key == "0")
    throw UsageError("--reward takes three numbers TYPE:ID:COUNT (type 0 is a bundle: use --bundle)");
  return item;
}

// Rewards come before bundles, whatever their order on the command line. With neither flag the
// result is empty, and the caller decides whether that is allowed.
std::vector<RewardItem> ParseRewards(const Parsed& p) {
  std::vector<RewardItem> items;
  for (const auto& r : p.All("--reward")) items.push_back(ParseReward(r));
  for (const auto& b : p.All("--bundle")) {
    auto colon = b.find(':');
    if (colon == std::string::npos || !Digits(b.substr(0, colon)) || !Digits(b.substr(colon + 1)))
      throw UsageError("--bundle takes SHOP_ID:COUNT, not '" + b + "'");
    // A bundle is stored as type 0, the type ParseReward refuses: 12:3 becomes {"0", "12", "3"}.
    items.push_back({"0", b.substr(0, colon), b.substr(colon + 1)});
  }
  return items;
}

std::string NeedUser(const Parsed& p, size_t index) {
  if (p.positional.size() <= index) throw UsageError("a USER_ID is required");
  return p.positional[index];
}

// The password comes on standard input (one line), never on the command line where
// other users of the machine could read it.
int AddOperator(Storage& storage, const Parsed& p, std::istream& in, std::ostream& out, std::ostream& err) {
  if (p.positional.size() < 3) throw UsageError("operator add NAME --role viewer|support|admin");
  // Name and role are checked before the password is read, so a bad argument fails without waiting
  // on standard input.
  Operator op;
  op.name = p.positional[2];
  op.role = p.Need("--role");
  if (op.name.empty() || op.name.size() > 64) throw UsageError("an operator's NAME is 1 to 64 bytes");
  for (char ch : op.name)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-' && ch != '_' && ch != '.')
      throw UsageError("an operator's NAME has letters, digits, '-', '_' and '.' only");
  if (!console::IsRole(op.role)) throw UsageError("--role is viewer, support or admin, not '" + op.role + "'");
  std::string password;
  std::getline(in, password);
  // Input with CRLF line ends leaves a '\r' after getline, which would otherwise become part of
  // the hashed password.
  if (!password.empty() && password.back() == '\r') password.pop_back();
  if (password.size() < 12) {
    err << "the password (one line on standard input) must have at least 12 characters\n";
    return 2;
  }
  op.passwordHash = console::HashPassword(password);
  if (!storage.AddOperator(op)) {
    err << "operator " << op.name << " exists already\n";
    return 1;
  }
  // Written only once the operator is stored, so a refused duplicate leaves no audit entry.
  storage.AppendAudit(
      {0, static_cast<int64_t>(std::time(nullptr)), "(command line)", "operator add", op.name, "role " + op.role});
  out << "operator " << op.name << " added (" << op.role << ")\n";
  return 0;
}

// Each branch checks its arguments, calls the storage and returns the exit status; words that
// match no branch reach the throw at the end. A new command needs its branch here, any new flag in
// kValueFlags, since Parse refuses unknown ones, and its line in AdminUsage.
int Run(Storage& storage, const Parsed& p, std::ostream& out, std::ostream& err) {
  const Args& pos = p.positional;
  const std::string cmd = pos.empty() ? "" : pos[0];
  const std::string sub = pos.size() > 1 ? pos[1] : "";
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  auto missingPlayer = [&](const std::string& id) {
    err << "no player with id " << id << "\n";
    return 1;
  };

  if (cmd == "operator" && sub == "add") return AddOperator(storage, p, std::cin, out, err);
  if (cmd == "coupon" && sub == "add") {
    NewCoupon coupon;
    coupon.code = p.Need("--code");
    if (coupon.code.empty() || coupon.code.size() > 128) throw UsageError("--code must be 1 to 128 bytes");
    coupon.items = ParseRewards(p);
    if (coupon.items.empty()) throw UsageError("a coupon needs at least one --reward");
    // A limit or expiry left out keeps the default that NewCoupon gives it.
    if (auto v = p.Get("--uses-total")) coupon.usesTotal = ParseCount(*v, "--uses-total");
    if (auto v = p.Get("--uses-per-player")) coupon.usesPerPlayer = ParseCount(*v, "--uses-per-player");
    if (auto v = p.Get("--expires")) {
      auto t = ParseIso8601(*v);
      if (!t) throw UsageError("--expires takes an ISO 8601 date or date-time, not '" + *v + "'");
      coupon.expiresAt = *t;
    }
    if (!storage.AddCoupon(coupon)) {
      err << "coupon " << coupon.code << " exists already\n";
      return 1;
    }
    out << "coupon " << coupon.code << " added\n";
    return 0;
  }
  if (cmd == "mail" && sub == "send") {
    NewMail mail;
    std::string to = p.Need("--to");
    // An empty toUserId addresses all players, so the account lookup below is skipped for it.
    mail.toUserId = to == "all" ? "" : to;
    mail.title = p.Need("--title");
    mail.message = p.Need("--message");
    mail.items = ParseRewards(p);
    const int64_t days = p.Get("--days") ? ParseCount(*p.Get("--days"), "--days") : 30;
    mail.startsAt = now;
    // Without --days the mail runs for 30 * 86400 = 2592000 seconds from now.
    mail.endsAt = now + days * 86400;
    if (!mail.toUserId.empty() && !storage.FindAccount(mail.toUserId)) return missingPlayer(mail.toUserId);
    out << "mail " << storage.SendMail(mail) << " sent to " << to << "\n";
    return 0;
  }
  if (cmd == "notice" && sub == "add") {
    out << "notice " << storage.AddNotice(p.Need("--message")) << " posted\n";
    return 0;
  }
  if (cmd == "notice" && (sub == "disable" || sub == "enable")) {
    if (pos.size() < 3) throw UsageError("notice " + sub + " NOTICE_ID");
    if (!storage.SetNoticeEnabled(ParseCount(pos[2], "NOTICE_ID"), sub == "enable")) {
      err << "no notice " << pos[2] << "\n";
      return 1;
    }
    out << "notice " << pos[2] << " " << sub << "d\n";
    return 0;
  }
  if (cmd == "block" || cmd == "unblock") {
    const std::string user = NeedUser(p, 1);
    const std::string message = cmd == "block" ? p.Need("--message") : "";
    if (!storage.SetBlocked(user, cmd == "block", message)) return missingPlayer(user);
    out << user << " " << cmd << "ed\n";
    return 0;
  }
  if (cmd == "stop") {
    const std::string user = NeedUser(p, 1);
    if (!storage.StopAccount(user)) return missingPlayer(user);
    out << user << " stopped for good\n";
    return 0;
  }
  if (cmd == "maintenance" && (sub == "on" || sub == "off")) {
    // A message is demanded only when maintenance is switched on. A running server caches these
    // settings and picks the change up on a request after settingsRefreshMs has passed.
    storage.SetMaintenance(sub == "on", sub == "on" ? p.Need("--message") : "");
    out << "maintenance " << sub << "\n";
    return 0;
  }
  if (cmd == "min-version") {
    if (pos.size() < 2) throw UsageError("min-version VERSION (\"\" turns the check off)");
    // Parse keeps an empty word as a positional, and an empty minimum makes the game routes skip
    // the version comparison.
    storage.SetMinVersion(pos[1]);
    out << "minimum app version " << (pos[1].empty() ? "cleared" : pos[1]) << "\n";
    return 0;
  }
  if (cmd == "payment") {
    const std::string user = NeedUser(p, 1);
    if (pos.size() < 3) throw UsageError("payment USER_ID AMOUNT");
    if (!storage.SetPayment(user, ParseCount(pos[2], "AMOUNT"))) return missingPlayer(user);
    out << user << " payment amount " << pos[2] << "\n";
    return 0;
  }
  if (cmd == "cash-log") {
    const std::string user = NeedUser(p, 1);
    const int64_t limit = p.Get("--limit") ? ParseCount(*p.Get("--limit"), "--limit") : 1000;
    for (const auto& e : storage.CashLog(user, limit)) {
      nlohmann::json line = {
          {"at", e.at},         {"tag", e.tag}, {"cash_type", e.cashType}, {"change_amount", e.changeAmount},
          {"amount", e.amount}, {"exp", e.exp}, {"channel", e.channel}};
      out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    }
    return 0;
  }
  // Also reached by a known command with a wrong subcommand, such as "maintenance maybe", so both
  // words are shown.
  throw UsageError(cmd.empty() ? "a command is required" : "unknown command: " + cmd + (sub.empty() ? "" : " " + sub));
}

}  // namespace

// sscanf alone would accept shorter fields, so the %n counts pin the layout: the date must take
// exactly 10 characters and the time exactly 8. A date alone means midnight UTC. Returns Unix
// seconds, or nullopt when the layout or a field's range is wrong.
std::optional<int64_t> ParseIso8601(const std::string& text) {
  std::tm tm{};
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  int used = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &used) != 3 || used != 10) return std::nullopt;
  std::string rest = text.substr(10);
  int64_t offset = 0;
  if (!rest.empty()) {
    if (rest[0] != 'T' && rest[0] != ' ') return std::nullopt;
    int n = 0;
    if (std::sscanf(rest.c_str() + 1, "%2d:%2d:%2d%n", &h, &mi, &s, &n) != 3 || n != 8) return std::nullopt;
    std::string zone = rest.substr(9);
    if (zone == "Z" || zone.empty()) offset = 0;
    else if ((zone[0] == '+' || zone[0] == '-') && zone.size() == 6 && zone[3] == ':') {
      int zh = std::atoi(zone.substr(1, 2).c_str()), zm = std::atoi(zone.substr(4, 2).c_str());
      // A zone ahead of UTC shows a later clock time, so its offset is subtracted at the end:
      // 21:00:00+09:00 has offset 32400 and gives 12:00 UTC.
      offset = (zone[0] == '+' ? 1 : -1) * (zh * 3600 + zm * 60);
    } else return std::nullopt;
  }
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // timegm reads the fields as UTC; mktime would apply the machine's own time zone.
  return static_cast<int64_t>(timegm(&tm)) - offset;
}

std::string AdminUsage() {
  return "usage: hemline-tool server [--storage URL] COMMAND\n"
         "  (URL: sqlite:FILE or postgresql://...; default from HEMLINE_STORAGE)\n"
         "commands:\n"
         "  coupon add --code CODE --reward TYPE:ID:COUNT [--reward ...] [--bundle SHOP_ID:COUNT]\n"
         "             [--uses-total N] [--uses-per-player N] [--expires ISO8601]\n"
         "  mail send --to USER_ID|all --title T --message M (--reward TYPE:ID:COUNT | --bundle SHOP_ID:COUNT)... "
         "[--days N]\n"
         "  notice add --message M | notice disable ID | notice enable ID\n"
         "  block USER_ID --message M | unblock USER_ID | stop USER_ID\n"
         "  maintenance on --message M | maintenance off\n"
         "  min-version VERSION\n"
         "  payment USER_ID AMOUNT\n"
         "  cash-log USER_ID [--limit N]\n"
         "  operator add NAME --role viewer|support|admin   (password: one line on standard input)\n";
}

int RunAdminCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    Parsed p = Parse(args);
    // Help is answered before the storage URL is looked at, so it works with no storage
    // configured. An empty command line prints the same text to err and counts as an error.
    if (p.positional.empty() || p.positional[0] == "help") {
      (p.positional.empty() ? err : out) << AdminUsage();
      return p.positional.empty() ? 2 : 0;
    }
    std::string url = p.Get("--storage").value_or("");
    if (url.empty())
      if (const char* env = std::getenv("HEMLINE_STORAGE")) url = env;
    if (url.empty()) throw UsageError("--storage URL is required (or HEMLINE_STORAGE)");
    StorageOptions options;
    // A single command makes its storage calls one after another, so one connection is enough.
    options.sqliteReaders = 1;
    options.pgConnections = 1;
    auto storage = OpenStorage(url, options);
    return Run(*storage, p, out, err);
  } catch (const UsageError& e) {
    err << "hemline-tool server: " << e.what() << "\n" << AdminUsage();
    return 2;
  } catch (const std::exception& e) {
    err << "hemline-tool server: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace hemline::server
