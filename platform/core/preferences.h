#pragma once
// Device preferences: string, int and float keys kept in one file in the user's
// data folder. Changes live in memory until Flush(), which writes a temporary
// file, syncs it and renames it over the old one, so a kill at any moment leaves
// either the old or the new file, never a torn one.
#include <memory>
#include <string>

namespace hemline {

class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;

  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0.f) const = 0;

  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;

  // Returns false (and keeps the old file) when the write fails.
  virtual bool Flush() = 0;

  // The store the game uses; tests install an in-memory one.
  static Preferences& Current();
  static void SetCurrent(std::unique_ptr<Preferences> prefs);

  // A file-backed store at `path`, and an in-memory store for tests.
  static std::unique_ptr<Preferences> OpenFile(const std::string& path);
  static std::unique_ptr<Preferences> InMemory();
};

}  // namespace hemline
