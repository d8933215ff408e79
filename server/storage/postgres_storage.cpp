// PostgreSQL engine (libpq): a pool of connections; every check-and-change is one
// transaction whose row locks make concurrent server processes agree.
#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <mutex>

#include "server/storage/engine_rules.h"

namespace hemline::server {
namespace {

// An entry's index is the version it starts from: entry 0 takes an empty database to 1, entry 1
// takes 1 to 2. Migrate skips entries below the stored version, so editing one that has already
// run never reaches an existing database; a schema change needs a new entry at the end.
const char* const kMigrations[] = {
    R"sql(
CREATE TABLE accounts(
  id BIGSERIAL PRIMARY KEY,
  nick TEXT NOT NULL DEFAULT '',
  blocked BOOLEAN NOT NULL DEFAULT false,
  block_message TEXT NOT NULL DEFAULT '',
  stopped BOOLEAN NOT NULL DEFAULT false,
  payment BIGINT NOT NULL DEFAULT 0,
  created_at BIGINT NOT NULL);
CREATE UNIQUE INDEX accounts_nick ON accounts(nick) WHERE nick <> '';
CREATE TABLE logins(login_type TEXT NOT NULL, auth_key TEXT NOT NULL, user_id BIGINT NOT NULL,
  PRIMARY KEY(login_type, auth_key));
CREATE INDEX logins_user ON logins(user_id);
CREATE TABLE records(user_id BIGINT PRIMARY KEY, generation BIGINT NOT NULL, data TEXT NOT NULL);
CREATE TABLE mails(mail_no BIGSERIAL PRIMARY KEY, recipient BIGINT, title TEXT NOT NULL, message TEXT NOT NULL,
  items TEXT NOT NULL, starts_at BIGINT NOT NULL, ends_at BIGINT NOT NULL);
CREATE INDEX mails_recipient ON mails(recipient);
CREATE TABLE mail_claims(mail_no BIGINT NOT NULL, user_id BIGINT NOT NULL, PRIMARY KEY(mail_no, user_id));
CREATE TABLE mail_reads(mail_no BIGINT NOT NULL, user_id BIGINT NOT NULL, PRIMARY KEY(mail_no, user_id));
CREATE TABLE coupons(code TEXT PRIMARY KEY, items TEXT NOT NULL, uses_total BIGINT NOT NULL,
  uses_per_player BIGINT NOT NULL, expires_at BIGINT NOT NULL, used_count BIGINT NOT NULL DEFAULT 0);
CREATE TABLE coupon_uses(code TEXT NOT NULL, user_id BIGINT NOT NULL, uses BIGINT NOT NULL, PRIMARY KEY(code, user_id));
CREATE TABLE notices(id BIGSERIAL PRIMARY KEY, message TEXT NOT NULL, enabled BOOLEAN NOT NULL);
CREATE TABLE cash_log(id BIGSERIAL PRIMARY KEY, user_id BIGINT NOT NULL, tag TEXT NOT NULL, cash_type TEXT NOT NULL,
  change_amount TEXT NOT NULL, amount TEXT NOT NULL, exp TEXT NOT NULL, channel BIGINT NOT NULL, at BIGINT NOT NULL);
CREATE INDEX cash_log_user ON cash_log(user_id, id);
CREATE FUNCTION cash_log_append_only() RETURNS trigger LANGUAGE plpgsql AS
  $$ BEGIN RAISE EXCEPTION 'the currency log is append-only'; END $$;
CREATE TRIGGER cash_log_no_change BEFORE UPDATE OR DELETE ON cash_log
  FOR EACH ROW EXECUTE FUNCTION cash_log_append_only();
CREATE TABLE ranks(tag TEXT NOT NULL, channel BIGINT NOT NULL, user_id BIGINT NOT NULL, point DOUBLE PRECISION NOT NULL,
  PRIMARY KEY(tag, channel, user_id));
CREATE INDEX ranks_order ON ranks(tag, channel, point DESC);
CREATE TABLE settings(name TEXT PRIMARY KEY, value TEXT NOT NULL);
)sql",
    R"sql(
CREATE TABLE operators(name TEXT PRIMARY KEY, role TEXT NOT NULL, password_hash TEXT NOT NULL, created_at BIGINT NOT NULL);
CREATE TABLE operator_audit(id BIGSERIAL PRIMARY KEY, at BIGINT NOT NULL, operator TEXT NOT NULL,
  action TEXT NOT NULL, target TEXT NOT NULL, detail TEXT NOT NULL);
CREATE FUNCTION operator_audit_append_only() RETURNS trigger LANGUAGE plpgsql AS
  $$ BEGIN RAISE EXCEPTION 'the audit log is append-only'; END $$;
CREATE TRIGGER operator_audit_no_change BEFORE UPDATE OR DELETE ON operator_audit
  FOR EACH ROW EXECUTE FUNCTION operator_audit_append_only();
)sql",
};

