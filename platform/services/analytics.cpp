/*
 * Routes events to one installed sink, which either discards them or appends them to a file. The
 * slot starts with the discarding sink and is never left empty, so Current can dereference it
 * without a check.
 */
#include "platform/services/analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace hemline {
namespace {

class NullAnalytics : public Analytics {
 public:
  void LogEvent(const std::string&, const Params&) override {}
};

class JsonLinesAnalytics : public Analytics {
 public:
  explicit JsonLinesAnalytics(std::string path) : path_(std::move(path)) {}
  void LogEvent(const std::string& name, const Params& params) override {
    nlohmann::json line = {{"event", name}, {"params", params}};
    // Opened per event: events are rare and a crash must not lose the ones before it.
    std::ofstream out(path_, std::ios::app);
    // dump escapes line breaks inside strings, so one event stays on one line.
    out << line.dump() << '\n';
  }

 private:
  std::string path_;
};

std::unique_ptr<Analytics>& Slot() {
  static std::unique_ptr<Analytics> current = std::make_unique<NullAnalytics>();
  return current;
}

}  // namespace

Analytics& Analytics::Current() { return *Slot(); }

void Analytics::SetCurrent(std::unique_ptr<Analytics> analytics) {
  // Null means switching reporting off, not an empty slot.
  Slot() = analytics ? std::move(analytics) : std::make_unique<NullAnalytics>();
}

std::unique_ptr<Analytics> Analytics::OpenJsonLines(const std::string& path) {
  return std::make_unique<JsonLinesAnalytics>(path);
}

}  // namespace hemline
