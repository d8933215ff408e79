// Generator of the synthetic large table set.
#include "tools/synthetic_table_set.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/screen_text_keys.h"

namespace hemline::tables {

namespace {

using nlohmann::ordered_json;

// A small fixed generator: the output must not depend on the platform's std::rand.
class Dice {
 public:
  // Unsigned arithmetic wraps modulo 2^64, so any seed is accepted. Multiplying by a large odd
  // constant drives neighbouring seeds such as 1000 and 1001 to states far apart.
  explicit Dice(uint64_t seed) : state_(seed * 2862933555777941757ull + 3037000493ull) {}
  uint32_t Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // The low bits of this kind of generator repeat with short periods, so only the top 31 of the
    // 64 bits are handed out.
    return static_cast<uint32_t>(state_ >> 33);
  }
  // Both ends are included: Range(1, 4) yields 1, 2, 3 or 4. hi must not be below lo; hi == lo - 1
  // would take a remainder by zero. A draw is spent even when lo equals hi, so the sequence does
  // not depend on the width of the range.
  int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    // Needs a non-empty list, since the remainder is taken by its size. The result refers into the
    // list, so the list must outlive its use.
    return items[Next() % items.size()];
  }

 private:
  uint64_t state_;
};

// These literals must reach the program as UTF-8, because the JSON dump throws on invalid UTF-8. A
// pick costs one draw whatever the length of the list, so adding a word changes which words appear
// but not the numbers drawn after them.
const std::vector<std::string> kKoreanWords = {
    "오늘", "가게", "옷",   "손님",   "정말", "예쁘다", "바람", "하늘",   "우리",   "시장", "택배", "주문",
    "치마", "셔츠", "모자", "구두",   "가방", "색깔",   "사진", "약속",   "커피",   "저녁", "비",   "거리",
    "마음", "웃음", "진짜", "괜찮아", "같이", "조금",   "많이", "새로운", "디자인", "단골", "언니", "선배"};
const std::vector<std::string> kEnglishWords = {
    "today", "shop",  "dress", "customer", "really", "pretty", "wind",   "sky",   "we",      "market", "parcel",
    "order", "skirt", "shirt", "hat",      "shoes",  "bag",    "colour", "photo", "promise", "coffee", "evening"};
// Each entry spells both forms of a particle, because the right one depends on the final sound of
// the name before it. Sentence places them straight after the "Name" placeholder.
const std::vector<std::string> kParticles = {"(이)가", "(을)를", "(은)는", "(와)과", "(으)로", "(아)야"};
// Runs parallel to kEnglishNames: the same index must mean the same person in both. Index 0 is
// character id 1.
const std::vector<std::string> kKoreanNames = {"한결", "도윤", "서진", "이안"};
const std::vector<std::string> kEnglishNames = {"Hangyeol", "Doyun", "Seojin", "Ian"};

// The `korean` flag does not choose the language; `words` does that. It turns on the "Name"
// placeholders, about one word in ten, and ends the sentence with "." instead of "!". Callers pass
// kKoreanWords with false where they want Korean text without placeholders, as for choice options
// and names.
std::string Sentence(Dice& dice, const std::vector<std::string>& words, int minWords, int maxWords, bool korean) {
  std::string s;
  const int n = dice.Range(minWords, maxWords);
  for (int i = 0; i < n; ++i) {
    if (i) s += ' ';
    if (korean && dice.Range(0, 9) == 0) {
      s += "Name" + dice.Pick(kParticles);
    } else {
      s += dice.Pick(words);
    }
  }
  s += korean ? "." : "!";
  return s;
}

// Gives a bracketed list as one text cell, for example "[12,3,47]". Values are drawn
// independently, so one may occur twice; a count of 0 gives "[]".
std::string ListCell(Dice& dice, int count, int lo, int hi) {
  std::string s = "[";
  for (int i = 0; i < count; ++i) {
    if (i) s += ",";
    s += std::to_string(dice.Range(lo, hi));
  }
  return s + "]";
}

// Builds a table of `rows` rows, each from `row(i, dice)`.
std::string Table(int rows, uint64_t seed, const std::function<ordered_json(int, Dice&)>& row) {
  // Each table has a generator of its own, so a change to the draws in one table leaves the
  // numbers of the others alone. Rows are built strictly from i = 0 upwards and before this
  // function returns, which lets callbacks collect script names and text keys in captured
  // containers.
  Dice dice(seed);
  ordered_json table = ordered_json::array();
  for (int i = 0; i < rows; ++i) table.push_back(row(i, dice));
  return table.dump();
}

// Also used on conditions: a bool converts to int, so S(i < 20) gives "1" or "0".
std::string S(int v) { return std::to_string(v); }

