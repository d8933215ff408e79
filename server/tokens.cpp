/*
 * Builds and checks dot-separated signed tokens, one format for sessions and one for the test
 * sign-in. Issue joins the fields, ending with an expiry, and appends the hex HMAC of everything
 * before it. Verify splits the token, checks its shape, recomputes the HMAC over the same bytes
 * and compares the expiry with now; each failure gives nullopt. No token is stored, so one stays
 * valid until it expires or the key changes.
 */
#include "server/tokens.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <cctype>
#include <vector>

#include "server/decimal.h"

namespace hemline::server {
namespace {

std::string Hex(const unsigned char* data, size_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    out += digits[data[i] >> 4];
    out += digits[data[i] & 15];
  }
  return out;
}

// Keeps empty parts, so n separators give n + 1 parts and callers can insist on an exact count:
// "a..b" gives "a", "" and "b". The views point into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

// Leaves out the dot, which would shift the fields of a token. A user id has to pass this test, or
// Verify refuses the token issued for it.
bool PlainField(std::string_view text) {
  if (text.empty() || text.size() > 64) return false;
  for (char ch : text)
    if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '@')) return false;
  return true;
}

}  // namespace

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
       message.size(), out, &len);
  return Hex(out, len);
}

std::string Sha256Hex(std::string_view data) {
  unsigned char out[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), out);
  return Hex(out, sizeof out);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

std::string SessionTokens::Issue(const std::string& userId, int64_t now) const {
  std::string body = "s1." + userId + "." + std::to_string(now + ttl_);
  return body + "." + HmacSha256Hex(secret_, body);
}

std::optional<std::string> SessionTokens::Verify(std::string_view token, int64_t now) const {
  auto parts = Split(token, '.');
  if (parts.size() != 4 || parts[0] != "s1" || !PlainField(parts[1])) return std::nullopt;
  auto expiry = ParseDigits(parts[2]);
  if (!expiry) return std::nullopt;
  // The signed part is the token without its last field and the dot before it: "s1.bob.1700.ab"
  // leaves "s1.bob.1700", just what Issue signed.
  std::string_view body = token.substr(0, token.size() - parts[3].size() - 1);
  if (!ConstantTimeEquals(HmacSha256Hex(secret_, body), parts[3])) return std::nullopt;
  if (*expiry <= now) return std::nullopt;
  return std::string(parts[1]);
}

// Deriving a separate key keeps the two token kinds apart: a signature made with the session
// secret does not verify here.
TestProvider::TestProvider(std::string_view serverSecret, std::string loginType)
    : key_(HmacSha256Hex(serverSecret, "test-provider")), loginType_(std::move(loginType)) {}

std::string TestProvider::Issue(const std::string& account, int64_t now) const {
  // Account names are hex-encoded so any typed-in text fits the dotted format.
  std::string body = "tp1." + loginType_ + "." +
                     Hex(reinterpret_cast<const unsigned char*>(account.data()), account.size()) + "." +
                     std::to_string(now + 3600);
  return body + "." + HmacSha256Hex(key_, body);
}

std::optional<std::string> TestProvider::Verify(std::string_view token, int64_t now) const {
  auto parts = Split(token, '.');
  if (parts.size() != 5 || parts[0] != "tp1" || parts[1] != loginType_) return std::nullopt;
  auto expiry = ParseDigits(parts[3]);
  // Two hex digits make one byte, so the length must be even, and 512 digits limit the name to 256
  // bytes.
  if (!expiry || parts[2].empty() || parts[2].size() % 2 != 0 || parts[2].size() > 512) return std::nullopt;
  std::string_view body = token.substr(0, token.size() - parts[4].size() - 1);
  if (!ConstantTimeEquals(HmacSha256Hex(key_, body), parts[4]) || *expiry <= now) return std::nullopt;
  std::string account;
  for (size_t i = 0; i < parts[2].size(); i += 2) {
    auto nibble = [](char ch) -> int {
      if (ch >= '0' && ch <= '9') return ch - '0';
      if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
      return -1;
    };
    int hi = nibble(parts[2][i]), lo = nibble(parts[2][i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "61" gives 6 * 16 + 1 = 97, the letter "a".
    account += static_cast<char>(hi * 16 + lo);
  }
  return account;
}

}  // namespace hemline::server
