/*
 * Converts a player record to JSON and back. Two writers exist: UserRecordToJson builds an ordered
 * object and WriteUserRecord appends text directly, and both must give the same members in the
 * same order. Reading goes through one template, ReadUser, which fills the caller's User in place,
 * carries on after a bad member and returns the list of problems. Member names are repeated as
 * literals in the writers and the reader, so a new member has to be added to each of them and to
 * kUserMembers.
 */
#include "data/record_json.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/user.h"

namespace hemline {
namespace {

using ojson = nlohmann::ordered_json;

// ---------------------------------------------------------------- writing

std::string IntKey(int key) { return std::to_string(key); }

// JSON keys are texts, so int keys are turned into decimals and text keys are used as they are;
// the choice is made at compile time from the key type. Entries go out in the map's own order,
// which for int keys is numeric: 9 comes before 10.
template <class Map, class F>
ojson MapToJson(const Map& map, F&& value) {
  // Starting from object() makes an empty map come out as {}; a default-constructed value would be
  // null, which the reader rejects as not an object.
  ojson out = ojson::object();
  for (const auto& [k, v] : map) {
    if constexpr (std::is_same_v<std::decay_t<decltype(k)>, std::string>) out[k] = value(v);
    else out[IntKey(k)] = value(v);
  }
  return out;
}

// The members are inserted in the order in which WriteUserRecord writes them. An ordered_json
// keeps insertion order, so moving a line here changes the text and breaks the match between the
// two writers.
ojson StoryToJson(const StorySaveData& s) {
  ojson select = ojson::object();
  for (const auto& [row, options] : s.dicStoryIdxSelect) select[IntKey(row)] = options;
  ojson o = ojson::object();
  o["dicStoryIdxSelect"] = std::move(select);
  o["isComplete"] = s.isComplete;
  o["isGetStoryCompleteReward"] = s.isGetStoryCompleteReward;
  o["isGetStoryPerfectReward"] = s.isGetStoryPerfectReward;
  o["isHave"] = s.isHave;
  o["selectCharIdList"] = s.selectCharIdList;
  return o;
}

ojson WearToJson(const WearData& w) {
  ojson o = ojson::object();
  o["id"] = w.id;
  o["getCount"] = w.getCount;
  o["sendCount"] = w.sendCount;
  o["havePieceCount"] = w.havePieceCount;
  return o;
}

ojson PostToJson(const SNSPostData& p) {
  ojson o = ojson::object();
  o["dataId"] = p.dataId;
  o["openIdx"] = p.openIdx;
  o["dicSelectIdx"] = MapToJson(p.dicSelectIdx, [](int v) { return v; });
  o["lastGetCommentTimestamp"] = p.lastGetCommentTimestamp;
  o["waitGetCommentTimestamp"] = p.waitGetCommentTimestamp;
  return o;
}

ojson CharToJson(const CharacterData& c) {
  // An explicit array keeps a character without posts at [] instead of null.
  ojson posts = ojson::array();
  for (const auto& p : c.snsPostDataList) posts.push_back(PostToJson(p));
  ojson o = ojson::object();
  o["charId"] = c.charId;
  o["equipWearList"] = c.equipWearList;
  o["snsPostDataList"] = std::move(posts);
  return o;
}

// ---------------------------------------------------------------- reading

// Collects problems with the path of the member being read.
class Reader {
 public:
  // Keeps a reference to the caller's list, which must outlive the reader.
  explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

  void Problem(const std::string& path, const std::string& what) { problems_.push_back(path + ": " + what); }

  // On failure a problem is recorded and `out` keeps its old value, so a bad member leaves the
  // default or the earlier value in the record. The other scalar readers follow the same rule.
  template <class J>
  bool Int(const J& j, const std::string& path, int& out) {
    if (j.is_number_integer()) {
      const auto v = j.template get<int64_t>();
      // Has to come before the signed test: a value above the int64 range wraps when read as
      // int64_t. 18446744073709551615 would become -1 and pass as a valid int.
      if (j.is_number_unsigned() && j.template get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())) {
        Problem(path, "integer out of range");
        return false;
      }
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        Problem(path, "integer out of range");
        return false;
      }
      out = static_cast<int>(v);
      return true;
    }
    if (j.is_number_float()) {
      // 5.0 is an integer written by a writer that keeps every number as a double.
      const double d = j.template get<double>();
      // Whole numbers within the int range are accepted, so 5.0 gives 5. 5.5 and 3e9 both fall
      // through to "expected an integer". The range test also has to precede the cast, since
      // casting a double that does not fit an int is undefined.
      if (std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
          d <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(d);
        return true;
      }
    }
    Problem(path, "expected an integer");
    return false;
  }

  template <class J>
  bool Double(const J& j, const std::string& path, double& out) {
    // Integers are accepted too, so a timestamp stored as 5 reads as 5.0.
    if (j.is_number()) {
      out = j.template get<double>();
      return true;
    }
    Problem(path, "expected a number");
    return false;
  }

  template <class J>
  bool Bool(const J& j, const std::string& path, bool& out) {
    if (j.is_boolean()) {
      out = j.template get<bool>();
      return true;
    }
    Problem(path, "expected true or false");
    return false;
  }

