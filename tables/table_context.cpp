// The current table context and the context over a bare table set.
#include "tables/table_context.h"

#include "common/common.h"
#include "tables/localization.h"
#include "tables/table_storage.h"

namespace hemline::tables {

namespace {

// The pointer lives in a function-local static, so it is ready even when another static
// initializer asks for it first. Returning a reference lets SetCurrent write through the same
// accessor.
const TableContext*& Slot() {
  static const TableContext* current = nullptr;
  return current;
}

// The context keeps a reference to the storage, so `empty` has to be declared first: it is then
// also destroyed last.
const TableContext& EmptyContext() {
  static const TableStorage empty;
  static const DefaultTableContext context(empty);
  return context;
}

}  // namespace

const TableContext& TableContext::Current() {
  const TableContext* c = Slot();
  return c ? *c : EmptyContext();
}

void TableContext::SetCurrent(const TableContext* context) {
  Slot() = context;
  Common::SetTextLookup([](const std::string& key) { return GetLocalization(key); });
}

int DefaultTableContext::GetIdFromName(const std::string& name) const {
  if (name.empty()) return 6;
  // The stored generation starts at all ones, so the first call normally finds a mismatch and
  // fills the names.
  if (namesGeneration_ != storage_.generation() || namesKorean_ != korean_) {
    for (int id = 1; id <= 4; ++id) {
      const characterList* c = storage_.GetData<characterList>(id);
      names_[id - 1] = c && !c->textNameId.empty() ? GetLocalization(storage_, korean_, c->textNameId) : "";
    }
    namesGeneration_ = storage_.generation();
    namesKorean_ = korean_;
  }
  // Character names are tried before the player's, so a player named like character 2 gets 2, not
  // 5.
  for (int id = 1; id <= 4; ++id)
    if (!names_[id - 1].empty() && names_[id - 1] == name) return id;
  if (name == "FullName") return 5;
  if (!hasUser) return 6;
  if (name == userFullName || name == userName) return 5;
  return 6;
}

}  // namespace hemline::tables
