#pragma once
// DataManager: owns the tables and the player record and carries the game
// rules. Screens read through `table` and `userData` and change the record only
// through the operations below. Everything the rules need from the UI, audio,
// network and engine goes through `services()` (data/game_services.h).
//
// The operations are grouped by rule family; each family lives in its own .cpp:
//   data_manager.cpp   record life, names, server and login keys, game clock, set-up
//   reward_rules.cpp   rewards and payments
//   story_rules.cpp    story progress, quests, factor
//   wardrobe_rules.cpp wear copies and pieces
//   mall_rules.cpp     shopping mall, parcels, store purchases, store mileage
//   random_rules.cpp   draw weights
//   red_dot_rules.cpp  notices and red dots
//   timed_rules.cpp    settlements, ads, landing pages, offerwall, mail, posts, events
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/game_services.h"
#include "data/post_data.h"
#include "data/red_dot_widget.h"
#include "data/reward_item.h"
#include "data/user.h"
#include "platform/core/singleton.h"
#include "tables/table_context.h"
#include "tables/table_storage.h"

namespace hemline {

enum class Language { Korean, English };

class DataManager : public MonoSingleton<DataManager> {
 public:
  using ItemData = hemline::ItemData;
  using ResourceData = hemline::ResourceData;
  using PostData = hemline::PostData;
  using PostItemData = hemline::PostItemData;
  using User = hemline::User;
  using Callback = std::function<void()>;

  // The progress view of one story, built once per run.
  struct StoryGameData {
    std::vector<const tables::StoryData*> storyDataList;
    const tables::stageList* stageData = nullptr;
    const tables::characterStoryList* subStoryData = nullptr;
    const tables::characterPhoneCallList* callStoryData = nullptr;
    std::vector<ItemData> completeRewardDataList;
    std::optional<ItemData> perfectRewardData;

    void SetData(const std::string& scriptName);
    int GetAchivePercent() const;  // main episodes only
    const std::optional<ItemData>& GetPerfectRewardData() const { return perfectRewardData; }
    const std::vector<ItemData>& GetCompleteRewardDataList() const { return completeRewardDataList; }
  };

  // One prize of a draw pool with its weight in 1/100000 of the pool.
  struct RandomData {
    int id = 0;
    int per = 0;
    Common::Enum::RewardType rewardType{};
    int rewardRefId = 0;
    int rewardCount = 0;
    const tables::randomObjectRewardList* rewardData = nullptr;
    const tables::randomObjectRewardList* GetRewardData() const { return rewardData; }
  };

  DataManager();
  ~DataManager() override;

  // The live data manager. Tools and tests construct one directly (no engine
  // needed); in the game it is the manager component of the base scene.
  static DataManager* Instance();

  // --- fields
  std::vector<RedDotWidget*> activeReddotList;
  std::vector<PostData> userPostDataList;
  tables::TYPE_PARSER parser = tables::TYPE_PARSER::Json;
  tables::TableStorage table;
  std::unique_ptr<User> userData;
  std::string adID;
  bool typingEffect = true;
  std::map<std::string, StoryGameData> dicStoryGameData;
  double differenceTimestamp = 0;  // device clock minus server clock, seconds
  double debugClockOffset = 0;     // seconds the bot's `clock` command moved the game clock; 0 in play
  Language localLang = Language::Korean;
  bool isInit = false;
  bool isFrontAdView = false;
  std::string server;
  bool isReviewPopup = false;
  double noticeTime = std::numeric_limits<double>::lowest();  // game-clock Unix seconds
  std::map<int, std::vector<RandomData>> dicRandomData;

  // --- seams
  GameServices& services() { return *services_; }
  void SetServices(std::unique_ptr<GameServices> services);
  // Device local date and time as Unix seconds (no time-zone conversion). Tests install a fake.
  void SetDeviceClock(std::function<double()> clock) { deviceClock_ = std::move(clock); }
  double DeviceNow() const { return deviceClock_(); }

