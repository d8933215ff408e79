#pragma once
// Signed tokens: the session token handed out by /auth/login, and the token of the
// local test sign-in provider. Both are "fields.hex(HMAC-SHA256)" with the secret
// kept in configuration.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hemline::server {

std::string HmacSha256Hex(std::string_view key, std::string_view message);
std::string Sha256Hex(std::string_view data);
// Compares in time independent of where the strings first differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

class SessionTokens {
 public:
  SessionTokens(std::string secret, int64_t ttlSeconds) : secret_(std::move(secret)), ttl_(ttlSeconds) {}
  std::string Issue(const std::string& userId, int64_t now) const;
  // The user id the token was issued to, when it is genuine and not expired.
  std::optional<std::string> Verify(std::string_view token, int64_t now) const;

 private:
  std::string secret_;
  int64_t ttl_;
};

// Sign-in verification for a provider (Google, Apple, Facebook). The game sends the
// provider's token as AUTH_ID; a verifier turns it into the provider's user id.
class ProviderVerifier {
 public:
  virtual ~ProviderVerifier() = default;
  virtual std::optional<std::string> Verify(std::string_view token, int64_t now) const = 0;
};

// A local provider for desktop play and tests: "/testprovider/signin" issues tokens
// for a typed-in account name, signed with a key derived from the server secret.
class TestProvider final : public ProviderVerifier {
 public:
  TestProvider(std::string_view serverSecret, std::string loginType);
  std::string Issue(const std::string& account, int64_t now) const;
  std::optional<std::string> Verify(std::string_view token, int64_t now) const override;

 private:
  std::string key_;
  std::string loginType_;
};

}  // namespace hemline::server
