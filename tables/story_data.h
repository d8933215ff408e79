#pragma once
// Story script rows, their character slots, and the per-script save data.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/common/common_enum.h"
#include "tables/table_data.h"

namespace hemline::tables {

// One character slot of a script row. Slot text: up to four "_" parts
// (character id, face, cheek "1", outfit) with an optional action marker
// anywhere: "<" appear left, ">" appear right, "+" zoom in, "-" zoom out, "^" jump.
class CharacterStoryData {
 public:
  Common::Enum::CharacterPosition position = Common::Enum::CharacterPosition::Left;
  Common::Enum::CharacterAction action = Common::Enum::CharacterAction::None;
  int charId = 0;
  std::string characterId;
  std::string characterFace;
  bool characterCheek = false;
  std::string characterWear;  // wearSettings id; empty when not given
  bool isSpeech = false;

  CharacterStoryData() = default;
  // A slot without a numeric id is a TableDataError; an empty text gives a blank slot.
  CharacterStoryData(Common::Enum::CharacterPosition _position, const std::string& text);

  static const RecordDescription& Description();
};

// One step of a story script. Scripts omit "id": each row gets its 1-based
// position in the file.
class StoryData : public TableData {
 public:
  std::string bgm;
  std::string effect;  // "type#sub" items separated by "|"
  std::string condition;
  std::string background;  // parts separated by "_"
  std::string soundFx;
  std::string voice;
  std::string name, name_en;
  std::string left, center, right;
  std::string box;
  int focus = 0;
  std::string point;
  int talkType = 0;
  std::string talkPos;
  std::string ment, ment_en;

  // Derived by SetData().
  bool isBGMove = false;
  std::vector<std::string> effectList, pointList, talkPosList;
  std::vector<Common::Enum::StoryEffectType> effectTypeList;
  std::vector<std::string> subEffectList;  // aligned with effectTypeList
  std::vector<int> characterIds;
  // Left, Center and Right are always present; empty columns hold nothing.
  std::map<Common::Enum::CharacterPosition, std::optional<CharacterStoryData>> dicCharacterData;
  std::optional<CharacterStoryData> boxCharData;

  // Left to the story player, which keeps its own accumulated row.
  Common::Enum::CharacterAction charAction = Common::Enum::CharacterAction::None;
  bool isPhone = false;

  // The speaker column of the current server contains "Name".
  bool ContainsName() const;
  // The speaker: "FullName" and "Name" (exact texts) become the player's names.
  std::string Name() const;
  // The text with "FullName", then "Name" replaced and the particles resolved.
  std::string Ment() const;
  // The text split at "|", each item with the name replacements; particles on the Korean server only.
  std::vector<std::string> mentList() const;
  bool IsPhone() const;

  const std::string& speakerColumn() const;
  const std::string& mentColumn() const;

  void SetData() override;
  void SetCharacterIds();
  // SetData() in two steps for the loader: everything that reads only the row
  // (safe on a worker thread), then the speaker marks, which ask the context.
  void SetDataExceptSpeakers();
  void MarkSpeakers();

  static constexpr const char* kClassName = "StoryData";
  static const RecordDescription& Description();

 private:
  void BuildSlots();
};

// The player's progress in one script, keyed by script file name in the record.
class StorySaveData {
 public:
  // Row id -> options chosen there, each once, in the order first chosen.
  std::map<int, std::vector<int>> dicStoryIdxSelect;
  bool isComplete = false;
  bool isGetStoryCompleteReward = false;
  bool isGetStoryPerfectReward = false;
  bool isHave = false;
  std::vector<int> selectCharIdList;  // each once

  void AddSelectStory(int idx, int order);
  int GetStorySelectTotalCount() const;
};

}  // namespace hemline::tables
