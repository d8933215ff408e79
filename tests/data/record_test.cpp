// The player record: a new player, the saved form, reading damaged records,
// saving at the end of the frame, names, server and login keys, the clock,
// restart and deletion.
#include <algorithm>

#include "data_fixture.h"

namespace hemline::testing {
namespace {

using Common::Enum::RewardType;

// An empty object is not an error: SetUserData takes it as a player without a record and fills in
// the starting state, with resources, wear, posts and stories. The grants leave their usual
// traces, such as flags and sounds, but nothing is saved until the frame ends.
TEST_F(DataTest, EmptyDataMakesANewPlayer) {
  Load();
  EXPECT_TRUE(dm.SetUserData(nlohmann::json::object()).empty());
  const User& u = user();
  ASSERT_EQ(u.parcelDataList.size(), 4u);
  for (const ParcelData& p : u.parcelDataList) EXPECT_EQ(p, ParcelData{});
  EXPECT_EQ(u.Gold(), 1000);
  EXPECT_EQ(u.Ticket(), 5);
  EXPECT_EQ(u.gachaMileage, 0);
  // Every character, base wear on; the heroine's own base wear is worn but not held as a record.
  ASSERT_EQ(u.dicCharData.size(), 5u);
  EXPECT_EQ(u.dicCharData.at(1).equipWearList, (std::vector<int>{1001, 1002}));
  EXPECT_EQ(u.dicCharData.at(5).equipWearList, (std::vector<int>{5001}));
  EXPECT_EQ(u.wearOrder, (std::vector<int>{1001, 1002}));
  EXPECT_EQ(u.dicWearData.at(1001).getCount, 1);
  // Base posts are put in front one by one: reverse table order, flagged, no on-screen notice.
  const auto& posts = u.dicCharData.at(1).snsPostDataList;
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].dataId, 2);
  EXPECT_EQ(posts[1].dataId, 1);
  EXPECT_TRUE(dm.IsNoticeGetSNSPost(1));
  EXPECT_TRUE(fake->newSnsCharIds.empty());
  EXPECT_TRUE(dm.IsHaveStory("mainstory_1"));
  EXPECT_FALSE(dm.IsReadStory("mainstory_1"));
  // Default resources are granted with their sounds, and all the grants go out as one save.
  EXPECT_EQ(fake->effects, (std::vector<std::string>{"ui_getgold", "ui_ticket1"}));
  EXPECT_TRUE(fake->savedRecords.empty());
  fake->EndFrame();
  EXPECT_EQ(fake->savedRecords.size(), 1u);
}

TEST_F(DataTest, SavesAtTheEndOfTheFrameOncePerFrame) {
  NewPlayer();
  // Two explicit requests surround a reward, the first made before the gold changes. The record is
  // written only when the frame ends, so the single save holds 1000 + 5 = 1005 gold.
  dm.SaveUserData();
  dm.GetReward(RewardType::Resource, 101, 5, false);
  dm.SaveUserData();
  EXPECT_TRUE(fake->savedRecords.empty());
  fake->EndFrame();
  ASSERT_EQ(fake->savedRecords.size(), 1u);
  // The saved state is the one at the end of the frame, with every change of the frame.
  EXPECT_NE(fake->savedRecords[0].find("\"Gold\":1005"), std::string::npos);
  dm.SaveUserData();
  fake->EndFrame();
  EXPECT_EQ(fake->savedRecords.size(), 2u);
}

