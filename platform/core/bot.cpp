/*
 * Turns a line-based script into commands and plays them against a running engine. ParseBotScript
 * checks verbs and arguments first and stops at the first bad line, leaving the commands before it
 * in the output list. BotRunner then carries out the commands in order, calling step_ to let the
 * game advance and reading the outcome from the engine's clock, object search and raycasts. Time
 * limits count game time, not real time. A run ends at the first failure, at `quit` or once the
 * game itself asks to quit.
 */
#include "platform/core/bot.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/ui/text.h"
#include "platform/core/text_files.h"

namespace hemline {

namespace {
// The whole string has to be one finite number of 0 or more: "2.5" passes, "2.5s" and "-1" do not.
bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out) && out >= 0;
}
}  // namespace

bool ParseBotScript(const std::string& text, std::vector<BotCommand>& out, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    // '#' starts a comment, except inside the text of `type`
    std::string s(Trim(raw));
    if (s.empty() || s[0] == '#') continue;
    const size_t space = s.find_first_of(" \t");
    BotCommand c;
    c.line = line;
    // For a line without blanks `space` is npos, and the verb is the whole line.
    c.verb = s.substr(0, space);
    std::string arg(space == std::string::npos ? "" : Trim(std::string_view(s).substr(space + 1)));
    // "tap Lobby/Play # start" keeps "Lobby/Play", while "type #1" keeps "#1". A `text` line is
    // cut as well, so its expected text cannot contain '#'.
    if (c.verb != "type") {
      const size_t hash = arg.find('#');
      if (hash != std::string::npos) arg = std::string(Trim(std::string_view(arg).substr(0, hash)));
    }
    auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(line) + ": " + what;
      return false;
    };
    if (c.verb == "wait" || c.verb == "frames") {
      if (!ParseNumber(arg, c.number)) return fail(c.verb + " needs a number");
    } else if (c.verb == "clock") {
      char* end = nullptr;
      // Parsed here and not by ParseNumber because a clock shift may be negative.
      c.number = std::strtod(arg.c_str(), &end);
      if (arg.empty() || !end || *end != '\0' || !std::isfinite(c.number))
        return fail("clock needs a number of seconds");
    } else if (c.verb == "until") {
      const size_t sp = arg.find_first_of(" \t");
      c.arg = arg.substr(0, sp);
      // Stands when no seconds follow the path; "until Popup 3" replaces it with 3.
      c.number = BotRunner::kDefaultUntilSeconds;
      if (sp != std::string::npos && !ParseNumber(std::string(Trim(std::string_view(arg).substr(sp + 1))), c.number))
        return fail("until PATH [SECONDS]: bad seconds");
      if (c.arg.empty()) return fail("until needs a PATH");
    } else if (c.verb == "text") {
      const size_t sp = arg.find_first_of(" \t");
      // The argument is already trimmed, so a blank in it means that text follows the path.
      if (sp == std::string::npos) return fail("text PATH TEXT: both are needed");
      c.arg = arg.substr(0, sp);
      c.text = std::string(Trim(std::string_view(arg).substr(sp + 1)));
    } else if (c.verb == "tap" || c.verb == "shot" || c.verb == "open" || c.verb == "played") {
      if (arg.empty()) return fail(c.verb + " needs an argument");
      c.arg = arg;
    } else if (c.verb == "type") {
      c.arg = arg;
    } else if (c.verb == "back" || c.verb == "quit") {
      if (!arg.empty()) return fail(c.verb + " takes no argument");
    } else {
      return fail("unknown command \"" + c.verb + "\"");
    }
    out.push_back(std::move(c));
  }
  return true;
}

BotRunner::BotRunner(Engine& engine, std::function<void()> step, std::string outputDir)
    : engine_(engine), step_(std::move(step)), outputDir_(std::move(outputDir)) {}

BotResult BotRunner::Run(const std::vector<BotCommand>& commands) {
  BotResult result;
  for (const BotCommand& c : commands) {
    std::string message;
    // RunOne has no case for `quit` and would report it as unknown.
    if (c.verb == "quit") {
      result.quit = true;
      return result;
    }
    if (!RunOne(c, message)) {
      result.ok = false;
      result.failedLine = c.line;
      result.message =
          "line " + std::to_string(c.line) + ": " + c.verb + (c.arg.empty() ? "" : " " + c.arg) + ": " + message;
      return result;
    }
    // A quit asked for by the game during a command skips the remaining ones and is not a failure.
    if (engine_.quitRequested()) {
      result.quit = true;
      return result;
    }
  }
  return result;
}

