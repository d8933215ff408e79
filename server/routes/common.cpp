// /common/notice: the notice toasts.
#include <algorithm>

#include "server/routes/routes.h"

namespace hemline::server {
namespace {

ApiReply NoticeList(Call& call) {
  // The count comes from the caller, so it is forced into 0 to 100 before storage sees it: -5
  // becomes 0 and 5000 becomes 100. Neither is reported as an error.
  const int64_t count = std::clamp<int64_t>(call.body.Int("COUNT"), 0, 100);
  nlohmann::json list = nlohmann::json::array();
  for (const Notice& notice : call.services.storage.ListNotices(count))
    list.push_back({{"ENABLE_YN", notice.enabled ? "Y" : "N"}, {"MESSAGE", notice.message}});
  ApiReply reply;
  reply.data = {{"resResult", list}};
  return reply;
}

}  // namespace

void AddCommonRoutes(std::vector<GameRoute>& routes) { routes.push_back({"/common/notice", false, false, NoticeList}); }

}  // namespace hemline::server
