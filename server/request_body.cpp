#include "server/request_body.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace hemline::server {

bool JsonDepthWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (inString) {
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

RequestBody::RequestBody(std::unique_ptr<nlohmann::json> doc) : doc_(std::move(doc)) {}
RequestBody::RequestBody(RequestBody&&) noexcept = default;
RequestBody& RequestBody::operator=(RequestBody&&) noexcept = default;
RequestBody::~RequestBody() = default;

std::optional<RequestBody> RequestBody::Parse(std::string_view text) {
  if (!JsonDepthWithin(text, kMaxJsonDepth)) return std::nullopt;
  auto doc = std::make_unique<nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
  if (!doc->is_object()) return std::nullopt;
  return RequestBody(std::move(doc));
}

const nlohmann::json* RequestBody::Field(const char* name) const {
  auto it = doc_->find(name);
  return it == doc_->end() ? nullptr : &*it;
}

bool RequestBody::Has(const char* name) const { return Field(name) != nullptr; }

std::string RequestBody::String(const char* name, size_t maxBytes) const {
  const nlohmann::json* f = Field(name);
  if (!f || !f->is_string()) throw FieldError(std::string(name) + " must be a string");
  const auto& s = f->get_ref<const std::string&>();
  if (s.size() > maxBytes) throw FieldError(std::string(name) + " is longer than " + std::to_string(maxBytes) + " bytes");
  // Text columns cannot hold NUL in every engine; refusing beats storing a cut-off value.
  if (s.find('\0') != std::string::npos) throw FieldError(std::string(name) + " contains a NUL character");
  return s;
}

int64_t RequestBody::Int(const char* name) const {
  const nlohmann::json* f = Field(name);
  if (!f || !(f->is_number_integer() || f->is_number_unsigned())) throw FieldError(std::string(name) + " must be an integer");
  if (f->is_number_unsigned() && f->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
    throw FieldError(std::string(name) + " is out of range");
  return f->get<int64_t>();
}

std::optional<int64_t> RequestBody::OptionalInt(const char* name) const {
  if (!Has(name)) return std::nullopt;
  return Int(name);
}

double RequestBody::Number(const char* name) const {
  const nlohmann::json* f = Field(name);
  if (!f || !f->is_number()) throw FieldError(std::string(name) + " must be a number");
  double v = f->get<double>();
  if (!std::isfinite(v)) throw FieldError(std::string(name) + " must be finite");
  return v;
}

std::vector<int64_t> RequestBody::IntArray(const char* name, size_t maxItems) const {
  const nlohmann::json* f = Field(name);
  if (!f || !f->is_array()) throw FieldError(std::string(name) + " must be an array of integers");
  if (f->size() > maxItems) throw FieldError(std::string(name) + " has more than " + std::to_string(maxItems) + " items");
  std::vector<int64_t> out;
  for (const auto& item : *f) {
    if (!item.is_number_integer() || (item.is_number_unsigned() && item.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)))
      throw FieldError(std::string(name) + " must be an array of integers");
    out.push_back(item.get<int64_t>());
  }
  return out;
}

const nlohmann::json& RequestBody::Object(const char* name) const {
  const nlohmann::json* f = Field(name);
  if (!f || !f->is_object()) throw FieldError(std::string(name) + " must be an object");
  return *f;
}

std::optional<std::map<std::string, std::string>> ParseForm(std::string_view text) {
  auto decode = [](std::string_view in) -> std::optional<std::string> {
    std::string out;
    for (size_t i = 0; i < in.size(); ++i) {
      char ch = in[i];
      if (ch == '+') out += ' ';
      else if (ch == '%') {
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
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    std::string_view pair = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!pair.empty()) {
      size_t eq = pair.find('=');
      auto key = decode(pair.substr(0, eq));
      auto value = decode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
      if (!key || !value) return std::nullopt;
      fields[*key] = *value;
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

bool IsDecimalInteger(std::string_view text) {
  size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
  if (i == text.size() || text.size() - i > 18) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace hemline::server