  template <class J>
  bool String(const J& j, const std::string& path, std::string& out) {
    if (j.is_string()) {
      out = j.template get<std::string>();
      return true;
    }
    Problem(path, "expected a text");
    return false;
  }

  // The whole text must be consumed: "12" and "-3" pass, while "12a", "+3", " 3" and an empty key
  // fail, as does a number too large for int. After a failure `out` may already hold the leading
  // digits (12 for "12a"), so callers must not use it.
  bool Key(const std::string& text, const std::string& path, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    if (ec == std::errc() && p == end && !text.empty()) return true;
    Problem(path + "." + text, "key is not a decimal integer");
    return false;
  }

  // A list read element by element: bad elements are dropped, the rest kept.
  template <class J, class T, class F>
  bool List(const J& j, const std::string& path, std::vector<T>& out, F&& element) {
    if (!j.is_array()) {
      Problem(path, "expected a list");
      return false;
    }
    // Elements are gathered in a separate list and moved over at the end. The result replaces what
    // `out` held instead of adding to it, and a value that is not a list leaves `out` as it was.
    std::vector<T> read;
    read.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      T value{};
      // The path carries the index in the input, not in the result. Reading [1, "x", 3] as ints
      // gives {1, 3} and one problem at [1], so later elements move up.
      if (element(j[i], path + "[" + std::to_string(i) + "]", value)) read.push_back(std::move(value));
    }
    out = std::move(read);
    return true;
  }

  // Serves both int and double lists; the element type of `out` picks the reader. A vector of
  // doubles therefore keeps fractions in spite of the method's name.
  template <class J, class T>
  bool IntList(const J& j, const std::string& path, std::vector<T>& out) {
    return List(j, path, out, [this](const J& e, const std::string& p, T& v) {
      if constexpr (std::is_same_v<T, int>) return Int(e, p, v);
      else return Double(e, p, v);
    });
  }

  // A map with int keys.
  template <class J, class V, class F>
  bool IntMap(const J& j, const std::string& path, std::map<int, V>& out, F&& value) {
    // As with List, the entries are read into a fresh map that replaces `out` at the end, so
    // entries already in `out` do not survive a successful read.
    if (!j.is_object()) {
      Problem(path, "expected an object");
      return false;
    }
    std::map<int, V> read;
    for (auto it = j.begin(); it != j.end(); ++it) {
      int key = 0;
      // Key has already recorded the problem, so the entry is just dropped.
      if (!Key(it.key(), path, key)) continue;
      V v{};
      // Different texts can give the same number: "7" and "07" both become key 7, and the entry
      // met last wins.
      if (value(it.value(), path + "." + it.key(), v)) read[key] = std::move(v);
    }
    out = std::move(read);
    return true;
  }

  // The counterpart of IntMap for keys that stay text. Keys are taken as they are, so no entry is
  // lost because of its key, only because of its value.
  template <class J, class V, class F>
  bool TextMap(const J& j, const std::string& path, std::map<std::string, V>& out, F&& value) {
    if (!j.is_object()) {
      Problem(path, "expected an object");
      return false;
    }
    std::map<std::string, V> read;
    for (auto it = j.begin(); it != j.end(); ++it) {
      V v{};
      if (value(it.value(), path + "." + it.key(), v)) read[it.key()] = std::move(v);
    }
    out = std::move(read);
    return true;
  }

  // Reads the members of a nested record; members not named in `fields` are reported.
  template <class J, class F>
  bool Object(const J& j, const std::string& path, std::initializer_list<const char*> known, F&& fields) {
    if (!j.is_object()) {
      Problem(path, "expected an object");
      return false;
    }
    // Unknown members are reported but do not stop the read. They are not stored anywhere, so they
    // are gone when the record is next written.
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool isKnown = false;
      for (const char* k : known) isKnown = isKnown || it.key() == k;
      if (!isKnown) Problem(path.empty() ? it.key() : path + "." + it.key(), "unknown member, ignored");
    }
    // The callback's own failures do not reach the return value: true means that `j` was an
    // object, not that its members were good. A nested record with one bad member is therefore
    // kept, with that member at its default.
    fields();
    return true;
  }

 private:
  std::vector<std::string>& problems_;
};

