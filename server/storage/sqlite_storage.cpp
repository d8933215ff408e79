// SQLite engine: WAL with full sync. All writes go through one writer connection on
// its own thread, which commits every write queued meanwhile in one transaction
// (group commit), so many saves share one fsync. Reads use a small pool of
// connections that never block the writer. The write-ahead log is kept bounded: a
// checkpointer copies it back passively, and once it passes its limit the writer
// itself runs a RESTART checkpoint between batches, so the log starts over from its
// beginning even while saves keep coming.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <condition_variable>
#include <iterator>
#include <chrono>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "server/storage/engine_rules.h"

namespace hemline::server {
namespace {

// One use of a cached statement, which it does not own. The destructor resets the statement and
// clears its bindings, so the next use starts from the beginning. Two live Stmt objects for the
// same literal on one Db would share a cursor, so the methods put a Stmt in a small block when it
// has to end early. Parameters count from 1, columns from 0.
class Stmt {
 public:
  Stmt(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  Stmt(const Stmt&) = delete;
  ~Stmt() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Stmt& Bind(int i, int64_t v) { return Check(sqlite3_bind_int64(stmt_, i, v)); }
  Stmt& Bind(int i, double v) { return Check(sqlite3_bind_double(stmt_, i, v)); }
  Stmt& Bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as the result of
    // RewardItemsToJson may be bound.
    return Check(sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
  }
  Stmt& BindNull(int i) { return Check(sqlite3_bind_null(stmt_, i)); }
  // True while a row is available.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(db_));
  }
  int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
  double Real(int col) const { return sqlite3_column_double(stmt_, col); }
  std::string Text(int col) const {
    // SQL NULL gives a null pointer and becomes an empty string. The text is fetched before its
    // length, so the byte count is that of the converted text.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
  }

 private:
  Stmt& Check(int rc) {
    if (rc != SQLITE_OK) throw StorageError(std::string("sqlite bind: ") + sqlite3_errmsg(db_));
    return *this;
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_;
};

// One connection with its prepared statements. NOMUTEX turns off SQLite's own locking, so a Db
// must be used by one thread at a time: once the threads run, the writer and the checkpointer each
// belong to one, and Read lends a reader to one caller.
class Db {
 public:
  explicit Db(const std::string& file) {
    int rc =
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
      std::string err = db_ ? sqlite3_errmsg(db_) : "out of memory";
      // A failed open can still leave a handle, and the destructor does not run after a throw
      // here, so it is closed by hand.
      sqlite3_close(db_);
      throw StorageError("cannot open SQLite file " + file + ": " + err);
    }
    sqlite3_busy_timeout(db_, 10000);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    Exec("PRAGMA foreign_keys=ON");
  }
  Db(const Db&) = delete;
  ~Db() {
    // Statements go first: sqlite3_close refuses a connection that still has some.
    for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
  }
  // Runs SQL text without the cache and accepts several statements at once, which the migration
  // scripts need. Result rows are ignored.
  void Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      std::string message = err ? err : "unknown error";
      sqlite3_free(err);
      throw StorageError("sqlite: " + message);
    }
  }
  // Compiles a statement once per connection and reuses it. The key is the pointer and not the
  // text, so pass string literals only: a buffer freed and reused at the same address would bring
  // back another query's statement. SQL built at run time goes through Exec.
  Stmt Prepare(const char* sql) {
    auto it = cache_.find(sql);
    if (it == cache_.end()) {
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        throw StorageError(std::string("sqlite prepare: ") + sqlite3_errmsg(db_));
      it = cache_.emplace(sql, stmt).first;
    }
    return Stmt(db_, it->second);
  }
  // Counts the rows of the latest finished INSERT, UPDATE or DELETE, so it has to be read before
  // the next one.
  int Changes() const { return sqlite3_changes(db_); }
  sqlite3* Handle() const { return db_; }
  int64_t LastId() const { return sqlite3_last_insert_rowid(db_); }

 private:
  sqlite3* db_ = nullptr;
  std::unordered_map<const char*, sqlite3_stmt*> cache_;  // keyed by the literal's address
};

