#include "screens/standing_character.h"

#include <cstdio>
#include <string>

#include "platform/skeleton/skeleton_view.h"
#include "story/character_spine.h"

namespace hemline {

bool ShowStandingCharacter(CharacterSpine*& _slot, GameObject* _holder, int _charId, const char* _screen) {
  if (!_slot) _slot = CreateCharacterSpine(_charId, _holder);
  else _slot->SetCharacter(_charId);
  // A skeleton that does not load keeps the previous one: check that it is this character's.
  const std::string wanted = "ch" + std::to_string(_charId) + "_SkeletonData";
  const bool loaded = _slot && _slot->HasSkeleton() && _slot->skeleton->skeletonPath().ends_with(wanted);
  if (!loaded) {
    std::fprintf(stderr, "hemline: %s: no skeleton for character %d\n", _screen, _charId);
    if (_slot) _slot->Inactive();
    return false;
  }
  _slot->Active();
  // Breathing on its own track, so that faces (track 0) play over it.
  if (_slot->skeleton && _slot->skeleton->HasAnimation("idle")) _slot->skeleton->PlayAnimation(1, "idle", true);
  return true;
}

}  // namespace hemline
