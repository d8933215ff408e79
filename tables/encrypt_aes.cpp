// Rijndael with 256-bit key and block (Nb = Nk = 8, 14 rounds), CBC, PKCS#7, Base64.
#include "tables/encrypt_aes.h"

#include <cstring>

#ifndef HEMLINE_TABLE_KEY
#error "HEMLINE_TABLE_KEY must be defined by the build"
#endif
#ifndef HEMLINE_TABLE_NAME_KEY
#error "HEMLINE_TABLE_NAME_KEY must be defined by the build"
#endif

namespace hemline::tables {

namespace EncryptAES {

namespace {

constexpr int kNb = 8;  // columns of the 256-bit state
// Row shifts of ShiftRows for an eight-column state.
constexpr int kShift[4] = {0, 1, 3, 4};

// Doubles in GF(2^8): when the top bit is shifted out, 0x1B reduces the result, so 0x80 gives 0x1B
// and 0x57 gives 0xAE.
uint8_t XTime(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0)); }

// Adds, by XOR, the doublings of `a` selected by the bits of `b`. Mul(0x57, 3) is 0x57 ^ 0xAE =
// 0xF9.
uint8_t Mul(uint8_t a, uint8_t b) {
  uint8_t p = 0;
  while (b) {
    if (b & 1) p ^= a;
    a = XTime(a);
    b >>= 1;
  }
  return p;
}

struct Boxes {
  uint8_t sbox[256];
  uint8_t inv[256];
  Boxes() {
    // Multiplicative inverse in GF(2^8) followed by the affine map.
    for (int x = 0; x < 256; ++x) {
      // Zero has no inverse and keeps 0, so sbox[0] is 0x63.
      uint8_t inverse = 0;
      if (x)
        for (int y = 1; y < 256; ++y)
          if (Mul(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) == 1) {
            inverse = static_cast<uint8_t>(y);
            break;
          }
      uint8_t s = inverse;
      // XORs in the inverse rotated left by 1 to 4 bits. For x = 1 this gives 0x1F, and with 0x63
      // the entry is 0x7C.
      for (int k = 1; k <= 4; ++k) s ^= static_cast<uint8_t>((inverse << k) | (inverse >> (8 - k)));
      s ^= 0x63;
      sbox[x] = s;
      inv[s] = static_cast<uint8_t>(x);
    }
  }
};

const Boxes& Tables() {
  // The boxes are computed on first use; the language guarantees a single construction even when
  // threads race for it.
  static const Boxes boxes;
  return boxes;
}

uint32_t SubWord(uint32_t w) {
  const auto& s = Tables().sbox;
  return static_cast<uint32_t>(s[w >> 24]) << 24 | static_cast<uint32_t>(s[(w >> 16) & 0xFF]) << 16 |
         static_cast<uint32_t>(s[(w >> 8) & 0xFF]) << 8 | s[w & 0xFF];
}

// The state is column-major: byte c*4 + r is row r of column c.
void AddRoundKey(uint8_t* state, const std::array<uint32_t, 8>& key) {
  // Row 0 takes the top byte of the key word, matching how the constructor packs the key. XOR
  // undoes itself, so both directions share this step.
  for (int c = 0; c < kNb; ++c)
    for (int r = 0; r < 4; ++r) state[c * 4 + r] ^= static_cast<uint8_t>(key[c] >> (24 - 8 * r));
}

void ShiftRows(uint8_t* s, bool inverse) {
  uint8_t t[32];
  for (int c = 0; c < kNb; ++c)
    for (int r = 0; r < 4; ++r) {
      // Row 2 shifts by 3: encrypting, column 0 takes from column 3; decrypting, column 3 takes
      // from column 0. Adding kNb keeps the left side of `%` from going negative.
      const int from = inverse ? (c - kShift[r] + kNb) % kNb : (c + kShift[r]) % kNb;
      t[c * 4 + r] = s[from * 4 + r];
    }
  std::memcpy(s, t, 32);
}

void MixColumns(uint8_t* s, bool inverse) {
  for (int c = 0; c < kNb; ++c) {
    uint8_t* col = s + c * 4;
    // The four inputs are saved first, because each output needs all of them and the column is
    // overwritten in place.
    const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
    if (!inverse) {
      col[0] = static_cast<uint8_t>(Mul(a0, 2) ^ Mul(a1, 3) ^ a2 ^ a3);
      col[1] = static_cast<uint8_t>(a0 ^ Mul(a1, 2) ^ Mul(a2, 3) ^ a3);
      col[2] = static_cast<uint8_t>(a0 ^ a1 ^ Mul(a2, 2) ^ Mul(a3, 3));
      col[3] = static_cast<uint8_t>(Mul(a0, 3) ^ a1 ^ a2 ^ Mul(a3, 2));
    } else {
      col[0] = static_cast<uint8_t>(Mul(a0, 14) ^ Mul(a1, 11) ^ Mul(a2, 13) ^ Mul(a3, 9));
      col[1] = static_cast<uint8_t>(Mul(a0, 9) ^ Mul(a1, 14) ^ Mul(a2, 11) ^ Mul(a3, 13));
      col[2] = static_cast<uint8_t>(Mul(a0, 13) ^ Mul(a1, 9) ^ Mul(a2, 14) ^ Mul(a3, 11));
      col[3] = static_cast<uint8_t>(Mul(a0, 11) ^ Mul(a1, 13) ^ Mul(a2, 9) ^ Mul(a3, 14));
    }
  }
}

void SubBytes(uint8_t* s, bool inverse) {
  const uint8_t* box = inverse ? Tables().inv : Tables().sbox;
  for (int i = 0; i < 32; ++i) s[i] = box[s[i]];
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

// Expands the key into one eight-word round key per round plus one for the start. The first eight
// words are the key itself, and each later word is the word eight places back XORed with a
// function of the previous one.
Rijndael256::Rijndael256(const Block& key) {
  constexpr int kNk = 8;
  uint32_t w[kNb * (kRounds + 1)];
  for (int i = 0; i < kNk; ++i)
    w[i] = static_cast<uint32_t>(key[4 * i]) << 24 | static_cast<uint32_t>(key[4 * i + 1]) << 16 |
           static_cast<uint32_t>(key[4 * i + 2]) << 8 | key[4 * i + 3];
  uint8_t rcon = 1;
  for (int i = kNk; i < kNb * (kRounds + 1); ++i) {
    uint32_t temp = w[i - 1];
    if (i % kNk == 0) {
      temp = SubWord((temp << 8) | (temp >> 24)) ^ (static_cast<uint32_t>(rcon) << 24);
      // The round constant doubles in the field, so after 0x80 it continues with 0x1B.
      rcon = XTime(rcon);
    } else if (i % kNk == 4) {
      // Keys longer than six words get this extra substitution halfway through each group of
      // eight.
      temp = SubWord(temp);
    }
    w[i] = w[i - kNk] ^ temp;
  }
  for (int r = 0; r <= kRounds; ++r)
    for (int c = 0; c < kNb; ++c) roundKeys_[r][c] = w[r * kNb + c];
}

// Works on a local copy, so `in` and `out` may be the same block, as EncryptBytes passes them. The
// last round has no MixColumns.
void Rijndael256::EncryptBlock(const uint8_t* in, uint8_t* out) const {
  uint8_t s[32];
  std::memcpy(s, in, 32);
  AddRoundKey(s, roundKeys_[0]);
  for (int round = 1; round < kRounds; ++round) {
    SubBytes(s, false);
    ShiftRows(s, false);
    MixColumns(s, false);
    AddRoundKey(s, roundKeys_[round]);
  }
  SubBytes(s, false);
  ShiftRows(s, false);
  AddRoundKey(s, roundKeys_[kRounds]);
  std::memcpy(out, s, 32);
}

void Rijndael256::DecryptBlock(const uint8_t* in, uint8_t* out) const {
  uint8_t s[32];
  std::memcpy(s, in, 32);
  AddRoundKey(s, roundKeys_[kRounds]);
  for (int round = kRounds - 1; round >= 1; --round) {
    ShiftRows(s, true);
    SubBytes(s, true);
    // Encryption mixes and then adds the key, so the key must come off before the mixing is
    // undone. The order of the two steps above is free, since one moves bytes and the other
    // changes each by itself.
    AddRoundKey(s, roundKeys_[round]);
    MixColumns(s, true);
  }
  ShiftRows(s, true);
  SubBytes(s, true);
  AddRoundKey(s, roundKeys_[0]);
  std::memcpy(out, s, 32);
}

// Shorter passphrases are filled up with zero bytes, and bytes after the 32nd have no effect:
// "abc" gives three bytes and 29 zeros.
Block KeyMaterial(std::string_view passphrase) {
  Block key{};
  std::memcpy(key.data(), passphrase.data(), std::min(passphrase.size(), key.size()));
  return key;
}

std::vector<uint8_t> EncryptBytes(const std::vector<uint8_t>& plain, const Block& key, const Block& iv) {
  const Rijndael256 cipher(key);
  // Padding is always added, 1 to 32 bytes: 5 bytes of text get 27, and 32 bytes get a whole extra
  // block, so the last byte always tells the length.
  const size_t pad = 32 - plain.size() % 32;
  std::vector<uint8_t> out(plain);
  out.insert(out.end(), pad, static_cast<uint8_t>(pad));
  Block chain = iv;
  for (size_t at = 0; at < out.size(); at += 32) {
    for (int i = 0; i < 32; ++i) out[at + i] ^= chain[i];
    cipher.EncryptBlock(&out[at], &out[at]);
    std::memcpy(chain.data(), &out[at], 32);
  }
  return out;
}

std::vector<uint8_t> DecryptBytes(const std::vector<uint8_t>& in, const Block& key, const Block& iv) {
  if (in.empty() || in.size() % 32 != 0) throw CryptoError("cipher text is not a whole number of blocks");
  const Rijndael256 cipher(key);
  std::vector<uint8_t> out(in.size());
  Block chain = iv;
  for (size_t at = 0; at < in.size(); at += 32) {
    cipher.DecryptBlock(&in[at], &out[at]);
    for (int i = 0; i < 32; ++i) out[at + i] ^= chain[i];
    // The next block chains on the cipher text, not on the plain text just produced, hence the
    // separate output buffer.
    std::memcpy(chain.data(), &in[at], 32);
  }
  const uint8_t pad = out.back();
  // With `pad` at most 32 and at least one block present, the subtraction below cannot wrap. Every
  // padding byte is checked before any is removed.
  if (pad == 0 || pad > 32) throw CryptoError("bad padding (wrong passphrase?)");
  for (size_t i = out.size() - pad; i < out.size(); ++i)
    if (out[i] != pad) throw CryptoError("bad padding (wrong passphrase?)");
  // erase, not resize: only shrinks, and GCC 12 warns (falsely) about resize's growing path.
  out.erase(out.end() - pad, out.end());
  return out;
}

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
  std::string out;
  // Rounds up to whole groups of three: 4 bytes reserve 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const uint32_t v = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  if (i + 1 == bytes.size()) {
    // One byte left gives two symbols: 0x4D becomes indices 19 and 16, so "TQ==".
    const uint32_t v = bytes[i] << 16;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == bytes.size()) {
    const uint32_t v = bytes[i] << 16 | bytes[i + 1] << 8;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::vector<uint8_t> Base64Decode(std::string_view text) {
  int8_t value[256];
  std::memset(value, -1, sizeof value);
  for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0, symbols = 0, padding = 0;
  for (char ch : text) {
    if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
    if (ch == '=') {
      ++padding;
      ++symbols;
      continue;
    }
    const int8_t v = value[static_cast<unsigned char>(ch)];
    if (v < 0 || padding) throw CryptoError("text is not Base64");
    // Old bits may run off the top of `acc`, because only the lowest `bits` bits still count. For
    // "TQ==" the second symbol makes 12 bits, 0x4D is emitted and the 4 spare bits are dropped.
    acc = acc << 6 | static_cast<uint32_t>(v);
    bits += 6;
    ++symbols;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(acc >> bits));
    }
  }
  // Padding signs count as symbols, so unpadded text of the wrong length is rejected. Empty text
  // passes here and fails later in DecryptBytes.
  if (symbols % 4 != 0 || padding > 2) throw CryptoError("text is not Base64");
  return out;
}

std::string Encrypt256(std::string_view text, std::string_view key) {
  const Block material = KeyMaterial(key);
  return Base64Encode(EncryptBytes(std::vector<uint8_t>(text.begin(), text.end()), material, material));
}

// Each stage throws CryptoError on bad input, which ConvertRows turns into a TableParseError.
std::string Decrypt256(std::string_view text, std::string_view key) {
  const Block material = KeyMaterial(key);
  const std::vector<uint8_t> plain = DecryptBytes(Base64Decode(text), material, material);
  return std::string(plain.begin(), plain.end());
}

}  // namespace EncryptAES

namespace JsonAESCreate {
std::string_view AESNameKey() { return HEMLINE_TABLE_NAME_KEY; }
std::string_view AESDescKey() { return HEMLINE_TABLE_KEY; }
}  // namespace JsonAESCreate

}  // namespace hemline::tables