  // --- record life
  // Called by the server load with the "DATA" object: an empty object makes a new player.
  // Returns the members that could not be read (empty for a clean record).
  std::vector<std::string> SetUserData(const nlohmann::json& data);
  std::vector<std::string> SetUserData(const nlohmann::ordered_json& data);  // keeps the stored member order
  // Asks for a save at the end of the frame; several requests in one frame send one state.
  void SaveUserData();
  void DeleteUserData();
  void ReStart(bool binding);

  // --- names
  void SetUserName(const std::string& lastName, const std::string& firstName);
  std::string GetUserName() const;
  std::string GetUserFullName() const;
  int GetIdFromName(const std::string& name) const;
  std::string GetNameFromID(int id) const;
  std::string GetLocalization(const std::string& key) const;

  // --- server and language
  void InitServer();
  void SetServer(const std::string& code);
  bool IsKRServer() const { return server == "KR"; }
  Language CurrentLang() const { return localLang; }
  std::string GetPackageName() const;

  // --- login type and guest id (per server)
  void SetLoginType(int type);
  int GetLoginType();
  // Forgets the current server's login type: its next title start is a first start.
  void DeleteLoginType();
  void SetGuestUserID(const std::string& id);
  std::string GetGuestUserID();

  // --- game clock
  void SetInGameTime(double serverTimestamp);
  // The application regained (true) or lost focus: with a record, the server's time is asked again.
  void OnApplicationFocus(bool focus);
  double GetNowTimestamp() const;
  Date Today() const;                   // the date of Now
  double SecondsSinceMidnight() const;  // of Now

  // --- set-up after the tables are loaded
  void SetInit();

  // --- rewards and payments
  void GetRewards(const std::vector<ItemData>& list, bool isPopup, Callback okCallback = {});
  void GetReward(int type, int refId, int count, bool isPopup, Callback okCallback = {});
  void GetReward(Common::Enum::RewardType type, int refId, int count, bool isPopup, Callback okCallback = {});
  void GetReward(const ItemData& item, bool isPopup, Callback okCallback = {});
  bool CheckUseResource(int id, int count) const;
  bool CheckUseResources(const std::vector<ResourceData>& list) const;
  void UseResource(int id, int count, bool save);
  void UseResources(const std::vector<ResourceData>& list, bool save);
  // The currency log forms: the int form for a resource reward, the item forms for each resource item.
  void InsertLog(const std::string& tag, const ItemData& item, const std::string& desc);
  void InsertLog(const std::string& tag, const std::vector<ItemData>& items, const std::string& desc);

  // --- story progress
  void SetStoryGameData();
  StoryGameData* GetStoryGameData(const std::string& fileName);
  std::vector<StoryGameData*> GetMainStoryGameDataList();
  void BuyStory(const std::string& name);
  void ReadStory(const std::string& name);
  bool IsHaveStory(const std::string& name) const;
  bool CanReadStory(const std::string& name) const { return IsHaveStory(name); }
  bool IsReadStory(const std::string& name) const;
  bool IsGetCompleteReward(const std::string& name) const;
  bool IsGetPerfectReward(const std::string& name) const;
  void AddSelectIdxStory(const std::string& name, int idx, int order);
  int GetStorySelectCount(const std::string& name) const;
  void AddStorySelectCharid(const std::string& name, int charId);
  bool IsStorySelectCharId(const std::string& name, int charId) const;
  void GetStoryCompleteReward(int storyId, Callback callback = {});
  void GetStoryPerfectReward(int storyId, Callback callback = {});
  int GetLastReadMainStoryIdx() const;
  void SetLastReadMainStoryIdx(int idx);
  bool CheckMission(int missionId) const;
  std::string GetMissionDesc(int missionId) const;
  int GetCharacterFactor(int charId) const;
  int GetCharacterFactorGrade(int charId) const;
  bool IsAddFactorCharacterUpgrade(int charId, int addFactor) const;

  // --- wardrobe
  WearData* GetWearData(int id);
  bool CheckGetWear(int id) const;
  std::vector<WearData*> GetWearDataList();
  std::vector<WearData*> GetCharWearDataList(int charId);
  std::vector<const tables::wearSetList*> GetCharSetWearDataList(int charId);
  void GetWear(int id, int count);
  void GetWearPiece(int id, int count);
  void SendWear(int id, int count);
  void SellWearPiece(int id);
  std::vector<int>& GetCharacterEquipWearList(int charId);
  void SetCharacterWear(int charId, const std::vector<int>& ids);