// Each step moves the schema one version on; PRAGMA user_version records how far.
const char* const kMigrations[] = {
    R"sql(
CREATE TABLE accounts(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  nick TEXT NOT NULL DEFAULT '',
  blocked INTEGER NOT NULL DEFAULT 0,
  block_message TEXT NOT NULL DEFAULT '',
  stopped INTEGER NOT NULL DEFAULT 0,
  payment INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL);
CREATE UNIQUE INDEX accounts_nick ON accounts(nick) WHERE nick <> '';
CREATE TABLE logins(
  login_type TEXT NOT NULL, auth_key TEXT NOT NULL, user_id INTEGER NOT NULL,
  PRIMARY KEY(login_type, auth_key));
CREATE INDEX logins_user ON logins(user_id);
CREATE TABLE records(user_id INTEGER PRIMARY KEY, generation INTEGER NOT NULL, data TEXT NOT NULL);
CREATE TABLE mails(
  mail_no INTEGER PRIMARY KEY AUTOINCREMENT, recipient INTEGER,
  title TEXT NOT NULL, message TEXT NOT NULL, items TEXT NOT NULL,
  starts_at INTEGER NOT NULL, ends_at INTEGER NOT NULL);
CREATE INDEX mails_recipient ON mails(recipient);
CREATE TABLE mail_claims(mail_no INTEGER NOT NULL, user_id INTEGER NOT NULL, PRIMARY KEY(mail_no, user_id));
CREATE TABLE mail_reads(mail_no INTEGER NOT NULL, user_id INTEGER NOT NULL, PRIMARY KEY(mail_no, user_id));
CREATE TABLE coupons(
  code TEXT PRIMARY KEY, items TEXT NOT NULL, uses_total INTEGER NOT NULL,
  uses_per_player INTEGER NOT NULL, expires_at INTEGER NOT NULL, used_count INTEGER NOT NULL DEFAULT 0);
CREATE TABLE coupon_uses(code TEXT NOT NULL, user_id INTEGER NOT NULL, uses INTEGER NOT NULL, PRIMARY KEY(code, user_id));
CREATE TABLE notices(id INTEGER PRIMARY KEY AUTOINCREMENT, message TEXT NOT NULL, enabled INTEGER NOT NULL);
CREATE TABLE cash_log(
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, tag TEXT NOT NULL, cash_type TEXT NOT NULL,
  change_amount TEXT NOT NULL, amount TEXT NOT NULL, exp TEXT NOT NULL, channel INTEGER NOT NULL, at INTEGER NOT NULL);
CREATE INDEX cash_log_user ON cash_log(user_id, id);
CREATE TRIGGER cash_log_no_update BEFORE UPDATE ON cash_log BEGIN SELECT RAISE(ABORT, 'the currency log is append-only'); END;
CREATE TRIGGER cash_log_no_delete BEFORE DELETE ON cash_log BEGIN SELECT RAISE(ABORT, 'the currency log is append-only'); END;
CREATE TABLE ranks(tag TEXT NOT NULL, channel INTEGER NOT NULL, user_id INTEGER NOT NULL, point REAL NOT NULL,
  PRIMARY KEY(tag, channel, user_id));
CREATE INDEX ranks_order ON ranks(tag, channel, point DESC);
CREATE TABLE settings(name TEXT PRIMARY KEY, value TEXT NOT NULL);
)sql",
    R"sql(
CREATE TABLE operators(name TEXT PRIMARY KEY, role TEXT NOT NULL, password_hash TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE TABLE operator_audit(
  id INTEGER PRIMARY KEY AUTOINCREMENT, at INTEGER NOT NULL, operator TEXT NOT NULL,
  action TEXT NOT NULL, target TEXT NOT NULL, detail TEXT NOT NULL);
CREATE TRIGGER operator_audit_no_update BEFORE UPDATE ON operator_audit BEGIN SELECT RAISE(ABORT, 'the audit log is append-only'); END;
CREATE TRIGGER operator_audit_no_delete BEFORE DELETE ON operator_audit BEGIN SELECT RAISE(ABORT, 'the audit log is append-only'); END;
)sql",
};

// Storage over one writer connection and a pool of readers. Write queues a callback for the writer
// thread and blocks until its batch is committed; Read runs a callback on the calling thread. A
// Write callback must use the Db it is given: another Write from inside it would wait for the very
// thread it runs on, and a Read would not see its uncommitted changes.
class SqliteStorage final : public Storage {
 public:
  SqliteStorage(const std::string& file, const StorageOptions& options)
      : batchLimit_(options.groupCommit ? std::max(1, options.maxBatch) : 1) {
    writer_ = std::make_unique<Db>(file);
    // Done before the readers open and the threads start, so those meet a finished schema.
    Migrate();
    // Frames are one page plus a 24-byte header; the page size is fixed once the file exists.
    int64_t pageSize = 4096;
    {
      auto s = writer_->Prepare("PRAGMA page_size");
      if (s.Step()) pageSize = s.Int(0);
    }
    // With 4096-byte pages, a limit of 4194304 bytes gives 4194304 / 4120 = 1018 frames. The floor
    // of 16 keeps a tiny or zero limit from forcing a reset after almost any commit.
    walFrameLimit_ = std::max<int64_t>(16, options.walLimitBytes / (pageSize + 24));
    // A reset log is cut back to its limit, so the file never keeps a burst's size.
    writer_->Exec(("PRAGMA journal_size_limit=" + std::to_string(std::max<int64_t>(0, options.walLimitBytes))).c_str());
    sqlite3_wal_hook(writer_->Handle(), &SqliteStorage::OnWalCommit, this);
    for (int i = 0; i < std::max(1, options.sqliteReaders); ++i) readers_.push_back(std::make_unique<Db>(file));
    for (auto& r : readers_) freeReaders_.push_back(r.get());
    // Checkpoints copy the WAL back into the database file with fsyncs of their own;
    // a separate connection does them so commits rarely wait behind one. The WAL hook
    // above replaces SQLite's automatic checkpoints on the writer.
    checkpointer_ = std::make_unique<Db>(file);
    // The threads start last because their loops use the connections and limits set above.
    writerThread_ = std::thread([this] { WriterLoop(); });
    checkpointThread_ = std::thread([this] { CheckpointLoop(); });
  }

  ~SqliteStorage() override {
    {
      // Set under the lock, so neither loop can miss it between its test and its wait. The writer
      // still commits what is queued, while later Write calls throw. Both threads are joined
      // before the connections they use are destroyed.
      std::lock_guard lock(queueMutex_);
      stopping_ = true;
    }
    queueCv_.notify_all();
    checkpointCv_.notify_all();
    writerThread_.join();
    checkpointThread_.join();
  }

  std::string Engine() const override { return "sqlite"; }
  void SetCommitObserver(std::function<void(size_t)> observer) override {
    std::lock_guard lock(queueMutex_);
    observer_ = std::move(observer);
  }

