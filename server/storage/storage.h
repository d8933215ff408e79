#pragma once
// The one storage interface behind every route and the admin tool. Engines:
// SQLite (embedded default, one file) and PostgreSQL (several server processes).
// Every method is safe to call from many threads; a method either completes
// durably or throws StorageError.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hemline::server {

struct StorageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Account {
  std::string userId;
  std::string nick;
  bool blocked = false;
  std::string blockMessage;
  bool stopped = false;
};

enum class BindOutcome { Bound, ProviderHasAccount, AlreadyBound, NotBindable };

struct LoadedRecord {
  int64_t version = 0;
  std::string data;  // JSON object text, "{}" for a new player
};

enum class SaveOutcome { Saved, StaleVersion, NoAccount };

// Rewards as the game reads them: decimal strings; key "0" is a store bundle.
struct RewardItem {
  std::string key, detailKey, count;
};

struct Mail {
  int64_t mailNo = 0;
  int64_t startsAt = 0, endsAt = 0;  // Unix seconds
  std::string title, message;
  std::vector<RewardItem> items;
};

struct NewMail {
  std::string toUserId;  // "" sends to every player
  std::string title, message;
  std::vector<RewardItem> items;
  int64_t startsAt = 0, endsAt = 0;
};

enum class MailOutcome { Done, AlreadyDone };

struct NewCoupon {
  std::string code;
  std::vector<RewardItem> items;
  int64_t usesTotal = 0;  // 0: no global limit
  int64_t usesPerPlayer = 1;
  int64_t expiresAt = 0;  // Unix seconds; 0: never
};

enum class CouponStatus { Usable, Unknown, Expired, Used };

struct CouponUse {
  CouponStatus status = CouponStatus::Unknown;
  std::vector<RewardItem> items;  // granted items when Usable
};

struct Notice {
  int64_t id = 0;
  std::string message;
  bool enabled = true;
};

struct CashLogEntry {
  std::string userId, tag, cashType, changeAmount, amount, exp;
  int64_t channel = 0;
  int64_t at = 0;
};

struct RankEntry {
  int64_t rank = 0;
  std::string userId, nick;
  double point = 0;
};

enum class NickOutcome { Set, Taken, NoAccount };

struct ServerSettings {
  bool maintenance = false;
  std::string maintenanceMessage;
  std::string minVersion;
};

// A console operator. The password is kept only as its slow hash.
struct Operator {
  std::string name;
  std::string role;  // "viewer", "support" or "admin"
  std::string passwordHash;
};

// One console action: who, when, what, on whom. Stored entries are never changed.
struct AuditEntry {
  int64_t id = 0;
  int64_t at = 0;  // Unix seconds
  std::string operatorName, action, target, detail;
};

struct StorageOptions {
  bool groupCommit = true;  // SQLite: commit queued writes together
  int maxBatch = 512;
  int sqliteReaders = 4;
  int64_t walLimitBytes = 64 << 20;  // SQLite: the writer checkpoints and resets the log past this
  int pgConnections = 16;
};

class Storage {
 public:
  virtual ~Storage() = default;
  virtual std::string Engine() const = 0;
  // Called with the number of writes each commit made durable.
  virtual void SetCommitObserver(std::function<void(size_t)> observer) = 0;

  // Accounts, keyed by (login type, hashed authentication id).
  virtual Account LoginOrCreate(const std::string& loginType, const std::string& authKey) = 0;
  virtual std::optional<Account> FindAccount(const std::string& userId) = 0;
  virtual std::optional<Account> FindAccountByNick(const std::string& nick) = 0;  // "" finds nobody
  virtual std::optional<std::string> FindLogin(const std::string& loginType, const std::string& authKey) = 0;
  virtual BindOutcome Bind(const std::string& userId, const std::string& loginType, const std::string& authKey) = 0;
  virtual bool DeleteAccount(const std::string& userId) = 0;
  virtual bool SetBlocked(const std::string& userId, bool blocked, const std::string& message) = 0;
  virtual bool StopAccount(const std::string& userId) = 0;

  // The player record with its save generation.
  virtual std::optional<LoadedRecord> LoadRecord(const std::string& userId) = 0;  // starts a new generation
  virtual SaveOutcome SaveRecord(const std::string& userId, int64_t version, const std::string& data) = 0;

  virtual int64_t SendMail(const NewMail& mail) = 0;
  virtual std::vector<Mail> ListMail(const std::string& userId, int64_t now) = 0;
  // All-or-nothing: when any of the mails is already gone (or never was), nothing changes.
  virtual MailOutcome DeleteMail(const std::string& userId, const std::vector<int64_t>& mailNos, int64_t now) = 0;
  virtual MailOutcome ReadMail(const std::string& userId, const std::vector<int64_t>& mailNos, int64_t now) = 0;

  virtual bool AddCoupon(const NewCoupon& coupon) = 0;  // false when the code exists
  virtual CouponStatus CheckCoupon(const std::string& code, const std::string& userId, int64_t now) = 0;
  virtual CouponUse UseCoupon(const std::string& code, const std::string& userId, int64_t now) = 0;

  virtual int64_t AddNotice(const std::string& message) = 0;
  virtual bool SetNoticeEnabled(int64_t id, bool enabled) = 0;
  virtual std::vector<Notice> ListNotices(int64_t count) = 0;  // enabled notices, newest first

  virtual void AppendCashLog(const CashLogEntry& entry) = 0;
  virtual std::vector<CashLogEntry> CashLog(const std::string& userId, int64_t limit) = 0;  // oldest first

  virtual NickOutcome SetNick(const std::string& userId, const std::string& nick) = 0;
  virtual void SubmitRank(const std::string& userId, const std::string& tag, int64_t channel, double point) = 0;
  virtual std::vector<RankEntry> RankList(const std::string& tag, int64_t channel, int64_t limit) = 0;

  virtual bool SetPayment(const std::string& userId, int64_t amount) = 0;
  virtual int64_t Payment(const std::string& userId) = 0;

  virtual ServerSettings Settings() = 0;
  virtual void SetMaintenance(bool on, const std::string& message) = 0;
  virtual void SetMinVersion(const std::string& version) = 0;

  virtual bool AddOperator(const Operator& op) = 0;  // false when the name exists
  virtual std::optional<Operator> FindOperator(const std::string& name) = 0;
  virtual void AppendAudit(const AuditEntry& entry) = 0;
  virtual std::vector<AuditEntry> AuditLog(int64_t limit) = 0;  // newest first
};

// "sqlite:FILE" or "postgresql://..." (also "postgres://"); a "schema=NAME" query
// parameter of a PostgreSQL URL keeps the tables in that schema.
std::unique_ptr<Storage> OpenStorage(const std::string& url, const StorageOptions& options);

std::unique_ptr<Storage> OpenSqliteStorage(const std::string& file, const StorageOptions& options);
std::unique_ptr<Storage> OpenPostgresStorage(const std::string& url, const StorageOptions& options);

// Items as stored: a JSON array of {"key","detail_key","count"}.
std::string RewardItemsToJson(const std::vector<RewardItem>& items);
std::vector<RewardItem> RewardItemsFromJson(const std::string& text);

}  // namespace hemline::server