TEST_F(DataTest, SavedFormUsesMemberNamesAndKeyTexts) {
  NewPlayer();
  user().dicDailyBuyShopItemCount[1][Date(std::chrono::days(20522))] = 2;  // 2026-03-10
  user().dicAdViewDelay[2] = 1.5;
  // The ordered form keeps members as they were written; a plain nlohmann::json would sort the
  // keys, and the list below could not check the order.
  const nlohmann::ordered_json saved = UserRecordToJson(user());
  std::vector<std::string> names;
  for (auto it = saved.begin(); it != saved.end(); ++it) names.push_back(it.key());
  EXPECT_EQ(names, (std::vector<std::string>{"firstName",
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
                                             "offerwallReceiptList"}));
  // Map keys must be text in JSON: integers are written in decimal and days as a date with the
  // time at midnight.
  EXPECT_EQ(saved["dicDailyBuyShopItemCount"].dump(), R"({"1":{"2026-03-10T00:00:00":2}})");
  EXPECT_EQ(saved["dicWearData"]["1001"].dump(), R"({"id":1001,"getCount":1,"sendCount":0,"havePieceCount":0})");
  EXPECT_EQ(saved["dicAdViewDelay"].dump(), R"({"2":1.5})");
  EXPECT_EQ(saved["storeMileageLevel"], 1001);
  // Index 0 is post 2, since base posts are put in front. Timestamps are doubles and keep a
  // decimal point even for whole values, here 10:00 UTC on 2026-03-10.
  EXPECT_EQ(
      saved["dicCharData"]["1"]["snsPostDataList"][0].dump(),
      R"({"dataId":2,"openIdx":1,"dicSelectIdx":{},"lastGetCommentTimestamp":1773136800.0,"waitGetCommentTimestamp":0.0})");
}

// Every story, every wear, four characters with 50 posts each, counters of several days.
void FillLargeRecord(User& u) {
  u.firstName = "지우";
  u.lastName = "한";
  u.RestoreGold(123456);
  u.RestoreTicket(789);
  u.gachaMileage = 42;
  u.storeMileage = 2100;
  u.getMileageRewardPoint = 60;
  u.storeMileageLevel = 1002;
  u.isShoppingmMallLvUp = true;
  u.shoppingMallExp = 777;
  for (int s = 0; s < 200; ++s) {
    StorySaveData& entry = u.dicStoryData["story_" + std::to_string(s)];
    entry.isHave = true;
    // The periods 2, 3 and 5 share no factor, so the 200 stories cover every combination of the
    // three flags.
    entry.isComplete = s % 2 == 0;
    entry.isGetStoryCompleteReward = s % 3 == 0;
    entry.isGetStoryPerfectReward = s % 5 == 0;
    for (int row = 1; row <= 4; ++row) entry.AddSelectStory(row * 10 + s, row % 3);
    entry.selectCharIdList = {1 + s % 4, 2};
  }
  for (int w = 0; w < 400; ++w) {
    WearData record;
    // Ids run from 100000 down to 99601, so a reader that restores them in key order would turn
    // the list around.
    record.id = 100000 - w;  // added in an order that is not the key order
    record.getCount = w % 4;
    record.sendCount = w % 2;
    record.havePieceCount = w * 3;
    u.PutWear(record);
  }
  for (int g = 1; g <= 30; ++g) {
    u.dicBuyShopItemCount[g] = g * 2;
    for (int d = 0; d < 3; ++d) u.dicDailyBuyShopItemCount[g][Date(std::chrono::days(20520 + d))] = d + 1;
  }
  // Used and empty slots alternate: the position in the list is the slot number, so the empty ones
  // must be written too.
  u.parcelDataList = {{kDay0 + 0.25, 1101}, {0, 0}, {kDay0 + 600, 1102}, {0, 0}};
  u.dicRewardTimeData["20260310"] = {1, 2};
  for (int ad = 1; ad <= 10; ++ad) {
    u.dicAdViewCount[ad] = {kDay0 + ad, kDay0 + ad + 0.125};
    u.dicAdViewDelay[ad] = kDay0 + ad + 0.125;
    u.dicAdMileageReward[ad] = {kDay0 + 7.5};
  }
  for (int c = 1; c <= 4; ++c) {
    CharacterData& ch = u.dicCharData[c];
    ch.charId = c;
    ch.equipWearList = {c * 1000 + 1, c * 1000 + 2, c * 1000 + 3};
    for (int p = 0; p < 50; ++p) {
      SNSPostData post;
      post.dataId = c * 100 + p;
      post.openIdx = 1 + p % 7;
      post.dicSelectIdx = {{3, p % 2}, {9, 1}};
      post.lastGetCommentTimestamp = kDay0 + p * 61.75;
      // 0.1 has no exact binary form, so these values come back equal only if the text holds
      // enough digits; multiples of 61.75 and 0.125 are exact.
      post.waitGetCommentTimestamp = p * 0.1;
      ch.snsPostDataList.push_back(post);
    }
  }
  u.deletePostIdList = {4, 8, 15};
  u.landingRewardGetIdList = {1, 16, 23};
}

