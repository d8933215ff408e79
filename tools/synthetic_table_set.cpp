// Generator of the synthetic large table set.
#include "tools/synthetic_table_set.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

namespace hemline::tables {

namespace {

using nlohmann::ordered_json;

// A small fixed generator: the output must not depend on the platform's std::rand.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed * 2862933555777941757ull + 3037000493ull) {}
  uint32_t Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state_ >> 33);
  }
  int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
  template <class T>
  const T& Pick(const std::vector<T>& items) { return items[Next() % items.size()]; }

 private:
  uint64_t state_;
};

const std::vector<std::string> kKoreanWords = {
    "오늘", "가게", "옷", "손님", "정말", "예쁘다", "바람", "하늘", "우리", "시장", "택배", "주문",
    "치마", "셔츠", "모자", "구두", "가방", "색깔", "사진", "약속", "커피", "저녁", "비", "거리",
    "마음", "웃음", "진짜", "괜찮아", "같이", "조금", "많이", "새로운", "디자인", "단골", "언니", "선배"};
const std::vector<std::string> kEnglishWords = {
    "today", "shop", "dress", "customer", "really", "pretty", "wind", "sky", "we", "market", "parcel",
    "order", "skirt", "shirt", "hat", "shoes", "bag", "colour", "photo", "promise", "coffee", "evening"};
const std::vector<std::string> kParticles = {"(이)가", "(을)를", "(은)는", "(와)과", "(으)로", "(아)야"};
const std::vector<std::string> kKoreanNames = {"한결", "도윤", "서진", "이안"};
const std::vector<std::string> kEnglishNames = {"Hangyeol", "Doyun", "Seojin", "Ian"};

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
  Dice dice(seed);
  ordered_json table = ordered_json::array();
  for (int i = 0; i < rows; ++i) table.push_back(row(i, dice));
  return table.dump();
}

std::string S(int v) { return std::to_string(v); }

}  // namespace

