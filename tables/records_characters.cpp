// Member descriptions, post-processing and getters of the character, story,
// quest, resource, guide and event tables.
#include "tables/records_characters.h"

#include <algorithm>

#include "tables/detail/describer.h"
#include "tables/localization.h"
#include "tables/table_context.h"
#include "tables/table_storage.h"

namespace hemline::tables {

using detail::Describer;
using detail::TableDataMembers;

namespace {

const TableStorage& Tables() { return TableContext::Current().table(); }

// Rows of table S whose nId is among the numbers of `cell`, in S's order.
template <class S>
std::vector<const S*> RowsListedIn(const std::string& cell) {
  const std::vector<int> ids = Common::GetListToInt(cell);
  std::vector<const S*> out;
  for (const S* row : Tables().GetDataList<S>())
    if (std::find(ids.begin(), ids.end(), row->nId()) != ids.end()) out.push_back(row);
  return out;
}

Common::DateTime ParseDate(const std::string& text, const char* column) {
  Common::DateTime t;
  if (!Common::TryParseDateTime(text, t))
    throw TableDataError(std::string("eventList.") + column + ": '" + text + "' is not a date-time");
  return t;
}

}  // namespace

// characterList

const RecordDescription& characterList::Description() {
  static const RecordDescription d = [] {
    Describer<characterList> b(kClassName);
    return TableDataMembers(b)
        .Field("textNameId", &characterList::textNameId)
        .Field("textBranchNameId", &characterList::textBranchNameId)
        .Field("textNicknameId", &characterList::textNicknameId)
        .Field("textSNSIntroDescriptionId", &characterList::textSNSIntroDescriptionId)
        .Field("textPhoneNumberId", &characterList::textPhoneNumberId)
        .Field("idleSpeechIdList", &characterList::idleSpeechIdList)
        .Field("wearEquipSpeechIdList", &characterList::wearEquipSpeechIdList)
        .Field("notHaveWearEquipSpeechIdList", &characterList::notHaveWearEquipSpeechIdList)
        .Field("pushPortraitFileName", &characterList::pushPortraitFileName)
        .Field("snsPortraitFileName", &characterList::snsPortraitFileName)
        .Field("smallPortraitFileName", &characterList::smallPortraitFileName)
        .Field("gachaPortraitFileName", &characterList::gachaPortraitFileName)
        .Field("storyBGImageFileName", &characterList::storyBGImageFileName)
        .Field("factor", &characterList::factor)
        .Field("demandHappyEndingFactor", &characterList::demandHappyEndingFactor)
        .Field("isHero", &characterList::isHero)
        .Field("follower", &characterList::follower)
        .Field("following", &characterList::following)
        .Build();
  }();
  return d;
}

std::string characterList::textName() const { return GetLocalization(textNameId); }
std::string characterList::textBranchName() const { return GetLocalization(textBranchNameId); }
std::string characterList::textNickName() const { return GetLocalization(textNicknameId); }
std::string characterList::textSNSIntroDescription() const { return GetLocalization(textSNSIntroDescriptionId); }
std::string characterList::textPhoneNumber() const { return GetLocalization(textPhoneNumberId); }

std::vector<const characterIdleSpeechList*> characterList::GetIdleSpeechDataList() const {
  return RowsListedIn<characterIdleSpeechList>(idleSpeechIdList);
}
std::vector<const characterWearEquipSpeechList*> characterList::GetWearEquipSpeechDataList() const {
  return RowsListedIn<characterWearEquipSpeechList>(wearEquipSpeechIdList);
}
std::vector<const characterNotHaveWearEquipSpeechList*> characterList::GetNotHaveWearEquipSpeechDataList() const {
  return RowsListedIn<characterNotHaveWearEquipSpeechList>(notHaveWearEquipSpeechIdList);
}

// Speech tables

const RecordDescription& characterIdleSpeechList::Description() {
  static const RecordDescription d = [] {
    Describer<characterIdleSpeechList> b(kClassName);
    return TableDataMembers(b)
        .Field("textDescriptionId", &characterIdleSpeechList::textDescriptionId)
        .Field("voiceFileName", &characterIdleSpeechList::voiceFileName)
        .Build();
  }();
  return d;
}
std::string characterIdleSpeechList::textDescription() const { return GetLocalization(textDescriptionId); }

const RecordDescription& characterNotHaveWearEquipSpeechList::Description() {
  static const RecordDescription d = [] {
    Describer<characterNotHaveWearEquipSpeechList> b(kClassName);
    return TableDataMembers(b)
        .Field("textDescriptionId", &characterNotHaveWearEquipSpeechList::textDescriptionId)
        .Field("voiceFileName", &characterNotHaveWearEquipSpeechList::voiceFileName)
        .Build();
  }();
  return d;
}
std::string characterNotHaveWearEquipSpeechList::textDescription() const { return GetLocalization(textDescriptionId); }

const RecordDescription& characterWearEquipSpeechList::Description() {
  static const RecordDescription d = [] {
    Describer<characterWearEquipSpeechList> b(kClassName);
    return TableDataMembers(b)
        .Field("wearGrade", &characterWearEquipSpeechList::wearGrade)
        .Field("textDescriptionId", &characterWearEquipSpeechList::textDescriptionId)
        .Field("voiceFileName", &characterWearEquipSpeechList::voiceFileName)
        .Build();
  }();
  return d;
}
std::string characterWearEquipSpeechList::textDescription() const { return GetLocalization(textDescriptionId); }

const RecordDescription& characterTouchSpeechList::Description() {
  static const RecordDescription d = [] {
    Describer<characterTouchSpeechList> b(kClassName);
    return TableDataMembers(b)
        .Field("characterId", &characterTouchSpeechList::characterId)
        .Field("part", &characterTouchSpeechList::part)
        .Field("factor", &characterTouchSpeechList::factor)
        .Field("textDescriptionIdList", &characterTouchSpeechList::textDescriptionIdList)
        .Field("voiceFileName", &characterTouchSpeechList::voiceFileName)
        .Derived("textDescriptionIds", &characterTouchSpeechList::textDescriptionIds)
        .Build();
  }();
  return d;
}

void characterTouchSpeechList::SetData() {
  TableData::SetData();
  textDescriptionIds = Common::GetListToString(textDescriptionIdList);
}

std::string characterTouchSpeechList::textDescription() const {
  if (textDescriptionIds.empty()) return "";
  // Uniform: floor of value times count, the last index for value 1.
  const size_t count = textDescriptionIds.size();
  const size_t pick = std::min(count - 1, static_cast<size_t>(Common::RandomValue() * static_cast<float>(count)));
  std::string text = ReplaceBracketNames(GetLocalization(textDescriptionIds[pick]));
  return KoreanJosa::ReplaceJosa(text);
}

// characterFactorCommentList

const RecordDescription& characterFactorCommentList::Description() {
  static const RecordDescription d = [] {
    Describer<characterFactorCommentList> b(kClassName);
    return TableDataMembers(b)
        .Field("characterId", &characterFactorCommentList::characterId)
        .Field("grade", &characterFactorCommentList::grade)
        .Field("demandCharacterFactor", &characterFactorCommentList::demandCharacterFactor)
        .Field("textDescriptionId", &characterFactorCommentList::textDescriptionId)
        .Build();
  }();
  return d;
}
std::string characterFactorCommentList::textDescription() const { return GetLocalization(textDescriptionId); }

// characterStoryList

const RecordDescription& characterStoryList::Description() {
  static const RecordDescription d = [] {
    Describer<characterStoryList> b(kClassName);
    return TableDataMembers(b)
        .Field("textNameId", &characterStoryList::textNameId)
        .Field("textDescriptionId", &characterStoryList::textDescriptionId)
        .Field("scriptFileName", &characterStoryList::scriptFileName)
        .Field("characterId", &characterStoryList::characterId)
        .Field("uiType", &characterStoryList::uiType)
        .Field("uiSubType", &characterStoryList::uiSubType)
        .Field("questId", &characterStoryList::questId)
        .Field("buyResourceType", &characterStoryList::buyResourceType)
        .Field("buyResourceRefId", &characterStoryList::buyResourceRefId)
        .Field("buyResourceCount", &characterStoryList::buyResourceCount)
        .Field("serverType", &characterStoryList::serverType)
        .Build();
  }();
  return d;
}
std::string characterStoryList::GetTextName() const { return GetLocalization(textNameId); }
std::string characterStoryList::GetTextDesc() const { return GetLocalization(textDescriptionId); }
const questList* characterStoryList::questData() const { return Tables().GetData<questList>(questId); }

// characterPhoneCallList

const RecordDescription& characterPhoneCallList::Description() {
  static const RecordDescription d = [] {
    Describer<characterPhoneCallList> b(kClassName);
    return TableDataMembers(b)
        .Field("textNameId", &characterPhoneCallList::textNameId)
        .Field("scriptFileName", &characterPhoneCallList::scriptFileName)
        .Field("voiceFileName", &characterPhoneCallList::voiceFileName)
        .Field("sortNumber", &characterPhoneCallList::sortNumber)
        .Field("isVideoCall", &characterPhoneCallList::isVideoCall)
        .Field("characterId", &characterPhoneCallList::characterId)
        .Field("questId", &characterPhoneCallList::questId)
        .Field("buyResourceType", &characterPhoneCallList::buyResourceType)
        .Field("buyResourceRefId", &characterPhoneCallList::buyResourceRefId)
        .Field("buyResourceCount", &characterPhoneCallList::buyResourceCount)
        .Build();
  }();
  return d;
}
std::string characterPhoneCallList::GetTextName() const { return GetLocalization(textNameId); }

// characterSNSpostList

const RecordDescription& characterSNSpostList::Description() {
  static const RecordDescription d = [] {
    Describer<characterSNSpostList> b(kClassName);
    return TableDataMembers(b)
        .Field("thumbnailFileName", &characterSNSpostList::thumbnailFileName)
        .Field("imageFileName", &characterSNSpostList::imageFileName)
        .Field("illustFileName", &characterSNSpostList::illustFileName)
        .Field("characterId", &characterSNSpostList::characterId)
        .Field("isBase", &characterSNSpostList::isBase)
        .Field("voiceFileName", &characterSNSpostList::voiceFileName)
        .Field("scriptFileName", &characterSNSpostList::scriptFileName)
        .Field("linkStageId", &characterSNSpostList::linkStageId)
        .Build();
  }();
  return d;
}

// stageList

const RecordDescription& stageList::Description() {
  static const RecordDescription d = [] {
    Describer<stageList> b(kClassName);
    return TableDataMembers(b)
        .Field("textNameId", &stageList::textNameId)
        .Field("textCloseDescriptionId", &stageList::textCloseDescriptionId)
        .Field("imageFileName", &stageList::imageFileName)
        .Field("listImageFileName", &stageList::listImageFileName)
        .Field("branchIconImageFileName", &stageList::branchIconImageFileName)
        .Field("textBranchDescriptionId", &stageList::textBranchDescriptionId)
        .Field("scriptFileName", &stageList::scriptFileName)
        .Field("noticeScriptFileName", &stageList::noticeScriptFileName)
        .Field("totalConditionChoicesCount", &stageList::totalConditionChoicesCount)
        .Field("completeRewardTypeList", &stageList::completeRewardTypeList)
        .Field("completeRewardRefIdList", &stageList::completeRewardRefIdList)
        .Field("completeRewardCountList", &stageList::completeRewardCountList)
        .Field("perfectCompleteRewardType", &stageList::perfectCompleteRewardType)
        .Field("perfectCompleteRewardRefId", &stageList::perfectCompleteRewardRefId)
        .Field("perfectCompleteRewardCount", &stageList::perfectCompleteRewardCount)
        .Derived("completeRewardList", &stageList::completeRewardList)
        .Derived("perfectReward", &stageList::perfectReward)
        .Build();
  }();
  return d;
}

std::string stageList::textName() const { return GetLocalization(textNameId); }

void stageList::SetData() {
  TableData::SetData();
  const auto types = Common::GetListToInt(completeRewardTypeList);
  const auto refIds = Common::GetListToInt(completeRewardRefIdList);
  const auto counts = Common::GetListToInt(completeRewardCountList);
  if (refIds.size() != types.size() || counts.size() != types.size())
    throw TableDataError("stageList " + id + ": complete reward lists differ in length (" +
                         std::to_string(types.size()) + ", " + std::to_string(refIds.size()) + ", " +
                         std::to_string(counts.size()) + ")");
  completeRewardList.clear();
  for (size_t i = 0; i < types.size(); ++i)
    completeRewardList.push_back({static_cast<Common::Enum::RewardType>(types[i]), refIds[i], counts[i]});
  perfectReward.reset();
  if (perfectCompleteRewardType != 0)
    perfectReward = RewardItem{static_cast<Common::Enum::RewardType>(perfectCompleteRewardType),
                               perfectCompleteRewardRefId, perfectCompleteRewardCount};
}

// questList, questMissionTypeList

const RecordDescription& questList::Description() {
  static const RecordDescription d = [] {
    Describer<questList> b(kClassName);
    return TableDataMembers(b)
        .Field("missionType", &questList::missionType)
        .Field("missionValue", &questList::missionValue)
        .Field("missionCount", &questList::missionCount)
        .Build();
  }();
  return d;
}

const RecordDescription& questMissionTypeList::Description() {
  static const RecordDescription d = [] {
    Describer<questMissionTypeList> b(kClassName);
    return TableDataMembers(b)
        .Field("type", &questMissionTypeList::type)
        .Field("textDescriptionId", &questMissionTypeList::textDescriptionId)
        .Build();
  }();
  return d;
}
std::string questMissionTypeList::textDescription() const { return GetLocalization(textDescriptionId); }

// resourceList, rewardTypeList

const RecordDescription& resourceList::Description() {
  static const RecordDescription d = [] {
    Describer<resourceList> b(kClassName);
    return detail::ItemDataMembers(b)
        .Field("iconFileName", &resourceList::iconFileName)
        .Field("defaultCount", &resourceList::defaultCount)
        .Field("maxCount", &resourceList::maxCount)
        .Build();
  }();
  return d;
}

const RecordDescription& rewardTypeList::Description() {
  static const RecordDescription d = [] {
    Describer<rewardTypeList> b(kClassName);
    return detail::ItemDataMembers(b).Field("iconFileName", &rewardTypeList::iconFileName).Build();
  }();
  return d;
}

// speechBubblePosList

const RecordDescription& speechBubblePosList::Description() {
  static const RecordDescription d = [] {
    Describer<speechBubblePosList> b(kClassName);
    return TableDataMembers(b)
        .Field("posX", &speechBubblePosList::posX)
        .Field("posY", &speechBubblePosList::posY)
        .Build();
  }();
  return d;
}

// guideList

const RecordDescription& guideList::Description() {
  static const RecordDescription d = [] {
    Describer<guideList> b(kClassName);
    return TableDataMembers(b)
        .Field("type", &guideList::type)
        .Field("page", &guideList::page)
        .Field("imageFileName", &guideList::imageFileName)
        .Field("left", &guideList::left)
        .Field("top", &guideList::top)
        .Field("right", &guideList::right)
        .Field("bottom", &guideList::bottom)
        .Field("textDescriptionId", &guideList::textDescriptionId)
        .Derived("isMask", &guideList::isMask)
        .Build();
  }();
  return d;
}

void guideList::SetData() {
  TableData::SetData();
  isMask = left != 0 || right != 0 || top != 0 || bottom != 0;
}
std::string guideList::textDescription() const { return GetLocalization(textDescriptionId); }

// eventList, eventEffectList

const RecordDescription& eventList::Description() {
  static const RecordDescription d = [] {
    Describer<eventList> b(kClassName);
    return TableDataMembers(b)
        .Field("startDate", &eventList::startDate)
        .Field("endDate", &eventList::endDate)
        .Field("addressInputDate", &eventList::addressInputDate)
        .Field("iconFileName", &eventList::iconFileName)
        .Field("linkAddress", &eventList::linkAddress)
        .Field("effectGroupId", &eventList::effectGroupId)
        .Build();
  }();
  return d;
}

Common::DateTime eventList::startDateTime() const { return ParseDate(startDate, "startDate"); }
Common::DateTime eventList::endDateTime() const { return ParseDate(endDate, "endDate"); }
Common::DateTime eventList::addressTime() const { return ParseDate(addressInputDate, "addressInputDate"); }

std::vector<const eventEffectList*> eventList::GetEffectDataList() const {
  std::vector<const eventEffectList*> out;
  for (const eventEffectList* e : Tables().GetDataList<eventEffectList>())
    if (e->group == effectGroupId) out.push_back(e);
  return out;
}

const RecordDescription& eventEffectList::Description() {
  static const RecordDescription d = [] {
    Describer<eventEffectList> b(kClassName);
    return TableDataMembers(b)
        .Field("group", &eventEffectList::group)
        .Field("purchaseAccumulateCount", &eventEffectList::purchaseAccumulateCount)
        .Build();
  }();
  return d;
}

}  // namespace hemline::tables
