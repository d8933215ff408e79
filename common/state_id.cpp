/*
 * Turns screen identifiers into names and reads transition arguments by position without throwing
 * on a short list. The readers share no state, and a caller must know which index holds what,
 * since arguments carry no names.
 */
#include "common/state_id.h"

namespace hemline {

std::string_view ToString(StateID id) {
  switch (id) {
    case StateID::none: return "none";
    case StateID::Logo: return "Logo";
    case StateID::Title: return "Title";
    case StateID::Main: return "Main";
    case StateID::Story: return "Story";
    case StateID::StoryMainStage: return "StoryMainStage";
    case StateID::StorySubStage: return "StorySubStage";
    case StateID::StoryEnding: return "StoryEnding";
    case StateID::ShoppingMall: return "ShoppingMall";
    case StateID::Store: return "Store";
    case StateID::Call: return "Call";
    case StateID::SNSPost: return "SNSPost";
    case StateID::SNSProfile: return "SNSProfile";
    case StateID::Gacha: return "Gacha";
    case StateID::Gacha_Get: return "Gacha_Get";
    case StateID::Fitting: return "Fitting";
    case StateID::StoryTest: return "StoryTest";
  }
  return "?";
}

int32_t ArgInt(const StateArgs& args, size_t index, int32_t fallback) {
  if (index >= args.size()) return fallback;
  // The stored type must match exactly: a bool true is not read as 1 but gives the fallback.
  if (auto* v = std::get_if<int32_t>(&args[index])) return *v;
  return fallback;
}

bool ArgBool(const StateArgs& args, size_t index, bool fallback) {
  if (index >= args.size()) return fallback;
  if (auto* v = std::get_if<bool>(&args[index])) return *v;
  return fallback;
}

std::string ArgText(const StateArgs& args, size_t index) {
  if (index >= args.size()) return "";
  const StateValue& v = args[index];
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  // Integer and string are ruled out above, so bool is what remains. A further alternative in
  // StateValue would make this std::get throw.
  return std::get<bool>(v) ? "True" : "False";
}

}  // namespace hemline