// Gives null for an absent member, which callers skip without a problem. A member that is present
// with the JSON value null gives a valid pointer, and the reader called on it reports the wrong
// type. The pointer refers into `object` and must not outlive it.
template <class J>
const J* Member(const J& object, const char* name) {
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

// Leaves out the dot at the top level, so that a path never starts with one.
std::string Join(const std::string& path, const char* name) { return path.empty() ? name : path + "." + name; }

// Absent members keep the value `s` came with. ReadUser passes a fresh StorySaveData for each
// entry, so these are the defaults of the type and not the state of an earlier story.
template <class J>
bool ReadStory(Reader& r, const J& j, const std::string& path, StorySaveData& s) {
  return r.Object(j, path,
                  {"dicStoryIdxSelect", "isComplete", "isGetStoryCompleteReward", "isGetStoryPerfectReward", "isHave",
                   "selectCharIdList"},
                  [&] {
                    // Two levels: IntMap handles the row keys and IntList the options under each.
                    // A bad option is dropped from its list, while a row whose value is not a list
                    // is dropped as a whole.
                    if (auto* m = Member(j, "dicStoryIdxSelect"))
                      r.IntMap(
                          *m, Join(path, "dicStoryIdxSelect"), s.dicStoryIdxSelect,
                          [&](const J& e, const std::string& p, std::vector<int>& v) { return r.IntList(e, p, v); });
                    if (auto* m = Member(j, "isComplete")) r.Bool(*m, Join(path, "isComplete"), s.isComplete);
                    if (auto* m = Member(j, "isGetStoryCompleteReward"))
                      r.Bool(*m, Join(path, "isGetStoryCompleteReward"), s.isGetStoryCompleteReward);
                    if (auto* m = Member(j, "isGetStoryPerfectReward"))
                      r.Bool(*m, Join(path, "isGetStoryPerfectReward"), s.isGetStoryPerfectReward);
                    if (auto* m = Member(j, "isHave")) r.Bool(*m, Join(path, "isHave"), s.isHave);
                    if (auto* m = Member(j, "selectCharIdList"))
                      r.IntList(*m, Join(path, "selectCharIdList"), s.selectCharIdList);
                  });
}

// Returns false just for a value that is not an object, which makes the surrounding map drop the
// entry.
template <class J>
bool ReadWear(Reader& r, const J& j, const std::string& path, WearData& w) {
  return r.Object(j, path, {"id", "getCount", "sendCount", "havePieceCount"}, [&] {
    if (auto* m = Member(j, "id")) r.Int(*m, Join(path, "id"), w.id);
    if (auto* m = Member(j, "getCount")) r.Int(*m, Join(path, "getCount"), w.getCount);
    if (auto* m = Member(j, "sendCount")) r.Int(*m, Join(path, "sendCount"), w.sendCount);
    if (auto* m = Member(j, "havePieceCount")) r.Int(*m, Join(path, "havePieceCount"), w.havePieceCount);
  });
}

template <class J>
bool ReadParcel(Reader& r, const J& j, const std::string& path, ParcelData& p) {
  return r.Object(j, path, {"timestamp", "wearId"}, [&] {
    if (auto* m = Member(j, "timestamp")) r.Double(*m, Join(path, "timestamp"), p.timestamp);
    if (auto* m = Member(j, "wearId")) r.Int(*m, Join(path, "wearId"), p.wearId);
  });
}

// Timestamps go through Double and keep their fraction, the ids and indexes through Int.
template <class J>
bool ReadPost(Reader& r, const J& j, const std::string& path, SNSPostData& p) {
  return r.Object(j, path, {"dataId", "openIdx", "dicSelectIdx", "lastGetCommentTimestamp", "waitGetCommentTimestamp"},
                  [&] {
                    if (auto* m = Member(j, "dataId")) r.Int(*m, Join(path, "dataId"), p.dataId);
                    if (auto* m = Member(j, "openIdx")) r.Int(*m, Join(path, "openIdx"), p.openIdx);
                    if (auto* m = Member(j, "dicSelectIdx"))
                      r.IntMap(*m, Join(path, "dicSelectIdx"), p.dicSelectIdx,
                               [&](const J& e, const std::string& q, int& v) { return r.Int(e, q, v); });
                    if (auto* m = Member(j, "lastGetCommentTimestamp"))
                      r.Double(*m, Join(path, "lastGetCommentTimestamp"), p.lastGetCommentTimestamp);
                    if (auto* m = Member(j, "waitGetCommentTimestamp"))
                      r.Double(*m, Join(path, "waitGetCommentTimestamp"), p.waitGetCommentTimestamp);
                  });
}

template <class J>
bool ReadChar(Reader& r, const J& j, const std::string& path, CharacterData& c) {
  return r.Object(j, path, {"charId", "equipWearList", "snsPostDataList"}, [&] {
    if (auto* m = Member(j, "charId")) r.Int(*m, Join(path, "charId"), c.charId);
    if (auto* m = Member(j, "equipWearList")) r.IntList(*m, Join(path, "equipWearList"), c.equipWearList);
    // Paths grow with each level, so a bad post id is reported as, for example,
    // dicCharData.3.snsPostDataList[0].dataId.
    if (auto* m = Member(j, "snsPostDataList"))
      r.List(*m, Join(path, "snsPostDataList"), c.snsPostDataList,
             [&](const J& e, const std::string& p, SNSPostData& v) { return ReadPost(r, e, p, v); });
  });
}

// Used only to report unknown members, so it has to be kept in step with the reads in ReadUser. A
// name missing here is reported as ignored even though it is read, and a name listed here but not
// read is dropped in silence. The spelling is the stored key: changing one, such as
// isShoppingmMallLvUp, means that existing records no longer match.
constexpr std::initializer_list<const char*> kUserMembers = {"firstName",
                                                             "lastName",
                                                             "gachaMileage",
                                                             "isShoppingmMallLvUp",
                                                             "isShoppingMallRewardLvUp",
                                                             "Gold",
                                                             "Ticket",
                                                             "dicStoryData",
                                                             "storeMileage",
                                                             "getMileageRewardPoint",
                                                             "storeMileageLevel",
                                                             "dicBuyShopItemCount",
                                                             "dicDailyBuyShopItemCount",
                                                             "dicWearData",
                                                             "shoppingMallExp",
                                                             "parcelDataList",
                                                             "dicRewardTimeData",
                                                             "dicAdViewCount",
                                                             "dicAdViewDelay",
                                                             "dicAdMileageReward",
                                                             "dicCharData",
                                                             "deletePostIdList",
                                                             "landingRewardGetIdList",
                                                             "offerwallReceiptList"};

// Updates `u` in place. Members that are absent or have the wrong type keep what `u` already
// holds, so a caller that wants a record free of earlier state must pass a new User. An empty
// result means that no problem was found.
template <class J>
std::vector<std::string> ReadUser(const J& j, User& u) {
  std::vector<std::string> problems;
  Reader r(problems);
  // Checked here and not left to Object, because the top-level path is empty and the problem would
  // have no name in front of it.
  if (!j.is_object()) {
    r.Problem("record", "expected an object");
    return problems;
  }
  r.Object(j, "", kUserMembers, [&] {
    if (auto* m = Member(j, "firstName")) r.String(*m, "firstName", u.firstName);
    if (auto* m = Member(j, "lastName")) r.String(*m, "lastName", u.lastName);
    if (auto* m = Member(j, "gachaMileage")) r.Int(*m, "gachaMileage", u.gachaMileage);
    if (auto* m = Member(j, "isShoppingmMallLvUp")) r.Bool(*m, "isShoppingmMallLvUp", u.isShoppingmMallLvUp);
    if (auto* m = Member(j, "isShoppingMallRewardLvUp"))
      r.Bool(*m, "isShoppingMallRewardLvUp", u.isShoppingMallRewardLvUp);
    int value = 0;
    // The balance is handed over only after a successful read. That is also why `value` can be
    // shared by both currencies: a failed read never passes on what the other one left in it.
    if (auto* m = Member(j, "Gold"); m && r.Int(*m, "Gold", value)) u.RestoreGold(value);
    if (auto* m = Member(j, "Ticket"); m && r.Int(*m, "Ticket", value)) u.RestoreTicket(value);
    if (auto* m = Member(j, "dicStoryData"))
      r.TextMap(*m, "dicStoryData", u.dicStoryData,
                [&](const J& e, const std::string& p, StorySaveData& s) { return ReadStory(r, e, p, s); });
    if (auto* m = Member(j, "storeMileage")) r.Int(*m, "storeMileage", u.storeMileage);
    if (auto* m = Member(j, "getMileageRewardPoint")) r.Int(*m, "getMileageRewardPoint", u.getMileageRewardPoint);
    if (auto* m = Member(j, "storeMileageLevel")) r.Int(*m, "storeMileageLevel", u.storeMileageLevel);
    if (auto* m = Member(j, "dicBuyShopItemCount"))
      r.IntMap(*m, "dicBuyShopItemCount", u.dicBuyShopItemCount,
               [&](const J& e, const std::string& p, int& v) { return r.Int(e, p, v); });
    if (auto* m = Member(j, "dicDailyBuyShopItemCount"))
      r.IntMap(*m, "dicDailyBuyShopItemCount", u.dicDailyBuyShopItemCount,
               [&](const J& e, const std::string& p, std::map<Date, int>& days) {
                 // Returning false drops the good altogether. A bad day below drops just that day,
                 // and the good stays even if none of its days could be read.
                 if (!e.is_object()) {
                   r.Problem(p, "expected an object");
                   return false;
                 }
                 for (auto it = e.begin(); it != e.end(); ++it) {
                   Date day;
                   if (!ParseDateKey(it.key(), day)) {
                     r.Problem(p + "." + it.key(), "key is not a date");
                     continue;
                   }
                   int count = 0;
                   // The time part of a key is ignored, so "2024-03-05" and "2024-03-05T00:00:00"
                   // are the same day and the one met last wins.
                   if (r.Int(it.value(), p + "." + it.key(), count)) days[day] = count;
                 }
                 return true;
               });
    if (auto* m = Member(j, "dicWearData")) {
      // Read in the stored order: the wardrobe lists records in the order they were first added.
      std::map<int, WearData> read;
      if (r.IntMap(*m, "dicWearData", read,
                   [&](const J& e, const std::string& p, WearData& w) { return ReadWear(r, e, p, w); })) {
        // The map and the order list are cleared and refilled together, so that both name the same
        // ids. If the member is not an object, neither is touched.
        u.dicWearData.clear();
        u.wearOrder.clear();
        for (auto it = m->begin(); it != m->end(); ++it) {
          int key = 0;
          auto [ptr, ec] = std::from_chars(it.key().data(), it.key().data() + it.key().size(), key);
          // IntMap has already reported this key, so it is skipped without a second problem.
          if (ec != std::errc() || ptr != it.key().data() + it.key().size()) continue;
          auto found = read.find(key);
          // A record that failed to read is not in `read`. The count test keeps an id from
          // entering wearOrder twice when two keys give the same number: with "7" and "07" the id
          // takes the place of the first and the data of the last. For keys "30", "5" the order
          // becomes 30, 5.
          if (found != read.end() && !u.dicWearData.count(key)) {
            u.dicWearData.emplace(key, found->second);
            u.wearOrder.push_back(key);
          }
        }
      }
    }
    if (auto* m = Member(j, "shoppingMallExp")) r.Int(*m, "shoppingMallExp", u.shoppingMallExp);
    if (auto* m = Member(j, "parcelDataList"))
      r.List(*m, "parcelDataList", u.parcelDataList,
             [&](const J& e, const std::string& p, ParcelData& v) { return ReadParcel(r, e, p, v); });
    // The keys of this map are texts in the record too, so they are not checked as dates here,
    // unlike the day keys of dicDailyBuyShopItemCount.
    if (auto* m = Member(j, "dicRewardTimeData"))
      r.TextMap(*m, "dicRewardTimeData", u.dicRewardTimeData,
                [&](const J& e, const std::string& p, std::vector<int>& v) { return r.IntList(e, p, v); });
    // The lists hold doubles, so IntList picks Double for their elements.
    if (auto* m = Member(j, "dicAdViewCount"))
      r.IntMap(*m, "dicAdViewCount", u.dicAdViewCount,
               [&](const J& e, const std::string& p, std::vector<double>& v) { return r.IntList(e, p, v); });
    if (auto* m = Member(j, "dicAdViewDelay"))
      r.IntMap(*m, "dicAdViewDelay", u.dicAdViewDelay,
               [&](const J& e, const std::string& p, double& v) { return r.Double(e, p, v); });
    if (auto* m = Member(j, "dicAdMileageReward"))
      r.IntMap(*m, "dicAdMileageReward", u.dicAdMileageReward,
               [&](const J& e, const std::string& p, std::vector<double>& v) { return r.IntList(e, p, v); });
    if (auto* m = Member(j, "dicCharData"))
      r.IntMap(*m, "dicCharData", u.dicCharData,
               [&](const J& e, const std::string& p, CharacterData& c) { return ReadChar(r, e, p, c); });
    if (auto* m = Member(j, "deletePostIdList")) r.IntList(*m, "deletePostIdList", u.deletePostIdList);
    if (auto* m = Member(j, "landingRewardGetIdList"))
      r.IntList(*m, "landingRewardGetIdList", u.landingRewardGetIdList);
    if (auto* m = Member(j, "offerwallReceiptList")) r.IntList(*m, "offerwallReceiptList", u.offerwallReceiptList);
  });
  return problems;
}

}  // namespace