TEST_F(DataTest, LargeRecordSurvivesSaveAndLoadMemberByMember) {
  Load();
  User original;
  FillLargeRecord(original);
  // The record goes to text, back to a record and to text again: no problem may be reported, the
  // records must match and the second text must equal the first byte for byte.
  const std::string text = WriteUserRecord(original);
  User read;
  EXPECT_TRUE(ReadUserRecordText(text, read).empty());
  EXPECT_TRUE(read.SameRecord(original));
  EXPECT_EQ(read.Gold(), 123456);
  EXPECT_EQ(read.Ticket(), 789);
  EXPECT_EQ(read.wearOrder, original.wearOrder);  // the wardrobe keeps the order items first came in
  EXPECT_EQ(read.dicCharData.at(3).snsPostDataList[49], original.dicCharData.at(3).snsPostDataList[49]);
  EXPECT_EQ(WriteUserRecord(read), text);

  // A record put into the map directly is saved too, after the others.
  read.dicWearData[5] = WearData();
  // Writing to dicWearData by hand goes around PutWear. WearIds still lists id 5, at the end,
  // although it is the smallest key.
  read.dicWearData[5].id = 5;
  EXPECT_EQ(read.WearIds().back(), 5);
  EXPECT_NE(WriteUserRecord(read).find(R"("5":{"id":5,)"), std::string::npos);

  // Through the data manager's ordered load (the network path has its own test:
  // the answer itself must keep the order, see WardrobeOrderSurvivesTheLoadAnswerAndTheNextSave).
  dm.SetUserData(nlohmann::ordered_json::parse(text));
  EXPECT_TRUE(user().SameRecord(original));
}