  Account LoginOrCreate(const std::string& loginType, const std::string& authKey) override {
    // A known login needs only readers. The writer looks again before it inserts, because another
    // call may have created the login since this read.
    if (auto found = FindLogin(loginType, authKey))
      if (auto account = FindAccount(*found)) return *account;
    std::string userId = Write([&](Db& db) {
      {
        auto s = db.Prepare("SELECT user_id FROM logins WHERE login_type=? AND auth_key=?");
        s.Bind(1, loginType).Bind(2, authKey);
        if (s.Step()) return std::to_string(s.Int(0));
      }
      db.Prepare("INSERT INTO accounts(created_at) VALUES(?)").Bind(1, Now()).Step();
      // Taken before the next INSERT, which would replace it with the rowid of the logins row.
      int64_t id = db.LastId();
      db.Prepare("INSERT INTO logins(login_type, auth_key, user_id) VALUES(?,?,?)")
          .Bind(1, loginType)
          .Bind(2, authKey)
          .Bind(3, id)
          .Step();
      return std::to_string(id);
    });
    // Write returns after the commit and Read opens a new snapshot, so the new account is visible
    // here.
    auto account = FindAccount(userId);
    if (!account) throw StorageError("account vanished right after login");
    return *account;
  }

  std::optional<Account> FindAccount(const std::string& userId) override {
    // An id that UserKey rejects counts as an unknown account. The other methods do likewise,
    // though SendMail and AppendCashLog throw for it.
    auto key = UserKey(userId);
    if (!key) return std::nullopt;
    return Read([&](Db& db) -> std::optional<Account> {
      auto s = db.Prepare("SELECT nick, blocked, block_message, stopped FROM accounts WHERE id=?");
      s.Bind(1, *key);
      if (!s.Step()) return std::nullopt;
      return Account{userId, s.Text(0), s.Int(1) != 0, s.Text(2), s.Int(3) != 0};
    });
  }

  std::optional<Account> FindAccountByNick(const std::string& nick) override {
    if (nick.empty()) return std::nullopt;
    auto id = Read([&](Db& db) -> std::optional<int64_t> {
      auto s = db.Prepare("SELECT id FROM accounts WHERE nick=?");
      s.Bind(1, nick);
      if (!s.Step()) return std::nullopt;
      return s.Int(0);
    });
    return id ? FindAccount(std::to_string(*id)) : std::nullopt;
  }

  std::optional<std::string> FindLogin(const std::string& loginType, const std::string& authKey) override {
    return Read([&](Db& db) -> std::optional<std::string> {
      auto s = db.Prepare("SELECT user_id FROM logins WHERE login_type=? AND auth_key=?");
      s.Bind(1, loginType).Bind(2, authKey);
      if (!s.Step()) return std::nullopt;
      return std::to_string(s.Int(0));
    });
  }

  BindOutcome Bind(const std::string& userId, const std::string& loginType, const std::string& authKey) override {
    auto key = UserKey(userId);
    if (!key) return BindOutcome::NotBindable;
    return Write([&](Db& db) {
      // isGuest outlives the block below, which resets the scan of logins before the INSERT into
      // the same table. An account with no logins is not bindable.
      bool isGuest = false;
      {
        auto s = db.Prepare("SELECT login_type FROM logins WHERE user_id=?");
        s.Bind(1, *key);
        bool any = false;
        while (s.Step()) {
          any = true;
          std::string type = s.Text(0);
          if (type == "guest") isGuest = true;
          else return BindOutcome::AlreadyBound;
        }
        if (!any) return BindOutcome::NotBindable;
      }
      if (!isGuest) return BindOutcome::NotBindable;
      {
        auto s = db.Prepare("SELECT 1 FROM logins WHERE login_type=? AND auth_key=?");
        s.Bind(1, loginType).Bind(2, authKey);
        if (s.Step()) return BindOutcome::ProviderHasAccount;
      }
      db.Prepare("INSERT INTO logins(login_type, auth_key, user_id) VALUES(?,?,?)")
          .Bind(1, loginType)
          .Bind(2, authKey)
          .Bind(3, *key)
          .Step();
      return BindOutcome::Bound;
    });
  }

  bool DeleteAccount(const std::string& userId) override {
    auto key = UserKey(userId);
    if (!key) return false;
    return Write([&](Db& db) {
      db.Prepare("DELETE FROM accounts WHERE id=?").Bind(1, *key).Step();
      // Read at once, as the deletes below would overwrite the count. An unknown id stops here
      // with nothing removed.
      if (db.Changes() == 0) return false;
      // The currency log stays: it is the audit trail and is never rewritten.
      for (const char* sql : {"DELETE FROM logins WHERE user_id=?", "DELETE FROM records WHERE user_id=?",
                              "DELETE FROM mail_claims WHERE user_id=?", "DELETE FROM mail_reads WHERE user_id=?",
                              "DELETE FROM mails WHERE recipient=?", "DELETE FROM ranks WHERE user_id=?"})
        db.Prepare(sql).Bind(1, *key).Step();
      return true;
    });
  }

  bool SetBlocked(const std::string& userId, bool blocked, const std::string& message) override {
    auto key = UserKey(userId);
    if (!key) return false;
    // blocked is converted by hand because a plain bool fits the int64_t and double forms of Bind
    // equally well and the call would not compile.
    return Write([&](Db& db) {
      db.Prepare("UPDATE accounts SET blocked=?, block_message=? WHERE id=?")
          .Bind(1, int64_t{blocked})
          .Bind(2, message)
          .Bind(3, *key)
          .Step();
      return db.Changes() > 0;
    });
  }