  // --- shopping mall and store
  int GetLvCalc(int exp) const;
  int GetRemainderExp(int exp) const;
  void GetLvAndRemainderExp(int& lv, int& remainder) const;
  int GetShoppingMallLv() const;
  void AddShoppingMallExp(int addExp);
  void CheckLvUp();
  void CheckLvUpReward();
  int UsableParcelCount() const;  // first guestCount slots of the current level, no more than exist
  void ParcelRegisterWear(int idx, int wearId);
  void SendParcel(int idx);
  void GetParcelReward(int idx);
  bool CanBuyShopItem(int id) const;
  void UpdateShopItemData(int id, int count);
  void UpdateShopItemData(const tables::shopContentsList& good, int count);
  void BuyShopItem(const tables::shopContentsList& good);         // with game resources
  void BuyShopItemPackage(const tables::shopContentsList& good);  // the package grant, without a price
  bool CanStoreLevelUp() const;
  void StoreLevelUp();
  bool IsCloseStoreMileage();
  bool CheckCurrentStoreMileageReward(const tables::shopCashMileageList& row) const;
  void SetStoreMileageReward(int point);

  // --- draws
  void SetRandomData();
  std::vector<RandomData> GetRandomDataList(int poolId) const;
  bool IsTryGacha(int leverId) const;
  bool IsTryGacha() const;

  // --- notices and red dots
  void AddReddot(RedDotWidget* widget);
  void RemoveReddot(RedDotWidget* widget);
  void UpdateReddot();
  bool IsOnRedDot(Common::Enum::RedDotNoticeType type, const std::string& sub = "") const;
  void CheckRedDot(Common::Enum::RedDotNoticeType type, const std::string& sub = "");
  void CheckNoticeDailyRedDot(const std::string& prefId);
  bool IsNoticeDailyRedDot(const std::string& prefId) const;
  bool IsNoticeAdMissionRedDot(int id) const;
  bool IsNoticeRewardTimer() const;
  bool IsNoticeManagementReddot() const;
  bool IsNoticeGachaRedDot() const;
  bool IsNoticeFittingRoom() const;
  bool IsNoticeFittingRoomCharacter(int charId) const;
  bool IsNoticeFactor() const;
  bool IsNoticeCallAll() const;
  bool IsNoticeCallCharacter(int charId) const;
  std::vector<int> GetCharacterNoticeSNSPost(int charId) const;
  std::vector<int> GetAllNoticeSNSPost() const;
  bool IsNoticeReplySNSPost(int charId, int postId) const;
  bool IsNoticeAllSubStory() const;
  bool IsNoticeSubStoryCharacter(int charId) const;
  bool IsNoticeSubStoryOpen(int storyId) const;
  bool IsNoticeSubStoryRead(int storyId) const;
  bool IsNoticeMainStoryRead(int storyId) const;
  bool IsNoticeMainStoryReward(int storyId) const;
  bool IsNoticeAllMainStory() const;
  bool IsNoticeAllMainStoryReward() const;
  // Per-item flags kept on the device.
  bool IsNoticeFittingRoomWear(int wearId) const;
  void SetNoticeFittingRoomWear(int wearId, bool on);
  bool IsNoticeCharacterUpgrade(int charId) const;
  void SetNoticeCharUpgrade(int charId, bool on);
  bool IsNoticeCall(int callId) const;
  void SetNoticeCall(int callId, bool on);
  bool IsNoticeGetSNSPost(int postId) const;
  void SetNoticeSNSPost(int postId, bool on);
  bool IsNoticeSubStoryPref(int storyId) const;
  void SetNoticeSubStory(int storyId, bool on);