// Writes a day in the form used for keys, with the time fixed at midnight: 5 March 2024 gives
// "2024-03-05T00:00:00". ParseDateKey reads the first ten characters of it back to the same day.
std::string DateKeyText(const std::chrono::sys_days& day) {
  const std::chrono::year_month_day ymd{day};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT00:00:00", int(ymd.year()), unsigned(ymd.month()),
                unsigned(ymd.day()));
  return buf;
}

// On failure `day` is left unchanged.
bool ParseDateKey(const std::string& text, std::chrono::sys_days& day) {
  // "yyyy-MM-dd", optionally followed by "T" or " " and a time, which a date key ignores.
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return false;
  // The separator is looked at only when there is an eleventh character, so a bare date of ten
  // characters passes. What follows the separator is not checked.
  if (text.size() > 10 && text[10] != 'T' && text[10] != ' ') return false;
  int y = 0;
  unsigned m = 0, d = 0;
  // Parses a field of fixed width and requires all of it to be digits that were used up. For
  // "2024-1x-05" the month stops after one character and the key is refused.
  auto num = [&](size_t at, size_t len, auto& out) {
    auto [p, ec] = std::from_chars(text.data() + at, text.data() + at + len, out);
    return ec == std::errc() && p == text.data() + at + len;
  };
  if (!num(0, 4, y) || !num(5, 2, m) || !num(8, 2, d)) return false;
  const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
  // Refuses days that the calendar does not have. Without this test 2023-02-29 would convert to 1
  // March and be counted under the wrong day.
  if (!ymd.ok()) return false;
  day = std::chrono::sys_days(ymd);
  return true;
}