  bool StopAccount(const std::string& userId) override {
    auto key = UserKey(userId);
    if (!key) return false;
    return Write([&](Db& db) {
      db.Prepare("UPDATE accounts SET stopped=1 WHERE id=?").Bind(1, *key).Step();
      return db.Changes() > 0;
    });
  }

  // A load is a write here: it raises generation and so ends the right of earlier loads to save.
  // After loads that returned 1 and 2, SaveRecord with version 1 finds no row. Loads therefore
  // queue with the saves on the writer thread.
  std::optional<LoadedRecord> LoadRecord(const std::string& userId) override {
    auto key = UserKey(userId);
    if (!key) return std::nullopt;
    return Write([&](Db& db) -> std::optional<LoadedRecord> {
      {
        auto s = db.Prepare("SELECT 1 FROM accounts WHERE id=? AND stopped=0");
        s.Bind(1, *key);
        if (!s.Step()) return std::nullopt;
      }
      auto s = db.Prepare(
          "INSERT INTO records(user_id, generation, data) VALUES(?, 1, '{}') "
          "ON CONFLICT(user_id) DO UPDATE SET generation = generation + 1 RETURNING generation, data");
      s.Bind(1, *key);
      if (!s.Step()) throw StorageError("load returned no row");
      // Copied before the loop below steps the statement to its end, as column values do not
      // outlive the next step.
      LoadedRecord record{s.Int(0), s.Text(1)};
      while (s.Step()) {}
      return record;
    });
  }

  SaveOutcome SaveRecord(const std::string& userId, int64_t version, const std::string& data) override {
    auto key = UserKey(userId);
    if (!key) return SaveOutcome::NoAccount;
    return Write([&](Db& db) {
      db.Prepare(
            "UPDATE records SET data=? WHERE user_id=? AND generation=? "
            "AND EXISTS(SELECT 1 FROM accounts WHERE id=records.user_id AND stopped=0 AND blocked=0)")
          .Bind(1, data)
          .Bind(2, *key)
          .Bind(3, version)
          .Step();
      if (db.Changes() > 0) return SaveOutcome::Saved;
      // No row changed: the account is missing, stopped or blocked, or version is not the latest
      // generation. A record that was never loaded also counts as StaleVersion.
      auto s = db.Prepare("SELECT 1 FROM accounts WHERE id=? AND stopped=0 AND blocked=0");
      s.Bind(1, *key);
      return s.Step() ? SaveOutcome::StaleVersion : SaveOutcome::NoAccount;
    });
  }

  int64_t SendMail(const NewMail& mail) override {
    std::optional<int64_t> recipient;
    if (!mail.toUserId.empty()) {
      recipient = UserKey(mail.toUserId);
      if (!recipient || !FindAccount(mail.toUserId)) throw StorageError("no player with id " + mail.toUserId);
    }
    return Write([&](Db& db) {
      auto s =
          db.Prepare("INSERT INTO mails(recipient, title, message, items, starts_at, ends_at) VALUES(?,?,?,?,?,?)");
      // NULL marks mail for everyone, matched by the recipient IS NULL tests in ListMail and
      // MarkMails.
      if (recipient) s.Bind(1, *recipient);
      else s.BindNull(1);
      s.Bind(2, mail.title)
          .Bind(3, mail.message)
          .Bind(4, RewardItemsToJson(mail.items))
          .Bind(5, mail.startsAt)
          .Bind(6, mail.endsAt);
      s.Step();
      return db.LastId();
    });
  }

  std::vector<Mail> ListMail(const std::string& userId, int64_t now) override {
    auto key = UserKey(userId);
    if (!key) return {};
    return Read([&](Db& db) {
      std::vector<Mail> mails;
      auto s = db.Prepare(
          "SELECT mail_no, starts_at, ends_at, title, message, items FROM mails m "
          "WHERE (recipient IS NULL OR recipient=?) AND starts_at<=? AND ends_at>? "
          "AND NOT EXISTS(SELECT 1 FROM mail_claims c WHERE c.mail_no=m.mail_no AND c.user_id=?) ORDER BY mail_no");
      // Plain ? marks cannot be shared, so the player and the time are bound twice. Mail with
      // starts_at 100 and ends_at 200 is listed while now is 100 to 199.
      s.Bind(1, *key).Bind(2, now).Bind(3, now).Bind(4, *key);
      while (s.Step())
        mails.push_back({s.Int(0), s.Int(1), s.Int(2), s.Text(3), s.Text(4), RewardItemsFromJson(s.Text(5))});
      return mails;
    });
  }

  // Adds a claim row and keeps the mail, which other players may still need when it has no
  // recipient. Inserting an existing claim is ignored and changes 0 rows, which MarkMails takes as
  // already done.
  MailOutcome DeleteMail(const std::string& userId, const std::vector<int64_t>& mailNos, int64_t now) override {
    return MarkMails(userId, mailNos, now, "INSERT OR IGNORE INTO mail_claims(mail_no, user_id) VALUES(?,?)");
  }
  MailOutcome ReadMail(const std::string& userId, const std::vector<int64_t>& mailNos, int64_t now) override {
    return MarkMails(userId, mailNos, now, "INSERT OR IGNORE INTO mail_reads(mail_no, user_id) VALUES(?,?)");
  }

  bool AddCoupon(const NewCoupon& c) override {
    return Write([&](Db& db) {
      db.Prepare(
            "INSERT OR IGNORE INTO coupons(code, items, uses_total, uses_per_player, expires_at) VALUES(?,?,?,?,?)")
          .Bind(1, c.code)
          .Bind(2, RewardItemsToJson(c.items))
          .Bind(3, c.usesTotal)
          .Bind(4, c.usesPerPlayer)
          .Bind(5, c.expiresAt)
          .Step();
      return db.Changes() > 0;
    });
  }

