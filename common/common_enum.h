/*
 * Gives shared kinds and result codes a fixed 32-bit number each, and a family of ToString
 * overloads that turn them into text. The argument's type picks the overload, so equal numbers
 * from different enumerations can't be confused. Scoped enums don't convert to integers by
 * themselves: code that stores or reads a number needs an explicit cast, and that cast does not
 * check that the number has an enumerator.
 */
#pragma once
// The enumerations every subsystem shares. Values are stored in tables, scripts,
// the player record and the server protocol, so they never change.
#include <cstdint>
#include <string_view>

namespace hemline::Common::Enum {

// Zero is Normal, so a value-initialised field already holds a valid story type.
enum class StoryType : int32_t { Normal = 0, Talk = 1, CallNormal = 2, CallVideo = 3 };

// No values 1 and 13.
enum class StoryEffectType : int32_t {
  None = 0,
  PhoneCall = 2,
  PhoneVideo = 3,
  PhoneTalk = 4,
  Minicut = 5,
  ItemImage = 6,
  CameraEffect = 7,
  Sephia = 8,
  TalkImage = 9,
  GetIllust = 10,
  ShortParticle = 11,
  KeepParticle = 12,
  BoxCharacterShake = 14,
  Focusing = 15,
  Blinking = 16,
  BgShake = 17,
  // The numbering jumps from 17 to 101, so a loop over the range would pass through many values
  // without an enumerator.
  Departure = 101,
  Arrive = 102,
};

enum class CharacterPosition : int32_t { Left = 0, Center = 1, Right = 2, Box = 3 };

enum class CharacterAction : int32_t {
  None = 0,
  AppearLeft = 1,
  AppearRight = 2,
  ZoomIn = 3,
  ZoomOut = 4,
  Jump = 5,
  CallZoom = 6,
};

// There is no enumerator for 0, so a zeroed field names no wear slot.
enum class WearType : int32_t {
  TopWear = 1,
  BottomWear = 2,
  AccHair = 3,
  AccBody = 4,
  AccFace = 5,
  AllWear = 6,
};

enum class TopUIType : int32_t { None = 0, BaseBack = 1, TextBack = 2, NotBack = 3 };

// Related rewards share a tens digit, as with 10 to 13 for the wear kinds.
enum class RewardType : int32_t {
  Wear = 10,
  WearPiece = 11,
  WearSet = 12,
  WearSetPiece = 13,
  Resource = 20,
  CharTouchText = 30,
  SNSIntroduce = 31,
  SubStory = 40,
  Call = 50,
  SNS = 60,
};

enum class QuestMissionType : int32_t {
  MainStoryClear = 10,
  SubStoryClear = 11,
  MainStorySelect = 12,
  GetWear = 20,
  GetSetWear = 21,
  CharacterFactor = 30,
};

// Rounding down to a multiple of ten gives the head of the group: SNSReply is 103, and 103 / 10 *
// 10 is 100, SNS. A new member keeps this true only if it stays within its head's ten.
enum class RedDotNoticeType : int32_t {
  Offerwall = 10,
  AdMission = 20,
  Post = 30,
  TimeReward = 40,
  Management = 50,
  Gacha = 60,
  Fitting = 70,
  FittingTab = 71,
  FittingWear = 72,
  FittingCharacter = 73,
  Review = 80,
  ReviewCharacter = 81,
  Call = 90,
  CallCharacter = 91,
  CallItem = 92,
  SNS = 100,
  SNSCharacter = 101,
  SNSView = 102,
  SNSReply = 103,
  SNSReplyView = 104,
  SubStory = 110,
  SubStoryCharacter = 111,
  SubStoryOpen = 112,
  SubStoryRead = 113,
  MainStory = 120,
  MainStoryRead = 121,
  MainStoryReward = 122,
  MainStoryAllReward = 123,
};

enum class LoginType : int32_t { Guest = 0, Google = 1, Apple = 2, Facebook = 3 };

// Result codes of the game server (negative; 0 and above are success).
enum class NetworkError : int32_t {
  // The codes lie in four bands: -99 to -96, -89 to -85, -79 to -75 and -69 to -66.
  ServerClose = -99,
  AccessToken = -98,
  Update = -97,
  MissingData = -96,
  PermanentStop = -89,
  AlreadyAccountData = -88,
  AlreadyBindingData = -87,
  AlreadyUsedNickName = -86,
  NoBinding = -85,
  AlreadyReadMail = -79,
  AlreadyDeleteMail = -78,
  NoUsedCoupon = -77,
  ExpiredCoupon = -76,
  AlreadyUsedCoupon = -75,
  UserDataVersion = -69,
  MissingHeaderParameters = -68,
  MissingRequiredParameters = -67,
  NoRegisterPakcage = -66,
};

// Enumerator names (for tools, logs and map keys); empty for a value that has no name.
std::string_view ToString(StoryType value);
std::string_view ToString(StoryEffectType value);
std::string_view ToString(CharacterPosition value);
std::string_view ToString(CharacterAction value);
std::string_view ToString(WearType value);
std::string_view ToString(TopUIType value);
std::string_view ToString(RewardType value);
std::string_view ToString(QuestMissionType value);
std::string_view ToString(RedDotNoticeType value);
std::string_view ToString(LoginType value);
std::string_view ToString(NetworkError value);

}  // namespace hemline::Common::Enum
