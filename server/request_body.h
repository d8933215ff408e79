#pragma once
// Request bodies (parsed with simdjson: saves carry the whole record): a JSON object with typed fields, and the form bodies of the
// cross-promotion list. A missing or mistyped field throws FieldError, which the
// dispatcher answers with MissingRequiredParameters.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hemline::server {

struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Deepest nesting accepted in a body or record: deep enough for any player record,
// shallow enough that parsing and freeing never exhaust the stack.
constexpr int kMaxJsonDepth = 64;

// True when no array or object in `text` nests deeper than `maxDepth` (strings are skipped).
bool JsonDepthWithin(std::string_view text, int maxDepth);

class RequestBody {
 public:
  // The parsed object, or nullopt when `text` is not one JSON object (or nests too deep).
  // `text` must outlive the RequestBody.
  static std::optional<RequestBody> Parse(std::string_view text);
  RequestBody(RequestBody&&) noexcept;
  RequestBody& operator=(RequestBody&&) noexcept;
  ~RequestBody();

  // Required fields; `maxBytes` bounds strings so no field can grow storage without limit.
  std::string String(const char* name, size_t maxBytes = 256) const;
  int64_t Int(const char* name) const;
  double Number(const char* name) const;
  std::vector<int64_t> IntArray(const char* name, size_t maxItems = 1000) const;
  // The object's JSON text exactly as sent.
  std::string ObjectJson(const char* name) const;
  bool Has(const char* name) const;

  struct Doc;

 private:
  explicit RequestBody(std::unique_ptr<Doc> doc);
  std::unique_ptr<Doc> doc_;
};

// application/x-www-form-urlencoded fields; nullopt on a malformed escape.
std::optional<std::map<std::string, std::string>> ParseForm(std::string_view text);

// A decimal integer with an optional minus sign, as the currency log sends amounts.
bool IsDecimalInteger(std::string_view text);

}  // namespace hemline::server