bool BotRunner::RunOne(const BotCommand& c, std::string& message) {
  if (c.verb == "wait") {
    const double until = engine_.time() + c.number;
    // A zero time scale would never get there.
    for (int guard = 0; engine_.time() + 1e-6 < until; ++guard) {
      // A cap on steps, so a stopped game clock fails the script instead of hanging it. The comma
      // expression sets the message and returns false.
      if (guard > 1000000) return message = "game time does not advance", false;
      step_();
    }
    return true;
  }
  if (c.verb == "open") {
    if (!openHandler_) return message = "this program has no popup opener", false;
    return openHandler_(c.arg, message);
  }
  if (c.verb == "text") {
    GameObject* o = engine_.FindActiveObject(c.arg);
    if (!o) return message = "no active object matches", false;
    const Text* label = o->GetComponentInChildren<Text>();
    if (!label) return message = "the object shows no text", false;
    if (label->text != c.text) return message = "it shows \"" + label->text + "\", not \"" + c.text + "\"", false;
    return true;
  }
  if (c.verb == "played") {
    const auto* device = dynamic_cast<const NullAudioDevice*>(&AudioDevice::Current());
    if (!device) return message = "only the headless audio device records what it plays", false;
    // Compares the end of each path, so "bgm_lobby" matches "Sounds/BGM/bgm_lobby". The list is
    // the device's whole history, so a clip started long before this command counts too.
    for (const std::string& path : device->startedClips())
      if (path.size() >= c.arg.size() && path.compare(path.size() - c.arg.size(), c.arg.size(), c.arg) == 0)
        return true;
    return message = "no clip ending in " + c.arg + " was started", false;
  }
  if (c.verb == "frames") {
    // The cast drops a fraction: 2.9 runs two steps.
    for (long i = 0; i < static_cast<long>(c.number); ++i) step_();
    return true;
  }
  if (c.verb == "until") {
    // The object is looked up before the first step, so one that is already active passes without
    // advancing the game, and a limit of 0 allows just that one look.
    const double limit = engine_.time() + c.number;
    for (long guard = 0; !engine_.FindActiveObject(c.arg); ++guard) {
      if (engine_.time() >= limit || guard > 1000000) {
        message = "no active object matched within " + std::to_string(c.number) + " s";
        if (!engine_.lastError().empty()) message += " (last error: " + engine_.lastError() + ")";
        return false;
      }
      step_();
    }
    return true;
  }
  if (c.verb == "tap") {
    GameObject* o = engine_.FindActiveObject(c.arg);
    if (!o) return message = "no active object matches", false;
    const Rect r = o->rectTransform().WorldRect();
    const Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // A fading cover or a popup may lie over the target for a moment: wait
    // (up to kTapWaitSeconds of game time) until a touch there reaches it.
    auto reaches = [&] {
      // Walking up from the touched object accepts a hit on the target itself or on anything
      // inside it.
      for (GameObject* hit = engine_.Raycast(centre); hit; hit = hit->parent())
        if (hit == o) return true;
      // Accepts a hit on an ancestor of the target too, so a script may name a label inside a
      // button that takes the touch.
      for (GameObject* p = o->parent(); p; p = p->parent())
        if (p == engine_.Raycast(centre)) return true;
      return false;
    };
    const double limit = engine_.time() + kTapWaitSeconds;
    while (!reaches()) {
      if (engine_.time() >= limit || !o->activeInHierarchy()) {
        GameObject* cover = engine_.Raycast(centre);
        message = cover ? "covered by " + cover->Path() : "nothing there takes touches";
        return false;
      }
      step_();
      // The step may have removed the object. Comparing pointers does not read through `o`, so
      // this has to come before the loop uses it again.
      if (engine_.FindActiveObject(c.arg) != o) return message = "the object went away while covered", false;
    }
    // Press and release go into separate steps, so the game runs once with the touch held down.
    engine_.QueueInput(InputEvent::Down(centre));
    step_();
    engine_.QueueInput(InputEvent::Up(centre));
    step_();
    return true;
  }
  if (c.verb == "back") {
    engine_.QueueInput(InputEvent::KeyPress(KeyBack));
    step_();
    engine_.QueueInput(InputEvent::KeyRelease(KeyBack));
    step_();
    return true;
  }
  if (c.verb == "type") {
    // Typed text goes to the focused field, so a script has to focus one first, for example with
    // `tap`.
    if (!engine_.focus()) return message = "no text field has the focus", false;
    engine_.QueueInput(InputEvent::Text(c.arg));
    step_();
    return true;
  }
  if (c.verb == "clock") {
    if (!clockShift_) return message = "this host has no game clock", false;
    clockShift_(c.number);
    step_();
    return true;
  }
  if (c.verb == "shot") {
    // A path starting with '/' is used as it stands; with the output directory "out", "a.png"
    // becomes "out/a.png".
    const std::string path = !c.arg.empty() && c.arg[0] == '/' ? c.arg : outputDir_ + "/" + c.arg;
    if (!engine_.CaptureFrame(path)) return message = "cannot write the picture", false;
    return true;
  }
  return message = "unknown command", false;
}

}  // namespace hemline