TEST_F(DataTest, DirectWriterMatchesTheObjectModel) {
  Load();
  User u;
  FillLargeRecord(u);
  // WriteUserRecord must give exactly the text that the object model dumps. The name covers the
  // escapes: quote, backslash, tab, a control character without a short form, and Korean text that
  // dump() leaves as it is.
  u.firstName = "quote \" slash \\ tab \t bell \x07 한글";
  // Numbers whose text form easily differs between two writers: a fraction, a small and a large
  // exponent, negative zero and a whole number.
  u.dicAdViewDelay[1] = 0.1;
  u.dicAdViewDelay[2] = 1e-7;
  u.dicAdViewDelay[3] = 3e20;
  u.dicAdViewDelay[4] = -0.0;
  u.dicAdViewDelay[5] = 12345.0;
  EXPECT_EQ(WriteUserRecord(u), UserRecordToJson(u).dump());
  // A text that is not UTF-8 still gives a record the server can read.
  u.lastName = "\xff\xc3(\xed\xa0\x80";
  // Each byte that belongs to no valid character becomes U+FFFD: 0xff, a 0xc3 without its second
  // byte, and the three bytes of an encoded surrogate. The bracket in between is kept. A
  // comparison with dump() is not possible here, since by default it throws on such text.
  const std::string text = WriteUserRecord(u);
  User read;
  EXPECT_TRUE(ReadUserRecordText(text, read).empty());
  EXPECT_EQ(read.lastName, "\xEF\xBF\xBD\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(DataTest, DamagedRecordKeepsInitialValuesAndSaysWhich) {
  Load();
  // Damaged parts sit beside good ones, which shows how far a fault spreads: a bad value leaves
  // its member at the initial value, a bad key or entry drops that entry, and the rest is still
  // read.
  const auto data = nlohmann::ordered_json::parse(R"({
    "firstName": "지우",
    "Gold": "lots",
    "Ticket": 7,
    "storeMileageLevel": 1.5,
    "gachaMileage": 9999999999,
    "isShoppingmMallLvUp": 1,
    "dicWearData": {"x": {"id": 1}, "1101": {"id": 1101, "getCount": "2", "havePieceCount": 4}, "1102": []},
    "parcelDataList": [{"timestamp": "soon", "wearId": 1101}, 5],
    "dicDailyBuyShopItemCount": {"1": {"yesterday": 1, "2026-03-10T00:00:00": 2}},
    "dicCharData": {"1": {"charId": 1, "equipWearList": [1001, "x"], "snsPostDataList": null}},
    "dicStoryData": {"mainstory_1": {"isHave": true, "dicStoryIdxSelect": {"5": [1, 2]}, "mood": "happy"}},
    "favouriteColour": "red"
  })");
  const std::vector<std::string> problems = dm.SetUserData(data);
  const std::vector<std::string> expected = {
      "favouriteColour: unknown member, ignored",
      "Gold: expected an integer",
      "gachaMileage: integer out of range",
      "isShoppingmMallLvUp: expected true or false",
      "storeMileageLevel: expected an integer",
      "dicStoryData.mainstory_1.mood: unknown member, ignored",
      "dicDailyBuyShopItemCount.1.yesterday: key is not a date",
      "dicWearData.x: key is not a decimal integer",
      "dicWearData.1101.getCount: expected an integer",
      "dicWearData.1102: expected an object",
      "parcelDataList[0].timestamp: expected a number",
      "parcelDataList[1]: expected an object",
      "dicCharData.1.equipWearList[1]: expected an integer",
      "dicCharData.1.snsPostDataList: expected a list",
  };
  for (const std::string& p : expected)
    EXPECT_NE(std::find(problems.begin(), problems.end(), p), problems.end()) << "missing: " << p;
  EXPECT_EQ(problems.size(), expected.size());
  const User& u = user();
  EXPECT_EQ(u.firstName, "지우");
  // Not 1000: the starting gold belongs to an empty record, and a damaged one is not treated as a
  // new player.
  EXPECT_EQ(u.Gold(), 0);  // wrong type: initial value
  EXPECT_EQ(u.Ticket(), 7);
  EXPECT_EQ(u.storeMileageLevel, 1001);
  EXPECT_EQ(u.dicWearData.at(1101).getCount, 0);
  EXPECT_EQ(u.dicWearData.at(1101).havePieceCount, 4);
  EXPECT_EQ(u.dicWearData.count(1102), 0u);
  ASSERT_EQ(u.parcelDataList.size(), 1u);
  EXPECT_EQ(u.parcelDataList[0].wearId, 1101);
  EXPECT_EQ(u.dicDailyBuyShopItemCount.at(1).size(), 1u);
  EXPECT_EQ(u.dicCharData.at(1).equipWearList, (std::vector<int>{1001}));
  EXPECT_TRUE(dm.IsHaveStory("mainstory_1"));
  EXPECT_EQ(dm.GetStorySelectCount("mainstory_1"), 2);

  // Text that is no record at all reads nothing.
  User blank;
  // The first text lacks its closing bracket and fails to parse; the second is valid JSON of the
  // wrong kind. In both cases there is one message for the whole record.
  EXPECT_EQ(ReadUserRecordText("[1, 2", blank), (std::vector<std::string>{"record: not valid JSON"}));
  EXPECT_EQ(ReadUserRecordText("[1, 2]", blank), (std::vector<std::string>{"record: expected an object"}));
}

