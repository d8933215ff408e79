#pragma once
// Record containers ("storages") and the registry of every table.
//
// Storages keep rows in file order, at stable addresses: lookups hand out
// pointers into them. Dictionary tables map their key text to a row; group
// tables map a group key (the row's id after post-processing) to its rows.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tables/convert_json.h"
#include "tables/csv_reader.h"
#include "tables/records_characters.h"
#include "tables/records_wear_shop.h"
#include "tables/story_data.h"
#include "tables/table_data.h"

namespace hemline::tables {

enum class TYPE_PARSER : int32_t { XML = 0, CSV = 1, Json = 2 };

// A load that cannot go on: a duplicate dictionary key, a file that is not a
// JSON array. The message names the table.
class TableLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Storage {
 public:
  virtual ~Storage() = default;
  std::string _filepath;  // resource path of file loads; empty for loads from text
  std::string _type;      // record class name
  virtual void Init() {}
  virtual void Clear() {}
  virtual size_t Count() const = 0;
  virtual bool IsGroup() const { return false; }
  // The rows as JSON (tools): an array in file order; group storages give an
  // object of group key to rows.
  virtual void Dump(nlohmann::json& out) const = 0;
};

class IStorage : public Storage {};

namespace detail {
void DumpRowArray(const RecordDescription& d, size_t count, const std::function<const void*(size_t)>& rowAt,
                  nlohmann::json& out);
void DumpGroups(const RecordDescription& d, const std::vector<std::string>& keys,
                const std::function<size_t(const std::string&)>& groupSize,
                const std::function<const void*(const std::string&, size_t)>& rowAt, nlohmann::json& out);
// The (id, second column) pairs of a packaged two-column table.
std::vector<KeyValueData> PackagedKeyValues(const std::string& filepath, TYPE_PARSER parser);
std::string PackagedJsonPath(const std::string& filepath);
}  // namespace detail

template <class T>
class BaseStorage : public Storage {
 public:
  std::deque<T> listData;

  BaseStorage() { _type = T::kClassName; }

  // Converts `text` and appends its rows; returns how many were added.
  size_t Setup(std::string_view text, bool decrypt) {
    const size_t before = listData.size();
    ConvertJsonToTableData::ConvertRows(text, decrypt, T::Description(), [this](int position) -> void* {
      T& row = listData.emplace_back();
      row.sourceIndex = position;
      return &row;
    });
    return listData.size() - before;
  }
  // The packaged route: CSV rows from the resource `filepath`, or the encrypted
  // JSON table under "TableData/GameData/" + `filepath`.
  virtual size_t Setup(const std::string& filepath, TYPE_PARSER parser) {
    const size_t before = listData.size();
    if (parser == TYPE_PARSER::CSV) {
      for (T& row : CSVReader::Parser<T>(filepath)) listData.push_back(std::move(row));
    } else if (parser == TYPE_PARSER::Json) {
      Setup(ConvertJsonToTableData::LoadResourceText(detail::PackagedJsonPath(filepath)), true);
    } else {
      throw TableLoadError(std::string(T::kClassName) + ": no reader for this parser type");
    }
    _filepath = filepath;
    return listData.size() - before;
  }
  // The row at position idx, or null.
  virtual const T* GetData(int idx) const {
    return idx >= 0 && static_cast<size_t>(idx) < listData.size() ? &listData[idx] : nullptr;
  }
  std::vector<const T*> GetList() const {
    std::vector<const T*> out;
    out.reserve(listData.size());
    for (const T& row : listData) out.push_back(&row);
    return out;
  }
  void Clear() override { listData.clear(); }
  size_t Count() const override { return listData.size(); }
  void Dump(nlohmann::json& out) const override {
    detail::DumpRowArray(
        T::Description(), listData.size(), [this](size_t i) -> const void* { return &listData[i]; }, out);
  }
};

template <class T>
class DictionaryStorage : public BaseStorage<T> {
 public:
  std::unordered_map<std::string, const T*> dicData;
  std::string tableName;  // for error messages

  using BaseStorage<T>::Setup;
  void Clear() override {
    BaseStorage<T>::Clear();
    dicData.clear();
  }
  // For each row in file order: read the key member, post-process the row,
  // then add it under the key. A key seen twice is a TableLoadError naming the
  // table, the key and both rows.
  void SetDictionary(const std::string& keyName) {
    const RecordDescription& d = T::Description();
    const int keyIndex = d.Find(keyName);
    if (keyIndex < 0) throw TableLoadError(Name() + ": no key member '" + keyName + "'");
    dicData.reserve(this->listData.size());
    for (T& row : this->listData) {
      std::string key = d.KeyText(&row, keyIndex);
      row.SetData();
      auto [it, added] = dicData.emplace(std::move(key), &row);
      if (!added)
        throw TableLoadError(Name() + ": duplicate key '" + it->first + "' in rows " +
                             std::to_string(it->second->sourceIndex + 1) + " and " +
                             std::to_string(row.sourceIndex + 1));
    }
  }
  // Dictionary tables are looked up by key text, never by position: 7 finds "7", not "07".
  const T* GetData(int idx) const override { return GetData(std::to_string(idx)); }
  const T* GetData(const std::string& key) const {
    auto it = dicData.find(key);
    return it == dicData.end() ? nullptr : it->second;
  }