// Inserts members in the order of WriteUserRecord, and dump() follows that order. Texts are stored
// unchecked, and dump() with its default settings throws on invalid UTF-8, where WriteUserRecord
// puts in a replacement character.
nlohmann::ordered_json UserRecordToJson(const User& u) {
  ojson o = ojson::object();
  o["firstName"] = u.firstName;
  o["lastName"] = u.lastName;
  o["gachaMileage"] = u.gachaMileage;
  o["isShoppingmMallLvUp"] = u.isShoppingmMallLvUp;
  o["isShoppingMallRewardLvUp"] = u.isShoppingMallRewardLvUp;
  o["Gold"] = u.Gold();
  o["Ticket"] = u.Ticket();
  o["dicStoryData"] = MapToJson(u.dicStoryData, StoryToJson);
  o["storeMileage"] = u.storeMileage;
  o["getMileageRewardPoint"] = u.getMileageRewardPoint;
  o["storeMileageLevel"] = u.storeMileageLevel;
  o["dicBuyShopItemCount"] = MapToJson(u.dicBuyShopItemCount, [](int v) { return v; });
  // Built by hand because the inner keys are days, which MapToJson would not turn into text.
  ojson daily = ojson::object();
  for (const auto& [good, days] : u.dicDailyBuyShopItemCount) {
    ojson perDay = ojson::object();
    for (const auto& [day, count] : days) perDay[DateKeyText(day)] = count;
    daily[IntKey(good)] = std::move(perDay);
  }
  o["dicDailyBuyShopItemCount"] = std::move(daily);
  ojson wears = ojson::object();
  // Follows WearIds and not the map, so that the order of the wardrobe survives saving and
  // loading. at() throws for an id without a record, so WearIds must not name one that dicWearData
  // lacks.
  for (int id : u.WearIds()) wears[IntKey(id)] = WearToJson(u.dicWearData.at(id));
  o["dicWearData"] = std::move(wears);
  o["shoppingMallExp"] = u.shoppingMallExp;
  ojson parcels = ojson::array();
  // A braced list of pairs that each start with a text is taken by the JSON library as an object,
  // here with the two members of a parcel.
  for (const auto& p : u.parcelDataList) parcels.push_back(ojson{{"timestamp", p.timestamp}, {"wearId", p.wearId}});
  o["parcelDataList"] = std::move(parcels);
  o["dicRewardTimeData"] = MapToJson(u.dicRewardTimeData, [](const std::vector<int>& v) { return v; });
  o["dicAdViewCount"] = MapToJson(u.dicAdViewCount, [](const std::vector<double>& v) { return v; });
  o["dicAdViewDelay"] = MapToJson(u.dicAdViewDelay, [](double v) { return v; });
  o["dicAdMileageReward"] = MapToJson(u.dicAdMileageReward, [](const std::vector<double>& v) { return v; });
  o["dicCharData"] = MapToJson(u.dicCharData, CharToJson);
  o["deletePostIdList"] = u.deletePostIdList;
  o["landingRewardGetIdList"] = u.landingRewardGetIdList;
  o["offerwallReceiptList"] = u.offerwallReceiptList;
  return o;
}

