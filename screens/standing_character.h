#pragma once
// A leading character standing on a screen (the lobby, the sub-story pages,
// the ending): made from "Prefab/Character" under a holder the first time,
// switched afterwards, shown in the player's saved wear and breathing.
namespace hemline {

class CharacterSpine;
class GameObject;

// Shows character `_charId` in `_slot` (made under `_holder` when empty). A
// character without a skeleton leaves an empty spot and logs one line; the
// result tells whether someone stands there.
bool ShowStandingCharacter(CharacterSpine*& _slot, GameObject* _holder, int _charId, const char* _screen);

}  // namespace hemline