TEST_F(DataTest, PlayerNames) {
  NewPlayer();
  // The family name comes first in the arguments. The language only changes the full name, which
  // puts it last and adds a space in English.
  dm.SetUserName("김", "지우");
  fake->EndFrame();
  EXPECT_EQ(fake->savedRecords.size(), 1u);
  dm.SetUserName("김", "지우");
  fake->EndFrame();
  EXPECT_EQ(fake->savedRecords.size(), 1u);  // unchanged names are not saved again
  EXPECT_EQ(dm.GetUserName(), "지우");
  EXPECT_EQ(dm.GetUserFullName(), "김지우");
  dm.localLang = Language::English;
  EXPECT_EQ(dm.GetUserFullName(), "지우 김");
}

TEST_F(DataTest, IdFromSpeakerName) {
  Load();
  // Before a record exists only the characters' names and "FullName" are known.
  EXPECT_EQ(dm.GetIdFromName("FullName"), 5);
  // 6 is the answer for a name nobody has. Once the player takes this name below, the same text
  // gives 5, the heroine.
  EXPECT_EQ(dm.GetIdFromName("지우"), 6);
  dm.SetUserData(nlohmann::json::object());
  dm.SetUserName("김", "지우");
  // Character names are matched in the current language only: Minjun is 1 in English but unknown
  // in Korean.
  struct Case {
    bool korean;
    std::string name;
    int id;
  } cases[] = {
      {true, "", 6},         {true, "민준", 1},   {true, "하준", 4},   {true, "Minjun", 6},
      {true, "FullName", 5}, {true, "지우", 5},   {true, "김지우", 5}, {true, "나", 6},
      {false, "Minjun", 1},  {false, "Hajun", 4}, {false, "민준", 6},  {false, "지우 김", 5},
  };
  for (const Case& c : cases) {
    dm.localLang = c.korean ? Language::Korean : Language::English;
    EXPECT_EQ(dm.GetIdFromName(c.name), c.id) << c.name;
  }
}

TEST_F(DataTest, ServerChoiceAndLoginKeys) {
  struct Case {
    std::string connectServer;
    int olderLoginType;  // -1: none
    bool systemKorean;
    std::string server;
  } cases[] = {
      {"", -1, false, "GB"},
      {"", -1, true, "KR"},
      {"GB", 2, true, "GB"},  // chosen before: nothing else is asked
      {"", 2, false, "KR"},   // logged in before
  };
  for (const Case& c : cases) {
    // Each case starts with new preferences and no server, so InitServer has to decide. An earlier
    // choice wins, then an older login means KR, and only then does the system language count.
    Preferences::SetCurrent(Preferences::InMemory());
    if (!c.connectServer.empty()) Common::Pref::Set("connectServer", c.connectServer);
    if (c.olderLoginType != -1) Common::Pref::Set("LoginType", c.olderLoginType);
    fake->systemKorean = c.systemKorean;
    dm.server.clear();
    dm.InitServer();
    EXPECT_EQ(dm.server, c.server);
    EXPECT_EQ(dm.localLang, c.server == "KR" ? Language::Korean : Language::English);
    EXPECT_EQ(Common::Pref::GetString("connectServer"), c.server);
    // An upgraded install keeps its login on the server it was on: no first start.
    EXPECT_EQ(dm.GetLoginType(), c.olderLoginType);
    EXPECT_FALSE(Preferences::Current().HasKey("LoginType"));
    // This key would appear if the old login were moved while the server name was still empty.
    EXPECT_FALSE(Preferences::Current().HasKey("LoginType_"));
    if (c.olderLoginType != -1) {
      EXPECT_EQ(Common::Pref::GetInt("LoginType_" + c.server, -1), c.olderLoginType);
    }
  }

  Preferences::SetCurrent(Preferences::InMemory());
  dm.server = "KR";
  // Here the old keys appear with the server already set and without InitServer. Reading them
  // moves them to keys of the current server, so the plain keys are gone after the first read.
  Common::Pref::Set("LoginType", 1);
  Common::Pref::Set("deviceUserId", "guest-7");
  EXPECT_EQ(dm.GetLoginType(), 1);
  EXPECT_EQ(dm.GetGuestUserID(), "guest-7");
  EXPECT_FALSE(Preferences::Current().HasKey("LoginType"));
  EXPECT_FALSE(Preferences::Current().HasKey("deviceUserId"));
  dm.server = "GB";
  EXPECT_EQ(dm.GetLoginType(), -1);  // each server keeps its own login
  EXPECT_EQ(dm.GetGuestUserID(), "");
  dm.SetLoginType(3);
  dm.server = "KR";
  EXPECT_EQ(dm.GetLoginType(), 1);
  EXPECT_EQ(dm.GetPackageName(), "com.hemline.game");
  dm.server = "GB";
  EXPECT_EQ(dm.GetPackageName(), "com.hemline.game_gb");
}

