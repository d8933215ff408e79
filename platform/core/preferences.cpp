/*
 * Keeps key/value pairs in one JSON object, filled from disk at construction and written back
 * whole by Flush. Getters and setters work on that object alone, so edits made after the last
 * Flush go away with the store. An empty path turns off both loading and writing, which is what
 * sets the in-memory variant apart. One process-wide slot owns the store in use and creates an
 * in-memory one on demand.
 */
#include "platform/core/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/text_files.h"

namespace hemline {

namespace {

using json = nlohmann::json;

// Values keep their kind: strings as JSON strings, ints as integers, floats as
// floating numbers. A read of another kind gives the fallback.
class JsonPreferences : public Preferences {
 public:
  explicit JsonPreferences(std::string path = "") : path_(std::move(path)) {
    if (!path_.empty()) Load();
  }

  bool HasKey(const std::string& key) const override { return values_.contains(key); }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_ = json::object(); }

  std::string GetString(const std::string& key, const std::string& fallback) const override {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
  }
  int GetInt(const std::string& key, int fallback) const override {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number_integer() ? it->get<int>() : fallback;
  }
  float GetFloat(const std::string& key, float fallback) const override {
    auto it = values_.find(key);
    // Integers pass too: after SetInt(key, 3) this returns 3.0f, whereas GetInt on a key written
    // by SetFloat(key, 3) returns its fallback.
    return it != values_.end() && it->is_number() ? it->get<float>() : fallback;
  }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = static_cast<double>(value); }

  bool Flush() override {
    if (path_.empty()) return true;
    const std::string text = values_.dump(1);
    // Beside the target, so the rename stays within one file system, where it can replace the old
    // file in one step.
    const std::string tmp = path_ + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Fail("open " + tmp);
    size_t written = 0;
    // write may take fewer bytes than asked: if 6 of 10 go out, the next call sends the 4 from
    // offset 6.
    while (written < text.size()) {
      const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
      if (n < 0) {
        if (errno == EINTR) continue;
        ::close(fd);
        ::unlink(tmp.c_str());
        return Fail("write " + tmp);
      }
      written += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name on incomplete contents.
    if (::fsync(fd) != 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return Fail("sync " + tmp);
    }
    ::close(fd);
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
      ::unlink(tmp.c_str());
      return Fail("rename to " + path_);
    }
    // The rename itself must reach the disk too.
    const size_t slash = path_.rfind('/');
    // "a/prefs" gives "a", "/prefs" gives "/" and a bare "prefs" gives ".".
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path_.substr(0, slash));
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
    return true;
  }

 private:
  void Load() {
    std::string text;
    if (!ReadFile(path_, text)) return;  // first run
    // With exceptions off, bad syntax yields a discarded value, which is not an object, so it
    // shares the branch for valid JSON of another shape such as [1].
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_object()) {
      values_ = std::move(parsed);
    } else {
      // Never torn by our own writes; a damaged file is kept aside, not lost.
      std::fprintf(stderr, "hemline: preferences %s are unreadable; starting empty\n", path_.c_str());
      std::rename(path_.c_str(), (path_ + ".bad").c_str());
    }
  }
  bool Fail(const std::string& what) {
    std::fprintf(stderr, "hemline: preferences: cannot %s: %s\n", what.c_str(), std::strerror(errno));
    return false;
  }

  std::string path_;
  // Starts as {} rather than JSON null, so a store flushed without keys is a file that Load
  // accepts.
  json values_ = json::object();
};

std::unique_ptr<Preferences>& CurrentSlot() {
  static std::unique_ptr<Preferences> current;
  return current;
}

}  // namespace

Preferences& Preferences::Current() {
  auto& slot = CurrentSlot();
  if (!slot) slot = InMemory();
  return *slot;
}

// Destroys the previous store, so a reference taken earlier from Current() must not be used after
// this. Passing null makes the next Current() create an empty in-memory store.
void Preferences::SetCurrent(std::unique_ptr<Preferences> prefs) { CurrentSlot() = std::move(prefs); }

std::unique_ptr<Preferences> Preferences::OpenFile(const std::string& path) {
  return std::make_unique<JsonPreferences>(path);
}

std::unique_ptr<Preferences> Preferences::InMemory() { return std::make_unique<JsonPreferences>(); }

}  // namespace hemline
