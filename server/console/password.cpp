/*
 * Turns passwords into storable text and checks them against it, and makes random tokens and
 * digests as lower-case hex. HashPassword writes the iteration count, salt and derived key into
 * one string; VerifyPassword takes all three back out of it and derives again, so the calls share
 * no state. A failing RAND_bytes or PBKDF2 call throws, while stored text that does not parse
 * gives false.
 */
#include "server/console/password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace hemline::server::console {
namespace {

// OWASP's figure for PBKDF2-HMAC-SHA256: about a tenth of a second per try here.
constexpr int kIterations = 600000;

std::string Hex(const unsigned char* data, size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    out += kDigits[data[i] >> 4];
    out += kDigits[data[i] & 15];
  }
  return out;
}

// Accepts both letter cases. Empty text succeeds with no bytes; after a bad character `out` keeps
// the bytes decoded so far, so use it only on true.
bool Unhex(const std::string& text, std::vector<unsigned char>& out) {
  if (text.size() % 2) return false;
  out.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = OPENSSL_hexchar2int(static_cast<unsigned char>(text[i]));
    int lo = OPENSSL_hexchar2int(static_cast<unsigned char>(text[i + 1]));
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return true;
}

std::vector<unsigned char> Derive(const std::string& password, const std::vector<unsigned char>& salt, int iterations,
                                  size_t size) {
  std::vector<unsigned char> key(size);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), static_cast<int>(size), key.data()) != 1)
    throw std::runtime_error("PBKDF2 failed");
  return key;
}

}  // namespace

// The text is twice as long as `bytes`: 32 bytes give 64 characters.
std::string RandomToken(size_t bytes) {
  std::vector<unsigned char> raw(bytes);
  if (RAND_bytes(raw.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no random bytes");
  return Hex(raw.data(), raw.size());
}

std::string Sha256Hex(const std::string& text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  return Hex(digest, sizeof digest);
}

std::string HashPassword(const std::string& password) {
  // A new salt per call makes two hashes of one password differ, so compare through
  // VerifyPassword, not as strings.
  std::vector<unsigned char> salt(16);
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) throw std::runtime_error("no random bytes");
  auto key = Derive(password, salt, kIterations, 32);
  return "pbkdf2-sha256$" + std::to_string(kIterations) + "$" + Hex(salt.data(), salt.size()) + "$" +
         Hex(key.data(), key.size());
}

bool VerifyPassword(const std::string& password, const std::string& stored) {
  const std::string prefix = "pbkdf2-sha256$";
  if (stored.rfind(prefix, 0) != 0) return false;
  auto a = stored.find('$', prefix.size());
  // A missing first '$' carries npos into b, so one check covers both separators.
  auto b = a == std::string::npos ? a : stored.find('$', a + 1);
  if (b == std::string::npos) return false;
  // Using the stored count keeps existing hashes verifiable when kIterations changes; atoi gives 0
  // for non-numeric text, refused below.
  const int iterations = std::atoi(stored.substr(prefix.size(), a - prefix.size()).c_str());
  std::vector<unsigned char> salt, expected;
  if (iterations < 1 || !Unhex(stored.substr(a + 1, b - a - 1), salt) || !Unhex(stored.substr(b + 1), expected) ||
      expected.empty())
    return false;
  // Deriving exactly as many bytes as were stored keeps the compare within both buffers.
  auto key = Derive(password, salt, iterations, expected.size());
  return CRYPTO_memcmp(key.data(), expected.data(), key.size()) == 0;
}

}  // namespace hemline::server::console
