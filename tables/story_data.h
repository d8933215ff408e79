#pragma once
// Story script rows, their character slots, and the per-script save data.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/common_enum.h"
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

// The character slots of a script row under their positions, with the part of
// std::map's interface the game and tools use. The entries live inline (no node
// per slot): the full set holds tens of thousands of rows.
class CharacterSlots {
 public:
  using key_type = Common::Enum::CharacterPosition;
  using mapped_type = std::optional<CharacterStoryData>;
  using value_type = std::pair<const key_type, mapped_type>;

  template <class Value, class Owner>
  class basic_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CharacterSlots::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;
    basic_iterator() = default;
    basic_iterator(Owner* owner, int index) : owner_(owner), index_(owner ? owner->NextPresent(index) : kCount) {}
    template <class V, class O>  // iterator to const_iterator
    basic_iterator(const basic_iterator<V, O>& other) : owner_(other.owner_), index_(other.index_) {}
    reference operator*() const { return owner_->entries_[index_]; }
    pointer operator->() const { return &owner_->entries_[index_]; }
    basic_iterator& operator++() {
      index_ = owner_->NextPresent(index_ + 1);
      return *this;
    }
    basic_iterator operator++(int) {
      basic_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const basic_iterator& other) const { return index_ == other.index_; }

   private:
    template <class, class>
    friend class basic_iterator;
    Owner* owner_ = nullptr;
    int index_ = kCount;
  };
  using iterator = basic_iterator<value_type, CharacterSlots>;
  using const_iterator = basic_iterator<const value_type, const CharacterSlots>;

  CharacterSlots() = default;
  CharacterSlots(const CharacterSlots& other) { *this = other; }
  CharacterSlots& operator=(const CharacterSlots& other);
  CharacterSlots(CharacterSlots&& other) noexcept { *this = std::move(other); }
  CharacterSlots& operator=(CharacterSlots&& other) noexcept;

  // Inserts an empty slot when the position has none yet.
  mapped_type& operator[](key_type position);
  // Throws std::out_of_range when the position has no entry.
  mapped_type& at(key_type position);
  const mapped_type& at(key_type position) const;
  iterator find(key_type position) { return Present(position) ? iterator(this, Index(position)) : end(); }
  const_iterator find(key_type position) const {
    return Present(position) ? const_iterator(this, Index(position)) : end();
  }
  size_t count(key_type position) const { return Present(position) ? 1 : 0; }
  bool contains(key_type position) const { return Present(position); }
  size_t size() const;
  bool empty() const { return present_ == 0; }
  void clear();

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(nullptr, kCount); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(nullptr, kCount); }

 private:
  static constexpr int kCount = 4;  // Left, Center, Right, Box
  static int Index(key_type position);
  bool Present(key_type position) const {
    const int i = Index(position);
    return i >= 0 && (present_ >> i & 1);
  }
  int NextPresent(int from) const {
    while (from < kCount && !(present_ >> from & 1)) ++from;
    return from;
  }
  value_type entries_[kCount] = {{key_type::Left, std::nullopt},
                                 {key_type::Center, std::nullopt},
                                 {key_type::Right, std::nullopt},
                                 {key_type::Box, std::nullopt}};
  uint8_t present_ = 0;  // bit i: entries_[i] is in the map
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
  CharacterSlots dicCharacterData;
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
  // The same with the speaker's character id already asked of the context
  // (the loader asks once per distinct speaker text).
  void MarkSpeakers(int speakerId);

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
