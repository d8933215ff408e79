#include "data/sns_post_data.h"

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "common/common.h"

namespace hemline {

using tables::characterList;
using tables::characterSNSpostList;

namespace {

DataManager& Data() { return *DataManager::Instance(); }

// Script cells are texts; a number written as a number is taken as well.
std::string Cell(const nlohmann::json& row, const char* name) {
  auto it = row.find(name);
  if (it == row.end()) return "";
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
  return "";
}

}  // namespace

static std::vector<SNSCommentData> ParseCommentScript(const std::string& scriptName) {
  std::vector<SNSCommentData> comments;
  const auto& downloaded = Data().table.dicDownloadTableData;
  auto it = downloaded.find(scriptName);
  if (scriptName.empty() || it == downloaded.end()) return comments;
  const nlohmann::json rows = nlohmann::json::parse(it->second, nullptr, /*allow_exceptions=*/false);
  if (!rows.is_array()) return comments;
  for (const auto& row : rows) {
    if (!row.is_object()) continue;
    SNSCommentData c;
    c.id = static_cast<int>(comments.size()) + 1;
    c.characterId = Common::ToIntLenient(Cell(row, "characterId"));
    c.departure = Cell(row, "departure");
    c.arrival = Cell(row, "arrival");
    c.waitSeconds = Common::ToIntLenient(Cell(row, "waitSeconds"));
    c.ment = Cell(row, "ment");
    c.ment_en = Cell(row, "ment_en");
    c.departureList = Common::StoryDataGetListToString(c.departure);
    comments.push_back(std::move(c));
  }
  return comments;
}

const std::vector<SNSCommentData>& DataManager::CommentScript(const std::string& scriptName) {
  auto it = commentScripts_.find(scriptName);
  if (it == commentScripts_.end()) it = commentScripts_.emplace(scriptName, ParseCommentScript(scriptName)).first;
  return it->second;
}

const std::string& SNSCommentData::Ment() const { return Data().IsKRServer() ? ment : ment_en; }

std::vector<std::string> SNSCommentData::mentList() const { return Common::StoryDataGetListToString(Ment()); }

double SNSCommentData::WaitTime(const SNSPostData& post) const {
  if (isOpen || waitSeconds == 0) return 0;
  return post.lastGetCommentTimestamp + waitSeconds - Data().GetNowTimestamp();
}

void SNSPostData::SetData(int postId) {
  dataId = postId;
  const auto& table = Data().table;
  postData = table.GetData<characterSNSpostList>(postId);
  charData = postData ? table.GetData<characterList>(postData->characterId) : nullptr;
  commentDataList = postData ? Data().CommentScript(postData->scriptFileName) : std::vector<SNSCommentData>{};
}

std::vector<SNSCommentData> SNSPostData::GetCommentData() const {
  std::vector<SNSCommentData> thread;
  const int count = static_cast<int>(commentDataList.size());
  if (count == 0) return thread;
  int p = 0;
  // Bounded by the number of comments: a script whose tags loop back cannot hang the thread.
  for (int steps = 0; p < openIdx && p < count && steps <= count; ++steps) {
    SNSCommentData opened = commentDataList[p];
    opened.isOpen = true;
    thread.push_back(opened);
    const SNSCommentData& c = commentDataList[p];
    if (c.departure.empty()) {
      ++p;
    } else if (c.departure == "0") {
      return thread;
    } else {
      auto chosen = dicSelectIdx.find(c.id);
      const int option = chosen == dicSelectIdx.end() ? 0 : chosen->second;
      if (option < 0 || option >= static_cast<int>(c.departureList.size())) return thread;
      const std::string& tag = c.departureList[option];
      int next = -1;
      for (const SNSCommentData& candidate : commentDataList)
        if (candidate.arrival == tag) {
          next = candidate.id - 1;
          break;
        }
      if (next < 0) return thread;
      p = next;
    }
  }
  if (p < count) {
    SNSCommentData pending = commentDataList[p];
    pending.isOpen = false;
    thread.push_back(pending);
  }
  return thread;
}

bool SNSPostData::IsWait() const {
  for (const SNSCommentData& c : GetCommentData())
    if (!c.isOpen && c.WaitTime(*this) > 0) return true;
  return false;
}

}  // namespace hemline
