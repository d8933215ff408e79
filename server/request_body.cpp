/*
 * Turns request bodies into typed values, from JSON objects or from URL-encoded forms. For JSON,
 * Parse checks the nesting, lets simdjson validate the whole text and keeps the result in a Doc,
 * which the field readers then query by name, throwing FieldError on a missing or mistyped member.
 * Docs are recycled through a list per thread: Parse takes one and the destructor gives it back.
 * ObjectJson also goes back to the original text, so the caller's buffer must still be alive then.
 */
#include "server/request_body.h"

#include <cmath>
#include <cstdint>

#include <simdjson.h>

#include "server/decimal.h"

namespace hemline::server {

bool JsonDepthWithin(std::string_view text, int maxDepth) {
  // Runs before the parser, so the text may still be malformed; this only counts brackets outside
  // strings. With maxDepth 1, "[[" fails at the second bracket, when depth becomes 2.
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string and brackets after it stay
      // uncounted.
      if (ch == '\\') ++i;
      else if (ch == '"') inString = false;
      continue;
    }
    if (ch == '"') inString = true;
    else if (ch == '[' || ch == '{') {
      if (++depth > maxDepth) return false;
    } else if (ch == ']' || ch == '}') {
      --depth;
    }
  }
  return true;
}

// The parser owns the memory that root and every element point into, so they live and move
// together; parsing again with the same parser invalidates the earlier elements.
struct RequestBody::Doc {
  simdjson::dom::parser parser;
  simdjson::dom::object root;
  std::string_view text;  // the body as sent; outlives the RequestBody

  // The member `name`, or nullopt when absent.
  std::optional<simdjson::dom::element> Field(const char* name) const {
    simdjson::dom::element e;
    if (root[name].get(e) != simdjson::SUCCESS) return std::nullopt;
    return e;
  }
};

namespace {

// Parsers keep their buffers between requests: a save's body is large, and fresh
// buffers for each one cost more than the parse itself.
thread_local std::vector<std::unique_ptr<RequestBody::Doc>> spareDocs;

// The exact text of a top-level member's value in a body that simdjson has already
// validated; empty when the key is written with escapes (the caller falls back).
std::string_view TopLevelValue(std::string_view text, std::string_view key) {
  // Walks the text once, looking at keys of the outermost object only. For key "b" in
  // {"a":{"b":1},"b":{"c":2}} the first "b" sits at depth 2 and is passed over; the second, at
  // depth 1, yields {"c":2} with both braces.
  int depth = 0;
  bool expectKey = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '"') {
      size_t end = i + 1;
      bool escaped = false;
      while (end < text.size() && text[end] != '"') {
        if (text[end] == '\\') {
          escaped = true;
          ++end;
        }
        ++end;
      }
      if (depth == 1 && expectKey && !escaped && text.substr(i + 1, end - i - 1) == key) {
        size_t v = text.find(':', end) + 1;
        while (v < text.size() && (text[v] == ' ' || text[v] == '\t' || text[v] == '\n' || text[v] == '\r')) ++v;
        // The value is an object (checked by the caller): find its closing brace.
        int d = 0;
        bool inString = false;
        for (size_t j = v; j < text.size(); ++j) {
          char c = text[j];
          if (inString) {
            if (c == '\\') ++j;
            else if (c == '"') inString = false;
          } else if (c == '"') inString = true;
          else if (c == '{' || c == '[') ++d;
          else if ((c == '}' || c == ']') && --d == 0) return text.substr(v, j - v + 1);
        }
        return {};
      }
      // After a key comes its value, so a string value equal to the key is not mistaken for it;
      // the next comma at depth 1 allows a key again.
      expectKey = false;
      i = end;
    } else if (ch == '{' || ch == '[') {
      ++depth;
      expectKey = ch == '{' && depth == 1;
    } else if (ch == '}' || ch == ']') {
      --depth;
    } else if (ch == ',' && depth == 1) {
      expectKey = true;
    }
  }
  return {};
}

}  // namespace

RequestBody::RequestBody(std::unique_ptr<Doc> doc) : doc_(std::move(doc)) {}
// The moves and the destructor are defined here because unique_ptr needs the complete Doc to
// delete one.
RequestBody::RequestBody(RequestBody&&) noexcept = default;
RequestBody& RequestBody::operator=(RequestBody&&) noexcept = default;
RequestBody::~RequestBody() {
  // A moved-from body has no Doc to return. At most four are kept on the thread that destroys the
  // body; beyond that the Doc is freed with its buffers.
  if (doc_ && spareDocs.size() < 4) spareDocs.push_back(std::move(doc_));
}

