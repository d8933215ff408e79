// /userinfo/regist_nick.
#include <cstdint>
#include <vector>

#include "server/routes/routes.h"

namespace hemline::server {
namespace {

// Code points a nickname may not hold: C0 and C1 controls, and the bidirectional
// marks and overrides that would make a name on the board read differently.
bool ForbiddenInNick(uint32_t cp) {
  // The bounds are exact: 0x1f is refused while 0x20, the plain space, passes and is left to the
  // trimming in RegisterNick.
  return cp < 0x20 || (cp >= 0x7f && cp <= 0x9f) || cp == 0x061c || cp == 0x200e || cp == 0x200f ||
         (cp >= 0x202a && cp <= 0x202e) || (cp >= 0x2066 && cp <= 0x2069);
}

// Besides the plain space these are the no-break space and the full-width ideographic space.
bool BlankInNick(uint32_t cp) { return cp == ' ' || cp == 0xa0 || cp == 0x3000; }

// Splits UTF-8 (already validated by the JSON parser) into code points.
std::vector<uint32_t> CodePoints(const std::string& text, std::vector<size_t>& offsets) {
  // offsets receives the byte position of each code point plus one closing entry, so it ends up
  // one longer than the result. It is appended to, so the caller must pass it empty.
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t n = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    // The mask strips the length bits of the lead byte. For C3 A9, n is 2 and the mask 0x1f,
    // leaving 3; then (3 << 6) | 0x29 gives 0xE9.
    uint32_t cp = n == 1 ? lead : lead & (0x7f >> n);
    for (size_t k = 1; k < n && i + k < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    offsets.push_back(i);
    out.push_back(cp);
    i += n;
  }
  offsets.push_back(text.size());
  return out;
}

ApiReply RegisterNick(Call& call) {
  const std::string raw = call.body.String("USER_NICK", 64);
  std::vector<size_t> at;
  const std::vector<uint32_t> cps = CodePoints(raw, at);
  // The whole name is checked before trimming, so a tab at either end is refused rather than cut
  // off.
  for (uint32_t cp : cps)
    if (ForbiddenInNick(cp))
      return Fail(ResultCode::MissingRequiredParameters, "USER_NICK holds control or direction characters");
  size_t first = 0, last = cps.size();
  while (first < last && BlankInNick(cps[first])) ++first;
  while (last > first && BlankInNick(cps[last - 1])) --last;
  // Trimming counts code points, and at turns them back into bytes. Bytes 20 C3 A9 20 give offsets
  // 0, 1, 3, 4 with first 1 and last 2, so two bytes are taken from byte 1. An all-blank name ends
  // with first equal to last and yields an empty string.
  const std::string nick = raw.substr(at[first], at[last] - at[first]);
  if (nick.empty()) return Fail(ResultCode::MissingRequiredParameters, "USER_NICK is empty");
  switch (call.services.storage.SetNick(call.userId, nick)) {
    case NickOutcome::Set: {
      ApiReply reply;
      // Returns the trimmed name, which may differ from what the game sent.
      reply.data = {{"USER_NICK", nick}};
      return reply;
    }
    case NickOutcome::Taken: return Fail(ResultCode::AlreadyUsedNickName);
    case NickOutcome::NoAccount: break;
  }
  return Fail(ResultCode::AccessToken, "no such player");
}

}  // namespace

void AddUserinfoRoutes(std::vector<GameRoute>& routes) {
  routes.push_back({"/userinfo/regist_nick", true, true, RegisterNick});
}

}  // namespace hemline::server