// One script row of dialogue (or narration) with staging in every column.
ordered_json Line(Dice& dice, int r) {
  // Six outcomes: 0 to 3 are the named characters, 4 is the "Name" speaker, who alone gets a box,
  // and 5 leaves both names empty for narration.
  const int speaker = dice.Range(0, 5);
  const std::string name = speaker < 4 ? kKoreanNames[speaker] : speaker == 4 ? "Name" : "";
  const std::string nameEn = speaker < 4 ? kEnglishNames[speaker] : speaker == 4 ? "Name" : "";
  // The columns draw in the order written, and some draw only on certain rows, so adding or moving
  // a drawing column changes what follows it. r % 3 fills exactly one of left, center and right:
  // row 6 uses left, row 7 center, row 8 right.
  return {{"bgm", r % 40 == 0 ? "bgm_" + S(dice.Range(1, 12)) : ""},
          {"effect", r % 25 == 0 ? "5#minicut_" + S(dice.Range(1, 30)) + "|7#1" : ""},
          {"condition", ""},
          {"background", "bg_" + S(dice.Range(1, 40)) + (r % 9 == 0 ? "_pan" : "")},
          {"soundFx", r % 15 == 0 ? "fx_" + S(dice.Range(1, 20)) : ""},
          {"voice", ""},
          {"name", name},
          {"name_en", nameEn},
          {"left", r % 3 == 0 ? "<1_" + S(dice.Range(1, 8)) + "_0_" + S(dice.Range(1, 20)) : ""},
          {"center", r % 3 == 1 ? S(dice.Range(1, 4)) + "_" + S(dice.Range(1, 8)) : ""},
          {"right", r % 3 == 2 ? "^" + S(dice.Range(1, 4)) + "_2_1" : ""},
          {"box", speaker == 4 ? "5_" + S(dice.Range(1, 6)) : ""},
          {"focus", S(dice.Range(0, 3))},
          {"point", ""},
          {"talkType", S(dice.Range(1, 4))},
          {"talkPos", S(dice.Range(1, 8))},
          {"ment", Sentence(dice, kKoreanWords, 5, 18, true)},
          {"ment_en", Sentence(dice, kEnglishWords, 5, 15, false)}};
}

void AddEffect(ordered_json& row, const std::string& effect) {
  // Effects in a cell are separated by "|". The first one must go in without a separator, or the
  // cell would begin with an empty effect. The row must already have an "effect" string, which
  // Line provides.
  std::string cell = row["effect"].get<std::string>();
  row["effect"] = cell.empty() ? effect : cell + "|" + effect;
}

// A story script of 300 to 600 rows. Every 50 rows a choice of two to four
// options, each branch arriving at its own row and the earlier ones leaving
// for the row where the branches join; 25 rows later a charm gate whose
// failure skips to its arrival. Every departure has an arrival after it.
std::string StoryScript(uint64_t seed) {
  Dice dice(seed);
  // This is the least number of rows. A choice or gate begun just before the end is still written
  // out whole, so that its departures keep their arrivals, and the script may then run a few rows
  // past it.
  const int rows = dice.Range(300, 600);
  ordered_json script = ordered_json::array();
  // The row number is the script's size at the moment of the call, so each row has to be pushed
  // before the next one is made. Otherwise two rows would share a number and repeat the same
  // staging pattern.
  auto line = [&] { return Line(dice, static_cast<int>(script.size())); };
  while (static_cast<int>(script.size()) < rows) {
    const int r = static_cast<int>(script.size());
    // An exact match is enough because no block steps over the start of the next. A choice at row
    // 10 takes 6 to 10 rows and ends by row 19; the gate at 35 ends at 38; the next choice comes
    // at 60.
    if (r % 50 == 10) {
      const int options = dice.Range(2, 4);
      // The row number makes the tag unique within the script, and the "c" and "g" prefixes keep
      // choice and gate labels apart.
      const std::string tag = "c" + S(r);
      ordered_json choice = line();
      std::string ko, en, effects;
      // Builds three parallel "|" lists in which position k belongs to option k. For row 10 with
      // two options the effects become "101#c10_0|101#c10_1", where 101 marks a departure and 102
      // the arrival of the same label.
      for (int k = 0; k < options; ++k) {
        ko += (k ? "|" : "") + Sentence(dice, kKoreanWords, 2, 5, false);
        en += (k ? "|" : "") + Sentence(dice, kEnglishWords, 2, 5, false);
        // The inner parentheses make "101#" + tag a std::string first; without them two plain
        // character pointers would be added, which does not compile.
        effects += (k ? "|" : "") + ("101#" + tag + "_" + S(k));
      }
      // Line may have given this row a speaker and a box. They are cleared because the text
      // columns now hold the options rather than something said.
      choice["name"] = choice["name_en"] = choice["box"] = "";
      choice["ment"] = ko;
      choice["ment_en"] = en;
      choice["effect"] = effects;
      script.push_back(std::move(choice));
      // Two rows for each branch. With two options at row 10: row 11 arrives at c10_0, row 12
      // leaves for c10_join, row 13 arrives at c10_1, row 14 has no departure, and row 15 is the
      // join.
      for (int k = 0; k < options; ++k) {
        ordered_json arrive = line();
        AddEffect(arrive, "102#" + tag + "_" + S(k));
        script.push_back(std::move(arrive));
        ordered_json leave = line();
        // The last branch already stands directly before the join row and simply runs on into it.
        // Any earlier branch needs the departure, or it would play the branches below it as well.
        if (k + 1 < options) AddEffect(leave, "101#" + tag + "_join");
        script.push_back(std::move(leave));
      }
      ordered_json join = line();
      AddEffect(join, "102#" + tag + "_join");
      script.push_back(std::move(join));
    } else if (r % 50 == 35) {
      const std::string tag = "g" + S(r);
      ordered_json gate = line();
      gate["point"] = S(dice.Range(1, 4)) + "#" + S(dice.Range(10, 300));
      AddEffect(gate, "101#" + tag);
      script.push_back(std::move(gate));
      // These two rows lie between the gate and its arrival, so they are what a failure skips. For
      // a gate at row 35 they are rows 36 and 37, and the arrival is row 38.
      for (int k = 0; k < 2; ++k) script.push_back(line());
      ordered_json arrive = line();
      AddEffect(arrive, "102#" + tag);
      script.push_back(std::move(arrive));
    } else {
      script.push_back(line());
    }
  }
  return script.dump();
}