// The saved form written straight into text: the save runs at the end of a
// frame, and building the JSON object model first costs several times more.
// The output is what UserRecordToJson(user).dump() gives for valid UTF-8 texts.
namespace {

// Length of the well-formed UTF-8 sequence at `i` (RFC 3629: no overlong
// forms, no surrogates, nothing above U+10FFFF), or 0.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
  // Past the end this gives 0, which lies below every continuation range, so a sequence cut off by
  // the end of the text fails without reading outside it.
  auto at = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
  auto cont = [&](size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) { return at(k) >= lo && at(k) <= hi; };
  // The lead byte fixes the length, and for some leads a narrower range for the second byte. ASCII
  // bytes give 0 as well, so the caller has to deal with them first.
  const unsigned c = at(0);
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  // E0 A0 80 is U+0800, the first code point that needs three bytes; a second byte below A0 would
  // be an overlong form.
  if (c == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
  if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1) && cont(2) ? 3 : 0;
  // ED 9F BF is U+D7FF, and ED A0 80 would be U+D800, the first surrogate.
  if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
  // F0 90 80 80 is U+10000, the first code point that needs four bytes.
  if (c == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
  // F4 8F BF BF is U+10FFFF, the highest code point; a second byte of 90 would go beyond it.
  if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
  return 0;
}

// Appends JSON pieces to a string owned by the caller, which must outlive the writer. It keeps no
// track of nesting: Array and Object place their own brackets and commas, but a caller that writes
// a record with Raw and Key has to place them itself.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void Raw(std::string_view s) { out_.append(s); }
  void Int(int64_t v) {
    // The longest int64_t takes 20 characters with its sign, so the conversion fits and `ec` needs
    // no test.
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, end);
  }
  void Double(double v) {
    // JSON has no notation for NaN or infinity, and the object model writes null for them as well.
    // Reading such a null back reports "expected a number".
    if (!std::isfinite(v)) {
      out_.append("null");
      return;
    }
    // Shortest round-trip digits in the object model's notation: plain decimals
    // from 1e-4 up to 1e15 (whole numbers with ".0"), an exponent outside.
    char buf[64];
    const double magnitude = std::fabs(v);
    // Zero is named separately because it lies below 1e-4 and would otherwise get an exponent.
    // 0.0001 stays plain, 0.00001 becomes 1e-05 and 1e15 becomes 1e+15.
    const bool plain = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e15);
    auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, v, plain ? std::chars_format::fixed : std::chars_format::scientific);
    const std::string_view text(buf, size_t(end - buf));
    out_.append(text);
    // Fixed notation writes 5.0 as "5". The ".0" makes it "5.0", as the object model does, and
    // lets a parser see a floating-point number again.
    if (plain && text.find('.') == std::string_view::npos) out_.append(".0");
  }
  void Bool(bool v) { out_.append(v ? "true" : "false"); }
  // Copies stretches of plain bytes in one append and stops just for bytes that need replacing. At
  // each stop the pending stretch is flushed first and `run` is then set behind the handled byte;
  // leaving out either step would lose or repeat text.
  void String(std::string_view s) {
    out_.push_back('"');
    size_t run = 0;  // start of the plain bytes not yet copied
    auto flush = [&](size_t upTo) { out_.append(s.data() + run, upTo - run); };
    for (size_t i = 0; i < s.size();) {
      const unsigned char c = static_cast<unsigned char>(s[i]);
      if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
        ++i;
        continue;
      }
      if (c >= 0x80) {
        const size_t n = Utf8SequenceLength(s, i);
        if (n != 0) {
          i += n;  // well-formed: copied with the run
          continue;
        }
        flush(i);
        out_.append("\xEF\xBF\xBD");  // an invalid byte becomes U+FFFD
        // Moves on by a single byte, so the next one is judged afresh. The bytes E2 82 at the end
        // of a text give two replacement characters, and a letter after a bad lead byte is kept.
        run = ++i;
        continue;
      }
      flush(i);
      switch (c) {
        case '"': out_.append("\\\""); break;
        case '\\': out_.append("\\\\"); break;
        case '\b': out_.append("\\b"); break;
        case '\f': out_.append("\\f"); break;
        case '\n': out_.append("\\n"); break;
        case '\r': out_.append("\\r"); break;
        case '\t': out_.append("\\t"); break;
        default: {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out_.append(buf);
        }
      }
      run = ++i;
    }
    // Copies what is left after the last escape, or the whole text if nothing had to be escaped.
    flush(s.size());
    out_.push_back('"');
  }
  void Key(std::string_view k) {
    String(k);
    out_.push_back(':');
  }
  // Digits and a minus sign need no escaping, so the key skips the scan in String.
  void IntKey(int64_t k) {
    out_.push_back('"');
    Int(k);
    out_.append("\":");
  }
  template <class T, class F>
  void Array(const std::vector<T>& items, F&& each) {
    out_.push_back('[');
    // The comma goes before each item except the first, so there is none after the last and an
    // empty list gives [].
    bool first = true;
    for (const T& item : items) {
      if (!first) out_.push_back(',');
      first = false;
      each(item);
    }
    out_.push_back(']');
  }
  void IntArray(const std::vector<int>& v) {
    Array(v, [this](int x) { Int(x); });
  }
  void DoubleArray(const std::vector<double>& v) {
    Array(v, [this](double x) { Double(x); });
  }
  // Maps: keys written by `key`, values by `value`.
  template <class Map, class K, class V>
  void Object(const Map& map, K&& key, V&& value) {
    // `key` must write the colon as well, as Key and IntKey do; here only braces and commas are
    // added.
    out_.push_back('{');
    bool first = true;
    for (const auto& [k, v] : map) {
      if (!first) out_.push_back(',');
      first = false;
      key(k);
      value(v);
    }
    out_.push_back('}');
  }

 private:
  std::string& out_;
};

}  // namespace

