// The sample game's wardrobe and economy keep the shape the game is balanced
// around: every lead has wear for every slot in three grades, sets, base wear,
// and can reach the happy ending without buying a store package.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

json Table(const std::string& name) {
  std::ifstream in(std::string(HEMLINE_SOURCE_DIR) + "/content/tables/" + name + ".json");
  return json::parse(in);
}

int Int(const json& row, const char* column) { return std::stoi(row.at(column).get<std::string>()); }

TEST(SampleGame, EveryLeadHasWearForEverySlotAndGrade) {
  std::map<int, std::set<std::pair<int, int>>> slots;  // lead -> (type, grade)
  std::map<int, int> base, sets;
  for (const auto& w : Table("wearList")) {
    if (Int(w, "isBaseWear") == 1) ++base[Int(w, "characterId")];
    if (Int(w, "grade") > 0 && Int(w, "isEventWear") == 0)
      slots[Int(w, "characterId")].insert({Int(w, "type"), Int(w, "grade")});
  }
  for (const auto& s : Table("wearSetList")) ++sets[Int(s, "characterId")];
  for (int lead = 1; lead <= 4; ++lead) {
    for (int type = 1; type <= 6; ++type)
      for (int grade = 1; grade <= 3; ++grade)
        EXPECT_TRUE(slots[lead].count({type, grade}))
            << "lead " << lead << " lacks slot " << type << " grade " << grade;
    EXPECT_GE(base[lead], 2) << "lead " << lead;
    EXPECT_GE(sets[lead], 2) << "lead " << lead;
  }
}

// Charm from what draws and the fitting room sell (no package-only sets)
// must reach every lead's happy ending and the top story gate (80).
TEST(SampleGame, HappyEndingIsReachableWithoutPackages) {
  std::set<int> forSale;  // wear and sets that a player can obtain in play
  for (const auto& g : Table("shopContentsList"))
    if (Int(g, "tab") == 4 && Int(g, "isCashWear") == 0 && Int(g, "buyResourceCount") > 0)
      forSale.insert(std::stoi(g.at("rewardRefIdList").get<std::string>()));
  for (const auto& p : Table("randomObjectRewardList"))
    if (Int(p, "rewardType") == 10 || Int(p, "rewardType") == 12) forSale.insert(Int(p, "rewardRefId"));
  std::map<int, int> charm;
  for (const char* t : {"wearList", "wearSetList"})
    for (const auto& w : Table(t))
      if (forSale.count(Int(w, "id"))) charm[Int(w, "characterId")] += Int(w, "factor");
  for (const auto& c : Table("characterList")) {
    if (Int(c, "isHero") != 1) continue;
    const int lead = Int(c, "id");
    EXPECT_GE(charm[lead], Int(c, "demandHappyEndingFactor")) << "lead " << lead;
    EXPECT_GE(charm[lead], 80) << "lead " << lead;
  }
}

}  // namespace