// A post's comment thread: comments by the characters and followers, and a
// reply of the player's with two options whose threads arrive further down.
std::string CommentScript(uint64_t seed) {
  // A thread has 6 to 13 rows: 2 to 6 opening comments, the reply, one row for each of its two
  // options, and 1 to 4 closing comments.
  Dice dice(seed);
  ordered_json thread = ordered_json::array();
  // Appends one row to `thread`. The wait is 0, 30 or 60 seconds.
  auto comment = [&](const std::string& character, const std::string& departure, const std::string& arrival) {
    thread.push_back({{"characterId", character},
                      {"departure", departure},
                      {"arrival", arrival},
                      {"waitSeconds", S(dice.Range(0, 2) * 30)},
                      {"ment", Sentence(dice, kKoreanWords, 3, 9, false)},
                      {"ment_en", Sentence(dice, kEnglishWords, 3, 9, false)}});
  };
  // The number of comments is drawn once, in the loop's initialiser, and then counted down.
  for (int i = dice.Range(2, 6); i > 0; --i) comment(S(dice.Range(1, 4)), "", "");
  comment("5", "a|b", "");
  // The helper wrote a single sentence; both languages are replaced by two options joined with
  // "|". Their order follows the departure "a|b", and those two labels must match the arrivals of
  // the two comments below.
  thread.back()["ment"] = Sentence(dice, kKoreanWords, 2, 5, false) + "|" + Sentence(dice, kKoreanWords, 2, 5, false);
  thread.back()["ment_en"] =
      Sentence(dice, kEnglishWords, 2, 5, false) + "|" + Sentence(dice, kEnglishWords, 2, 5, false);
  comment(S(dice.Range(1, 4)), "0", "a");
  comment(S(dice.Range(1, 4)), "0", "b");
  for (int i = dice.Range(1, 4); i > 0; --i) comment(S(dice.Range(1, 4)), "", "");
  return thread.dump();
}

}  // namespace

