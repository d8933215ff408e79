#pragma once
// Analytics and attribution events. The game reports a handful of named events
// with text parameters; which service receives them is the platform's choice.
// On the desktop they are appended as JSON lines to a file in the data folder.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hemline {

class Analytics {
 public:
  using Params = std::map<std::string, std::string>;

  virtual ~Analytics() = default;
  virtual void LogEvent(const std::string& name, const Params& params) = 0;

  // The service the game reports to; a no-op one until something is installed.
  static Analytics& Current();
  static void SetCurrent(std::unique_ptr<Analytics> analytics);

  // Appends {"event": name, "params": {...}} lines to `path`.
  static std::unique_ptr<Analytics> OpenJsonLines(const std::string& path);
};

// Keeps every event in memory, for tests.
class RecordingAnalytics : public Analytics {
 public:
  struct Event {
    std::string name;
    Params params;
  };
  void LogEvent(const std::string& name, const Params& params) override { events.push_back({name, params}); }
  std::vector<Event> events;
};

}  // namespace hemline
