// Enumerator names of the shared enumerations.
#include "common/common_enum.h"

namespace hemline::Common::Enum {

// Cases match the enumerator, so StoryType(2) gives "CallNormal", while a number without an
// enumerator, such as StoryType(4) from a cast, passes them all and leaves the switch. The view
// points at a string literal, so it stays valid for the whole run and the caller has nothing to
// free.
std::string_view ToString(StoryType value) {
  // Without a default label, a compiler that warns about unhandled enumerators reports one added
  // to the header but not named here. A default would silence that warning.
  switch (value) {
    case StoryType::Normal: return "Normal";
    case StoryType::Talk: return "Talk";
    case StoryType::CallNormal: return "CallNormal";
    case StoryType::CallVideo: return "CallVideo";
  }
  // A default-constructed view has a null data pointer as well as length zero. Print it by length
  // or copy it into a std::string; handing data() to a C string function would read through null.
  return {};
}

// The numbers have gaps, so an array indexed by value can't simply replace the switch: 17 gives
// "BgShake", 101 gives "Departure", and 13 or anything from 18 to 100 gives the empty view.
std::string_view ToString(StoryEffectType value) {
  switch (value) {
    case StoryEffectType::None: return "None";
    case StoryEffectType::PhoneCall: return "PhoneCall";
    case StoryEffectType::PhoneVideo: return "PhoneVideo";
    case StoryEffectType::PhoneTalk: return "PhoneTalk";
    case StoryEffectType::Minicut: return "Minicut";
    case StoryEffectType::ItemImage: return "ItemImage";
    case StoryEffectType::CameraEffect: return "CameraEffect";
    case StoryEffectType::Sephia: return "Sephia";
    case StoryEffectType::TalkImage: return "TalkImage";
    case StoryEffectType::GetIllust: return "GetIllust";
    case StoryEffectType::ShortParticle: return "ShortParticle";
    case StoryEffectType::KeepParticle: return "KeepParticle";
    case StoryEffectType::BoxCharacterShake: return "BoxCharacterShake";
    case StoryEffectType::Focusing: return "Focusing";
    case StoryEffectType::Blinking: return "Blinking";
    case StoryEffectType::BgShake: return "BgShake";
    case StoryEffectType::Departure: return "Departure";
    case StoryEffectType::Arrive: return "Arrive";
  }
  // The enum has a fixed int32_t base, so casting any 32-bit number to it is well defined, and a
  // number without an enumerator ends here instead of causing undefined behaviour.
  return {};
}

// The values run from 0 to 3 without a gap, so a number gets no name just when it is below 0 or
// above 3.
std::string_view ToString(CharacterPosition value) {
  switch (value) {
    case CharacterPosition::Left: return "Left";
    case CharacterPosition::Center: return "Center";
    case CharacterPosition::Right: return "Right";
    case CharacterPosition::Box: return "Box";
  }
  return {};
}

// None is an enumerator like the others and returns the text "None". An empty result therefore
// means an unknown number, not a character without an action.
std::string_view ToString(CharacterAction value) {
  switch (value) {
    case CharacterAction::None: return "None";
    case CharacterAction::AppearLeft: return "AppearLeft";
    case CharacterAction::AppearRight: return "AppearRight";
    case CharacterAction::ZoomIn: return "ZoomIn";
    case CharacterAction::ZoomOut: return "ZoomOut";
    case CharacterAction::Jump: return "Jump";
    case CharacterAction::CallZoom: return "CallZoom";
  }
  return {};
}

// Numbering starts at 1, so a zero-initialised WearType matches no case and gives the empty view,
// whereas a zero TopUIType gives "None".
std::string_view ToString(WearType value) {
  switch (value) {
    case WearType::TopWear: return "TopWear";
    case WearType::BottomWear: return "BottomWear";
    case WearType::AccHair: return "AccHair";
    case WearType::AccBody: return "AccBody";
    case WearType::AccFace: return "AccFace";
    case WearType::AllWear: return "AllWear";
  }
  return {};
}

// To find out whether a type is set, compare with TopUIType::None; testing the returned name for
// emptiness would count None as set.
std::string_view ToString(TopUIType value) {
  switch (value) {
    case TopUIType::None: return "None";
    case TopUIType::BaseBack: return "BaseBack";
    case TopUIType::TextBack: return "TextBack";
    case TopUIType::NotBack: return "NotBack";
  }
  return {};
}

// "SubStory", "Call" and "SNS" are also names in RedDotNoticeType, under other numbers: Call is 50
// here and 90 there. A map keyed by name alone must not mix the two enumerations.
std::string_view ToString(RewardType value) {
  switch (value) {
    case RewardType::Wear: return "Wear";
    case RewardType::WearPiece: return "WearPiece";
    case RewardType::WearSet: return "WearSet";
    case RewardType::WearSetPiece: return "WearSetPiece";
    case RewardType::Resource: return "Resource";
    case RewardType::CharTouchText: return "CharTouchText";
    case RewardType::SNSIntroduce: return "SNSIntroduce";
    case RewardType::SubStory: return "SubStory";
    case RewardType::Call: return "Call";
    case RewardType::SNS: return "SNS";
  }
  return {};
}

// Values between the groups have no name: 12 gives "MainStorySelect" and 20 gives "GetWear", but
// 13 to 19 give the empty view.
std::string_view ToString(QuestMissionType value) {
  switch (value) {
    case QuestMissionType::MainStoryClear: return "MainStoryClear";
    case QuestMissionType::SubStoryClear: return "SubStoryClear";
    case QuestMissionType::MainStorySelect: return "MainStorySelect";
    case QuestMissionType::GetWear: return "GetWear";
    case QuestMissionType::GetSetWear: return "GetSetWear";
    case QuestMissionType::CharacterFactor: return "CharacterFactor";
  }
  return {};
}

// The head of a group and its members each have a complete name of their own: 70 gives "Fitting"
// and 71 gives "FittingTab". Nothing is assembled from a prefix, so a renamed head does not carry
// over to its members.
std::string_view ToString(RedDotNoticeType value) {
  switch (value) {
    case RedDotNoticeType::Offerwall: return "Offerwall";
    case RedDotNoticeType::AdMission: return "AdMission";
    case RedDotNoticeType::Post: return "Post";
    case RedDotNoticeType::TimeReward: return "TimeReward";
    case RedDotNoticeType::Management: return "Management";
    case RedDotNoticeType::Gacha: return "Gacha";
    case RedDotNoticeType::Fitting: return "Fitting";
    case RedDotNoticeType::FittingTab: return "FittingTab";
    case RedDotNoticeType::FittingWear: return "FittingWear";
    case RedDotNoticeType::FittingCharacter: return "FittingCharacter";
    case RedDotNoticeType::Review: return "Review";
    case RedDotNoticeType::ReviewCharacter: return "ReviewCharacter";
    case RedDotNoticeType::Call: return "Call";
    case RedDotNoticeType::CallCharacter: return "CallCharacter";
    case RedDotNoticeType::CallItem: return "CallItem";
    case RedDotNoticeType::SNS: return "SNS";
    case RedDotNoticeType::SNSCharacter: return "SNSCharacter";
    case RedDotNoticeType::SNSView: return "SNSView";
    case RedDotNoticeType::SNSReply: return "SNSReply";
    case RedDotNoticeType::SNSReplyView: return "SNSReplyView";
    case RedDotNoticeType::SubStory: return "SubStory";
    case RedDotNoticeType::SubStoryCharacter: return "SubStoryCharacter";
    case RedDotNoticeType::SubStoryOpen: return "SubStoryOpen";
    case RedDotNoticeType::SubStoryRead: return "SubStoryRead";
    case RedDotNoticeType::MainStory: return "MainStory";
    case RedDotNoticeType::MainStoryRead: return "MainStoryRead";
    case RedDotNoticeType::MainStoryReward: return "MainStoryReward";
    case RedDotNoticeType::MainStoryAllReward: return "MainStoryAllReward";
  }
  return {};
}

// Guest is 0, so a zero-initialised value reads as "Guest" and can't be told from a deliberate
// guest login by its name.
std::string_view ToString(LoginType value) {
  switch (value) {
    case LoginType::Guest: return "Guest";
    case LoginType::Google: return "Google";
    case LoginType::Apple: return "Apple";
    case LoginType::Facebook: return "Facebook";
  }
  return {};
}

// Just failure codes have names here. A success code such as 0 cast to NetworkError gives the
// empty view, and so does an unassigned negative such as -95. An empty name therefore doesn't
// separate success from an unknown failure; the sign of the number does.
std::string_view ToString(NetworkError value) {
  switch (value) {
    case NetworkError::ServerClose: return "ServerClose";
    case NetworkError::AccessToken: return "AccessToken";
    case NetworkError::Update: return "Update";
    case NetworkError::MissingData: return "MissingData";
    case NetworkError::PermanentStop: return "PermanentStop";
    case NetworkError::AlreadyAccountData: return "AlreadyAccountData";
    case NetworkError::AlreadyBindingData: return "AlreadyBindingData";
    case NetworkError::AlreadyUsedNickName: return "AlreadyUsedNickName";
    case NetworkError::NoBinding: return "NoBinding";
    case NetworkError::AlreadyReadMail: return "AlreadyReadMail";
    case NetworkError::AlreadyDeleteMail: return "AlreadyDeleteMail";
    case NetworkError::NoUsedCoupon: return "NoUsedCoupon";
    case NetworkError::ExpiredCoupon: return "ExpiredCoupon";
    case NetworkError::AlreadyUsedCoupon: return "AlreadyUsedCoupon";
    case NetworkError::UserDataVersion: return "UserDataVersion";
    case NetworkError::MissingHeaderParameters: return "MissingHeaderParameters";
    case NetworkError::MissingRequiredParameters: return "MissingRequiredParameters";
    case NetworkError::NoRegisterPakcage: return "NoRegisterPakcage";
  }
  return {};
}

}  // namespace hemline::Common::Enum