std::optional<RequestBody> RequestBody::Parse(std::string_view text) {
  if (!JsonDepthWithin(text, kMaxJsonDepth)) return std::nullopt;
  std::unique_ptr<Doc> doc;
  if (!spareDocs.empty()) {
    doc = std::move(spareDocs.back());
    spareDocs.pop_back();
  } else {
    doc = std::make_unique<Doc>();
  }
  doc->text = text;
  // Validates the whole text, UTF-8 included, before any field is read.
  simdjson::dom::element root;
  if (doc->parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
  if (root.get_object().get(doc->root) != simdjson::SUCCESS) {
    spareDocs.push_back(std::move(doc));
    return std::nullopt;
  }
  return RequestBody(std::move(doc));
}

bool RequestBody::Has(const char* name) const { return doc_->Field(name).has_value(); }

std::string RequestBody::String(const char* name, size_t maxBytes) const {
  auto f = doc_->Field(name);
  std::string_view s;
  if (!f || f->get_string().get(s) != simdjson::SUCCESS) throw FieldError(std::string(name) + " must be a string");
  if (s.size() > maxBytes)
    throw FieldError(std::string(name) + " is longer than " + std::to_string(maxBytes) + " bytes");
  // Text columns cannot hold NUL in every engine; refusing beats storing a cut-off value.
  if (s.find('\0') != std::string_view::npos) throw FieldError(std::string(name) + " contains a NUL character");
  return std::string(s);
}

int64_t RequestBody::Int(const char* name) const {
  auto f = doc_->Field(name);
  int64_t v = 0;
  // Only integers in the JSON text count: 1.0 or "1" are refused, as are values past int64.
  if (!f || !f->is_int64() || f->get_int64().get(v) != simdjson::SUCCESS)
    throw FieldError(std::string(name) + " must be an integer");
  return v;
}

double RequestBody::Number(const char* name) const {
  auto f = doc_->Field(name);
  double v = 0;
  // Integers are accepted too and converted to double, so those beyond 2^53 may be rounded.
  if (!f || !f->is_number() || f->get_double().get(v) != simdjson::SUCCESS)
    throw FieldError(std::string(name) + " must be a number");
  if (!std::isfinite(v)) throw FieldError(std::string(name) + " must be finite");
  return v;
}

std::vector<int64_t> RequestBody::IntArray(const char* name, size_t maxItems) const {
  auto f = doc_->Field(name);
  simdjson::dom::array array;
  if (!f || f->get_array().get(array) != simdjson::SUCCESS)
    throw FieldError(std::string(name) + " must be an array of integers");
  if (array.size() > maxItems)
    throw FieldError(std::string(name) + " has more than " + std::to_string(maxItems) + " items");
  std::vector<int64_t> out;
  for (simdjson::dom::element item : array) {
    int64_t v = 0;
    if (!item.is_int64() || item.get_int64().get(v) != simdjson::SUCCESS)
      throw FieldError(std::string(name) + " must be an array of integers");
    out.push_back(v);
  }
  return out;
}

std::string RequestBody::ObjectJson(const char* name) const {
  auto f = doc_->Field(name);
  if (!f || !f->is_object()) throw FieldError(std::string(name) + " must be an object");
  // Duplicate keys make "the" member ambiguous: then only the parsed value is trusted.
  size_t seen = 0;
  // Keys are compared unescaped here, so one written with escapes still counts as one;
  // TopLevelValue then finds nothing and the minified value is returned.
  for (auto member : doc_->root) seen += member.key == name ? 1 : 0;
  std::string_view raw = seen == 1 ? TopLevelValue(doc_->text, name) : std::string_view();
  return raw.empty() ? simdjson::minify(*f) : std::string(raw);
}

std::optional<std::map<std::string, std::string>> ParseForm(std::string_view text) {
  auto decode = [](std::string_view in) -> std::optional<std::string> {
    std::string out;
    for (size_t i = 0; i < in.size(); ++i) {
      char ch = in[i];
      if (ch == '+') out += ' ';
      else if (ch == '%') {
        // Both hex digits must be present: "%4" is refused, while "%41" gives 4 * 16 + 1 = 65,
        // "A".
        if (i + 2 >= in.size()) return std::nullopt;
        auto hex = [](char c) -> int {
          if (c >= '0' && c <= '9') return c - '0';
          if (c >= 'a' && c <= 'f') return c - 'a' + 10;
          if (c >= 'A' && c <= 'F') return c - 'A' + 10;
          return -1;
        };
        int hi = hex(in[i + 1]), lo = hex(in[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
      } else out += ch;
    }
    return out;
  };
  std::map<std::string, std::string> fields;
  size_t start = 0;
  // Using <= lets an empty body or a trailing "&" give one empty pair, which is skipped; an empty
  // body thus returns an empty map, not nullopt.
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    std::string_view pair = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!pair.empty()) {
      size_t eq = pair.find('=');
      // Decoding follows the splitting, so an escaped "&" or "=" stays data: "b=x%3Dy+z" gives b
      // the value "x=y z".
      auto key = decode(pair.substr(0, eq));
      auto value = decode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
      if (!key || !value) return std::nullopt;
      // A repeated key keeps its last value, and a key without "=" gets an empty one.
      fields[*key] = *value;
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

bool IsDecimalInteger(std::string_view text) {
  // Only one leading minus is removed; ParseDigits judges the rest, so "-12" is checked as "12".
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  return ParseDigits(text).has_value();
}

}  // namespace hemline::server