std::unordered_map<std::string, std::string> GenerateLargeTableSet(int scale) {
  if (scale < 1) scale = 1;
  std::unordered_map<std::string, std::string> set;
  const int stages = 18 * scale, subStories = 56 * scale, calls = 40 * scale, posts = 120 * scale;
  const int wears = 600 * scale, sets = 80 * scale;

  // Texts: names of every row, descriptions, the formats the game fills.
  {
    Dice dice(1);
    ordered_json names = ordered_json::array(), descriptions = ordered_json::array();
    for (int i = 0; i < 4; ++i)
      names.push_back({{"KEY", "name_10000" + S(i + 1)}, {"Korean", kKoreanNames[i]}, {"English", kEnglishNames[i]}});
    for (int i = 5; i < 3000 * scale; ++i)
      names.push_back({{"KEY", "name_1" + std::to_string(100000 + i).substr(1)},
                       {"Korean", Sentence(dice, kKoreanWords, 1, 3, false)},
                       {"English", Sentence(dice, kEnglishWords, 1, 3, false)}});
    for (int i = 0; i < 5000 * scale; ++i)
      descriptions.push_back({{"KEY", "desc_" + std::to_string(100000 + i)},
                              {"Korean", Sentence(dice, kKoreanWords, 4, 14, true)},
                              {"English", Sentence(dice, kEnglishWords, 4, 14, false)}});
    set["textNameList"] = names.dump();
    set["textDescriptionList"] = descriptions.dump();
  }

  set["characterList"] = Table(5, 2, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"textNameId", "name_10000" + S(i + 1)},
                        {"idleSpeechIdList", ListCell(d, 6, 1, 60)}, {"wearEquipSpeechIdList", ListCell(d, 4, 1, 40)},
                        {"notHaveWearEquipSpeechIdList", ListCell(d, 3, 1, 30)},
                        {"snsPortraitFileName", "sns_portrait_" + S(i + 1)}, {"factor", "0"},
                        {"demandHappyEndingFactor", S(d.Range(100, 900))}, {"isHero", i < 4 ? "1" : "0"},
                        {"follower", S(d.Range(100, 99999))}, {"following", S(d.Range(10, 999))}};
  });
  auto speech = [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"textDescriptionId", "desc_" + S(100000 + d.Range(0, 4999))},
                        {"voiceFileName", "voice_" + S(i + 1)}, {"wearGrade", S(d.Range(1, 5))}};
  };
  set["characterIdleSpeechList"] = Table(60 * scale, 3, speech);
  set["characterWearEquipSpeechList"] = Table(40 * scale, 4, speech);
  set["characterNotHaveWearEquipSpeechList"] = Table(30 * scale, 5, speech);
  set["characterTouchSpeechList"] = Table(200 * scale, 6, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"characterId", S(d.Range(1, 4))}, {"part", S(d.Range(1, 3))},
                        {"factor", S(d.Range(0, 500))},
                        {"textDescriptionIdList", "[desc_" + S(100000 + d.Range(0, 999)) + ",desc_" +
                                                      S(100000 + d.Range(0, 999)) + "]"}};
  });
  set["characterFactorCommentList"] = Table(40, 7, [](int i, Dice& d) {
    return ordered_json{{"id", S(i / 10 + 1)}, {"characterId", S(i / 10 + 1)}, {"grade", S(i % 10 + 1)},
                        {"demandCharacterFactor", S((i % 10) * 100)},
                        {"textDescriptionId", "desc_" + S(100000 + d.Range(0, 4999))}};
  });
  set["questList"] = Table(200 * scale, 8, [](int i, Dice& d) {
    static const int types[] = {10, 11, 12, 20, 21, 30};
    return ordered_json{{"id", S(i + 1)}, {"missionType", S(types[d.Range(0, 5)])},
                        {"missionValue", S(d.Range(1, 4))}, {"missionCount", S(d.Range(1, 18))}};
  });
  set["questMissionTypeList"] = Table(6, 9, [](int i, Dice&) {
    static const int types[] = {10, 11, 12, 20, 21, 30};
    return ordered_json{{"id", S(i + 1)}, {"type", S(types[i])}, {"textDescriptionId", "desc_" + S(100000 + i)}};
  });

  // Stories and their scripts.
  std::vector<std::string> scripts = {"mainstory_0"};
  set["stageList"] = Table(stages, 10, [&scripts](int i, Dice& d) {
    const std::string script = "mainstory_" + S(i + 1);
    scripts.push_back(script);
    const std::string notice = i % 6 == 5 ? "notice_" + S(i + 1) : "";
    if (!notice.empty()) scripts.push_back(notice);
    return ordered_json{{"id", S(i + 1)}, {"textNameId", "name_1" + S(10000 + i)},
                        {"scriptFileName", script}, {"noticeScriptFileName", notice},
                        {"totalConditionChoicesCount", S(d.Range(0, 5))},
                        {"completeRewardTypeList", "[20,20]"}, {"completeRewardRefIdList", "[101,102]"},
                        {"completeRewardCountList", ListCell(d, 2, 10, 500)},
                        {"perfectCompleteRewardType", "20"}, {"perfectCompleteRewardRefId", "102"},
                        {"perfectCompleteRewardCount", S(d.Range(1, 5))}};
  });
  set["characterStoryList"] = Table(subStories, 11, [&scripts](int i, Dice& d) {
    const std::string script = "substory_" + S(i / 14 + 1) + "_" + S(i % 14 + 1);
    scripts.push_back(script);
    return ordered_json{{"id", S(i + 1)}, {"textNameId", "name_1" + S(20000 + i)},
                        {"scriptFileName", script}, {"characterId", S(i % 4 + 1)},
                        {"questId", S(d.Range(1, 200))}, {"buyResourceType", "20"}, {"buyResourceRefId", "102"},
                        {"buyResourceCount", S(d.Range(1, 3))}, {"serverType", "0"}};
  });
  set["characterPhoneCallList"] = Table(calls, 12, [&scripts](int i, Dice& d) {
    const std::string script = "call_" + S(i % 4 + 1) + "_" + S(i / 4 + 1);
    scripts.push_back(script);
    return ordered_json{{"id", S(i + 1)}, {"textNameId", "name_1" + S(30000 + i)}, {"scriptFileName", script},
                        {"sortNumber", S(i)}, {"isVideoCall", S(i % 3 == 0)}, {"characterId", S(i % 4 + 1)},
                        {"questId", S(d.Range(1, 200))}};
  });
  set["characterSNSPostList"] = Table(posts, 13, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"thumbnailFileName", "sns_thumb_" + S(i + 1)},
                        {"imageFileName", "sns_image_" + S(i + 1)}, {"illustFileName", i % 5 ? "0" : "illust_" + S(i)},
                        {"characterId", S(i % 4 + 1)}, {"isBase", S(i < 8)},
                        {"scriptFileName", "sns_" + S(i % 4 + 1) + "_" + S(i / 4 + 1)},
                        {"linkStageId", S(d.Range(0, 18))}};
  });
  for (size_t s = 0; s < scripts.size(); ++s) {
    Dice dice(1000 + s);
    const int rows = dice.Range(300, 600);
    ordered_json script = ordered_json::array();
    for (int r = 0; r < rows; ++r) {
      const int speaker = dice.Range(0, 5);
      const std::string name = speaker < 4 ? kKoreanNames[speaker] : speaker == 4 ? "Name" : "";
      const std::string nameEn = speaker < 4 ? kEnglishNames[speaker] : speaker == 4 ? "Name" : "";
      ordered_json row = {{"bgm", r % 40 == 0 ? "bgm_" + S(dice.Range(1, 12)) : ""},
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
      script.push_back(std::move(row));
    }
    set[scripts[s]] = script.dump();
  }

  // Wear, draws and shops.
  set["wearList"] = Table(wears, 20, [](int i, Dice& d) {
    return ordered_json{{"id", S(10001 + i)}, {"textNameId", "name_1" + S(40000 + i)},
                        {"textDescriptionId", "desc_" + S(100000 + d.Range(0, 4999))},
                        {"thumbnailFileName", "wear_" + S(10001 + i)}, {"grade", S(d.Range(0, 5))},
                        {"characterId", S(i % 4 + 1)}, {"factor", S(d.Range(1, 50))},
                        {"unequipWearTypeList", d.Range(0, 3) ? "" : "[3]"},
                        {"wearImageFileName", "wear_img_" + S(10001 + i)}, {"type", S(d.Range(1, 5))},
                        {"isBaseWear", S(i < 20)}, {"isSetPartsWear", S(i % 7 == 0)}, {"isEventWear", "0"}};
  });
  set["wearSetList"] = Table(sets, 21, [wears](int i, Dice& d) {
    return ordered_json{{"id", S(50001 + i)}, {"textNameId", "name_1" + S(50000 + i)},
                        {"textDescriptionId", "desc_" + S(100000 + d.Range(0, 4999))},
                        {"thumbnailFileName", "set_" + S(50001 + i)}, {"grade", S(d.Range(1, 5))},
                        {"characterId", S(i % 4 + 1)}, {"factor", S(d.Range(50, 200))},
                        {"unequipWearTypeList", "[1,2,3,4,5]"}, {"wearIdList", ListCell(d, 4, 10001, 10000 + wears)}};
  });
  set["wearGradeList"] = Table(12, 22, [](int i, Dice& d) {
    return ordered_json{{"id", S(i / 2)}, {"isSetWear", S(i % 2)}, {"imageFileName", "grade_" + S(i / 2)},
                        {"demandSoldoutCount", S(d.Range(3, 10))}, {"pieceCompleteCount", S(d.Range(5, 30))},
                        {"deliverySecond", S(d.Range(60, 3600))}, {"rewardShoppingMallExp", S(d.Range(1, 50))},
                        {"deliveryFinishRewardType", "20"}, {"deliveryFinishRewardRefId", "101"},
                        {"deliveryFinishRewardCount", S(d.Range(10, 300))}, {"sellPieceRewardCount", "5"}};
  });
  set["wearSettings"] = Table(200 * scale, 23, [wears](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"wearList", ListCell(d, 5, 10001, 10000 + wears)}};
  });
  set["randomObjectList"] = Table(30, 24, [](int i, Dice&) {
    return ordered_json{{"id", S(i + 1)}, {"textNameId", "name_1" + S(60000 + i)}};
  });
  set["randomObjectGroupList"] = Table(120, 25, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"randomObjectId", S(i / 4 + 1)}, {"group", S(i % 4 + 1)},
                        {"rate", S(d.Range(1, 100))}};
  });
  set["randomObjectRewardList"] = Table(3000 * scale, 26, [wears](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"randomObjectId", S(i % 30 + 1)}, {"group", S(d.Range(1, 4))},
                        {"rewardType", S(d.Range(10, 11))}, {"rewardRefId", S(d.Range(10001, 10000 + wears))},
                        {"rewardCount", S(d.Range(1, 10))}, {"rate", std::to_string(d.Range(1, 1000) / 10.0)}};
  });
  set["resourceList"] = Table(4, 27, [](int i, Dice& d) {
    return ordered_json{{"id", S(101 + i)}, {"textNameId", "name_1" + S(70000 + i)},
                        {"textDescriptionId", "desc_" + S(100000 + i)}, {"iconFileName", "icon_" + S(101 + i)},
                        {"defaultCount", S(d.Range(0, 100))}, {"maxCount", "99999999"}};
  });
  set["rewardTypeList"] = Table(10, 28, [](int i, Dice&) {
    static const int types[] = {10, 11, 12, 13, 20, 30, 31, 40, 50, 60};
    return ordered_json{{"id", S(types[i])}, {"textNameId", "name_1" + S(70100 + i)},
                        {"textDescriptionId", "desc_" + S(100100 + i)}, {"iconFileName", "reward_" + S(types[i])}};
  });
  set["shopContentsList"] = Table(400 * scale, 29, [wears](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"textNameId", "name_1" + S(80000 + i)},
                        {"textDescriptionId", "desc_" + S(100000 + d.Range(0, 4999))},
                        {"imageFileName", "shop_" + S(i + 1)}, {"tab", S(d.Range(1, 4))}, {"sortNumber", S(i)},
                        {"dailyLimitBuyCount", S(d.Range(0, 3))}, {"limitBuyCount", S(d.Range(0, 10))},
                        {"bonusRate", "0.1"}, {"demandShoppingMallLevel", S(d.Range(1, 30))},
                        {"buyResourceRefId", "101"}, {"buyResourceCount", S(d.Range(100, 9000))},
                        {"rewardTypeList", "[10,20]"}, {"rewardRefIdList", "[" + S(d.Range(10001, 10000 + wears)) + ",102]"},
                        {"rewardCountList", "[1,5]"}, {"saleServerType", S(d.Range(0, 2))}};
  });
  auto rewardRow = [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"rewardType", "20"}, {"rewardRefId", S(d.Range(101, 104))},
                        {"rewardCount", S(d.Range(1, 100))}, {"cooltime", S(d.Range(60, 600))},
                        {"dailyMaxViewCount", S(d.Range(1, 10))}, {"ppvMileageId", S(d.Range(1, 5))},
                        {"order", S(i)}, {"landingPageAddress", "https://example.invalid/" + S(i)}};
  };
  set["shopPayPerViewList"] = Table(20, 30, rewardRow);
  set["iapList"] = Table(60, 31, rewardRow);
  set["shopLandingList"] = Table(20, 32, rewardRow);
  set["shopPayPerViewMileageList"] = Table(5, 33, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"isDailyInt", S(i % 2)}, {"viewCountList", "[1,3,5]"},
                        {"rewardTypeList", "[20,20,20]"}, {"rewardRefIdList", "[101,102,102]"},
                        {"rewardCountList", ListCell(d, 3, 1, 50)}};
  });
  set["shopPackageDisplayList"] = Table(20, 34, [](int i, Dice&) {
    return ordered_json{{"id", S(i + 1)}, {"bannerFileName", "banner_" + S(i)}, {"imageFileName", "pack_" + S(i)},
                        {"ImageButtonBuy", "btn_buy"}, {"ImageButtonBuyOff", "btn_buy_off"},
                        {"textColorButtonBuy", "#FFFFFF"}};
  });
  set["shopCashMileageList"] = Table(50, 35, [](int i, Dice& d) {
    return ordered_json{{"id", S(1001 + i / 10)}, {"rewardStep", S(i % 10)}, {"demandMileagePoint", S((i % 10) * 100)},
                        {"isRewardChoice", S(i % 4 == 0)}, {"rewardTypeList", "[20]"}, {"rewardRefIdList", "[102]"},
                        {"rewardCountList", ListCell(d, 1, 1, 9)}, {"nextId", i % 10 == 9 ? S(1002 + i / 10) : "0"}};
  });
  set["shopGachaList"] = Table(6, 36, [](int i, Dice&) {
    return ordered_json{{"id", S(i + 1)}, {"leverIdList", "[" + S(i * 2 + 1) + "," + S(i * 2 + 2) + "]"},
                        {"bgFileName", "gacha_bg_" + S(i)}};
  });
  set["shopGachaLeverList"] = Table(12, 37, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"randomObjectIdList", ListCell(d, 3, 1, 30)},
                        {"buyResourceRefId", "102"}, {"buyResourceCount", S(i % 2 ? 10 : 1)}, {"rewardType", "20"},
                        {"rewardRefId", "103"}, {"rewardCount", S(i % 2 ? 10 : 1)}, {"shopPayPerViewId", S(i % 3)}};
  });
  set["shoppingMallList"] = Table(30 * scale, 38, [scale](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"maxExp", i + 1 == 30 * scale ? "0" : S((i + 1) * 100)},
                        {"prefabFileName", S(i % 5 == 0)}, {"guestCount", S(1 + i / 6)}, {"rewardType", "20"},
                        {"rewardRefId", "101"}, {"rewardNormalCount", S(d.Range(100, 1000))},
                        {"rewardPPVCount", S(d.Range(1000, 3000))}};
  });
  set["shoppingMallRewardSaleTimeList"] = Table(3, 39, [](int i, Dice&) {
    static const char* windows[] = {"[25200,32400]", "[43200,50400]", "[79200,7200]"};
    return ordered_json{{"id", S(i + 1)}, {"secondList", windows[i]}};
  });
  set["speechBubblePosList"] = Table(8, 40, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"posX", S(d.Range(-300, 300))}, {"posY", S(d.Range(-500, 500))}};
  });
  set["guideList"] = Table(40, 41, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"type", S(i / 5 + 1)}, {"page", S(i % 5 + 1)},
                        {"imageFileName", "guide_" + S(i)}, {"left", S(d.Range(0, 1) * 40)}, {"top", "0"},
                        {"right", "0"}, {"bottom", "0"}, {"textDescriptionId", "desc_" + S(100000 + i)}};
  });
  set["eventList"] = Table(10, 42, [](int i, Dice&) {
    return ordered_json{{"id", S(i + 1)}, {"startDate", "2026-01-01 00:00:00"}, {"endDate", "2026-12-31 23:59:59"},
                        {"addressInputDate", "2027-01-15 00:00:00"}, {"iconFileName", "event_" + S(i)},
                        {"linkAddress", "https://example.invalid/event/" + S(i)}, {"effectGroupId", S(i + 1)}};
  });
  set["eventEffectList"] = Table(40, 43, [](int i, Dice& d) {
    return ordered_json{{"id", S(i + 1)}, {"group", S(i / 4 + 1)}, {"purchaseAccumulateCount", S(d.Range(1, 50))}};
  });
  set["globalList"] = Table(1, 44, [](int, Dice&) { return ordered_json{{"id", "maxNameLength"}, {"value", "12"}}; });
  return set;
}

}  // namespace hemline::tables
