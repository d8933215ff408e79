#pragma once
// What the table records need to know about the running game: the tables
// themselves, the display language (server region), the player's names and a
// few facts of the player record. The data manager installs its own context;
// tools and tests use DefaultTableContext. Records read it on every call.
#include <string>

namespace hemline::tables {

class TableStorage;

class TableContext {
 public:
  virtual ~TableContext() = default;

  virtual const TableStorage& table() const = 0;
  // True on the Korean server ("KR"): Korean texts and speaker columns.
  virtual bool IsKorean() const = 0;
  virtual std::string GetUserName() const = 0;      // first name
  virtual std::string GetUserFullName() const = 0;  // family and first name, in the language's order
  // Speaker name to character id: 1-4 leading characters, 5 the player, 6 anyone else.
  virtual int GetIdFromName(const std::string& name) const = 0;

  // Facts of the player record read by shop goods' descriptions.
  virtual bool HasWear(int /*wearId*/) const { return false; }
  virtual int GetShoppingMallLevel() const { return 0; }
  virtual int GetCashMileageLevel() const { return 0; }

  // The context records use. Not owned; null restores a context over an empty
  // table set. Installing one also routes Common's text lookup through it.
  static const TableContext& Current();
  static void SetCurrent(const TableContext* context);
};

// A context over one table set with no player record: names are empty,
// GetIdFromName maps "FullName" to 5 and the names of characters 1-4 (their
// `textNameId` texts in the display language) to their ids.
class DefaultTableContext : public TableContext {
 public:
  explicit DefaultTableContext(const TableStorage& storage, bool korean = true) : storage_(storage), korean_(korean) {}

  const TableStorage& table() const override { return storage_; }
  bool IsKorean() const override { return korean_; }
  std::string GetUserName() const override { return userName; }
  std::string GetUserFullName() const override { return userFullName; }
  int GetIdFromName(const std::string& name) const override;

  void SetKorean(bool korean) { korean_ = korean; }
  // A player record exists once names are set (tests).
  std::string userName, userFullName;
  bool hasUser = false;

 private:
  const TableStorage& storage_;
  bool korean_;
  // Display names of characters 1-4, rebuilt when the tables or language change.
  mutable std::string names_[4];
  mutable uint64_t namesGeneration_ = ~uint64_t{0};
  mutable bool namesKorean_ = true;
};

}  // namespace hemline::tables
