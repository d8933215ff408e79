// The table registry: load order, texts, globals, scripts and lookups.
#include "tables/table_storage.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "common/common.h"
#include "tables/encrypt_aes.h"
#include "tables/table_context.h"

namespace hemline::tables {

namespace {

// Tables load in two steps: the conversion of the text into rows, which
// touches nothing shared (so tables convert in parallel), then the rows'
// post-processing and filing, in load order on the calling thread.
using Converter = std::unique_ptr<Storage> (*)(const std::string& fileName, const std::string& text);
using Finisher = void (*)(Storage& storage, const char* key);

// Init runs this on worker threads. The storage is created here and not yet registered, so no
// other thread can see it while it fills.
template <class T>
std::unique_ptr<Storage> ConvertDictionary(const std::string& fileName, const std::string& text) {
  auto storage = std::make_unique<DictionaryStorage<T>>();
  storage->tableName = fileName;
  storage->Setup(text, false);
  return storage;
}
// The cast is unchecked: the storage must come from ConvertDictionary with the same T, which
// HEMLINE_DICTIONARY ensures by naming T once for both functions.
template <class T>
void FinishDictionary(Storage& storage, const char* key) {
  static_cast<DictionaryStorage<T>&>(storage).SetDictionary(key);
}

// The file name goes unused; the parameter is there so that the function fits the Converter
// signature shared with dictionaries.
template <class T>
std::unique_ptr<Storage> ConvertGroup(const std::string&, const std::string& text) {
  auto storage = std::make_unique<GroupStorage<T>>();
  storage->AppendRows(text, false);
  return storage;
}
// The key name is ignored, which is why HEMLINE_GROUP passes an empty one. As with dictionaries,
// the cast relies on ConvertGroup having made the storage for the same T.
template <class T>
void FinishGroup(Storage& storage, const char*) {
  static_cast<GroupStorage<T>&>(storage).Group(0);
}

// One registry row: what TableList publishes, plus the two type-erased steps that Init runs
// without knowing the record class.
struct Table {
  TableEntry entry;
  Converter convert;
  Finisher finish;
};

// T supplies the class name and both function pointers, so a row cannot pair the converter of one
// record class with the finisher of another.
#define HEMLINE_DICTIONARY(file, T, key) \
  Table { {file, T::kClassName, false, key}, &ConvertDictionary<T>, &FinishDictionary<T> }
#define HEMLINE_GROUP(file, T) \
  Table { {file, T::kClassName, true, ""}, &ConvertGroup<T>, &FinishGroup<T> }

// File names and record classes differ only for the social-network posts.
const std::vector<Table>& Tables() {
  // The order is meaningful: Init finishes and registers tables in this sequence, so when several
  // are broken the first one listed is reported. A new table needs one row here, with its key
  // column if it is a dictionary.
  static const std::vector<Table> tables = {
      HEMLINE_DICTIONARY("characterList", characterList, "id"),
      HEMLINE_DICTIONARY("characterStoryList", characterStoryList, "id"),
      HEMLINE_DICTIONARY("characterPhoneCallList", characterPhoneCallList, "id"),
      HEMLINE_DICTIONARY("characterSNSPostList", characterSNSpostList, "id"),
      HEMLINE_DICTIONARY("characterTouchSpeechList", characterTouchSpeechList, "id"),
      HEMLINE_DICTIONARY("characterIdleSpeechList", characterIdleSpeechList, "id"),
      HEMLINE_DICTIONARY("characterNotHaveWearEquipSpeechList", characterNotHaveWearEquipSpeechList, "id"),
      HEMLINE_DICTIONARY("characterWearEquipSpeechList", characterWearEquipSpeechList, "id"),
      HEMLINE_GROUP("characterFactorCommentList", characterFactorCommentList),
      HEMLINE_DICTIONARY("questList", questList, "id"),
      HEMLINE_DICTIONARY("questMissionTypeList", questMissionTypeList, "type"),
      HEMLINE_DICTIONARY("randomObjectList", randomObjectList, "id"),
      HEMLINE_GROUP("randomObjectGroupList", randomObjectGroupList),
      HEMLINE_DICTIONARY("randomObjectRewardList", randomObjectRewardList, "id"),
      HEMLINE_DICTIONARY("resourceList", resourceList, "id"),
      HEMLINE_DICTIONARY("rewardTypeList", rewardTypeList, "id"),
      HEMLINE_DICTIONARY("shopContentsList", shopContentsList, "id"),
      HEMLINE_DICTIONARY("shopPayPerViewList", shopPayPerViewList, "id"),
      HEMLINE_DICTIONARY("shopPayPerViewMileageList", shopPayPerViewMileageList, "id"),
      HEMLINE_DICTIONARY("shopPackageDisplayList", shopPackageDisplayList, "id"),
      HEMLINE_GROUP("shopCashMileageList", shopCashMileageList),
      HEMLINE_DICTIONARY("shopLandingList", shopLandingList, "id"),
      HEMLINE_DICTIONARY("iapList", iapList, "id"),
      HEMLINE_DICTIONARY("shopGachaList", shopGachaList, "id"),
      HEMLINE_DICTIONARY("shopGachaLeverList", shopGachaLeverList, "id"),
      HEMLINE_DICTIONARY("shoppingMallList", shoppingMallList, "id"),
      HEMLINE_DICTIONARY("shoppingMallRewardSaleTimeList", shoppingMallRewardSaleTimeList, "id"),
      HEMLINE_DICTIONARY("speechBubblePosList", speechBubblePosList, "id"),
      HEMLINE_DICTIONARY("stageList", stageList, "id"),
      HEMLINE_DICTIONARY("wearList", wearList, "id"),
      HEMLINE_DICTIONARY("wearSetList", wearSetList, "id"),
      HEMLINE_GROUP("wearGradeList", wearGradeList),
      HEMLINE_DICTIONARY("wearSettings", wearSettings, "id"),
      HEMLINE_DICTIONARY("eventList", eventList, "id"),
      HEMLINE_DICTIONARY("eventEffectList", eventEffectList, "id"),
      HEMLINE_DICTIONARY("guideList", guideList, "id"),
  };
  return tables;
}

#undef HEMLINE_DICTIONARY
#undef HEMLINE_GROUP

// Puts the source in front of the message, as in "questList: row id 'x' is not a number".
std::string Prefixed(const std::string& name, const std::exception& e) { return name + ": " + e.what(); }

// The loads' one thread fan-out: `work` on `threads` threads at once (this one
// included), back when every one has returned.
void FanOut(size_t threads, const std::function<void()>& work) {
  std::vector<std::thread> workers;
  // Counting starts at 1 because the calling thread is the first worker; a count of 0 or 1 starts
  // no thread and still runs `work` once. `work` must not let an exception out: on a worker it
  // would end the process, and here it would skip the joins. The jobs in this file therefore catch
  // and store theirs.
  for (size_t t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  for (std::thread& w : workers) w.join();
}

// Runs job(0) .. job(count - 1) on up to `threads` threads.
void RunJobs(size_t count, size_t threads, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next{0};
  // The threads draw indexes from one counter, so each job runs exactly once and a slow one does
  // not hold up the rest. Capping by `count` avoids idle threads: 2 jobs with 8 allowed use 2.
  // With no jobs the caller draws 0, sees it is not below 0 and returns.
  FanOut(std::min(count, threads), [&] {
    for (size_t i; (i = next.fetch_add(1)) < count;) job(i);
  });
}

}  // namespace

namespace detail {

// Rows arrive as untyped pointers, so `rowAt` must return records of the very class that `d`
// describes; nothing here checks it.
void DumpRowArray(const RecordDescription& d, size_t count, const std::function<const void*(size_t)>& rowAt,
                  nlohmann::json& out) {
  out = nlohmann::json::array();
  for (size_t i = 0; i < count; ++i) d.Dump(rowAt(i), out.emplace_back());
}

// As in DumpRowArray, the rows must match `d`. A key whose group is empty still appears, with an
// empty array.
void DumpGroups(const RecordDescription& d, const std::vector<std::string>& keys,
                const std::function<size_t(const std::string&)>& groupSize,
                const std::function<const void*(const std::string&, size_t)>& rowAt, nlohmann::json& out) {
  out = nlohmann::json::object();
  for (const std::string& key : keys) {
    nlohmann::json& rows = out[key] = nlohmann::json::array();
    for (size_t i = 0; i < groupSize(key); ++i) d.Dump(rowAt(key, i), rows.emplace_back());
  }
}

std::string PackagedJsonPath(const std::string& filepath) { return std::string(Common::GameDataFilePath) + filepath; }

std::vector<KeyValueData> PackagedKeyValues(const std::string& filepath, TYPE_PARSER parser) {
  std::vector<KeyValueData> pairs;
  if (parser == TYPE_PARSER::CSV) {
    const std::string text = CSVReader::LoadFile(filepath);
    const auto lines = CSVReader::SplitLines(text);
    for (size_t i = 1; i < lines.size(); ++i) {
      const auto cells = CSVReader::SplitQuoted(lines[i]);
      // Columns past the second are ignored. A row without a key is dropped, while one with an
      // empty value is kept.
      if (cells.size() >= 2 && !cells[0].empty()) pairs.emplace_back(cells[0], cells[1]);
    }
    return pairs;
  }
  if (parser != TYPE_PARSER::Json) throw TableLoadError(filepath + ": no reader for this parser type");
  const std::string text = EncryptAES::Decrypt256(ConvertJsonToTableData::LoadResourceText(PackagedJsonPath(filepath)),
                                                  JsonAESCreate::AESDescKey());
  const nlohmann::json rows = nlohmann::json::parse(text, nullptr, false);
  // With exceptions turned off, malformed text parses to a discarded value, which is not an array
  // either, so this one check covers both bad JSON and a wrong top-level type.
  if (!rows.is_array()) throw TableParseError(filepath + ": not a JSON table");
  for (const auto& row : rows) {
    if (!row.is_object() || !row.contains("id") || !row["id"].is_string()) continue;
    // The value is the row's second column: the first member that is not "id".
    for (const auto& [name, value] : row.items())
      if (name != "id") {
        if (value.is_string()) pairs.emplace_back(row["id"].get<std::string>(), value.get<std::string>());
        // The break stands outside the string test: when the chosen member is not a string, the
        // row gives no pair instead of falling through to a later member.
        break;
      }
  }
  return pairs;
}

}  // namespace detail

TableStorage::TableStorage() = default;
TableStorage::~TableStorage() {
  if (!leaveRowsAtExit) return;
  // Moved into a holder that is never freed (and stays reachable, so leak
  // checkers keep quiet); the members left behind are empty.
  struct Rows {
    // These members follow the order of the initializer below, which fills them by position;
    // reorder both together.
    std::map<std::string, std::unique_ptr<Storage>> tables;
    std::vector<std::unique_ptr<Storage>> retired;
    std::unordered_map<std::string, TextData> texts;
    std::unordered_map<std::string, globalList> globals;
    std::unordered_map<std::string, std::vector<StoryData>> scripts;
  };
  // The vector itself is on the heap and never deleted, so static destruction at exit does not
  // take the kept rows down with it.
  static std::vector<Rows*>* kept = new std::vector<Rows*>;
  kept->push_back(new Rows{std::move(dicData), std::move(retired_), std::move(dicTextData), std::move(dicGlobalData),
                           std::move(dicStoryDataList)});
}

const std::vector<TableEntry>& TableStorage::TableList() {
  // Copies just the public part of each registry row, once, in load order.
  static const std::vector<TableEntry> list = [] {
    std::vector<TableEntry> out;
    for (const Table& t : Tables()) out.push_back(t.entry);
    return out;
  }();
  return list;
}

bool TableStorage::SetTextData() {
  auto names = dicDownloadTableData.find("textNameList");
  auto descriptions = dicDownloadTableData.find("textDescriptionList");
  // Without both lists this is a success that files nothing and leaves the texts already held as
  // they are.
  if (names == dicDownloadTableData.end() || descriptions == dicDownloadTableData.end()) return true;
  // Both lists parse before any text is filed, so a broken file changes nothing.
  std::vector<TextData> rows[2];
  // These point into the downloaded set, which must not change until the jobs are done.
  const std::pair<const std::string, std::string>* files[2] = {&*names, &*descriptions};
  std::exception_ptr errors[2];
  RunJobs(2, WorkerThreads(), [&](size_t i) {
    // An exception cannot cross a thread boundary by itself, so each job parks it in its own slot.
    // Since job i writes just rows[i] and errors[i], no lock is needed.
    try {
      rows[i] = ConvertJsonToTableData::ConvertJsonToClassList<TextData>(files[i]->second);
    } catch (...) {
      errors[i] = std::current_exception();
    }
  });
  // Checking in index order makes the report repeatable: if both lists are broken, textNameList is
  // named whichever thread failed first.
  for (int i = 0; i < 2; ++i) {
    try {
      if (errors[i]) std::rethrow_exception(errors[i]);
    } catch (const std::exception& e) {
      lastError_ = Prefixed(files[i]->first, e);
      return false;
    }
  }
  // A later row with the same KEY replaces the earlier: descriptions win over names.
  for (auto& list : rows)
    for (TextData& row : list) {
      // The key is a copy, so the filed row keeps its own KEY.
      std::string key = row.KEY;
      dicTextData.insert_or_assign(std::move(key), std::move(row));
    }
  // Caches built from the texts compare this counter; DefaultTableContext, for one, rebuilds its
  // character names after it changes.
  ++generation_;
  return true;
}

// A replaced storage is parked in `retired_` instead of destroyed, so pointers obtained from
// GetStorage before a reload still point to live rows, though old ones. The generation change
// tells caches to look again.
void TableStorage::Register(const std::string& className, std::unique_ptr<Storage> storage) {
  auto& slot = dicData[className];
  if (slot) retired_.push_back(std::move(slot));
  slot = std::move(storage);
  ++generation_;
}

size_t TableStorage::WorkerThreads() const {
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // The cap of 8 applies to the automatic choice: 16 cores give 8 threads, while loadThreads = 12
  // gives 12.
  return loadThreads > 0 ? static_cast<size_t>(loadThreads) : std::min(cores, 8u);
}

// Loads in stages: collect the tables present, convert them in parallel, finish and register them
// in order, then file globals and scripts. On failure `isInit` stays false and lastError tells
// why, but tables registered before the failure remain in place.
bool TableStorage::Init() {
  isInit = false;
  lastError_.clear();
  try {
    struct Job {
      const Table* table;
      const std::string* text;
      std::unique_ptr<Storage> storage;
      std::exception_ptr error;
    };
    // Each job points at its registry row and its text, so the downloaded set must stay unchanged
    // during the load. The vector is complete before the threads start, so its elements do not
    // move under them.
    std::vector<Job> jobs;
    for (const Table& t : Tables()) {
      auto it = dicDownloadTableData.find(t.entry.fileName);
      if (it != dicDownloadTableData.end()) jobs.push_back({&t, &it->second, {}, {}});  // absent tables are skipped
    }
    RunJobs(jobs.size(), WorkerThreads(), [&jobs](size_t i) {
      try {
        jobs[i].storage = jobs[i].table->convert(jobs[i].table->entry.fileName, *jobs[i].text);
      } catch (...) {
        // Kept for the loop below, which rethrows it on the calling thread when this table's turn
        // comes.
        jobs[i].error = std::current_exception();
      }
    });
    for (Job& job : jobs) {
      const TableEntry& entry = job.table->entry;
      try {
        if (job.error) std::rethrow_exception(job.error);
        job.table->finish(*job.storage, entry.keyName);
      } catch (const TableLoadError&) {
        // A TableLoadError passes through with its message unchanged; the handler after this one
        // adds the file name to other errors. This handler has to stay first, or the general one
        // would catch both.
        throw;
      } catch (const std::exception& e) {
        throw TableLoadError(Prefixed(entry.fileName, e));
      }
      // Registration follows a successful finish, so a table that fails on a reload leaves its
      // previous version registered.
      Register(entry.className, std::move(job.storage));
    }
    SetGlobalData();
    // Must come after the tables are registered: the script names are read from the stage, story
    // and phone call rows.
    SetStoryData();
  } catch (const std::exception& e) {
    lastError_ = e.what();
    return false;
  }
  isInit = true;
  return true;
}

// Without a globalList file the globals already held stay. A repeated id keeps its last row.
void TableStorage::SetGlobalData() {
  auto it = dicDownloadTableData.find("globalList");
  if (it == dicDownloadTableData.end()) return;
  try {
    for (globalList& row : ConvertJsonToTableData::ConvertJsonToClassList<globalList>(it->second)) {
      // Fills `valueList` before the row is moved into the map.
      row.SetData();
      dicGlobalData[row.id] = std::move(row);
    }
  } catch (const std::exception& e) {
    throw TableLoadError(Prefixed("globalList", e));
  }
  ++generation_;
}

void TableStorage::LoadStory(const std::string& name) { LoadStories({name}); }

// Converts the named scripts in parallel and files them on the calling thread. Names without a
// downloaded file are passed over silently, so callers that need a script must check for it
// themselves. A script that cannot be converted throws TableLoadError.
void TableStorage::LoadStories(const std::vector<std::string>& names) {
  struct Job {
    const std::string* name;
    const std::string* text;
    std::vector<StoryData> rows;
    std::exception_ptr error;
  };
  std::vector<Job> jobs;
  std::unordered_set<std::string> seen;
  for (const std::string& name : names) {
    auto it = dicDownloadTableData.find(name);
    // The `seen` set drops repeats, so a script named by several rows is converted once. Name and
    // text are pointers into the downloaded set, not copies.
    if (it != dicDownloadTableData.end() && seen.insert(name).second) jobs.push_back({&it->first, &it->second, {}, {}});
  }
  // Conversion and post-processing run on worker threads while the rows are
  // fresh in their caches. Speaker marks need the context (the player's
  // names): a script has a handful of distinct speakers, so each thread asks
  // once per speaker text, one thread at a time.
  const TableContext& context = TableContext::Current();
  // Read once before the threads start, so all scripts of one load use the same speaker column.
  const bool korean = context.IsKorean();
  // GetIdFromName is const but may still write: DefaultTableContext rebuilds its mutable name
  // cache inside it. Calls from several threads therefore have to take turns.
  std::mutex contextMutex;
  std::atomic<size_t> next{0};
  auto work = [&jobs, &next, &context, &contextMutex, korean] {
    // Belongs to one thread and lives across all scripts that thread handles, so a known speaker
    // is answered without the lock. This is why the job loop is written out here: RunJobs would
    // offer no place for state per thread.
    std::vector<std::pair<std::string, int>> speakerIds;
    auto speakerId = [&](const std::string& speaker) {
      for (const auto& [name, id] : speakerIds)
        if (name == speaker) return id;
      int id;
      {
        std::lock_guard<std::mutex> lock(contextMutex);
        id = context.GetIdFromName(speaker);
      }
      speakerIds.emplace_back(speaker, id);
      return id;
    };
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
      try {
        // Rows go into this job's own slot, which no other thread touches until the join.
        jobs[i].rows = ConvertJsonToTableData::ConvertJsonToClassList<StoryData>(*jobs[i].text);
        for (StoryData& row : jobs[i].rows) {
          row.SetDataExceptSpeakers();
          // The id is looked up by the text in the display language's speaker column: `name` for
          // Korean, `name_en` otherwise.
          row.MarkSpeakers(speakerId(korean ? row.name : row.name_en));
        }
      } catch (...) {
        jobs[i].error = std::current_exception();
      }
    }
  };
  // All workers are joined on return, so the loop below reads the jobs without a lock.
  FanOut(std::min(jobs.size(), WorkerThreads()), work);
  // Results (and the first error, in load order) are filed on this thread.
  for (Job& job : jobs) {
    try {
      // Scripts ahead of the failing one are already filed and stay so; those behind it are
      // discarded, even if they converted well.
      if (job.error) std::rethrow_exception(job.error);
    } catch (const std::exception& e) {
      throw TableLoadError(Prefixed(*job.name, e));
    }
    // Loading a script again frees its old rows, so pointers to single rows must not be kept
    // across a reload. Tables differ: Register retires theirs.
    dicStoryDataList[*job.name] = std::move(job.rows);
  }
}

// Gathers script names from the loaded tables and loads them in one batch, which lets LoadStories
// spread them over its threads. The order of the names decides which broken script is reported.
void TableStorage::SetStoryData() {
  auto has = [this](const std::string& name) { return dicDownloadTableData.count(name) != 0; };
  if (!has("mainstory_0")) return;  // no script at all without the prologue
  std::vector<std::string> names = {"mainstory_0"};
  for (const stageList* stage : GetDataList<stageList>()) {
    // A table may name scripts that were not downloaded; such a row is skipped without an error.
    if (!has(stage->scriptFileName)) continue;
    // A stage whose notice script is named but missing is skipped whole.
    if (!stage->noticeScriptFileName.empty() && !has(stage->noticeScriptFileName)) continue;
    // Names may repeat between stages, stories and calls, since LoadStories drops duplicates.
    names.push_back(stage->scriptFileName);
    if (!stage->noticeScriptFileName.empty()) names.push_back(stage->noticeScriptFileName);
  }
  for (const characterStoryList* story : GetDataList<characterStoryList>())
    if (has(story->scriptFileName)) names.push_back(story->scriptFileName);
  for (const characterPhoneCallList* call : GetDataList<characterPhoneCallList>())
    if (has(call->scriptFileName)) names.push_back(call->scriptFileName);
  LoadStories(names);
}

// Returns null for a class that is not registered, which DumpTableSet uses to leave out tables
// that were not loaded.
const Storage* TableStorage::GetStorage(const std::string& className) const {
  auto it = dicData.find(className);
  return it == dicData.end() ? nullptr : it->second.get();
}

// An unknown script gives a shared empty list, so callers can iterate without a check but cannot
// tell a missing script from one without rows.
const std::vector<StoryData>& TableStorage::GetStoryData(const std::string& key) const {
  static const std::vector<StoryData> empty;
  auto it = dicStoryDataList.find(key);
  return it == dicStoryDataList.end() ? empty : it->second;
}

// The map does not move its elements when it grows, so the pointer outlives later inserts; loading
// the same key again overwrites the text behind it.
const TextData* TableStorage::GetTextData(const std::string& key) const {
  auto it = dicTextData.find(key);
  return it == dicTextData.end() ? nullptr : &it->second;
}

// Null when the setting does not exist; a setting with an empty value still gives a row.
const globalList* TableStorage::GetGlobalData(const std::string& key) const {
  auto it = dicGlobalData.find(key);
  return it == dicGlobalData.end() ? nullptr : &it->second;
}

std::string TableStorage::Encrypt(const std::string& name) {
  std::string stored = EncryptAES::Encrypt256(name, JsonAESCreate::AESNameKey());
  // Base64 text may contain '/', which would split a stored file name into folders. '!' is not in
  // the Base64 alphabet, so the swap can be undone exactly: "ab/c" becomes "ab!c" and back.
  for (char& c : stored)
    if (c == '/') c = '!';
  return stored;
}

// Undoes Encrypt in reverse order: the '/' characters must be back before the text is decoded.
std::string TableStorage::Decrypt(const std::string& name) {
  std::string base64 = name;
  for (char& c : base64)
    if (c == '!') c = '/';
  return EncryptAES::Decrypt256(base64, JsonAESCreate::AESNameKey());
}

// Writes pairs into the members of the same name. `settings` must be an object of the class that
// `d` describes, because the casts below trust the member's type tag. For a repeated key the last
// pair wins.
void TableStorage::FillKeyValue(const std::vector<KeyValueData>& pairs, const RecordDescription& d, void* settings) {
  for (const KeyValueData& pair : pairs) {
    const int index = d.Find(pair.key);
    // Keys that match no member are ignored, so a table may carry settings this record does not
    // know.
    if (index < 0) continue;
    const MemberInfo& m = d.members[index];
    switch (m.type) {
      case CellType::Int32:
      case CellType::Float: d.SetCell(settings, index, pair.value); break;
      // List cells are split here by Common's list readers and replace the whole vector; plain
      // numbers go through the description's SetCell.
      case CellType::IntList:
        *static_cast<std::vector<int>*>(m.address(settings)) = Common::GetListToInt(pair.value);
        break;
      case CellType::FloatList:
        *static_cast<std::vector<float>*>(m.address(settings)) = Common::GetListToFloat(pair.value);
        break;
      // Members of other types, such as strings, keep the value they had.
      default: break;
    }
  }
}

}  // namespace hemline::tables