using Param = std::optional<std::string>;  // nullopt is SQL NULL

// Owns one PGresult and clears it on destruction. It can be moved but not copied, so Exec can
// return one without freeing it twice. The getters parse libpq's text format.
class Result {
 public:
  explicit Result(PGresult* r) : r_(r) {}
  Result(Result&& o) noexcept : r_(o.r_) { o.r_ = nullptr; }
  Result(const Result&) = delete;
  ~Result() { PQclear(r_); }
  int Rows() const { return PQntuples(r_); }
  int Affected() const { return std::atoi(PQcmdTuples(r_)); }
  std::string Text(int row, int col) const { return std::string(PQgetvalue(r_, row, col), PQgetlength(r_, row, col)); }
  int64_t Int(int row, int col) const { return std::stoll(Text(row, col)); }
  double Real(int row, int col) const { return std::stod(Text(row, col)); }
  bool Bool(int row, int col) const { return Text(row, col) == "t"; }

 private:
  PGresult* r_;
};

// Raised for a duplicate key, so that LoginOrCreate, SetNick and Connect can tell a lost race from
// other failures.
struct UniqueViolation : StorageError {
  using StorageError::StorageError;
};

class Conn {
 public:
  explicit Conn(PGconn* c) : c_(c) {}
  // Sends one statement, with the parameters kept apart from the SQL text. PQexecParams accepts a
  // single statement per call, which is why Migrate uses PQexec for its scripts.
  Result Exec(const char* sql, const std::vector<Param>& params = {}) {
    std::vector<const char*> values;
    // The pointers refer into params, which outlives the call; a null pointer is sent as SQL NULL.
    for (const auto& p : params) values.push_back(p ? p->c_str() : nullptr);
    PGresult* r = PQexecParams(c_, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    // Takes ownership before the status check, so the throws below free the result too.
    Result result(r);
    auto status = PQresultStatus(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
      std::string message = std::string("postgresql: ") + PQerrorMessage(c_);
      if (state && std::string(state) == "23505") throw UniqueViolation(message);
      throw StorageError(message);
    }
    return result;
  }
  PGconn* raw() { return c_; }

 private:
  PGconn* c_;
};

std::string S(int64_t v) { return std::to_string(v); }

// Splits our own "schema=NAME" parameter off a libpq URL (libpq rejects unknown ones).
std::pair<std::string, std::string> SplitSchema(const std::string& url) {
  // For a query of "schema=test1&sslmode=require" the loop cuts at the & at offset 12, takes
  // "test1" as the schema and keeps "sslmode=require" for libpq. Empty parts are dropped, and if
  // schema= appears twice the last one wins.
  auto q = url.find('?');
  if (q == std::string::npos) return {url, ""};
  std::string base = url.substr(0, q), schema, rest;
  std::string query = url.substr(q + 1);
  size_t start = 0;
  while (start <= query.size()) {
    size_t amp = query.find('&', start);
    std::string part = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    if (part.rfind("schema=", 0) == 0) schema = part.substr(7);
    else if (!part.empty()) rest += (rest.empty() ? "" : "&") + part;
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  // Connect and Reset join the name into SQL text, since CREATE SCHEMA and SET take no parameters,
  // so the permitted characters are limited here.
  for (char ch : schema)
    if (!(std::islower(static_cast<unsigned char>(ch)) || std::isdigit(static_cast<unsigned char>(ch)) || ch == '_'))
      throw StorageError("schema names may hold only a-z, 0-9 and _");
  return {rest.empty() ? base : base + "?" + rest, schema};
}

// Storage over a fixed pool of connections. Reads go through With, which lends one out; changes go
// through Tx, which adds BEGIN and COMMIT. A callback must use the Conn it is given: calling
// another storage method from inside it takes a second connection, and with a pool of one would
// wait forever. Follow-up lookups such as FindAccount are therefore made after the first call has
// returned.
class PostgresStorage final : public Storage {
 public:
  PostgresStorage(const std::string& url, const StorageOptions& options) {
    auto [conninfo, schema] = SplitSchema(url);
    conninfo_ = conninfo;
    schema_ = schema;
    // Opens at least one connection whatever the option says, since With waits until one is free.
    // The first one migrates before the others are opened, so those start on a finished schema.
    for (int i = 0; i < std::max(1, options.pgConnections); ++i) {
      PGconn* c = Connect();
      all_.push_back(c);
      free_.push_back(c);
      if (i == 0) Migrate(c);
    }
  }

  ~PostgresStorage() override {
    // free_ holds pointers that are also in all_, so closing all_ is enough. No call may still be
    // running at this point.
    for (PGconn* c : all_) PQfinish(c);
  }

  std::string Engine() const override { return "postgresql"; }
  void SetCommitObserver(std::function<void(size_t)> observer) override {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
  }

  // Two processes may both find no login and insert one. The primary key on logins makes the later
  // one fail with UniqueViolation, which also rolls back its new accounts row, and its next
  // attempt finds the winner's login.
  Account LoginOrCreate(const std::string& loginType, const std::string& authKey) override {
    for (int attempt = 0; attempt < 3; ++attempt) {
      try {
        std::string userId = Tx([&](Conn& c) {
          auto found = c.Exec("SELECT user_id FROM logins WHERE login_type=$1 AND auth_key=$2", {loginType, authKey});
          if (found.Rows() > 0) return found.Text(0, 0);
          auto created = c.Exec("INSERT INTO accounts(created_at) VALUES($1) RETURNING id", {S(Now())});
          std::string id = created.Text(0, 0);
          c.Exec("INSERT INTO logins(login_type, auth_key, user_id) VALUES($1,$2,$3)", {loginType, authKey, id});
          return id;
        });
        // Runs after Tx has committed and given its connection back. If the account has gone by
        // then, the loop tries again.
        if (auto account = FindAccount(userId)) return *account;
      } catch (const UniqueViolation&) {
        // Another process created this login at the same moment: read theirs.
      }
    }
    throw StorageError("could not create the account");
  }

  std::optional<Account> FindAccount(const std::string& userId) override {
    auto key = UserKey(userId);
    if (!key) return std::nullopt;
    return With([&](Conn& c) -> std::optional<Account> {
      auto r = c.Exec("SELECT nick, blocked, block_message, stopped FROM accounts WHERE id=$1", {S(*key)});
      if (r.Rows() == 0) return std::nullopt;
      return Account{userId, r.Text(0, 0), r.Bool(0, 1), r.Text(0, 2), r.Bool(0, 3)};
    });
  }

  std::optional<Account> FindAccountByNick(const std::string& nick) override {
    // Accounts without a nick store '', so an empty search would match one of those.
    if (nick.empty()) return std::nullopt;
    auto id = With([&](Conn& c) -> std::optional<std::string> {
      auto r = c.Exec("SELECT id FROM accounts WHERE nick=$1", {nick});
      if (r.Rows() == 0) return std::nullopt;
      return r.Text(0, 0);
    });
    return id ? FindAccount(*id) : std::nullopt;
  }

  std::optional<std::string> FindLogin(const std::string& loginType, const std::string& authKey) override {
    return With([&](Conn& c) -> std::optional<std::string> {
      auto r = c.Exec("SELECT user_id FROM logins WHERE login_type=$1 AND auth_key=$2", {loginType, authKey});
      if (r.Rows() == 0) return std::nullopt;
      return r.Text(0, 0);
    });
  }

  // Adds a provider login to an account that has only guest logins. The guest login is kept, so
  // both lead to the same account afterwards.
  BindOutcome Bind(const std::string& userId, const std::string& loginType, const std::string& authKey) override {
    auto key = UserKey(userId);
    if (!key) return BindOutcome::NotBindable;
    return Tx([&](Conn& c) {
      auto logins = c.Exec("SELECT login_type FROM logins WHERE user_id=$1 FOR UPDATE", {S(*key)});
      bool isGuest = false;
      for (int i = 0; i < logins.Rows(); ++i) {
        if (logins.Text(i, 0) == "guest") isGuest = true;
        else return BindOutcome::AlreadyBound;
      }
      if (!isGuest) return BindOutcome::NotBindable;
      // The primary key decides: if no row was inserted, this provider login already exists and
      // keeps its account.
      auto inserted =
          c.Exec("INSERT INTO logins(login_type, auth_key, user_id) VALUES($1,$2,$3) ON CONFLICT DO NOTHING",
                 {loginType, authKey, S(*key)});
      return inserted.Affected() == 1 ? BindOutcome::Bound : BindOutcome::ProviderHasAccount;
    });
  }

  bool DeleteAccount(const std::string& userId) override {
    auto key = UserKey(userId);
    if (!key) return false;
    return Tx([&](Conn& c) {
      // The accounts row goes first because its count tells whether the account existed; if not,
      // the other deletes are skipped.
      if (c.Exec("DELETE FROM accounts WHERE id=$1", {S(*key)}).Affected() == 0) return false;
      // The currency log stays: it is the audit trail and is never rewritten.
      for (const char* sql : {"DELETE FROM logins WHERE user_id=$1", "DELETE FROM records WHERE user_id=$1",
                              "DELETE FROM mail_claims WHERE user_id=$1", "DELETE FROM mail_reads WHERE user_id=$1",
                              "DELETE FROM mails WHERE recipient=$1", "DELETE FROM ranks WHERE user_id=$1"})
        c.Exec(sql, {S(*key)});
      return true;
    });
  }

  bool SetBlocked(const std::string& userId, bool blocked, const std::string& message) override {
    auto key = UserKey(userId);
    if (!key) return false;
    return Tx([&](Conn& c) {
      return c.Exec("UPDATE accounts SET blocked=$2, block_message=$3 WHERE id=$1",
                    {S(*key), blocked ? "t" : "f", message})
                 .Affected() > 0;
    });
  }

  // A stopped account can neither load nor save, as LoadRecord and SaveRecord test the flag. No
  // method of this class sets it back.
  bool StopAccount(const std::string& userId) override {
    auto key = UserKey(userId);
    if (!key) return false;
    return Tx(
        [&](Conn& c) { return c.Exec("UPDATE accounts SET stopped=true WHERE id=$1", {S(*key)}).Affected() > 0; });
  }

  // Loading also claims the record: a load raises generation by one, and a save must name the
  // current value. If one client loads and gets 1 and another then gets 2, a save by the first
  // with version 1 matches no row and is reported as StaleVersion, so it cannot overwrite the
  // newer session's data.
  std::optional<LoadedRecord> LoadRecord(const std::string& userId) override {
    auto key = UserKey(userId);
    if (!key) return std::nullopt;
    return Tx([&](Conn& c) -> std::optional<LoadedRecord> {
      // A single upsert creates or increments, so two loads at the same moment get different
      // generations. The first load stores generation 1 with '{}'. For a missing or stopped
      // account the inner SELECT yields nothing and no row comes back.
      auto r = c.Exec(
          "INSERT INTO records(user_id, generation, data) "
          "SELECT $1, 1, '{}' WHERE EXISTS(SELECT 1 FROM accounts WHERE id=$1 AND NOT stopped) "
          "ON CONFLICT(user_id) DO UPDATE SET generation = records.generation + 1 RETURNING generation, data",
          {S(*key)});
      if (r.Rows() == 0) return std::nullopt;
      return LoadedRecord{r.Int(0, 0), r.Text(0, 1)};
    });
  }

  SaveOutcome SaveRecord(const std::string& userId, int64_t version, const std::string& data) override {
    auto key = UserKey(userId);
    if (!key) return SaveOutcome::NoAccount;
    return Tx([&](Conn& c) {
      auto r = c.Exec(
          "UPDATE records SET data=$3 WHERE user_id=$1 AND generation=$2 "
          "AND EXISTS(SELECT 1 FROM accounts WHERE id=$1 AND NOT stopped AND NOT blocked)",
          {S(*key), S(version), data});
      if (r.Affected() > 0) return SaveOutcome::Saved;
      // The update tells only that nothing matched, so this query separates the causes. A usable
      // account whose record was never loaded also ends as StaleVersion.
      auto a = c.Exec("SELECT 1 FROM accounts WHERE id=$1 AND NOT stopped AND NOT blocked", {S(*key)});
      return a.Rows() > 0 ? SaveOutcome::StaleVersion : SaveOutcome::NoAccount;
    });
  }

  // An empty toUserId leaves recipient NULL, which ListMail and MarkMails treat as mail for
  // everyone. A named player must exist.
  int64_t SendMail(const NewMail& mail) override {
    Param recipient;
    if (!mail.toUserId.empty()) {
      auto key = UserKey(mail.toUserId);
      if (!key || !FindAccount(mail.toUserId)) throw StorageError("no player with id " + mail.toUserId);
      recipient = S(*key);
    }
    return Tx([&](Conn& c) {
      return c
          .Exec(
              "INSERT INTO mails(recipient, title, message, items, starts_at, ends_at) VALUES($1,$2,$3,$4,$5,$6) "
              "RETURNING mail_no",
              {recipient, mail.title, mail.message, RewardItemsToJson(mail.items), S(mail.startsAt), S(mail.endsAt)})
          .Int(0, 0);
    });
  }

  // Mail is visible from starts_at up to but not including ends_at: with 100 and 200 it shows at
  // 100 and at 199, not at 200. Claimed mail is left out.
  std::vector<Mail> ListMail(const std::string& userId, int64_t now) override {
    auto key = UserKey(userId);
    if (!key) return {};
    return With([&](Conn& c) {
      auto r = c.Exec(
          "SELECT mail_no, starts_at, ends_at, title, message, items FROM mails m "
          "WHERE (recipient IS NULL OR recipient=$1) AND starts_at<=$2 AND ends_at>$2 "
          "AND NOT EXISTS(SELECT 1 FROM mail_claims cl WHERE cl.mail_no=m.mail_no AND cl.user_id=$1) ORDER BY mail_no",
          {S(*key), S(now)});
      std::vector<Mail> mails;
      for (int i = 0; i < r.Rows(); ++i)
        mails.push_back(
            {r.Int(i, 0), r.Int(i, 1), r.Int(i, 2), r.Text(i, 3), r.Text(i, 4), RewardItemsFromJson(r.Text(i, 5))});
      return mails;
    });
  }

  // Records a claim for this player and leaves the mails row in place, because mail to everyone is
  // one shared row.
  MailOutcome DeleteMail(const std::string& userId, const std::vector<int64_t>& mailNos, int64_t now) override {
    return MarkMails(userId, mailNos, now,
                     "INSERT INTO mail_claims(mail_no, user_id) VALUES($1,$2) ON CONFLICT DO NOTHING");
  }
  // Kept in a table of its own, so read mail stays listed and can still be deleted.
  MailOutcome ReadMail(const std::string& userId, const std::vector<int64_t>& mailNos, int64_t now) override {
    return MarkMails(userId, mailNos, now,
                     "INSERT INTO mail_reads(mail_no, user_id) VALUES($1,$2) ON CONFLICT DO NOTHING");
  }

  bool AddCoupon(const NewCoupon& cp) override {
    return Tx([&](Conn& c) {
      return c.Exec(
                  "INSERT INTO coupons(code, items, uses_total, uses_per_player, expires_at) VALUES($1,$2,$3,$4,$5) ON "
                  "CONFLICT DO NOTHING",
                  {cp.code, RewardItemsToJson(cp.items), S(cp.usesTotal), S(cp.usesPerPlayer), S(cp.expiresAt)})
                 .Affected() > 0;
    });
  }

  // Takes no lock, so the answer may be out of date when the player redeems; UseCoupon judges
  // again for itself.
  CouponStatus CheckCoupon(const std::string& code, const std::string& userId, int64_t now) override {
    auto key = UserKey(userId);
    if (!key) return CouponStatus::Unknown;
    return With([&](Conn& c) { return Evaluate(c, code, *key, now, nullptr, false); });
  }

  // Judges and counts in one transaction. With one use left and two callers, the second waits
  // until the first commits, then is judged against the raised used_count.
  CouponUse UseCoupon(const std::string& code, const std::string& userId, int64_t now) override {
    auto key = UserKey(userId);
    if (!key) return {};
    return Tx([&](Conn& c) {
      CouponUse use;
      // FOR UPDATE on the coupon row: every use of one code, from any process, queues here.
      use.status = Evaluate(c, code, *key, now, &use.items, true);
      if (use.status != CouponStatus::Usable) return use;
      c.Exec("UPDATE coupons SET used_count=used_count+1 WHERE code=$1", {code});
      c.Exec(
          "INSERT INTO coupon_uses(code, user_id, uses) VALUES($1,$2,1) ON CONFLICT(code, user_id) DO UPDATE SET "
          "uses=coupon_uses.uses+1",
          {code, S(*key)});
      return use;
    });
  }

  int64_t AddNotice(const std::string& message) override {
    return Tx([&](Conn& c) {
      return c.Exec("INSERT INTO notices(message, enabled) VALUES($1, true) RETURNING id", {message}).Int(0, 0);
    });
  }

  bool SetNoticeEnabled(int64_t id, bool enabled) override {
    return Tx([&](Conn& c) {
      return c.Exec("UPDATE notices SET enabled=$2 WHERE id=$1", {S(id), enabled ? "t" : "f"}).Affected() > 0;
    });
  }

  std::vector<Notice> ListNotices(int64_t count) override {
    return With([&](Conn& c) {
      auto r = c.Exec("SELECT id, message, enabled FROM notices WHERE enabled ORDER BY id DESC LIMIT $1", {S(count)});
      std::vector<Notice> notices;
      for (int i = 0; i < r.Rows(); ++i) notices.push_back({r.Int(i, 0), r.Text(i, 1), r.Bool(i, 2)});
      return notices;
    });
  }

  // Entries can only be added: a trigger created in kMigrations raises an error on UPDATE and
  // DELETE.
  void AppendCashLog(const CashLogEntry& e) override {
    auto key = UserKey(e.userId);
    if (!key) throw StorageError("cash log entry without a player");
    Tx([&](Conn& c) {
      c.Exec(
          "INSERT INTO cash_log(user_id, tag, cash_type, change_amount, amount, exp, channel, at) "
          "VALUES($1,$2,$3,$4,$5,$6,$7,$8)",
          {S(*key), e.tag, e.cashType, e.changeAmount, e.amount, e.exp, S(e.channel), S(e.at)});
      // Tx keeps the callback's result in a variable, so a callback has to return something; the
      // value is not used here.
      return true;
    });
  }

  std::vector<CashLogEntry> CashLog(const std::string& userId, int64_t limit) override {
    auto key = UserKey(userId);
    if (!key) return {};
    return With([&](Conn& c) {
      auto r = c.Exec(
          "SELECT tag, cash_type, change_amount, amount, exp, channel, at FROM cash_log WHERE user_id=$1 ORDER BY id "
          "LIMIT $2",
          {S(*key), S(limit)});
      std::vector<CashLogEntry> entries;
      for (int i = 0; i < r.Rows(); ++i)
        entries.push_back(
            {userId, r.Text(i, 0), r.Text(i, 1), r.Text(i, 2), r.Text(i, 3), r.Text(i, 4), r.Int(i, 5), r.Int(i, 6)});
      return entries;
    });
  }

  // The unique index on nick decides, so no other process can slip in between a check and the
  // update. The index leaves out '', so many accounts may have no nick. The catch is outside Tx
  // because the failed transaction must be rolled back first.
  NickOutcome SetNick(const std::string& userId, const std::string& nick) override {
    auto key = UserKey(userId);
    if (!key) return NickOutcome::NoAccount;
    try {
      return Tx([&](Conn& c) {
        return c.Exec("UPDATE accounts SET nick=$2 WHERE id=$1", {S(*key), nick}).Affected() > 0
                   ? NickOutcome::Set
                   : NickOutcome::NoAccount;
      });
    } catch (const UniqueViolation&) {
      return NickOutcome::Taken;
    }
  }

  void SubmitRank(const std::string& userId, const std::string& tag, int64_t channel, double point) override {
    auto key = UserKey(userId);
    if (!key) return;
    char text[64];
    // 17 significant digits bring a double back unchanged.
    std::snprintf(text, sizeof text, "%.17g", point);
    Tx([&](Conn& c) {
      c.Exec(
          "INSERT INTO ranks(tag, channel, user_id, point) VALUES($1,$2,$3,$4) "
          "ON CONFLICT(tag, channel, user_id) DO UPDATE SET point=GREATEST(ranks.point, excluded.point)",
          {tag, S(channel), S(*key), std::string(text)});
      return true;
    });
  }

  // Positions count from 1 in result order. Equal scores get different positions, lower user id
  // first, which keeps the order steady between calls. The join drops entries without an account.
  std::vector<RankEntry> RankList(const std::string& tag, int64_t channel, int64_t limit) override {
    return With([&](Conn& c) {
      auto r = c.Exec(
          "SELECT r.user_id, a.nick, r.point FROM ranks r JOIN accounts a ON a.id=r.user_id "
          "WHERE r.tag=$1 AND r.channel=$2 ORDER BY r.point DESC, r.user_id LIMIT $3",
          {tag, S(channel), S(limit)});
      std::vector<RankEntry> list;
      for (int i = 0; i < r.Rows(); ++i) list.push_back({i + 1, r.Text(i, 0), r.Text(i, 1), r.Real(i, 2)});
      return list;
    });
  }

  bool SetPayment(const std::string& userId, int64_t amount) override {
    auto key = UserKey(userId);
    if (!key) return false;
    return Tx([&](Conn& c) {
      return c.Exec("UPDATE accounts SET payment=$2 WHERE id=$1", {S(*key), S(amount)}).Affected() > 0;
    });
  }

  int64_t Payment(const std::string& userId) override {
    auto key = UserKey(userId);
    if (!key) return 0;
    return With([&](Conn& c) {
      auto r = c.Exec("SELECT payment FROM accounts WHERE id=$1", {S(*key)});
      return r.Rows() > 0 ? r.Int(0, 0) : int64_t{0};
    });
  }

  ServerSettings Settings() override {
    return With([&](Conn& c) {
      ServerSettings settings;
      auto r = c.Exec("SELECT name, value FROM settings");
      for (int i = 0; i < r.Rows(); ++i) ApplySetting(settings, r.Text(i, 0), r.Text(i, 1));
      return settings;
    });
  }

  // Both values are written in one transaction, so the new flag never shows with the old message.
  void SetMaintenance(bool on, const std::string& message) override {
    Tx([&](Conn& c) {
      PutSetting(c, "maintenance", on ? "1" : "0");
      PutSetting(c, "maintenance_message", message);
      return true;
    });
  }

  void SetMinVersion(const std::string& version) override {
    Tx([&](Conn& c) {
      PutSetting(c, "min_version", version);
      return true;
    });
  }

  bool AddOperator(const Operator& op) override {
    return Tx([&](Conn& c) {
      return c.Exec(
                  "INSERT INTO operators(name, role, password_hash, created_at) VALUES($1,$2,$3,$4) ON CONFLICT(name) "
                  "DO NOTHING",
                  {op.name, op.role, op.passwordHash, S(static_cast<int64_t>(std::time(nullptr)))})
                 .Affected() > 0;
    });
  }

  std::optional<Operator> FindOperator(const std::string& name) override {
    return With([&](Conn& c) -> std::optional<Operator> {
      auto r = c.Exec("SELECT name, role, password_hash FROM operators WHERE name=$1", {name});
      if (r.Rows() == 0) return std::nullopt;
      return Operator{r.Text(0, 0), r.Text(0, 1), r.Text(0, 2)};
    });
  }

  void AppendAudit(const AuditEntry& e) override {
    Tx([&](Conn& c) {
      c.Exec("INSERT INTO operator_audit(at, operator, action, target, detail) VALUES($1,$2,$3,$4,$5)",
             {S(e.at), e.operatorName, e.action, e.target, e.detail});
      return true;
    });
  }

  std::vector<AuditEntry> AuditLog(int64_t limit) override {
    return With([&](Conn& c) {
      auto r = c.Exec("SELECT id, at, operator, action, target, detail FROM operator_audit ORDER BY id DESC LIMIT $1",
                      {S(limit)});
      std::vector<AuditEntry> entries;
      for (int i = 0; i < r.Rows(); ++i)
        entries.push_back({r.Int(i, 0), r.Int(i, 1), r.Text(i, 2), r.Text(i, 3), r.Text(i, 4), r.Text(i, 5)});
      return entries;
    });
  }

 private:
  PGconn* Connect() {
    PGconn* c = PQconnectdb(conninfo_.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
      // A failed PQconnectdb still returns an object that must be finished, and the message lives
      // in it, so it is copied first.
      std::string err = PQerrorMessage(c);
      PQfinish(c);
      throw StorageError("cannot connect to PostgreSQL: " + err);
    }
    Conn conn(c);
    conn.Exec("SET client_min_messages TO warning");
    if (!schema_.empty()) {
      try {
        conn.Exec(("CREATE SCHEMA IF NOT EXISTS " + schema_).c_str());
      } catch (const UniqueViolation&) {
        // created by a concurrent process a moment ago
      }
      // The table names in the SQL carry no schema and depend on this path. It belongs to the
      // session, so each pooled connection sets it, and Reset sets it again.
      conn.Exec(("SET search_path TO " + schema_).c_str());
    }
    return c;
  }

  // Runs the missing steps in one transaction. PostgreSQL can roll back DDL, so a failure leaves
  // the schema as it was.
  void Migrate(PGconn* raw) {
    Conn c(raw);
    c.Exec("BEGIN");
    try {
      // Several processes may start together; one migrates, the others wait here.
      c.Exec("SELECT pg_advisory_xact_lock(hashtext(current_schema()))");
      c.Exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
      // Read after the lock is held, so a process that had to wait sees the version the first one
      // committed and runs no step twice.
      auto r = c.Exec("SELECT version FROM schema_version");
      int64_t version = r.Rows() > 0 ? r.Int(0, 0) : 0;
      if (r.Rows() == 0) c.Exec("INSERT INTO schema_version VALUES(0)");
      const int64_t target = static_cast<int64_t>(std::size(kMigrations));
      if (version > target) throw StorageError("the database was made by a newer server (schema " + S(version) + ")");
      // With a stored version of 1 and two entries, only entry 1 runs and the version becomes 2.
      for (int64_t v = version; v < target; ++v) {
        // PQexec stops at the first statement that fails and returns the last result, so one
        // status covers the whole script.
        PGresult* res = PQexec(raw, kMigrations[v]);  // several statements: simple query protocol
        bool ok = PQresultStatus(res) == PGRES_COMMAND_OK;
        PQclear(res);
        if (!ok) throw StorageError(std::string("migration failed: ") + PQerrorMessage(raw));
        c.Exec("UPDATE schema_version SET version=$1", {S(v + 1)});
      }
      c.Exec("COMMIT");
    } catch (...) {
      PQexec(raw, "ROLLBACK");
      throw;
    }
  }

  // Lends a connection to fn, waiting if none is free. The guard gives it back on every way out,
  // exceptions included. The mutex covers the pool and not the query, so calls run in parallel up
  // to the number of connections. With no BEGIN around it, each statement commits by itself, so
  // changes belong in Tx.
  template <class Fn>
  auto With(Fn&& fn) -> decltype(fn(std::declval<Conn&>())) {
    PGconn* raw = nullptr;
    {
      std::unique_lock lock(mutex_);
      cv_.wait(lock, [&] { return !free_.empty(); });
      raw = free_.back();
      free_.pop_back();
    }
    // Reconnecting comes before the push, so it happens while no other caller can take the
    // connection.
    struct Release {
      PostgresStorage* self;
      PGconn* raw;
      ~Release() {
        // A connection the server dropped is re-established for the next caller.
        if (PQstatus(raw) != CONNECTION_OK) self->Reset(raw);
        {
          std::lock_guard lock(self->mutex_);
          self->free_.push_back(raw);
        }
        self->cv_.notify_one();
      }
    } release{this, raw};
    // The reconnect at its last return may have failed, so one more attempt is made; if that fails
    // too, Exec throws.
    if (PQstatus(raw) != CONNECTION_OK) Reset(raw);
    Conn conn(raw);
    return fn(conn);
  }

  // A reset opens a new session, which loses the search_path. Failure is not reported here but by
  // the next Exec.
  void Reset(PGconn* raw) {
    PQreset(raw);
    if (PQstatus(raw) == CONNECTION_OK && !schema_.empty())
      PQclear(PQexec(raw, ("SET search_path TO " + schema_).c_str()));
  }

  // Thrown inside a Tx callback to undo its work without a database error; MarkMails turns it into
  // an outcome.
  struct Abandon {};

  // Rolls back if fn throws. An early return still commits, so a callback that has written
  // something and wants it undone must throw. It must also let SQL errors out: after one, the
  // server answers COMMIT with a rollback that libpq does not report as an error.
  template <class Fn>
  auto Tx(Fn&& fn) -> decltype(fn(std::declval<Conn&>())) {
    auto result = With([&](Conn& c) {
      c.Exec("BEGIN");
      try {
        auto r = fn(c);
        c.Exec("COMMIT");
        return r;
      } catch (...) {
        // Plain PQexec, because a throw from Exec here would replace the error being handled.
        PQclear(PQexec(c.raw(), "ROLLBACK"));
        throw;
      }
    });
    std::function<void(size_t)> observer;
    {
      std::lock_guard lock(mutex_);
      // Copied under the lock and called without it, so a slow observer does not hold up the pool.
      // It is told 1 per transaction, even if no row changed.
      observer = observer_;
    }
    if (observer) observer(1);
    return result;
  }

  // Marks the whole list or none of it. For mails 5 and 6 with 6 already claimed, the exception
  // rolls back the mark on 5 too. A number listed twice ends the same way, as its second insert
  // affects no row.
  MailOutcome MarkMails(const std::string& userId, const std::vector<int64_t>& mailNos, int64_t now,
                        const char* insertSql) {
    auto key = UserKey(userId);
    if (!key || mailNos.empty()) return MailOutcome::AlreadyDone;
    try {
      return Tx([&](Conn& c) {
        for (int64_t no : mailNos) {
          auto visible = c.Exec(
              "SELECT 1 FROM mails WHERE mail_no=$1 AND (recipient IS NULL OR recipient=$2) AND starts_at<=$3 AND "
              "ends_at>$3",
              {S(no), S(*key), S(now)});
          if (visible.Rows() == 0) throw Abandon();
          // Matters for reading: a mail the player has deleted can no longer be marked as read.
          if (c.Exec("SELECT 1 FROM mail_claims WHERE mail_no=$1 AND user_id=$2", {S(no), S(*key)}).Rows() > 0)
            throw Abandon();
          // Concurrent inserts of one key wait for each other; only the first one counts.
          if (c.Exec(insertSql, {S(no), S(*key)}).Affected() == 0) throw Abandon();
        }
        return MailOutcome::Done;
      });
    } catch (const Abandon&) {
      return MailOutcome::AlreadyDone;
    }
  }

  // Gathers the counts for JudgeCoupon. items may be null and is filled only for a usable coupon.
  // lock makes sense only inside Tx, since a row lock ends with its transaction.
  static CouponStatus Evaluate(Conn& c, const std::string& code, int64_t user, int64_t now,
                               std::vector<RewardItem>* items, bool lock) {
    auto r = c.Exec(
        lock ? "SELECT items, uses_total, uses_per_player, expires_at, used_count FROM coupons WHERE code=$1 FOR UPDATE"
             : "SELECT items, uses_total, uses_per_player, expires_at, used_count FROM coupons WHERE code=$1",
        {code});
    if (r.Rows() == 0) return CouponStatus::Unknown;
    // Must follow the locking read: as a separate statement it sees the uses committed by the call
    // it waited for.
    auto u = c.Exec("SELECT uses FROM coupon_uses WHERE code=$1 AND user_id=$2", {code, S(user)});
    // Passed by position: total uses, uses per player, expiry, used so far, and this player's
    // uses, 0 without a row.
    const CouponStatus status =
        JudgeCoupon({r.Int(0, 1), r.Int(0, 2), r.Int(0, 3), r.Int(0, 4), u.Rows() > 0 ? u.Int(0, 0) : 0}, now);
    if (items && status == CouponStatus::Usable) *items = RewardItemsFromJson(r.Text(0, 0));
    return status;
  }

  static void PutSetting(Conn& c, const char* name, const std::string& value) {
    c.Exec("INSERT INTO settings(name, value) VALUES($1,$2) ON CONFLICT(name) DO UPDATE SET value=excluded.value",
           {std::string(name), value});
  }

  std::string conninfo_, schema_;
  // Guards free_ and observer_. all_ does not change after construction, so it needs no lock.
  std::mutex mutex_;
  std::condition_variable cv_;
  // all_ owns the connections; free_ lists those not lent out.
  std::vector<PGconn*> all_, free_;
  std::function<void(size_t)> observer_;
};

}  // namespace

std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, const StorageOptions& options) {
  return std::make_unique<PostgresStorage>(url, options);
}

}  // namespace hemline::server