 private:
  std::string Name() const { return tableName.empty() ? std::string(T::kClassName) : tableName; }
};

template <class T>
class GroupStorage : public Storage {
 public:
  std::deque<T> listData;
  std::unordered_map<std::string, std::vector<const T*>> groupData;
  std::vector<std::string> groupOrder;  // group keys in order of first sight

  GroupStorage() { _type = T::kClassName; }

  // Appends the rows, then post-processes each and files it under its id.
  size_t Setup(std::string_view text, bool decrypt) {
    const size_t before = listData.size();
    AppendRows(text, decrypt);
    Group(before);
    return listData.size() - before;
  }
  // Setup in its two steps (the loader converts tables in parallel): the rows
  // alone, then the post-processing and grouping of rows from `from` on.
  void AppendRows(std::string_view text, bool decrypt) {
    ConvertJsonToTableData::ConvertRows(text, decrypt, T::Description(), [this](int position) -> void* {
      T& row = listData.emplace_back();
      row.sourceIndex = position;
      return &row;
    });
  }
  void Group(size_t from) {
    for (size_t i = from; i < listData.size(); ++i) {
      T& row = listData[i];
      row.SetData();  // may rewrite its own id to choose its group
      auto [it, added] = groupData.try_emplace(row.id);
      if (added) groupOrder.push_back(row.id);
      it->second.push_back(&row);
    }
  }
  size_t Setup(const std::string& filePath, TYPE_PARSER parser) {
    BaseStorage<T> rows;
    rows.Setup(filePath, parser);
    const size_t before = listData.size();
    for (T& row : rows.listData) listData.push_back(std::move(row));
    Group(before);
    _filepath = filePath;
    return listData.size() - before;
  }
  std::vector<const T*> GetGroupList() const {
    std::vector<const T*> out;
    out.reserve(listData.size());
    for (const T& row : listData) out.push_back(&row);
    return out;
  }
  // The rows of group `id` in file order; nothing when no row has that key.
  std::optional<std::vector<const T*>> GetGroup(const std::string& id) const {
    auto it = groupData.find(id);
    if (it == groupData.end()) return std::nullopt;
    return it->second;
  }
  // Row `idx` (0-based) of group `id`, or null.
  const T* GetData(const std::string& id, int idx) const {
    auto it = groupData.find(id);
    if (it == groupData.end() || idx < 0 || static_cast<size_t>(idx) >= it->second.size()) return nullptr;
    return it->second[idx];
  }
  void Clear() override {
    listData.clear();
    groupData.clear();
    groupOrder.clear();
  }
  size_t Count() const override { return listData.size(); }
  bool IsGroup() const override { return true; }
  void Dump(nlohmann::json& out) const override {
    detail::DumpGroups(
        T::Description(), groupOrder, [this](const std::string& k) { return groupData.at(k).size(); },
        [this](const std::string& k, size_t i) -> const void* { return groupData.at(k)[i]; }, out);
  }
};

// One entry of the load order.
struct TableEntry {
  const char* fileName;
  const char* className;
  bool group;
  const char* keyName;  // dictionary key member; empty for groups
};

class TableStorage {
 public:
  std::map<std::string, std::unique_ptr<Storage>> dicData;  // by record class name
  std::unordered_map<std::string, TextData> dicTextData;
  std::unordered_map<std::string, globalList> dicGlobalData;
  std::unordered_map<std::string, std::vector<StoryData>> dicStoryDataList;
  TYPE_PARSER parser = TYPE_PARSER::Json;
  bool isInit = false;
  // The downloaded table set: file name without ".json" to the file's text.
  std::unordered_map<std::string, std::string> dicDownloadTableData;
  // Threads that convert texts, tables and scripts (0: one per core, at most
  // 8). Post-processing of tables and every map write stay on the calling
  // thread, in load order, and the context is asked one thread at a time, so
  // the result is the same for any count.
  int loadThreads = 0;
  // Set by a program about to end: destroying this storage then hands its rows
  // to the operating system whole instead of freeing a million strings one by
  // one. Rows handed out stay valid; nothing is written either way.
  bool leaveRowsAtExit = false;

  TableStorage();
  ~TableStorage();
  TableStorage(const TableStorage&) = delete;
  TableStorage& operator=(const TableStorage&) = delete;

  // The 36 tables in load order.
  static const std::vector<TableEntry>& TableList();