// Spells out the same members, in the same order and number format, as UserRecordToJson, and the
// two have to be changed together. Commas between members are written by hand: one Raw(",") stands
// between two members and none before a closing brace, or the text is not valid JSON.
std::string WriteUserRecord(const User& u) {
  std::string out;
  // Room for 64 KiB up front avoids repeated growth and copying while a record is written; a
  // larger one still grows as needed.
  out.reserve(64 * 1024);
  Writer w(out);
  auto intKey = [&w](int k) { w.IntKey(k); };
  auto textKey = [&w](const std::string& k) { w.Key(k); };
  w.Raw("{");
  w.Key("firstName");
  w.String(u.firstName);
  w.Raw(",");
  w.Key("lastName");
  w.String(u.lastName);
  w.Raw(",");
  w.Key("gachaMileage");
  w.Int(u.gachaMileage);
  w.Raw(",");
  w.Key("isShoppingmMallLvUp");
  w.Bool(u.isShoppingmMallLvUp);
  w.Raw(",");
  w.Key("isShoppingMallRewardLvUp");
  w.Bool(u.isShoppingMallRewardLvUp);
  w.Raw(",");
  w.Key("Gold");
  w.Int(u.Gold());
  w.Raw(",");
  w.Key("Ticket");
  w.Int(u.Ticket());
  w.Raw(",");
  w.Key("dicStoryData");
  // The lambda writes just the value, since Object has already written the script name and colon
  // through textKey.
  w.Object(u.dicStoryData, textKey, [&](const StorySaveData& s) {
    w.Raw("{");
    w.Key("dicStoryIdxSelect");
    w.Object(s.dicStoryIdxSelect, intKey, [&](const std::vector<int>& v) { w.IntArray(v); });
    w.Raw(",");
    w.Key("isComplete");
    w.Bool(s.isComplete);
    w.Raw(",");
    w.Key("isGetStoryCompleteReward");
    w.Bool(s.isGetStoryCompleteReward);
    w.Raw(",");
    w.Key("isGetStoryPerfectReward");
    w.Bool(s.isGetStoryPerfectReward);
    w.Raw(",");
    w.Key("isHave");
    w.Bool(s.isHave);
    w.Raw(",");
    w.Key("selectCharIdList");
    w.IntArray(s.selectCharIdList);
    w.Raw("}");
  });
  w.Raw(",");
  w.Key("storeMileage");
  w.Int(u.storeMileage);
  w.Raw(",");
  w.Key("getMileageRewardPoint");
  w.Int(u.getMileageRewardPoint);
  w.Raw(",");
  w.Key("storeMileageLevel");
  w.Int(u.storeMileageLevel);
  w.Raw(",");
  w.Key("dicBuyShopItemCount");
  w.Object(u.dicBuyShopItemCount, intKey, [&](int v) { w.Int(v); });
  w.Raw(",");
  w.Key("dicDailyBuyShopItemCount");
  // Nested maps: the outer key is the good's id and the inner one the day, written by DateKeyText
  // so that ParseDateKey accepts it on reading.
  w.Object(u.dicDailyBuyShopItemCount, intKey, [&](const std::map<Date, int>& days) {
    w.Object(
        days, [&](const Date& d) { w.Key(DateKeyText(d)); }, [&](int v) { w.Int(v); });
  });
  w.Raw(",");
  w.Key("dicWearData");
  w.Raw("{");
  bool first = true;
  // Written out by hand because Object would follow the map and sort by id, which would lose the
  // order that ReadUser restores into wearOrder. As in UserRecordToJson, at() throws if an id has
  // no record.
  for (int id : u.WearIds()) {
    if (!first) w.Raw(",");
    first = false;
    const WearData& x = u.dicWearData.at(id);
    w.IntKey(id);
    w.Raw("{");
    w.Key("id");
    w.Int(x.id);
    w.Raw(",");
    w.Key("getCount");
    w.Int(x.getCount);
    w.Raw(",");
    w.Key("sendCount");
    w.Int(x.sendCount);
    w.Raw(",");
    w.Key("havePieceCount");
    w.Int(x.havePieceCount);
    w.Raw("}");
  }
  w.Raw("}");
  w.Raw(",");
  w.Key("shoppingMallExp");
  w.Int(u.shoppingMallExp);
  w.Raw(",");
  w.Key("parcelDataList");
  // Timestamps must go through Double and not Int, so that a whole value such as 12 comes out as
  // 12.0, the same as from the object model.
  w.Array(u.parcelDataList, [&](const ParcelData& p) {
    w.Raw("{");
    w.Key("timestamp");
    w.Double(p.timestamp);
    w.Raw(",");
    w.Key("wearId");
    w.Int(p.wearId);
    w.Raw("}");
  });
  w.Raw(",");
  w.Key("dicRewardTimeData");
  w.Object(u.dicRewardTimeData, textKey, [&](const std::vector<int>& v) { w.IntArray(v); });
  w.Raw(",");
  w.Key("dicAdViewCount");
  w.Object(u.dicAdViewCount, intKey, [&](const std::vector<double>& v) { w.DoubleArray(v); });
  w.Raw(",");
  w.Key("dicAdViewDelay");
  w.Object(u.dicAdViewDelay, intKey, [&](double v) { w.Double(v); });
  w.Raw(",");
  w.Key("dicAdMileageReward");
  w.Object(u.dicAdMileageReward, intKey, [&](const std::vector<double>& v) { w.DoubleArray(v); });
  w.Raw(",");
  w.Key("dicCharData");
  // Three levels deep: character, its posts, and the selections of each post. All the lambdas
  // append to the same string, so their calls must stay in the order of the text.
  w.Object(u.dicCharData, intKey, [&](const CharacterData& c) {
    w.Raw("{");
    w.Key("charId");
    w.Int(c.charId);
    w.Raw(",");
    w.Key("equipWearList");
    w.IntArray(c.equipWearList);
    w.Raw(",");
    w.Key("snsPostDataList");
    w.Array(c.snsPostDataList, [&](const SNSPostData& p) {
      w.Raw("{");
      w.Key("dataId");
      w.Int(p.dataId);
      w.Raw(",");
      w.Key("openIdx");
      w.Int(p.openIdx);
      w.Raw(",");
      w.Key("dicSelectIdx");
      w.Object(p.dicSelectIdx, intKey, [&](int v) { w.Int(v); });
      w.Raw(",");
      w.Key("lastGetCommentTimestamp");
      w.Double(p.lastGetCommentTimestamp);
      w.Raw(",");
      w.Key("waitGetCommentTimestamp");
      w.Double(p.waitGetCommentTimestamp);
      w.Raw("}");
    });
    w.Raw("}");
  });
  w.Raw(",");
  w.Key("deletePostIdList");
  w.IntArray(u.deletePostIdList);
  w.Raw(",");
  w.Key("landingRewardGetIdList");
  w.IntArray(u.landingRewardGetIdList);
  w.Raw(",");
  w.Key("offerwallReceiptList");
  w.IntArray(u.offerwallReceiptList);
  // Closes the record opened by the first Raw. A member added at the end needs its comma before
  // this line.
  w.Raw("}");
  return out;
}

// A plain nlohmann::json sorts its keys as texts, so the stored order of wears is already gone
// here: "10" comes before "9", and wearOrder takes over that order.
std::vector<std::string> ReadUserRecord(const nlohmann::json& data, User& user) { return ReadUser(data, user); }
// An ordered_json keeps the keys as they stood in the text, so this form preserves the order of
// wears.
std::vector<std::string> ReadUserRecord(const nlohmann::ordered_json& data, User& user) { return ReadUser(data, user); }

std::vector<std::string> ReadUserRecordText(const std::string& text, User& user) {
  // Parses into the ordered type for the sake of the wear order. With exceptions off, a syntax
  // error gives a discarded value instead of a throw.
  ojson parsed = ojson::parse(text, nullptr, /*allow_exceptions=*/false);
  // Broken text is refused as a whole before `user` is touched, whereas valid JSON with bad
  // members is still read as far as it goes.
  if (parsed.is_discarded()) return {"record: not valid JSON"};
  return ReadUser(parsed, user);
}

}  // namespace hemline