// The result holds tables and scripts side by side in one map, each as JSON text under its table
// or script name. Order matters: the story and post tables collect script names, which are turned
// into scripts afterwards, and the text tables come last because the calls to `name` gather their
// keys along the way.
std::unordered_map<std::string, std::string> GenerateLargeTableSet(int scale) {
  // Without this a scale of 0 would leave no descriptions, and `desc` would then draw from an
  // empty range and take a remainder by zero.
  if (scale < 1) scale = 1;
  std::unordered_map<std::string, std::string> set;
  // These counts serve both as table sizes and as limits for ids drawn in other tables. Taking
  // them from one place keeps such references on rows that exist.
  const int stages = 18 * scale, subStories = 56 * scale, calls = 40 * scale, posts = 120 * scale;
  const int wears = 600 * scale, sets = 80 * scale;

  // Every text key a row names gets a text (the tables below add theirs), and
  // so does every key the game's screens ask for.
  std::set<std::string> nameKeys;
  // Forms the key and records it in one step, so a row cannot name a key here that ends up without
  // a text. name(140000, 5) gives "name_140005". The set keeps one copy of a key that is asked for
  // twice.
  auto name = [&nameKeys](int base, int i) {
    std::string key = "name_" + S(base + i);
    nameKeys.insert(key);
    return key;
  };
  const int descriptions = 5000 * scale;
  // Picks among exactly the keys the closing block creates, desc_100000 to desc_104999 at scale 1,
  // so nothing needs recording. Several rows may share a description.
  auto desc = [descriptions](Dice& d) { return "desc_" + S(100000 + d.Range(0, descriptions - 1)); };

  // Five rows, of which the first four are heroes; the fifth has the id the player's reply uses in
  // comment threads. The speech lists draw ids up to 60, 40 and 30, the sizes of the three speech
  // tables at scale 1, so they point at existing rows at larger scales too.
  set["characterList"] = Table(5, 2, [&name](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)},
                        {"textNameId", name(100001, i)},
                        {"idleSpeechIdList", ListCell(d, 6, 1, 60)},
                        {"wearEquipSpeechIdList", ListCell(d, 4, 1, 40)},
                        {"notHaveWearEquipSpeechIdList", ListCell(d, 3, 1, 30)},
                        {"snsPortraitFileName", "sns_portrait_" + S(i + 1)},
                        {"factor", "0"},
                        {"demandHappyEndingFactor", S(d.Range(100, 900))},
                        {"isHero", i < 4 ? "1" : "0"},
                        {"follower", S(d.Range(100, 99999))},
                        {"following", S(d.Range(10, 999))}};
  });
  // Shared by three tables, which differ in length and seed and therefore in content.
  auto speech = [&desc](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)},
                        {"textDescriptionId", desc(d)},
                        {"voiceFileName", "voice_" + S(i + 1)},
                        {"wearGrade", S(d.Range(1, 5))}};
  };
  set["characterIdleSpeechList"] = Table(60 * scale, 3, speech);
  set["characterWearEquipSpeechList"] = Table(40 * scale, 4, speech);
  set["characterNotHaveWearEquipSpeechList"] = Table(30 * scale, 5, speech);
  set["characterTouchSpeechList"] = Table(200 * scale, 6, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)},
                        {"characterId", S(d.Range(1, 4))},
                        {"part", S(d.Range(1, 3))},
                        {"factor", S(d.Range(0, 500))},
                        {"textDescriptionIdList",
                         "[desc_" + S(100000 + d.Range(0, 999)) + ",desc_" + S(100000 + d.Range(0, 999)) + "]"}};
  });
  // Ten grades for each of four characters, with the id repeated through the ten rows. i = 23
  // gives id and character 3, grade 4 and a demand of 300.
  set["characterFactorCommentList"] = Table(40, 7, [&desc](int i, Dice& d) {
    return ordered_json{{"id", S(i / 10 + 1)},
                        {"characterId", S(i / 10 + 1)},
                        {"grade", S(i % 10 + 1)},
                        {"demandCharacterFactor", S((i % 10) * 100)},
                        {"textDescriptionId", desc(d)}};
  });
  // Each mission names what its type counts: an episode, a wear item, a set or charm.
  set["questList"] = Table(200 * scale, 8, [stages, wears, sets](int i, Dice& d) {
    static const int types[] = {10, 12, 20, 21, 30};
    const int type = types[d.Range(0, 4)];
    const int character = d.Range(1, 4);
    // Types 10 and 12 keep this number, which lies within the stage ids. The lines below replace
    // it for the others, so missionCount may be an id instead of an amount: at scale 1, type 20
    // gives 10001 to 10600 and type 21 gives 50001 to 50080.
    int count = d.Range(1, stages);
    if (type == 20) count = 10001 + d.Range(0, wears - 1);
    if (type == 21) count = 50001 + d.Range(0, sets - 1);
    if (type == 30) count = d.Range(10, 500);
    return ordered_json{
        {"id", S(i + 1)}, {"missionType", S(type)}, {"missionValue", S(character)}, {"missionCount", S(count)}};
  });
  set["questMissionTypeList"] = Table(6, 9, [](int i, Dice&) {
    // The array's length must equal the row count passed to Table, since i indexes it directly.
    static const int types[] = {10, 11, 12, 20, 21, 30};
    return ordered_json{{"id", S(i + 1)}, {"type", S(types[i])}, {"textDescriptionId", "desc_" + S(100000 + i)}};
  });

  // Stories and their scripts.
  std::vector<std::string> scripts = {"mainstory_0"};
  set["stageList"] = Table(stages, 10, [&scripts, &name](int i, Dice& d) {
    const std::string script = "mainstory_" + S(i + 1);
    scripts.push_back(script);
    // Every sixth stage has a notice script as well: stages 6, 12 and 18 at scale 1. The others
    // keep an empty cell and must not add an empty name to `scripts`.
    const std::string notice = i % 6 == 5 ? "notice_" + S(i + 1) : "";
    if (!notice.empty()) scripts.push_back(notice);
    return ordered_json{{"id", S(i + 1)},
                        {"textNameId", name(110000, i)},
                        {"scriptFileName", script},
                        {"noticeScriptFileName", notice},
                        {"totalConditionChoicesCount", S(d.Range(0, 5))},
                        {"completeRewardTypeList", "[20,20]"},
                        {"completeRewardRefIdList", "[101,102]"},
                        {"completeRewardCountList", ListCell(d, 2, 10, 500)},
                        {"perfectCompleteRewardType", "20"},
                        {"perfectCompleteRewardRefId", "102"},
                        {"perfectCompleteRewardCount", S(d.Range(1, 5))}};
  });
  set["characterStoryList"] = Table(subStories, 11, [&scripts, &name](int i, Dice& d) {
    // The first number counts blocks of 14 and the second the place within the block; neither is
    // the character. i = 15 gives substory_2_2, while its characterId is 4.
    const std::string script = "substory_" + S(i / 14 + 1) + "_" + S(i % 14 + 1);
    scripts.push_back(script);
    return ordered_json{{"id", S(i + 1)},
                        {"textNameId", name(120000, i)},
                        {"scriptFileName", script},
                        {"characterId", S(i % 4 + 1)},
                        {"questId", S(d.Range(1, 200))},
                        {"buyResourceType", "20"},
                        {"buyResourceRefId", "102"},
                        {"buyResourceCount", S(d.Range(1, 3))},
                        {"serverType", "0"}};
  });
  set["characterPhoneCallList"] = Table(calls, 12, [&scripts, &name](int i, Dice& d) {
    // Here the first number is the character and the second that character's running call number:
    // i = 5 gives call_2_2.
    const std::string script = "call_" + S(i % 4 + 1) + "_" + S(i / 4 + 1);
    scripts.push_back(script);
    return ordered_json{{"id", S(i + 1)},
                        {"textNameId", name(130000, i)},
                        {"scriptFileName", script},
                        {"sortNumber", S(i)},
                        {"isVideoCall", S(i % 3 == 0)},
                        {"characterId", S(i % 4 + 1)},
                        {"questId", S(d.Range(1, 200))}};
  });
  std::vector<std::string> commentScripts;
  set["characterSNSPostList"] = Table(posts, 13, [&commentScripts, stages](int i, Dice& d) {
    // Pushed before the row is built, because the row reads its script name back from the end of
    // the list.
    commentScripts.push_back("sns_" + S(i % 4 + 1) + "_" + S(i / 4 + 1));
    return ordered_json{{"id", S(i + 1)},
                        {"thumbnailFileName", "sns_thumb_" + S(i + 1)},
                        {"imageFileName", "sns_image_" + S(i + 1)},
                        {"illustFileName", i % 5 ? "0" : "illust_" + S(i)},
                        {"characterId", S(i % 4 + 1)},
                        {"isBase", S(i < 8)},
                        {"scriptFileName", commentScripts.back()},
                        {"linkStageId", S(d.Range(0, stages))}};
  });
  // The seed follows the position in the list, so inserting a script in the middle changes the
  // content of the ones after it. Both lists must be complete before these loops run.
  for (size_t s = 0; s < scripts.size(); ++s) set[scripts[s]] = StoryScript(1000 + s);
  for (size_t s = 0; s < commentScripts.size(); ++s) set[commentScripts[s]] = CommentScript(5000 + s);

  // Wear, draws and shops.
  set["wearList"] = Table(wears, 20, [&name, &desc](int i, Dice& d) {
    return ordered_json{{"id", S(10001 + i)},
                        {"textNameId", name(140000, i)},
                        {"textDescriptionId", desc(d)},
                        {"thumbnailFileName", "wear_" + S(10001 + i)},
                        {"grade", S(d.Range(0, 5))},
                        {"characterId", S(i % 4 + 1)},
                        {"factor", S(d.Range(1, 50))},
                        {"unequipWearTypeList", d.Range(0, 3) ? "" : "[3]"},
                        {"wearImageFileName", "wear_img_" + S(10001 + i)},
                        {"type", S(d.Range(1, 5))},
                        {"isBaseWear", S(i < 20)},
                        {"isSetPartsWear", S(i % 7 == 0)},
                        {"isEventWear", "0"}};
  });
  // A set's parts are wear items of its own character (wear i belongs to character i % 4 + 1).
  set["wearSetList"] = Table(sets, 21, [wears, &name, &desc](int i, Dice& d) {
    std::string parts = "[";
    // Steps of four plus i % 4 keep the part with the set's character. For i = 6 and a draw of 10
    // the id is 10001 + 40 + 2 = 10043, which is wear 42 of character 3. The largest index stays
    // below `wears` because that is a multiple of four. The same item may be drawn twice.
    for (int k = 0; k < 4; ++k) parts += (k ? "," : "") + S(10001 + 4 * d.Range(0, wears / 4 - 1) + i % 4);
    return ordered_json{{"id", S(50001 + i)},
                        {"textNameId", name(150000, i)},
                        {"textDescriptionId", desc(d)},
                        {"thumbnailFileName", "set_" + S(50001 + i)},
                        {"grade", S(d.Range(1, 5))},
                        {"characterId", S(i % 4 + 1)},
                        {"factor", S(d.Range(50, 200))},
                        {"unequipWearTypeList", "[1,2,3,4,5]"},
                        {"wearIdList", parts + "]"}};
  });
  // Two rows for each grade from 0 to 5, so only id and isSetWear together identify a row: i = 5
  // is grade 2 for sets.
  set["wearGradeList"] = Table(12, 22, [](int i, Dice& d) {
    return ordered_json{{"id", S(i / 2)},
                        {"isSetWear", S(i % 2)},
                        {"imageFileName", "grade_" + S(i / 2)},
                        {"demandSoldoutCount", S(d.Range(3, 10))},
                        {"pieceCompleteCount", S(d.Range(5, 30))},
                        {"deliverySecond", S(d.Range(60, 3600))},
                        {"rewardShoppingMallExp", S(d.Range(1, 50))},
                        {"deliveryFinishRewardType", "20"},
                        {"deliveryFinishRewardRefId", "101"},
                        {"deliveryFinishRewardCount", S(d.Range(10, 300))},
                        {"sellPieceRewardCount", "5"}};
  });
  set["wearSettings"] = Table(200 * scale, 23, [wears](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"wearList", ListCell(d, 5, 10001, 10000 + wears)}};
  });
  set["randomObjectList"] = Table(30, 24, [&name](int i, Dice&) {
    return ordered_json{{"id", S(i + 1)}, {"textNameId", name(160000, i)}};
  });
  // Four groups for each of the 30 objects: i = 5 is group 2 of object 2.
  set["randomObjectGroupList"] = Table(120, 25, [](int i, Dice& d) {
    return ordered_json{
        {"id", S(i + 1)}, {"randomObjectId", S(i / 4 + 1)}, {"group", S(i % 4 + 1)}, {"rate", S(d.Range(1, 100))}};
  });
  // Rewards go round the 30 objects in turn, 100 for each at scale 1. Dividing by 10.0 keeps the
  // decimal, so rates run from 0.1 to 100; std::to_string writes them with six decimals, as in
  // "12.300000".
  set["randomObjectRewardList"] = Table(3000 * scale, 26, [wears](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)},
                        {"randomObjectId", S(i % 30 + 1)},
                        {"group", S(d.Range(1, 4))},
                        {"rewardType", S(d.Range(10, 11))},
                        {"rewardRefId", S(d.Range(10001, 10000 + wears))},
                        {"rewardCount", S(d.Range(1, 10))},
                        {"rate", std::to_string(d.Range(1, 1000) / 10.0)}};
  });
  // Ids 101 to 104 are what the fixed and drawn resource references elsewhere point to. Adding or
  // removing a row here means checking those ranges.
  set["resourceList"] = Table(4, 27, [&name](int i, Dice& d) {
    return ordered_json{{"id", S(101 + i)},
                        {"textNameId", name(170000, i)},
                        {"textDescriptionId", "desc_" + S(100000 + i)},
                        {"iconFileName", "icon_" + S(101 + i)},
                        {"defaultCount", S(d.Range(0, 100))},
                        {"maxCount", "99999999"}};
  });
  set["rewardTypeList"] = Table(10, 28, [&name](int i, Dice&) {
    static const int types[] = {10, 11, 12, 13, 20, 30, 31, 40, 50, 60};
    return ordered_json{{"id", S(types[i])},
                        {"textNameId", name(170100, i)},
                        {"textDescriptionId", "desc_" + S(100100 + i)},
                        {"iconFileName", "reward_" + S(types[i])}};
  });
  // Goods from 2001 on: the draw machine offers 2001 when tickets run short.
  set["shopContentsList"] = Table(400 * scale, 29, [wears, &name, &desc](int i, Dice& d) {
    return ordered_json{{"id", S(2001 + i)},
                        {"textNameId", name(180000, i)},
                        {"textDescriptionId", desc(d)},
                        {"imageFileName", "shop_" + S(i + 1)},
                        {"tab", S(d.Range(1, 4))},
                        {"sortNumber", S(i)},
                        {"dailyLimitBuyCount", S(d.Range(0, 3))},
                        {"limitBuyCount", S(d.Range(0, 10))},
                        {"bonusRate", "0.1"},
                        {"demandShoppingMallLevel", S(d.Range(1, 30))},
                        {"buyResourceRefId", "101"},
                        {"buyResourceCount", S(d.Range(100, 9000))},
                        {"rewardTypeList", "[10,20]"},
                        {"rewardRefIdList", "[" + S(d.Range(10001, 10000 + wears)) + ",102]"},
                        {"rewardCountList", "[1,5]"},
                        {"saleServerType", S(d.Range(0, 2))}};
  });
  // Shared by three shop tables. ppvMileageId draws from 1 to 5, matching the five rows of
  // shopPayPerViewMileageList.
  auto rewardRow = [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)},
                        {"rewardType", "20"},
                        {"rewardRefId", S(d.Range(101, 104))},
                        {"rewardCount", S(d.Range(1, 100))},
                        {"cooltime", S(d.Range(60, 600))},
                        {"dailyMaxViewCount", S(d.Range(1, 10))},
                        {"ppvMileageId", S(d.Range(1, 5))},
                        {"order", S(i)},
                        {"landingPageAddress", "https://example.invalid/" + S(i)}};
  };
  // Offers from 1201 on: the ad mission sheet shows 1201.
  set["shopPayPerViewList"] = Table(20, 30, [&rewardRow](int i, Dice& d) {
    ordered_json row = rewardRow(i, d);
    // Assigning to an existing key keeps its place in ordered_json, so id remains the first
    // column.
    row["id"] = S(1201 + i);
    return row;
  });
  set["iapList"] = Table(60, 31, rewardRow);
  set["shopLandingList"] = Table(20, 32, rewardRow);
  set["shopPayPerViewMileageList"] = Table(5, 33, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)},
                        {"isDailyInt", S(i % 2)},
                        {"viewCountList", "[1,3,5]"},
                        {"rewardTypeList", "[20,20,20]"},
                        {"rewardRefIdList", "[101,102,102]"},
                        {"rewardCountList", ListCell(d, 3, 1, 50)}};
  });
  set["shopPackageDisplayList"] = Table(20, 34, [](int i, Dice&) {
    return ordered_json{{"id", S(i + 1)},
                        {"bannerFileName", "banner_" + S(i)},
                        {"imageFileName", "pack_" + S(i)},
                        {"ImageButtonBuy", "btn_buy"},
                        {"ImageButtonBuyOff", "btn_buy_off"},
                        {"textColorButtonBuy", "#FFFFFF"}};
  });
  // Five tracks of ten steps. i = 23 is step 3 of track 1003 with a demand of 2300, since points
  // run on across tracks instead of starting again. The last step links to the next track, so i =
  // 9 names 1002; the final track ends with "0".
  set["shopCashMileageList"] = Table(50, 35, [](int i, Dice& d) {
    return ordered_json{{"id", S(1001 + i / 10)},
                        {"rewardStep", S(i % 10)},
                        {"demandMileagePoint", S(i * 100)},
                        {"isRewardChoice", S(i % 4 == 0)},
                        {"rewardTypeList", "[20]"},
                        {"rewardRefIdList", "[102]"},
                        {"rewardCountList", ListCell(d, 1, 1, 9)},
                        {"nextId", i % 10 == 9 && i < 40 ? S(1002 + i / 10) : "0"}};
  });
  // Each machine owns two consecutive levers, so i = 2 has "[5,6]". Six machines therefore need
  // exactly the 12 rows of the lever table.
  set["shopGachaList"] = Table(6, 36, [](int i, Dice&) {
    return ordered_json{{"id", S(i + 1)},
                        {"leverIdList", "[" + S(i * 2 + 1) + "," + S(i * 2 + 2) + "]"},
                        {"bgFileName", "gacha_bg_" + S(i)}};
  });
  // Levers alternate between 1 and 10 for both price and reward count. Two out of three also name
  // an offer, 1201 or 1202, both of which exist in shopPayPerViewList.
  set["shopGachaLeverList"] = Table(12, 37, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)},
                        {"randomObjectIdList", ListCell(d, 3, 1, 30)},
                        {"buyResourceRefId", "102"},
                        {"buyResourceCount", S(i % 2 ? 10 : 1)},
                        {"rewardType", "20"},
                        {"rewardRefId", "103"},
                        {"rewardCount", S(i % 2 ? 10 : 1)},
                        {"shopPayPerViewId", i % 3 ? S(1200 + i % 3) : "0"}};
  });
  // The last row alone has maxExp "0", as no further level follows it. guestCount rises by one
  // every six rows and stops at 4, which it reaches at i = 18.
  set["shoppingMallList"] = Table(30 * scale, 38, [scale](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)},
                        {"maxExp", i + 1 == 30 * scale ? "0" : S((i + 1) * 100)},
                        {"prefabFileName", S(i % 5 == 0)},
                        {"guestCount", S(std::min(4, 1 + i / 6))},
                        {"rewardType", "20"},
                        {"rewardRefId", "101"},
                        {"rewardNormalCount", S(d.Range(100, 1000))},
                        {"rewardPPVCount", S(d.Range(1000, 3000))}};
  });
  set["shoppingMallRewardSaleTimeList"] = Table(3, 39, [](int i, Dice&) {
    // The last pair ends on a smaller number than it starts with, so the pairs cannot be assumed
    // to ascend.
    static const char* windows[] = {"[25200,32400]", "[43200,50400]", "[79200,7200]"};
    return ordered_json{{"id", S(i + 1)}, {"secondList", windows[i]}};
  });
  set["speechBubblePosList"] = Table(8, 40, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"posX", S(d.Range(-300, 300))}, {"posY", S(d.Range(-500, 500))}};
  });
  // Eight types of five pages each: i = 12 is type 3, page 3.
  set["guideList"] = Table(40, 41, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)},
                        {"type", S(i / 5 + 1)},
                        {"page", S(i % 5 + 1)},
                        {"imageFileName", "guide_" + S(i)},
                        {"left", S(d.Range(0, 1) * 40)},
                        {"top", "0"},
                        {"right", "0"},
                        {"bottom", "0"},
                        {"textDescriptionId", "desc_" + S(100000 + i)}};
  });
  set["eventList"] = Table(10, 42, [](int i, Dice&) {
    return ordered_json{{"id", S(i + 1)},
                        {"startDate", "2026-01-01 00:00:00"},
                        {"endDate", "2026-12-31 23:59:59"},
                        {"addressInputDate", "2027-01-15 00:00:00"},
                        {"iconFileName", "event_" + S(i)},
                        {"linkAddress", "https://example.invalid/event/" + S(i)},
                        {"effectGroupId", S(i + 1)}};
  });
  // Four effects for each group, and the groups 1 to 10 match the effectGroupId of the ten events.
  set["eventEffectList"] = Table(40, 43, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"group", S(i / 4 + 1)}, {"purchaseAccumulateCount", S(d.Range(1, 50))}};
  });
  // Every setting the game reads, with the sample game's values.
  {
    // Fixed text values that take no draws and do not grow with the scale.
    static const std::pair<const char*, const char*> settings[] = {
        {"maxNameLength", "12"},
        {"maxSurLength", "8"},
        {"characterSpeechOffTime", "3"},
        {"idleDescriptionWaitSecond", "10"},
        {"tipMentOffTime", "3"},
        {"maxAlarmOnCount", "3"},
        {"noticeDelaySecond", "600"},
        {"dailyBuyDataConservationDay", "7"},
        {"landingRewardWaitSecond", "10"},
        {"reviewPopupOnStageId", "3"},
        {"nightBGNumberList", "11,21,31,51,61,81,91,101,111,121"},
        {"snsPostCommentChangeResourceId", "101"},
        {"snsPostCommentChangeResourceCount", "200"},
        {"snsPostCommentDirectCheckResourceId", "101"},
        {"snsPostCommentDirectCheckResourceCount", "50"},
        {"snsPostCommentDirectCheckStandardSecond", "300"},
        {"koreaServerFreeChargingOpenList", "1,2"},
        {"globalServerFreeChargingOpenList", "2"}};
    ordered_json rows = ordered_json::array();
    for (const auto& [id, value] : settings) rows.push_back({{"id", id}, {"value", value}});
    set["globalList"] = rows.dump();
  }

  // Texts last, once every table has named its keys: the names rows give,
  // filler names up to a full game's count, the descriptions, and the keys
  // the screens ask for.
  {
    Dice dice(1);
    // Screen keys go in before the fillers so that they count towards the total.
    for (const char* key : tools::kScreenTextKeys)
      if (std::string(key).rfind("name_", 0) == 0) nameKeys.insert(key);
    // A key already present does not enlarge the set, so the loop passes over it and goes on until
    // the size is reached. If the rows have already named enough keys, nothing is added.
    for (int i = 5; static_cast<int>(nameKeys.size()) < 3000 * scale; ++i) nameKeys.insert("name_" + S(100000 + i));
    std::set<std::string> descKeys;
    for (int i = 0; i < descriptions; ++i) descKeys.insert("desc_" + S(100000 + i));
    for (const char* key : tools::kScreenTextKeys)
      if (std::string(key).rfind("desc_", 0) == 0) descKeys.insert(key);
    ordered_json names = ordered_json::array(), texts = ordered_json::array();
    // The set yields keys in sorted order, so the texts do not depend on which table named a key
    // first. One generator serves names and then descriptions, so an extra key changes the random
    // texts after it.
    for (const std::string& key : nameKeys) {
      // Picks out name_100001 to name_100004, the four heroes, so they get the same names the
      // scripts use: the last digit 1 becomes index 0. The length check keeps out longer keys with
      // this prefix, and the range check below turns away other final digits, including the fifth
      // character's.
      const int character = key.size() == 11 && key.rfind("name_10000", 0) == 0 ? key.back() - '1' : -1;
      if (character >= 0 && character < 4)
        names.push_back({{"KEY", key}, {"Korean", kKoreanNames[character]}, {"English", kEnglishNames[character]}});
      else
        names.push_back({{"KEY", key},
                         {"Korean", Sentence(dice, kKoreanWords, 1, 3, false)},
                         {"English", Sentence(dice, kEnglishWords, 1, 3, false)}});
    }
    // Only the Korean descriptions may contain the "Name" placeholder; the names above are written
    // without it.
    for (const std::string& key : descKeys)
      texts.push_back({{"KEY", key},
                       {"Korean", Sentence(dice, kKoreanWords, 4, 14, true)},
                       {"English", Sentence(dice, kEnglishWords, 4, 14, false)}});
    set["textNameList"] = names.dump();
    set["textDescriptionList"] = texts.dump();
  }
  return set;
}

}  // namespace hemline::tables
