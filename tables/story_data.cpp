// Script rows: post-processing of effects and character slots, the getters
// that fill in the player's names, and the per-script save data.
#include "tables/story_data.h"

#include <algorithm>
#include <stdexcept>

#include "common/common.h"
#include "tables/detail/describer.h"
#include "tables/localization.h"
#include "tables/table_context.h"

namespace hemline::tables {

using Common::Enum::CharacterAction;
using Common::Enum::CharacterPosition;
using Common::Enum::StoryEffectType;

namespace {

// Keeps only ASCII letters and digits, Hangul syllables and "_" of `part`, into `out`.
void CleanSlotPart(std::string_view part, std::string& out) {
  // Clearing first lets the caller pass a member that already holds a default or an older value.
  // Action markers such as "<" are not in the kept set, so "<2" comes out as "2".
  out.clear();
  size_t pos = 0;
  while (pos < part.size()) {
    const unsigned char byte = static_cast<unsigned char>(part[pos]);
    if (byte < 0x80) {  // the common case: no decoding
      if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '_')
        out += static_cast<char>(byte);
      ++pos;
      continue;
    }
    const size_t start = pos;
    // DecodeUtf8 moves pos past the character, which is what advances the loop here; start keeps
    // the beginning so the original bytes can be copied unchanged.
    const char32_t c = Common::DecodeUtf8(part, pos);
    if (Common::IsHangulSyllable(c)) out.append(part.substr(start, pos - start));
  }
}
std::string CleanSlotPart(std::string_view part) {
  std::string out;
  CleanSlotPart(part, out);
  return out;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a Hangul syllable of three
// bytes counts as one.
size_t CodePointCount(std::string_view s) {
  size_t count = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

// CharacterStoryData

CharacterStoryData::CharacterStoryData(CharacterPosition _position, const std::string& text) {
  // An empty text leaves every member at its default, so position stays Left whatever was passed
  // in.
  if (text.empty()) return;
  position = _position;
  // The tests run in a fixed order and the first marker found wins: a text with both "<" and "+"
  // becomes AppearLeft.
  if (text.find('<') != std::string::npos) action = CharacterAction::AppearLeft;
  else if (text.find('>') != std::string::npos) action = CharacterAction::AppearRight;
  else if (text.find('+') != std::string::npos) action = CharacterAction::ZoomIn;
  else if (text.find('-') != std::string::npos) action = CharacterAction::ZoomOut;
  else if (text.find('^') != std::string::npos) action = CharacterAction::Jump;
  characterId = "";
  // The default face survives only when the text has no second part: "2" keeps "1", while in
  // "2__1" the empty second part overwrites it with an empty text.
  characterFace = "1";
  characterCheek = false;
  characterWear = "";
  // Up to four "_" parts; later ones are ignored.
  std::string_view rest = text;
  // Example: "<2_3_1_7" gives id "2", face "3", cheek on and outfit "7". A shorter text leaves the
  // loop at its last part and keeps the defaults of the rest.
  for (int part = 0; part < 4; ++part) {
    const size_t end = rest.find('_');
    const std::string_view piece = rest.substr(0, end);
    switch (part) {
      case 0: CleanSlotPart(piece, characterId); break;
      case 1: CleanSlotPart(piece, characterFace); break;
      case 2: characterCheek = CleanSlotPart(piece) == "1"; break;
      case 3: CleanSlotPart(piece, characterWear); break;
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  // Parses the cleaned id, so a marker in the first part does no harm, but letters or Hangul kept
  // by the cleaning make the number fail.
  if (!Common::TryParseInt(characterId, charId))
    throw TableDataError("character slot '" + text + "' has no numeric character id");
}

const RecordDescription& CharacterStoryData::Description() {
  static const RecordDescription d = [] {
    detail::Describer<CharacterStoryData> b("CharacterStoryData");
    return b.Derived("position", &CharacterStoryData::position)
        .Derived("action", &CharacterStoryData::action)
        .Derived("charId", &CharacterStoryData::charId)
        .Derived("characterId", &CharacterStoryData::characterId)
        .Derived("characterFace", &CharacterStoryData::characterFace)
        .Derived("characterCheek", &CharacterStoryData::characterCheek)
        .Derived("characterWear", &CharacterStoryData::characterWear)
        .Derived("isSpeech", &CharacterStoryData::isSpeech)
        .Build();
  }();
  return d;
}

// CharacterSlots

int CharacterSlots::Index(key_type position) {
  // The enum value is used directly as the array index, so the values of Left, Center, Right and
  // Box must match the order of entries_. Other values give -1.
  const int i = static_cast<int>(position);
  return i >= 0 && i < kCount ? i : -1;
}

CharacterSlots& CharacterSlots::operator=(const CharacterSlots& other) {
  // The key of each pair is const, so the pairs cannot be assigned whole. Copying the values alone
  // is enough because the same index has the same key in every object.
  for (int i = 0; i < kCount; ++i) entries_[i].second = other.entries_[i].second;
  present_ = other.present_;
  return *this;
}

CharacterSlots& CharacterSlots::operator=(CharacterSlots&& other) noexcept {
  for (int i = 0; i < kCount; ++i) entries_[i].second = std::move(other.entries_[i].second);
  // The source keeps its presence bits, so it still reports the same positions, but with
  // moved-from contents.
  present_ = other.present_;
  return *this;
}

CharacterSlots::mapped_type& CharacterSlots::operator[](key_type position) {
  const int i = Index(position);
  if (i < 0) throw std::out_of_range("no character slot at this position");
  // Access alone makes the position present, even if the caller stores nothing; use find() or
  // contains() to look without inserting.
  present_ |= static_cast<uint8_t>(1u << i);
  return entries_[i].second;
}

CharacterSlots::mapped_type& CharacterSlots::at(key_type position) {
  if (!Present(position)) throw std::out_of_range("no character slot at this position");
  return entries_[Index(position)].second;
}

const CharacterSlots::mapped_type& CharacterSlots::at(key_type position) const {
  if (!Present(position)) throw std::out_of_range("no character slot at this position");
  return entries_[Index(position)].second;
}

size_t CharacterSlots::size() const {
  size_t n = 0;
  for (int i = 0; i < kCount; ++i) n += present_ >> i & 1;
  return n;
}

void CharacterSlots::clear() {
  // The values must be emptied along with the bits, because operator[] only sets the bit and would
  // otherwise bring an old slot back.
  for (value_type& entry : entries_) entry.second.reset();
  present_ = 0;
}

// StoryData

const RecordDescription& StoryData::Description() {
  static const RecordDescription d = [] {
    detail::Describer<StoryData> b(kClassName);
    return detail::TableDataMembers(b)
        .ScriptIds()
        .Field("bgm", &StoryData::bgm)
        .Field("effect", &StoryData::effect)
        .Field("condition", &StoryData::condition)
        .Field("background", &StoryData::background)
        .Field("soundFx", &StoryData::soundFx)
        .Field("voice", &StoryData::voice)
        .Field("name", &StoryData::name)
        .Field("name_en", &StoryData::name_en)
        .Field("left", &StoryData::left)
        .Field("center", &StoryData::center)
        .Field("right", &StoryData::right)
        .Field("box", &StoryData::box)
        .Field("focus", &StoryData::focus)
        .Field("point", &StoryData::point)
        .Field("talkType", &StoryData::talkType)
        .Field("talkPos", &StoryData::talkPos)
        .Field("ment", &StoryData::ment)
        .Field("ment_en", &StoryData::ment_en)
        .Derived("isBGMove", &StoryData::isBGMove)
        .Derived("effectList", &StoryData::effectList)
        .Derived("pointList", &StoryData::pointList)
        .Derived("talkPosList", &StoryData::talkPosList)
        .Derived("effectTypeList", &StoryData::effectTypeList)
        .Derived("subEffectList", &StoryData::subEffectList)
        .Derived("characterIds", &StoryData::characterIds)
        .Derived("dicCharacterData", &StoryData::dicCharacterData)
        .Derived("boxCharData", &StoryData::boxCharData)
        .Derived("charAction", &StoryData::charAction)
        .Derived("isPhone", &StoryData::isPhone)
        .Build();
  }();
  return d;
}

void StoryData::SetData() {
  // The slots have to be built before the speakers are marked, since the marks are stored in the
  // slots.
  SetDataExceptSpeakers();
  MarkSpeakers();
}

void StoryData::SetDataExceptSpeakers() {
  TableData::SetData();
  effectList = Common::StoryDataGetListToString(effect);
  pointList = Common::StoryDataGetListToString(point);
  talkPosList = Common::StoryDataGetListToString(talkPos);

  isBGMove = false;
  // Looks only at the part between the first and second "_": "a_12_b" sets the flag because "12"
  // has two characters, "a_1" does not. A background without "_" never sets it.
  if (const size_t underscore = background.find('_'); underscore != std::string::npos) {
    const std::string_view rest = std::string_view(background).substr(underscore + 1);
    isBGMove = CodePointCount(rest.substr(0, rest.find('_'))) > 1;
  }

  // Both lists are appended to below, so they are emptied first to let a row be processed again
  // without doubled entries.
  effectTypeList.clear();
  subEffectList.clear();
  for (const std::string& item : effectList) {
    const size_t hash = item.find('#');
    // Items without "#" are skipped, so effectTypeList can be shorter than effectList and their
    // indexes need not agree.
    if (hash == std::string::npos) continue;
    int type;
    if (!Common::TryParseInt(std::string_view(item).substr(0, hash), type))
      throw TableDataError("script row " + id + ": effect '" + item + "' has no numeric type");
    effectTypeList.push_back(static_cast<StoryEffectType>(type));
    std::string_view sub = std::string_view(item).substr(hash + 1);
    // Anything from a second "#" on is dropped: "3#5#9" gives type 3 and sub "5".
    sub = sub.substr(0, sub.find('#'));
    // A camera effect gets the sub value "0" whatever the script says. One entry is still added
    // per type, which keeps the two lists aligned.
    subEffectList.emplace_back(type == static_cast<int>(StoryEffectType::CameraEffect) ? std::string_view("0") : sub);
  }

  dicCharacterData.clear();
  characterIds.clear();
  BuildSlots();
}

void StoryData::SetCharacterIds() {
  // For use after a slot column has changed: rebuilds the slots and their marks without touching
  // the effect lists. BuildSlots() appends to characterIds, so it must be empty beforehand.
  characterIds.clear();
  BuildSlots();
  MarkSpeakers();
}

void StoryData::BuildSlots() {
  const std::pair<CharacterPosition, const std::string*> slots[] = {
      {CharacterPosition::Left, &left}, {CharacterPosition::Center, &center}, {CharacterPosition::Right, &right}};
  // A non-empty column whose first part has no number stops the load in the
  // slot's constructor, so the ids are the slots' own (in column order).
  for (const auto& [position, column] : slots) {
    // operator[] is called before the empty check so that all three positions are present even
    // when their columns are empty.
    std::optional<CharacterStoryData>& slot = dicCharacterData[position];
    // Drops the earlier slot together with its isSpeech mark; MarkSpeakers() only sets marks and
    // relies on this to remove old ones.
    slot.reset();
    if (column->empty()) continue;
    slot.emplace(position, *column);
    // A character standing in two columns is listed twice.
    characterIds.push_back(slot->charId);
  }
  // The box character is kept apart: it enters neither dicCharacterData nor characterIds, and
  // MarkSpeakers() does not mark it.
  boxCharData.reset();
  if (!box.empty()) boxCharData.emplace(CharacterPosition::Box, box);
}

void StoryData::MarkSpeakers() { MarkSpeakers(TableContext::Current().GetIdFromName(speakerColumn())); }

void StoryData::MarkSpeakers(int speakerId) {
  // The slot's own character id, read past any entrance marker ("<2_3"): the
  // slot's first character would miss every marked slot and light character
  // 12 for speaker 1.
  for (CharacterPosition position : {CharacterPosition::Left, CharacterPosition::Center, CharacterPosition::Right}) {
    std::optional<CharacterStoryData>& slot = dicCharacterData[position];
    // There is no break after a match, so every slot showing the speaker is marked.
    if (slot && slot->charId == speakerId) slot->isSpeech = true;
  }
}

const std::string& StoryData::speakerColumn() const { return TableContext::Current().IsKorean() ? name : name_en; }
const std::string& StoryData::mentColumn() const { return TableContext::Current().IsKorean() ? ment : ment_en; }

// A substring test, wider than the exact comparisons in Name(): it also accepts "FullName" and
// longer texts that Name() returns unchanged.
bool StoryData::ContainsName() const { return speakerColumn().find("Name") != std::string::npos; }

std::string StoryData::Name() const {
  const std::string& speaker = speakerColumn();
  if (speaker == "FullName") return TableContext::Current().GetUserFullName();
  if (speaker == "Name") return TableContext::Current().GetUserName();
  return speaker;
}

// Names go in first because the right Korean particle depends on the final sound of the word
// before it, which here may be the player's name.
std::string StoryData::Ment() const { return KoreanJosa::ReplaceJosa(ReplaceScriptNames(mentColumn())); }

std::vector<std::string> StoryData::mentList() const {
  const bool korean = TableContext::Current().IsKorean();
  // The split comes before the names are filled in, so a "|" in a player's name cannot create an
  // extra item.
  std::vector<std::string> items = Common::StoryDataGetListToString(mentColumn());
  for (std::string& item : items) {
    item = ReplaceScriptNames(std::move(item));
    if (korean) item = KoreanJosa::ReplaceJosa(item);
  }
  return items;
}

bool StoryData::IsPhone() const {
  // Only the first typed effect decides; a phone effect later in the row does not count. The
  // isPhone member is not consulted.
  if (effectTypeList.empty()) return false;
  const StoryEffectType first = effectTypeList.front();
  return first == StoryEffectType::PhoneCall || first == StoryEffectType::PhoneVideo ||
         first == StoryEffectType::PhoneTalk;
}

// StorySaveData

void StorySaveData::AddSelectStory(int idx, int order) {
  auto it = dicStoryIdxSelect.find(idx);
  if (it == dicStoryIdxSelect.end()) {
    dicStoryIdxSelect[idx] = {order};
    return;
  }
  // Choosing the same option again adds nothing, so the total below counts distinct options.
  if (std::find(it->second.begin(), it->second.end(), order) == it->second.end()) it->second.push_back(order);
}

int StorySaveData::GetStorySelectTotalCount() const {
  int total = 0;
  // Example: options 1 and 2 chosen at row 3 and option 1 at row 5 give 3.
  for (const auto& [idx, orders] : dicStoryIdxSelect) total += static_cast<int>(orders.size());
  return total;
}

}  // namespace hemline::tables
