#pragma once
// Rijndael with a 256-bit key and a 256-bit block (not AES, whose block is
// 128 bits), CBC mode, PKCS#7 padding, and standard Base64. Key material: the
// passphrase's UTF-8 bytes in a zeroed 32-byte buffer (longer passphrases are
// cut at 32 bytes); the same buffer is the initialisation vector.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hemline::tables {

class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace EncryptAES {

using Block = std::array<uint8_t, 32>;

// One 32-byte block through the cipher with a 32-byte key.
class Rijndael256 {
 public:
  explicit Rijndael256(const Block& key);
  void EncryptBlock(const uint8_t* in, uint8_t* out) const;
  void DecryptBlock(const uint8_t* in, uint8_t* out) const;

 private:
  static constexpr int kRounds = 14;
  std::array<std::array<uint32_t, 8>, kRounds + 1> roundKeys_{};
};

Block KeyMaterial(std::string_view passphrase);

// Raw CBC with PKCS#7 over bytes.
std::vector<uint8_t> EncryptBytes(const std::vector<uint8_t>& plain, const Block& key, const Block& iv);
// CryptoError on a bad length or bad padding (a wrong passphrase, mostly).
std::vector<uint8_t> DecryptBytes(const std::vector<uint8_t>& cipher, const Block& key, const Block& iv);

std::string Base64Encode(const std::vector<uint8_t>& bytes);
// CryptoError on text that is not Base64.
std::vector<uint8_t> Base64Decode(std::string_view text);

// Text -> Base64 of its encryption, and back.
std::string Encrypt256(std::string_view text, std::string_view key);
std::string Decrypt256(std::string_view text, std::string_view key);

}  // namespace EncryptAES

// The two build-time passphrases: table names and table contents.
namespace JsonAESCreate {
std::string_view AESNameKey();
std::string_view AESDescKey();
}  // namespace JsonAESCreate

}  // namespace hemline::tables