  // --- timed settlements
  std::vector<int> GetRewardTimeDatas() const;
  void SetRewardTimeData(int idx, bool isAd);
  // --- rewarded advertisements
  void AdView(int id);
  int GetAdCount(int id, bool isDaily = true) const;
  bool CanAdView(int id) const;
  int GetAdMileageRewardCount(int id) const;
  bool IsGetAdMileageReward(int id) const;
  void GetAdMileageReward(int id);
  // --- advertised pages and offerwall
  bool IsGetLandingReward(int id) const;
  void GetLandingReward(int id);
  void OfferwallRewardFunc(int count);
  // The offerwall grant of one spend receipt: the receipt goes into the record
  // with the gold, in the same save; a receipt already recorded grants nothing.
  // False when it was already granted.
  bool OfferwallRewardFunc(int count, int receiptId);
  // Receipts the provider has confirmed leave the record.
  void ForgetOfferwallReceipts(const std::vector<int>& receiptIds);
  // --- mail
  void SetPostDataList(std::vector<PostData> list) { userPostDataList = std::move(list); }
  const std::vector<PostData>& GetPostDataList() const { return userPostDataList; }
  void DeletePostData(const PostData& post);
  void RecievePostData(const PostData& post, Callback callback);
  void RecievePostDataList(const std::vector<PostData>& posts, Callback callback);
  void GetPostReward(const std::vector<PostItemData>& items, Callback okCallback = {});
  // --- social-network posts
  std::vector<SNSPostData>& GetSNSPostDataList(int charId);
  SNSPostData* GetSnsPostData(int charId, int postId);
  bool HaveSNSPostData(int charId, int postId) const;
  void AddSnsData(int postId, bool notice);
  void AddSnsData(int charId, int postId, bool notice);
  void AddSnsData(int charId, SNSPostData post, bool notice);
  void UpdateSnsData(int charId, const SNSPostData& post);
  // The comment records of a post script from the downloaded set (empty when it is
  // missing), read once per record load.
  const std::vector<SNSCommentData>& CommentScript(const std::string& scriptName);
  void ClearCommentScripts() { commentScripts_.clear(); }
  int GetSNSSelectCharId() const;
  void SetSNSSelectCharId(int charId);
  // --- events and notices
  std::vector<const tables::eventList*> GetActiveEventDataList() const;
  void Notice();
  void ReadyReviewPopup() { isReviewPopup = true; }
  void ReviewPopup();
  void ActiveFrontAdView();
  // The device's date as "yyyy-MM-dd": the form "FrontAdViewOff" holds.
  std::string DeviceDateText() const;

 private:
  void ApplyReward(const ItemData& item);  // one item's effect, no popup, no save
  StorySaveData& StoryEntry(const std::string& name);
  const StorySaveData* FindStoryEntry(const std::string& name) const;
  const tables::wear* FindWear(int id) const;
  int GradeOfFactor(int charId, int factor) const;
  bool IsDay(double timestamp, Date day) const;
  std::vector<double>& PruneToToday(std::map<int, std::vector<double>>& dic, int id) const;

  // What the table records read of the running game (language, names, record facts).
  class RecordContext : public tables::TableContext {
   public:
    explicit RecordContext(const DataManager& dm) : dm_(dm) {}
    const tables::TableStorage& table() const override { return dm_.table; }
    bool IsKorean() const override { return dm_.localLang == Language::Korean; }
    std::string GetUserName() const override { return dm_.GetUserName(); }
    std::string GetUserFullName() const override { return dm_.GetUserFullName(); }
    int GetIdFromName(const std::string& name) const override { return dm_.GetIdFromName(name); }
    bool HasWear(int wearId) const override { return dm_.CheckGetWear(wearId); }
    int GetShoppingMallLevel() const override { return dm_.GetShoppingMallLv(); }
    int GetCashMileageLevel() const override { return dm_.userData ? dm_.userData->storeMileageLevel : 0; }

   private:
    const DataManager& dm_;
  };

  RecordContext context_{*this};
  std::unique_ptr<GameServices> services_;
  std::function<double()> deviceClock_;
  bool savePending_ = false;
  // Handed out for characters without an entry, or when there is no record.
  std::vector<SNSPostData> emptyPosts_;
  std::vector<int> emptyEquip_;
  std::map<std::string, std::vector<SNSCommentData>> commentScripts_;
};

}  // namespace hemline