  CouponStatus CheckCoupon(const std::string& code, const std::string& userId, int64_t now) override {
    auto key = UserKey(userId);
    if (!key) return CouponStatus::Unknown;
    // Read holds one snapshot, so the coupon and the player's count belong to the same moment.
    // Nothing is reserved: UseCoupon judges again.
    return Read([&](Db& db) { return Evaluate(db, code, *key, now, nullptr); });
  }

  CouponUse UseCoupon(const std::string& code, const std::string& userId, int64_t now) override {
    auto key = UserKey(userId);
    if (!key) return {};
    // The writer runs one job at a time, so the check and the consume cannot interleave.
    return Write([&](Db& db) {
      CouponUse use;
      // With one use left and two callers queued, the first job raises used_count and the second
      // is judged against the new value, even inside the same batch.
      use.status = Evaluate(db, code, *key, now, &use.items);
      if (use.status != CouponStatus::Usable) return use;
      // Both counters move in the same job, so they are kept or undone together.
      db.Prepare("UPDATE coupons SET used_count=used_count+1 WHERE code=?").Bind(1, code).Step();
      db.Prepare(
            "INSERT INTO coupon_uses(code, user_id, uses) VALUES(?,?,1) ON CONFLICT(code, user_id) DO UPDATE SET "
            "uses=uses+1")
          .Bind(1, code)
          .Bind(2, *key)
          .Step();
      return use;
    });
  }

  int64_t AddNotice(const std::string& message) override {
    return Write([&](Db& db) {
      db.Prepare("INSERT INTO notices(message, enabled) VALUES(?, 1)").Bind(1, message).Step();
      return db.LastId();
    });
  }

  bool SetNoticeEnabled(int64_t id, bool enabled) override {
    return Write([&](Db& db) {
      db.Prepare("UPDATE notices SET enabled=? WHERE id=?").Bind(1, int64_t{enabled}).Bind(2, id).Step();
      return db.Changes() > 0;
    });
  }

  std::vector<Notice> ListNotices(int64_t count) override {
    return Read([&](Db& db) {
      std::vector<Notice> notices;
      auto s = db.Prepare("SELECT id, message, enabled FROM notices WHERE enabled=1 ORDER BY id DESC LIMIT ?");
      s.Bind(1, count);
      while (s.Step()) notices.push_back({s.Int(0), s.Text(1), s.Int(2) != 0});
      return notices;
    });
  }

  void AppendCashLog(const CashLogEntry& e) override {
    auto key = UserKey(e.userId);
    if (!key) throw StorageError("cash log entry without a player");
    Write([&](Db& db) {
      db.Prepare(
            "INSERT INTO cash_log(user_id, tag, cash_type, change_amount, amount, exp, channel, at) "
            "VALUES(?,?,?,?,?,?,?,?)")
          .Bind(1, *key)
          .Bind(2, e.tag)
          .Bind(3, e.cashType)
          .Bind(4, e.changeAmount)
          .Bind(5, e.amount)
          .Bind(6, e.exp)
          .Bind(7, e.channel)
          .Bind(8, e.at)
          .Step();
      // Write stores the callback's result in an optional, which cannot hold void, so a value is
      // returned though nobody uses it.
      return true;
    });
  }