TEST_F(DataTest, GameClockFollowsTheServer) {
  Load();
  now = kDay0 + 86400 - 30;                   // the device says 23:59:30
  // The game clock keeps its difference to the device, here 86400 + 130 seconds, and applies it to
  // later readings. Sixty seconds on the device are then sixty in the game: 100 + 60 = 160 after
  // midnight, on day 20522 + 2 = 20524.
  dm.SetInGameTime(kDay0 + 2 * 86400 + 100);  // the server says 00:01:40 two days later
  EXPECT_DOUBLE_EQ(dm.GetNowTimestamp(), kDay0 + 2 * 86400 + 100);
  now += 60;
  EXPECT_DOUBLE_EQ(dm.GetNowTimestamp(), kDay0 + 2 * 86400 + 160);
  EXPECT_EQ(dm.Today(), Date(std::chrono::days(20524)));
  EXPECT_DOUBLE_EQ(dm.SecondsSinceMidnight(), 160);
  dm.OnApplicationFocus(true);
  EXPECT_EQ(fake->serverTimeRequests, 0);  // no record yet
  dm.SetUserData(nlohmann::json::object());
  // Only gaining focus asks for the server time; losing it asks nothing, so the count is 1.
  dm.OnApplicationFocus(false);
  dm.OnApplicationFocus(true);
  EXPECT_EQ(fake->serverTimeRequests, 1);
}

TEST_F(DataTest, RestartAndDelete) {
  NewPlayer();
  Common::Pref::Set("LoginType", 2);
  // The restart runs in three steps: the login is kept under its server key and audio stops at
  // once, the record goes after half a second, and the logo screen comes a frame later. The fake
  // only stores the callbacks, so the later steps are run by hand.
  dm.ReStart(true);
  EXPECT_EQ(Common::Pref::GetInt("LoginType_KR", -1), 2);
  EXPECT_EQ(fake->audioStops, 1);
  ASSERT_EQ(fake->delayed.size(), 1u);
  EXPECT_DOUBLE_EQ(fake->delayed[0].first, 0.5);
  EXPECT_TRUE(dm.userData);
  fake->delayed[0].second();
  EXPECT_FALSE(dm.userData);
  EXPECT_EQ(fake->popupCloses, 1);
  EXPECT_EQ(fake->logoGotos, 0);
  ASSERT_EQ(fake->nextFrame.size(), 1u);
  fake->nextFrame[0]();
  EXPECT_EQ(fake->logoGotos, 1);

  Common::Pref::Set("SNSCharPref", 3);
  // No record is in memory any more at this point; the preference is cleared and the deletion
  // requested all the same.
  dm.DeleteUserData();
  EXPECT_FALSE(Preferences::Current().HasKey("SNSCharPref"));
  EXPECT_EQ(fake->toasts, (std::vector<std::string>{"Delete"}));
  EXPECT_EQ(fake->deletes, 1);
}

}  // namespace
}  // namespace hemline::testing