  // Texts from "textNameList" then "textDescriptionList" (the later wins);
  // nothing when either is missing. False with lastError() on a parse error.
  bool SetTextData();
  // Every table in load order, then the globals, then the scripts. isInit
  // turns true only when everything loaded; on an error it stays false and
  // lastError() tells which table failed and why.
  bool Init();
  void SetGlobalData();
  void SetStoryData();
  const std::string& lastError() const { return lastError_; }
  // Grows whenever texts or tables are (re)loaded, so derived caches know to refresh.
  uint64_t generation() const { return generation_; }

  // Name-keyed access (tools): the storage registered for a record class, or null.
  const Storage* GetStorage(const std::string& className) const;

  template <class T>
  const Storage* GetData() const {
    return GetStorage(T::kClassName);
  }
  // Dictionary tables: the row whose key text is the decimal text of idx; list tables: position idx.
  template <class T>
  const T* GetData(int idx) const {
    if (auto* s = dynamic_cast<const BaseStorage<T>*>(GetStorage(T::kClassName))) return s->GetData(idx);
    return nullptr;
  }
  template <class T>
  const T* GetData(const std::string& key) const {
    if (auto* s = dynamic_cast<const DictionaryStorage<T>*>(GetStorage(T::kClassName))) return s->GetData(key);
    return nullptr;
  }
  template <class T>
  const T* GetData(const std::string& id, int idx) const {
    if (auto* s = dynamic_cast<const GroupStorage<T>*>(GetStorage(T::kClassName))) return s->GetData(id, idx);
    return nullptr;
  }
  // Fresh lists; empty when the table was never loaded.
  template <class T>
  std::vector<const T*> GetDataList() const {
    if (auto* s = dynamic_cast<const BaseStorage<T>*>(GetStorage(T::kClassName))) return s->GetList();
    return {};
  }
  template <class T>
  std::optional<std::vector<const T*>> GetGroup(int key) const {
    return GetGroup<T>(std::to_string(key));
  }
  // Nothing when the group (or the table) is absent.
  template <class T>
  std::optional<std::vector<const T*>> GetGroup(const std::string& key) const {
    if (auto* s = dynamic_cast<const GroupStorage<T>*>(GetStorage(T::kClassName))) return s->GetGroup(key);
    return std::nullopt;
  }
  template <class T>
  std::vector<const T*> GetGroupList() const {
    if (auto* s = dynamic_cast<const GroupStorage<T>*>(GetStorage(T::kClassName))) return s->GetGroupList();
    return {};
  }

  // The rows of script `key`; an empty list when it is not loaded.
  const std::vector<StoryData>& GetStoryData(const std::string& key) const;
  const TextData* GetTextData(const std::string& key) const;
  const globalList* GetGlobalData(const std::string& key) const;
  const std::unordered_map<std::string, std::vector<StoryData>>& GetAllStoryData() const { return dicStoryDataList; }
  const std::unordered_map<std::string, TextData>& GetAllTextData() const { return dicTextData; }
  const std::unordered_map<std::string, globalList>& GetAllGlobalData() const { return dicGlobalData; }

  // Packaged tables: stored names are table names encrypted with the name passphrase.
  static std::string Encrypt(const std::string& name);
  static std::string Decrypt(const std::string& name);
  template <class T>
  void LoadDictionaryData(const std::string& filePath, const std::string& keyName) {
    auto storage = std::make_unique<DictionaryStorage<T>>();
    storage->tableName = filePath;
    storage->Setup(Encrypt(filePath), parser);
    storage->SetDictionary(keyName);
    Register(T::kClassName, std::move(storage));
  }
  template <class T>
  void LoadGroupData(const std::string& filePath) {
    auto storage = std::make_unique<GroupStorage<T>>();
    storage->Setup(Encrypt(filePath), parser);
    Register(T::kClassName, std::move(storage));
  }
  // Fills a settings object from a two-column packaged table: each row's id
  // names a member of T, the second column gives its value. Integer, float and
  // list members are set; other members and unknown names are ignored.
  template <class T>
  void LoadKeyValueData(const std::string& filePath, T& settings) {
    FillKeyValue(detail::PackagedKeyValues(Encrypt(filePath), parser), T::Description(), &settings);
  }

  // Replaces the storage of a class; the old one is kept alive for the run so
  // rows handed out earlier stay valid.
  void Register(const std::string& className, std::unique_ptr<Storage> storage);

  // Reads one script from the downloaded set into dicStoryDataList.
  void LoadStory(const std::string& name);
  // Reads several, converting them in parallel and storing them in order.
  void LoadStories(const std::vector<std::string>& names);

 private:
  static void FillKeyValue(const std::vector<KeyValueData>& pairs, const RecordDescription& d, void* settings);
  size_t WorkerThreads() const;  // from loadThreads
  std::vector<std::unique_ptr<Storage>> retired_;
  std::string lastError_;
  uint64_t generation_ = 0;
};

}  // namespace hemline::tables
