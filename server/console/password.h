#pragma once
// Operator passwords: PBKDF2-HMAC-SHA256 with a random salt, stored as
// "pbkdf2-sha256$ITERATIONS$SALT_HEX$HASH_HEX".
#include <string>

namespace hemline::server::console {

std::string HashPassword(const std::string& password);
// Compares in constant time; false for a malformed stored hash.
bool VerifyPassword(const std::string& password, const std::string& stored);

// Random bytes as hex (sessions, CSRF tokens).
std::string RandomToken(size_t bytes = 32);
std::string Sha256Hex(const std::string& text);

}  // namespace hemline::server::console
