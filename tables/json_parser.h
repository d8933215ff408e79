#pragma once
// Whole-object JSON files: T is converted with nlohmann's to_json / from_json
// (declare them next to the type). Include this only where it is needed: it
// brings in nlohmann/json.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tables/encrypt_aes.h"

namespace hemline::tables::JsonParser {

// Whole-file read of the UTF-8 text in one read into a buffer sized from the
// file; false when the file cannot be read.
bool ReadFile(const std::string& path, std::string& text);
// Creates or replaces the file through a temporary file and a rename, so a
// failed write never leaves a torn file. False when it cannot be written.
bool WriteFile(const std::string& path, const std::string& text);

template <class T>
std::string ObjectToJson(const T& obj) {
  return nlohmann::json(obj).dump();
}

// Nothing when the text is not JSON or does not convert to T.
template <class T>
std::optional<T> JsonToOject(const std::string& json) {
  const nlohmann::json value = nlohmann::json::parse(json, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  try {
    return value.get<T>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

// Reads "{loadPath}{fileName}.json".
template <class T>
std::optional<T> LoadJsonFile(const std::string& loadPath, const std::string& fileName) {
  std::string text;
  if (!ReadFile(loadPath + fileName + ".json", text)) return std::nullopt;
  return JsonToOject<T>(text);
}

// Reads "{loadPath}/{fileName}.json" and decrypts it with `key` first.
template <class T>
std::optional<T> LoadJsonFileAES(const std::string& loadPath, const std::string& fileName, const std::string& key) {
  std::string text;
  if (!ReadFile(loadPath + "/" + fileName + ".json", text)) return std::nullopt;
  try {
    return JsonToOject<T>(EncryptAES::Decrypt256(text, key));
  } catch (const CryptoError&) {
    return std::nullopt;
  }
}

// Creates or overwrites "{createPath}{fileName}.json" with `jsonData`.
inline bool CreateJsonFile(const std::string& createPath, const std::string& fileName, const std::string& jsonData) {
  return WriteFile(createPath + fileName + ".json", jsonData);
}

}  // namespace hemline::tables::JsonParser
