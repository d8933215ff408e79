#pragma once
// A bot script drives the game headless: one command a line, '#' starts a comment.
//   wait S          S seconds of game time
//   frames N        N frames
//   until PATH [S]  until an active object matches PATH (limit S seconds of game time, default 30)
//   tap PATH        press and release at the centre of the first active object matching PATH
//                   (waits up to 5 s of game time while something covers it)
//   back            press and release the back key
//   type TEXT       text input into the focused field
//   shot FILE       PNG of the frame (relative to the script's output folder)
//   clock S         moves the game's clock S seconds on (negative: back), through the host's hook
//   open NAME       the game's debug opener shows that popup (see BotRunner::SetOpenHandler)
//   text PATH TEXT  the first active object matching PATH (or a child) shows exactly TEXT
//   played NAME     the headless audio device has started a clip whose path ends with NAME
//   quit            end the run
// PATH is '/'-separated names matched against the end of an object's path.
#include <functional>
#include <string>
#include <vector>

namespace hemline {

class Engine;

struct BotCommand {
  int line = 0;
  std::string verb;
  std::string arg;
  std::string text;   // `text`: what the object must show
  double number = 0;  // seconds or frames
};

struct BotResult {
  bool ok = true;
  bool quit = false;  // the script said quit
  int failedLine = 0;
  std::string message;
};

// Parses a script; a bad line is reported in `error` with its line number.
bool ParseBotScript(const std::string& text, std::vector<BotCommand>& out, std::string& error);

class BotRunner {
 public:
  // `step` advances the game by one frame (the host's fixed step).
  BotRunner(Engine& engine, std::function<void()> step, std::string outputDir = ".");
  BotResult Run(const std::vector<BotCommand>& commands);
  // What `clock` calls: the game's clock lives above the engine layer.
  void SetClockShift(std::function<void(double seconds)> shift) { clockShift_ = std::move(shift); }
  // What `open NAME` does: the game installs its popup opener; false with a
  // message fails the step. Without one, `open` fails.
  using OpenHandler = std::function<bool(const std::string& name, std::string& message)>;
  void SetOpenHandler(OpenHandler handler) { openHandler_ = std::move(handler); }
  // Game time that `until` waits at most when the script names none.
  static constexpr double kDefaultUntilSeconds = 30;
  // Game time a tap waits for a cover over its target to go.
  static constexpr double kTapWaitSeconds = 5;

 private:
  bool RunOne(const BotCommand& c, std::string& message);
  Engine& engine_;
  std::function<void()> step_;
  std::string outputDir_;
  std::function<void(double)> clockShift_;
  OpenHandler openHandler_;
};

}  // namespace hemline
