#pragma once
// Screen identifiers, the record each state carries, and the scene load modes.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hemline {

enum class StateID : int32_t {
  none = -1,
  Logo = 0,
  Title = 1,
  Main = 100,
  Story = 200,
  StoryMainStage = 201,
  StorySubStage = 202,
  StoryEnding = 203,
  ShoppingMall = 300,
  Store = 400,
  Call = 500,
  SNSPost = 600,
  SNSProfile = 601,
  Gacha = 700,
  Gacha_Get = 701,
  Fitting = 800,
  StoryTest = 1000,
};

std::string_view ToString(StateID id);

struct SceneData {
  std::string sceneName;  // the scene to load
  std::string bgmName;    // music started on entering; empty keeps what plays
  SceneData() = default;
  SceneData(std::string _sceneName, std::string _bgmName)
      : sceneName(std::move(_sceneName)), bgmName(std::move(_bgmName)) {}
};

enum class TYPE_SCENE_LOAD : int32_t { Single = 0, Additive = 1 };

// The arguments of a transition: integers, booleans and strings.
using StateValue = std::variant<int32_t, bool, std::string>;
using StateArgs = std::vector<StateValue>;

// Item `index` as an integer, or `fallback` when it is missing or not an integer.
int32_t ArgInt(const StateArgs& args, size_t index, int32_t fallback);
bool ArgBool(const StateArgs& args, size_t index, bool fallback);
// Item `index` converted to text ("True"/"False" for booleans).
std::string ArgText(const StateArgs& args, size_t index);

}  // namespace hemline
