// /rank/rank_regist and /rank/rank_list.
#include "server/routes/routes.h"

namespace hemline::server {
namespace {

constexpr int64_t kRankListSize = 100;

ApiReply Register(Call& call) {
  call.body.String("NICK", 64);  // the board shows the account's own nickname, not a claimed one
  const std::string tag = call.body.String("RANK_TAG", 64);
  const int64_t channel = call.body.Int("CHANNEL");
  const double point = call.body.Number("RANK_POINT");
  // Only scores the game can reach: a forged 1e308 must not top the board.
  if (point < 0 || point > call.services.config.maxRankPoint)
    return Fail(ResultCode::MissingRequiredParameters, "RANK_POINT out of range");
  call.services.storage.SubmitRank(call.userId, tag, channel, point);
  return {};
}

ApiReply List(Call& call) {
  const std::string tag = call.body.String("RANK_TAG", 64);
  const int64_t channel = call.body.Int("CHANNEL");
  nlohmann::json list = nlohmann::json::array();
  nlohmann::json mine = nullptr;
  for (const RankEntry& e : call.services.storage.RankList(tag, channel, kRankListSize)) {
    nlohmann::json row = {{"RANK", e.rank}, {"USER_NICK", e.nick}, {"RANK_POINT", e.point}};
    if (e.userId == call.userId) mine = row;
    list.push_back(std::move(row));
  }
  ApiReply reply;
  reply.data = {{"list", list}, {"my_rank", mine}};
  return reply;
}

}  // namespace

void AddRankRoutes(std::vector<GameRoute>& routes) {
  routes.push_back({"/rank/rank_regist", true, true, Register});
  routes.push_back({"/rank/rank_list", true, true, List});
}

}  // namespace hemline::server
