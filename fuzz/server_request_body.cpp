// Fuzzes the server's request-body parsing: JSON bodies with every typed field the
// routes read, and the form bodies of the cross-promotion list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/request_body.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  hemline::server::ParseForm(text);
  hemline::server::IsDecimalInteger(text);
  auto body = hemline::server::RequestBody::Parse(text);
  if (!body) return 0;
  using hemline::server::FieldError;
  for (const char* name : {"USER_ID", "LOGIN_TYPE", "AUTH_ID", "AD_ID", "COUPON_ID", "CLI_DATE", "TAG", "CASH_TYPE",
                           "CHANGE_AMOUNT", "AMOUNT", "EXP", "NICK", "RANK_TAG", "USER_NICK"}) {
    try {
      body->String(name, 256);
    } catch (const FieldError&) {}
  }
  for (const char* name : {"CHANNEL", "DATA_VERSION", "COUNT"}) {
    try {
      body->Int(name);
    } catch (const FieldError&) {}
  }
  try {
    body->Number("RANK_POINT");
  } catch (const FieldError&) {}
  for (const char* name : {"DELETE_MAILS", "READ_MAILS"}) {
    try {
      body->IntArray(name, 100);
    } catch (const FieldError&) {}
  }
  try {
    // What a save stores must read back as the same JSON.
    std::string stored = body->ObjectJson("USER_DATA");
    const std::string wrapped = "{\"USER_DATA\":" + stored + "}";  // must outlive `again`
    auto again = hemline::server::RequestBody::Parse(wrapped);
    if (!again || again->ObjectJson("USER_DATA") != stored) __builtin_trap();
  } catch (const FieldError&) {}
  return 0;
}
