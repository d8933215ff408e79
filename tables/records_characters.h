#pragma once
// Records of the tables about characters, stories, quests, resources, rewards,
// guides and events. Column members keep the tables' column names; members
// filled by SetData() are marked "derived".
#include <optional>
#include <string>
#include <vector>

#include "common/common.h"
#include "tables/table_data.h"

namespace hemline::tables {

class characterIdleSpeechList;
class characterWearEquipSpeechList;
class characterNotHaveWearEquipSpeechList;
class questList;
class eventEffectList;

// One character; ids 1-4 are the leading characters, 5 the player's heroine.
class characterList : public TableData {
 public:
  std::string textNameId, textBranchNameId, textNicknameId, textSNSIntroDescriptionId, textPhoneNumberId;
  std::string idleSpeechIdList, wearEquipSpeechIdList, notHaveWearEquipSpeechIdList;  // list cells of ids
  std::string pushPortraitFileName, snsPortraitFileName, smallPortraitFileName, gachaPortraitFileName,
      storyBGImageFileName;
  int factor = 0;
  int demandHappyEndingFactor = 0;
  int isHero = 0;  // yes/no
  std::string follower, following;

  std::string textName() const;
  std::string textBranchName() const;
  std::string textNickName() const;
  std::string textSNSIntroDescription() const;
  std::string textPhoneNumber() const;
  bool IsHero() const { return Common::GetIntTobool(isHero); }

  // Rows of the speech table whose nId is in the list cell, in the speech table's order.
  std::vector<const characterIdleSpeechList*> GetIdleSpeechDataList() const;
  std::vector<const characterWearEquipSpeechList*> GetWearEquipSpeechDataList() const;
  std::vector<const characterNotHaveWearEquipSpeechList*> GetNotHaveWearEquipSpeechDataList() const;

  static constexpr const char* kClassName = "characterList";
  static const RecordDescription& Description();
};

class characterIdleSpeechList : public TableData {
 public:
  std::string textDescriptionId, voiceFileName;
  std::string textDescription() const;
  static constexpr const char* kClassName = "characterIdleSpeechList";
  static const RecordDescription& Description();
};

class characterNotHaveWearEquipSpeechList : public TableData {
 public:
  std::string textDescriptionId, voiceFileName;
  std::string textDescription() const;
  static constexpr const char* kClassName = "characterNotHaveWearEquipSpeechList";
  static const RecordDescription& Description();
};

class characterWearEquipSpeechList : public TableData {
 public:
  int wearGrade = 0;
  std::string textDescriptionId, voiceFileName;
  std::string textDescription() const;
  static constexpr const char* kClassName = "characterWearEquipSpeechList";
  static const RecordDescription& Description();
};

class characterTouchSpeechList : public TableData {
 public:
  int characterId = 0;
  int part = 0;
  int factor = 0;
  std::string textDescriptionIdList;  // list cell of text ids
  std::string voiceFileName;
  std::vector<std::string> textDescriptionIds;  // derived

  // One of the texts at random, with "[FullName]" then "[Name]" replaced by the
  // player's names and the Korean particles resolved.
  std::string textDescription() const;
  void SetData() override;
  static constexpr const char* kClassName = "characterTouchSpeechList";
  static const RecordDescription& Description();
};

// Group table: grouped by id = the character id.
class characterFactorCommentList : public TableData {
 public:
  int characterId = 0;
  int grade = 0;
  int demandCharacterFactor = 0;
  std::string textDescriptionId;
  std::string textDescription() const;
  static constexpr const char* kClassName = "characterFactorCommentList";
  static const RecordDescription& Description();
};

// One side story.
class characterStoryList : public TableData {
 public:
  std::string textNameId, textDescriptionId;
  std::string scriptFileName;
  int characterId = 0;
  int uiType = 0, uiSubType = 0;
  int questId = 0;
  int buyResourceType = 0, buyResourceRefId = 0, buyResourceCount = 0;
  int serverType = 0;  // 0 every server, 1 Korean only, 2 global only

  std::string GetTextName() const;
  std::string GetTextDesc() const;
  const questList* questData() const;
  static constexpr const char* kClassName = "characterStoryList";
  static const RecordDescription& Description();
};

// One phone call.
class characterPhoneCallList : public TableData {
 public:
  std::string textNameId;
  std::string scriptFileName;
  std::string voiceFileName;
  int sortNumber = 0;
  int isVideoCall = 0;  // yes/no
  int characterId = 0;
  int questId = 0;
  int buyResourceType = 0, buyResourceRefId = 0, buyResourceCount = 0;

