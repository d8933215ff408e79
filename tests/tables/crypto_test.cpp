// Rijndael-256 in CBC mode with PKCS#7, checked against libmcrypt's "rijndael-256".
#include <gtest/gtest.h>

#include <random>

#include "tables/encrypt_aes.h"

#ifdef HEMLINE_HAVE_MCRYPT
#include <mcrypt.h>
#endif

namespace hemline::tables {
namespace {

using namespace EncryptAES;

#ifdef HEMLINE_HAVE_MCRYPT
// Checks the cipher and Base64 helpers, partly against an independent implementation and partly
// against fixed results. When libmcrypt is available, random keys, vectors and texts go through
// both EncryptBytes and this reference function, and the two outputs must agree byte for byte
// before the decryption is compared with the input. The remaining tests need no extra library:
// they cover text round trips, how a passphrase becomes key bytes, and the inputs that must end in
// CryptoError.
std::vector<uint8_t> McryptEncrypt(std::vector<uint8_t> data, Block key, Block iv) {
  MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
  EXPECT_TRUE(td != MCRYPT_FAILED);
  EXPECT_EQ(mcrypt_enc_get_block_size(td), 32);
  EXPECT_EQ(mcrypt_generic_init(td, key.data(), 32, iv.data()), 0);
  // The pad is 1 to 32, never 0: 33 bytes get 31 more, while 32 bytes get a whole extra block of
  // 32. Each added byte holds the pad length, which is how decryption knows what to strip.
  const size_t pad = 32 - data.size() % 32;
  data.insert(data.end(), pad, static_cast<uint8_t>(pad));
  EXPECT_EQ(mcrypt_generic(td, data.data(), static_cast<int>(data.size())), 0);
  mcrypt_generic_deinit(td);
  mcrypt_module_close(td);
  return data;
}

TEST(Rijndael256, MatchesLibmcryptOnRandomKeysAndTexts) {
  std::mt19937 random(20260523);  // fixed seed: the same cases every run
  std::uniform_int_distribution<int> byte(0, 255);
  for (int trial = 0; trial < 64; ++trial) {
    Block key, iv;
    for (auto& b : key) b = static_cast<uint8_t>(byte(random));
    for (auto& b : iv) b = static_cast<uint8_t>(byte(random));
    // Trial 52 gives 364 % 100 = 64 bytes, exactly two blocks, so a full padding block must
    // follow.
    std::vector<uint8_t> plain(static_cast<size_t>(trial * 7 % 100));  // lengths 0..99, on and off block edges
    for (auto& b : plain) b = static_cast<uint8_t>(byte(random));
    const auto ours = EncryptBytes(plain, key, iv);
    ASSERT_EQ(ours, McryptEncrypt(plain, key, iv)) << "trial " << trial;
    EXPECT_EQ(DecryptBytes(ours, key, iv), plain);
  }
}
#endif

TEST(Rijndael256, TextRoundTripAndKeyMaterial) {
  const std::string text = R"([{"id": "1", "ment": "안녕, 세상"}])";
  const std::string key45 = "0123456789abcdef0123456789ABCDEF-tail-ignored";
  ASSERT_EQ(key45.size(), 45u);
  const std::string cipher = Encrypt256(text, key45);
  EXPECT_EQ(Decrypt256(cipher, key45), text);
  // Only the first 32 bytes count; a short passphrase is padded with zeros.
  EXPECT_EQ(Decrypt256(cipher, key45.substr(0, 32)), text);
  EXPECT_EQ(KeyMaterial("ab")[1], 'b');
  EXPECT_EQ(KeyMaterial("ab")[2], 0);
  // PKCS#7 turns empty text into 32 bytes, and Base64 writes these as 11 groups of 4 characters,
  // hence 44.
  EXPECT_EQ(Encrypt256("", "k").size(), 44u);  // one padding block in Base64
}

TEST(Rijndael256, WrongKeyOrBadTextFails) {
  const std::string cipher = Encrypt256("some table text that is long enough", "right");
  EXPECT_THROW(Decrypt256(cipher, "wrong"), CryptoError);
  EXPECT_THROW(Decrypt256("not base64!", "right"), CryptoError);
  // "QUJD" decodes to the three bytes "ABC", which cannot be split into 32-byte blocks.
  EXPECT_THROW(Decrypt256("QUJD", "right"), CryptoError);  // valid Base64, not whole blocks
}

TEST(Base64, StandardAlphabetAndPadding) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  // The last pair reaches the two symbols that differ between Base64 variants: bytes FB FF split
  // into the six-bit values 62, 63 and 60, giving "+", "/" and "8".
  const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff", "+/8="}};
  for (const Case& c : cases) {
    const std::string plain = c.plain;
    EXPECT_EQ(Base64Encode({plain.begin(), plain.end()}), c.encoded);
    const auto back = Base64Decode(c.encoded);
    EXPECT_EQ(std::string(back.begin(), back.end()), plain);
  }
  // Three characters do not make a group of four; in the next case the length is right but a
  // letter follows the padding sign.
  EXPECT_THROW(Base64Decode("Zg="), CryptoError);
  EXPECT_THROW(Base64Decode("Z=g="), CryptoError);
}

}  // namespace
}  // namespace hemline::tables
