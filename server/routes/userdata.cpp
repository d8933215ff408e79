// /userdata/load_data and /userdata/save_data: the player record and its generations.
#include "server/routes/routes.h"

namespace hemline::server {
namespace {

ApiReply Load(Call& call) {
  call.body.Int("CHANNEL");
  auto record = call.services.storage.LoadRecord(call.userId);
  if (!record) return Fail(ResultCode::AccessToken, "no such player");
  ApiReply reply;
  reply.rawData = "{\"VERSION\":" + std::to_string(record->version) + ",\"DATA\":" + record->data + "}";
  return reply;
}

ApiReply Save(Call& call) {
  std::string text = call.body.ObjectJson("USER_DATA");
  const int64_t version = call.body.Int("DATA_VERSION");
  call.body.Int("CHANNEL");
  const auto limit = call.services.config.maxRecordBytes;
  if (static_cast<int64_t>(text.size()) > limit)
    return Fail(ResultCode::MissingRequiredParameters, "USER_DATA is larger than " + std::to_string(limit) + " bytes");
  switch (call.services.storage.SaveRecord(call.userId, version, text)) {
    case SaveOutcome::Saved: return {};
    case SaveOutcome::StaleVersion: return Fail(ResultCode::UserDataVersion, "the record was loaded again elsewhere");
    case SaveOutcome::NoAccount: break;
  }
  return Fail(ResultCode::AccessToken, "no such player");
}

}  // namespace

void AddUserdataRoutes(std::vector<GameRoute>& routes) {
  routes.push_back({"/userdata/load_data", true, true, Load});
  // The save's own statement refuses stopped, blocked and deleted accounts, which
  // spares the hottest request one extra read.
  routes.push_back({"/userdata/save_data", true, false, Save});
}

}  // namespace hemline::server