  std::string GetTextName() const;
  bool IsVideoCall() const { return Common::GetIntTobool(isVideoCall); }
  static constexpr const char* kClassName = "characterPhoneCallList";
  static const RecordDescription& Description();
};

// One social-network post (file "characterSNSPostList").
class characterSNSpostList : public TableData {
 public:
  std::string thumbnailFileName, imageFileName, illustFileName;
  int characterId = 0;
  int isBase = 0;  // yes/no
  std::string voiceFileName;
  std::string scriptFileName;
  int linkStageId = 0;

  bool isBaseSNS() const { return isBase == 1; }
  bool isIllust() const { return !illustFileName.empty() && illustFileName != "0"; }
  bool isVoice() const { return !voiceFileName.empty() && voiceFileName != "0"; }
  bool isLink() const { return linkStageId != 0; }
  static constexpr const char* kClassName = "characterSNSpostList";
  static const RecordDescription& Description();
};

// One main-story episode; id is the episode number.
class stageList : public TableData {
 public:
  std::string textNameId, textCloseDescriptionId;
  std::string imageFileName, listImageFileName;
  std::string branchIconImageFileName, textBranchDescriptionId;
  std::string scriptFileName;
  std::string noticeScriptFileName;
  int totalConditionChoicesCount = 0;
  std::string completeRewardTypeList, completeRewardRefIdList, completeRewardCountList;  // parallel list cells
  int perfectCompleteRewardType = 0, perfectCompleteRewardRefId = 0, perfectCompleteRewardCount = 0;

  std::vector<RewardItem> completeRewardList;  // derived
  std::optional<RewardItem> perfectReward;     // derived; none when the type is 0

  std::string textName() const;
  // Unequal parallel reward lists are a TableDataError.
  void SetData() override;
  static constexpr const char* kClassName = "stageList";
  static const RecordDescription& Description();
};

// A condition that opens stories and calls.
class questList : public TableData {
 public:
  int missionType = 0;  // QuestMissionType
  int missionValue = 0;
  int missionCount = 0;
  Common::Enum::QuestMissionType questMissionType() const {
    return static_cast<Common::Enum::QuestMissionType>(missionType);
  }
  static constexpr const char* kClassName = "questList";
  static const RecordDescription& Description();
};

// Dictionary keyed by `type`, not by id.
class questMissionTypeList : public TableData {
 public:
  int type = 0;  // QuestMissionType
  std::string textDescriptionId;
  std::string textDescription() const;
  static constexpr const char* kClassName = "questMissionTypeList";
  static const RecordDescription& Description();
};

// One countable resource: 101 gold, 102 ticket, 103 draw mileage, 104 store mileage.
class resourceList : public ItemData {
 public:
  std::string iconFileName;  // in "Images/UI/3_item/"
  int defaultCount = 0;
  int maxCount = 0;
  static constexpr const char* kClassName = "resourceList";
  static const RecordDescription& Description();
};

// Names and icons of reward kinds; id is a RewardType value.
class rewardTypeList : public ItemData {
 public:
  std::string iconFileName;
  static constexpr const char* kClassName = "rewardTypeList";
  static const RecordDescription& Description();
};

class speechBubblePosList : public TableData {
 public:
  float posX = 0, posY = 0;
  Common::Vector2 pos() const { return {posX, posY}; }
  static constexpr const char* kClassName = "speechBubblePosList";
  static const RecordDescription& Description();
};

// One page of an illustrated guide.
class guideList : public TableData {
 public:
  int type = 0;
  int page = 0;
  std::string imageFileName;
  int left = 0, top = 0, right = 0, bottom = 0;
  std::string textDescriptionId;
  bool isMask = false;  // derived: any inset is not 0

  std::string textDescription() const;
  void SetData() override;
  static constexpr const char* kClassName = "guideList";
  static const RecordDescription& Description();
};

// One promotional event.
class eventList : public TableData {
 public:
  std::string startDate, endDate, addressInputDate;  // date-time texts
  std::string iconFileName;
  std::string linkAddress;
  int effectGroupId = 0;

  // Parsed date-times; a text that does not parse is a TableDataError.
  Common::DateTime startDateTime() const;
  Common::DateTime endDateTime() const;
  Common::DateTime addressTime() const;
  // The eventEffectList rows whose group is effectGroupId, in table order.
  std::vector<const eventEffectList*> GetEffectDataList() const;
  static constexpr const char* kClassName = "eventList";
  static const RecordDescription& Description();
};

class eventEffectList : public TableData {
 public:
  int group = 0;
  int purchaseAccumulateCount = 0;
  static constexpr const char* kClassName = "eventEffectList";
  static const RecordDescription& Description();
};

}  // namespace hemline::tables