  std::vector<CashLogEntry> CashLog(const std::string& userId, int64_t limit) override {
    auto key = UserKey(userId);
    if (!key) return {};
    return Read([&](Db& db) {
      std::vector<CashLogEntry> entries;
      // Oldest first, so a limit keeps the earliest entries; AuditLog works the other way round.
      auto s = db.Prepare(
          "SELECT tag, cash_type, change_amount, amount, exp, channel, at FROM cash_log WHERE user_id=? ORDER BY id "
          "LIMIT ?");
      s.Bind(1, *key).Bind(2, limit);
      while (s.Step())
        entries.push_back({userId, s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4), s.Int(5), s.Int(6)});
      return entries;
    });
  }

  NickOutcome SetNick(const std::string& userId, const std::string& nick) override {
    auto key = UserKey(userId);
    if (!key) return NickOutcome::NoAccount;
    return Write([&](Db& db) {
      {
        // id<>? lets a player set the nick they already have. The unique index would refuse a
        // duplicate too, but as an error; this query turns it into Taken.
        auto s = db.Prepare("SELECT id FROM accounts WHERE nick=? AND id<>?");
        s.Bind(1, nick).Bind(2, *key);
        if (s.Step()) return NickOutcome::Taken;
      }
      db.Prepare("UPDATE accounts SET nick=? WHERE id=?").Bind(1, nick).Bind(2, *key).Step();
      return db.Changes() > 0 ? NickOutcome::Set : NickOutcome::NoAccount;
    });
  }

  void SubmitRank(const std::string& userId, const std::string& tag, int64_t channel, double point) override {
    auto key = UserKey(userId);
    if (!key) return;
    Write([&](Db& db) {
      // A player's entry keeps the best score submitted.
      db.Prepare(
            "INSERT INTO ranks(tag, channel, user_id, point) VALUES(?,?,?,?) "
            "ON CONFLICT(tag, channel, user_id) DO UPDATE SET point=max(point, excluded.point)")
          .Bind(1, tag)
          .Bind(2, channel)
          .Bind(3, *key)
          .Bind(4, point)
          .Step();
      return true;
    });
  }

  std::vector<RankEntry> RankList(const std::string& tag, int64_t channel, int64_t limit) override {
    return Read([&](Db& db) {
      std::vector<RankEntry> list;
      // user_id breaks ties, so equal scores keep a steady order and still get different
      // positions: two players on 50 at the top become 1 and 2. Entries without an account drop
      // out in the join.
      auto s = db.Prepare(
          "SELECT r.user_id, a.nick, r.point FROM ranks r JOIN accounts a ON a.id=r.user_id "
          "WHERE r.tag=? AND r.channel=? ORDER BY r.point DESC, r.user_id LIMIT ?");
      s.Bind(1, tag).Bind(2, channel).Bind(3, limit);
      while (s.Step())
        list.push_back({static_cast<int64_t>(list.size() + 1), std::to_string(s.Int(0)), s.Text(1), s.Real(2)});
      return list;
    });
  }

  bool SetPayment(const std::string& userId, int64_t amount) override {
    auto key = UserKey(userId);
    if (!key) return false;
    return Write([&](Db& db) {
      db.Prepare("UPDATE accounts SET payment=? WHERE id=?").Bind(1, amount).Bind(2, *key).Step();
      return db.Changes() > 0;
    });
  }

  int64_t Payment(const std::string& userId) override {
    auto key = UserKey(userId);
    if (!key) return 0;
    return Read([&](Db& db) {
      auto s = db.Prepare("SELECT payment FROM accounts WHERE id=?");
      s.Bind(1, *key);
      return s.Step() ? s.Int(0) : int64_t{0};
    });
  }

  ServerSettings Settings() override {
    return Read([&](Db& db) {
      ServerSettings settings;
      auto s = db.Prepare("SELECT name, value FROM settings");
      while (s.Step()) ApplySetting(settings, s.Text(0), s.Text(1));
      return settings;
    });
  }

  void SetMaintenance(bool on, const std::string& message) override {
    Write([&](Db& db) {
      // Both rows belong to one job, so no reader sees the new flag with the old message.
      PutSetting(db, "maintenance", on ? "1" : "0");
      PutSetting(db, "maintenance_message", message);
      return true;
    });
  }

  void SetMinVersion(const std::string& version) override {
    Write([&](Db& db) {
      PutSetting(db, "min_version", version);
      return true;
    });
  }

  bool AddOperator(const Operator& op) override {
    return Write([&](Db& db) {
      db.Prepare(
            "INSERT INTO operators(name, role, password_hash, created_at) VALUES(?,?,?,?) ON CONFLICT(name) DO NOTHING")
          .Bind(1, op.name)
          .Bind(2, op.role)
          .Bind(3, op.passwordHash)
          .Bind(4, static_cast<int64_t>(std::time(nullptr)))
          .Step();
      // False means the name was in use; that operator's role and password hash stay as they were.
      return db.Changes() > 0;
    });
  }

  std::optional<Operator> FindOperator(const std::string& name) override {
    return Read([&](Db& db) -> std::optional<Operator> {
      auto s = db.Prepare("SELECT name, role, password_hash FROM operators WHERE name=?");
      s.Bind(1, name);
      if (!s.Step()) return std::nullopt;
      return Operator{s.Text(0), s.Text(1), s.Text(2)};
    });
  }

  void AppendAudit(const AuditEntry& e) override {
    Write([&](Db& db) {
      db.Prepare("INSERT INTO operator_audit(at, operator, action, target, detail) VALUES(?,?,?,?,?)")
          .Bind(1, e.at)
          .Bind(2, e.operatorName)
          .Bind(3, e.action)
          .Bind(4, e.target)
          .Bind(5, e.detail)
          .Step();
      return true;
    });
  }

  std::vector<AuditEntry> AuditLog(int64_t limit) override {
    return Read([&](Db& db) {
      std::vector<AuditEntry> entries;
      auto s =
          db.Prepare("SELECT id, at, operator, action, target, detail FROM operator_audit ORDER BY id DESC LIMIT ?");
      s.Bind(1, limit);
      while (s.Step()) entries.push_back({s.Int(0), s.Int(1), s.Text(2), s.Text(3), s.Text(4), s.Text(5)});
      return entries;
    });
  }

 private:
  // A queued write. run refers to variables of the waiting caller; done wakes that caller with
  // success or with the exception.
  struct Job {
    std::function<void(Db&)> run;
    std::promise<void> done;
  };

  // Hands fn to the writer thread and waits. The job holds fn and result by reference, which works
  // because done.get() does not return until the job has been run and its batch has ended. That
  // call also rethrows, on the calling thread, what fn or the commit threw, and result is then not
  // used. On success the change is already committed.
  template <class Fn>
  auto Write(Fn&& fn) -> decltype(fn(std::declval<Db&>())) {
    using Result = decltype(fn(std::declval<Db&>()));
    std::optional<Result> result;
    Job job;
    job.run = [&](Db& db) { result = fn(db); };
    std::future<void> done = job.done.get_future();
    {
      std::lock_guard lock(queueMutex_);
      // Tested under the queue lock, so no job can be added after the writer has found the queue
      // empty and left.
      if (stopping_) throw StorageError("storage is shutting down");
      queue_.push_back(std::move(job));
    }
    queueCv_.notify_one();
    done.get();
    return std::move(*result);
  }

  // Lends a reader to fn inside a transaction, so several SELECTs in one callback see the same
  // snapshot. The guard ends the transaction before the reader goes back: a snapshot left open
  // would show old data to the next caller and keep the log from starting over.
  template <class Fn>
  auto Read(Fn&& fn) -> decltype(fn(std::declval<Db&>())) {
    Db* db = nullptr;
    {
      std::unique_lock lock(readerMutex_);
      readerCv_.wait(lock, [&] { return !freeReaders_.empty(); });
      db = freeReaders_.back();
      freeReaders_.pop_back();
    }
    struct Release {
      SqliteStorage* self;
      Db* db;
      ~Release() {
        // A failed COMMIT is swallowed, as a destructor must not throw. This also covers a BEGIN
        // that failed after the guard was set up.
        try {
          db->Exec("COMMIT");
        } catch (...) {}
        {
          std::lock_guard lock(self->readerMutex_);
          self->freeReaders_.push_back(db);
        }
        self->readerCv_.notify_one();
      }
    } release{this, db};
    db->Exec("BEGIN");
    return fn(*db);
  }

  // Takes what has gathered in the queue, up to batchLimit_, and commits it as one batch. It does
  // not wait for more to arrive: a lone write goes at once, and if three come in while a batch is
  // syncing, the next batch can hold those three. With group commit off the limit is 1.
  void WriterLoop() {
    while (true) {
      std::vector<Job> batch;
      std::function<void(size_t)> observer;
      {
        std::unique_lock lock(queueMutex_);
        queueCv_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping with nothing left to commit
        while (!queue_.empty() && static_cast<int>(batch.size()) < batchLimit_) {
          batch.push_back(std::move(queue_.front()));
          queue_.pop_front();
        }
        observer = observer_;
      }
      CommitBatch(batch, observer);
      // CommitBatch has already answered its callers, so only writes still in the queue wait for
      // the reset.
      if (walFrames_ > walFrameLimit_) ResetWal();
    }
  }

  // Called by SQLite on the writer thread after each commit with the log's length.
  static int OnWalCommit(void* self, sqlite3*, const char*, int frames) {
    // frames is the length of the whole log, not the size of this commit. Another return value
    // than SQLITE_OK would surface as an error of the statement that committed.
    static_cast<SqliteStorage*>(self)->walFrames_ = frames;
    return SQLITE_OK;
  }

  // Copies the whole log into the database and makes the next commit start the log
  // over. Queued writes wait meanwhile; readers only delay it (busy timeout), and a
  // failure just leaves the reset to the next batch.
  void ResetWal() {
    try {
      writer_->Exec("PRAGMA wal_checkpoint(RESTART)");
      // Provisional: the next commit's hook stores the true length, so a log that readers kept
      // from starting over is seen as too long and tried again.
      walFrames_ = 0;
    } catch (const StorageError& e) {
      std::fprintf(stderr, "hemline-server: WAL checkpoint failed, retrying after the next commit: %s\n", e.what());
    }
  }

  // Wakes about every 100 ms and copies the log back if a batch was committed since the last
  // round. It uses queueMutex_ because the counter and stopping_ are guarded by it, and gives the
  // lock up during the checkpoint so that writes can be queued meanwhile.
  void CheckpointLoop() {
    std::unique_lock lock(queueMutex_);
    while (!stopping_) {
      checkpointCv_.wait_for(lock, std::chrono::milliseconds(100));
      if (commitsSinceCheckpoint_ == 0) continue;
      // Cleared before unlocking, so a commit made during the checkpoint counts for the next
      // round.
      commitsSinceCheckpoint_ = 0;
      lock.unlock();
      try {
        // PASSIVE copies what it can without waiting for readers or the writer.
        checkpointer_->Exec("PRAGMA wal_checkpoint(PASSIVE)");
      } catch (const StorageError&) {
        // busy or interrupted: the next round catches up
      }
      lock.lock();
    }
  }

  // Runs the jobs in one transaction and answers the callers after COMMIT. If the second of three
  // jobs throws, the first and third are committed, the observer is told 2, and the second caller
  // receives its exception. If BEGIN, a savepoint command or COMMIT fails, nothing is kept and
  // each caller of the batch gets that error.
  void CommitBatch(std::vector<Job>& batch, const std::function<void(size_t)>& observer) {
    std::vector<std::exception_ptr> errors(batch.size());
    std::exception_ptr batchError;
    size_t committed = 0;
    try {
      // IMMEDIATE takes the write lock at the start, so another process cannot change what a job
      // has checked before that job writes.
      writer_->Exec("BEGIN IMMEDIATE");
      for (size_t i = 0; i < batch.size(); ++i) {
        // A savepoint per job: one failing write leaves the others of its batch intact.
        writer_->Exec("SAVEPOINT job");
        try {
          batch[i].run(*writer_);
          writer_->Exec("RELEASE job");
          ++committed;
        } catch (...) {
          errors[i] = std::current_exception();
          // ROLLBACK TO undoes the job's changes but leaves the savepoint open; RELEASE then
          // removes it, so savepoints do not pile up inside the batch.
          writer_->Exec("ROLLBACK TO job");
          writer_->Exec("RELEASE job");
        }
      }
      writer_->Exec("COMMIT");
    } catch (...) {
      batchError = std::current_exception();
      committed = 0;
      try {
        // Throws if SQLite has already rolled back by itself, which must not hide the first error.
        writer_->Exec("ROLLBACK");
      } catch (...) {}
    }
    if (committed > 0) {
      std::lock_guard lock(queueMutex_);
      // Counts batches, not jobs; the checkpoint thread only asks whether it is 0.
      ++commitsSinceCheckpoint_;
    }
    // Runs on the writer thread before the callers are answered, so a slow observer delays them,
    // and one that calls Write would never return.
    if (observer && committed > 0) observer(committed);
    for (size_t i = 0; i < batch.size(); ++i) {
      if (batchError) batch[i].done.set_exception(batchError);
      else if (errors[i]) batch[i].done.set_exception(errors[i]);
      else batch[i].done.set_value();
    }
  }

  void Migrate() {
    int64_t version = 0;
    {
      auto s = writer_->Prepare("PRAGMA user_version");
      if (s.Step()) version = s.Int(0);
    }
    const int64_t target = static_cast<int64_t>(std::size(kMigrations));
    if (version > target)
      throw StorageError("the database was made by a newer server (schema " + std::to_string(version) + ")");
    // At user_version 1 with two entries, only entry 1 runs and the version becomes 2.
    // user_version is part of the transaction, so a script and its number take effect together,
    // and a failure keeps the steps finished before it.
    for (int64_t v = version; v < target; ++v) {
      writer_->Exec("BEGIN IMMEDIATE");
      try {
        writer_->Exec(kMigrations[v]);
        writer_->Exec(("PRAGMA user_version=" + std::to_string(v + 1)).c_str());
        writer_->Exec("COMMIT");
      } catch (...) {
        writer_->Exec("ROLLBACK");
        throw;
      }
    }
  }

  // Marks the whole list or nothing. It throws where a return might seem enough, because after a
  // return the job's savepoint is released and earlier marks stay: for mails 5 and 6 with 6
  // claimed, 5 would remain marked. A number listed twice fails at its second insert and undoes
  // the list in the same way.
  MailOutcome MarkMails(const std::string& userId, const std::vector<int64_t>& mailNos, int64_t now,
                        const char* insertSql) {
    auto key = UserKey(userId);
    if (!key || mailNos.empty()) return MailOutcome::AlreadyDone;
    return Write(
        [&](Db& db) {
          for (int64_t no : mailNos) {
            {
              auto s = db.Prepare(
                  "SELECT 1 FROM mails WHERE mail_no=? AND (recipient IS NULL OR recipient=?) AND starts_at<=? AND "
                  "ends_at>?");
              s.Bind(1, no).Bind(2, *key).Bind(3, now).Bind(4, now);
              if (!s.Step()) throw AlreadyDone();
            }
            {
              auto s = db.Prepare("SELECT 1 FROM mail_claims WHERE mail_no=? AND user_id=?");
              s.Bind(1, no).Bind(2, *key);
              if (s.Step()) throw AlreadyDone();
            }
            db.Prepare(insertSql).Bind(1, no).Bind(2, *key).Step();
            if (db.Changes() == 0) throw AlreadyDone();
          }
          return MailOutcome::Done;
        },
        MailOutcome::AlreadyDone);
  }

  // Signals an outcome, not an error. CommitBatch rolls the job back and passes the exception on
  // through the promise, so it comes out of done.get() on the caller's thread, where the Write
  // overload below catches it.
  struct AlreadyDone {};

  // Write() variant whose job may abandon its changes by throwing AlreadyDone.
  template <class Fn>
  MailOutcome Write(Fn&& fn, MailOutcome abandoned) {
    try {
      return Write(std::forward<Fn>(fn));
    } catch (const AlreadyDone&) {
      return abandoned;
    }
  }

  // Collects the counts for JudgeCoupon and fills items, if given, only for a usable coupon. It
  // needs no lock of its own: on a reader the snapshot keeps both queries in step, and on the
  // writer no other write can run in between.
  static CouponStatus Evaluate(Db& db, const std::string& code, int64_t user, int64_t now,
                               std::vector<RewardItem>* items) {
    auto s = db.Prepare("SELECT items, uses_total, uses_per_player, expires_at, used_count FROM coupons WHERE code=?");
    s.Bind(1, code);
    if (!s.Step()) return CouponStatus::Unknown;
    auto u = db.Prepare("SELECT uses FROM coupon_uses WHERE code=? AND user_id=?");
    u.Bind(1, code).Bind(2, user);
    const int64_t playerUses = u.Step() ? u.Int(0) : 0;
    const CouponStatus status = JudgeCoupon({s.Int(1), s.Int(2), s.Int(3), s.Int(4), playerUses}, now);
    if (items && status == CouponStatus::Usable) *items = RewardItemsFromJson(s.Text(0));
    return status;
  }

  static void PutSetting(Db& db, const char* name, const std::string& value) {
    db.Prepare("INSERT INTO settings(name, value) VALUES(?,?) ON CONFLICT(name) DO UPDATE SET value=excluded.value")
        .Bind(1, std::string(name))
        .Bind(2, value)
        .Step();
  }

  // At least 1, or WriterLoop would take nothing from a full queue and spin.
  int batchLimit_;
  int64_t walFrameLimit_ = 0;
  int64_t walFrames_ = 0;  // writer thread only
  std::unique_ptr<Db> writer_;
  std::vector<std::unique_ptr<Db>> readers_;

  // Guards freeReaders_; readers_ owns the connections and does not change after construction.
  std::mutex readerMutex_;
  std::condition_variable readerCv_;
  std::vector<Db*> freeReaders_;

  // Guards queue_, stopping_, observer_ and commitsSinceCheckpoint_. It is not held while a job or
  // a checkpoint runs.
  std::mutex queueMutex_;
  std::condition_variable queueCv_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::function<void(size_t)> observer_;
  std::thread writerThread_;
  std::unique_ptr<Db> checkpointer_;
  int64_t commitsSinceCheckpoint_ = 0;
  std::condition_variable checkpointCv_;  // its own: a notify meant for the writer must reach the writer
  std::thread checkpointThread_;
};

}  // namespace

std::unique_ptr<Storage> OpenSqliteStorage(const std::string& file, const StorageOptions& options) {
  return std::make_unique<SqliteStorage>(file, options);
}

}  // namespace hemline::server
