/*
 * Replays the comment thread of a post from a downloaded JSON script and the progress stored in
 * the post. CommentScript parses a script on first request and caches it, and SetData takes its
 * comments into the post. GetCommentData then walks them up to openIdx, following the replies in
 * dicSelectIdx, and returns the opened comments plus at most one pending one. IsWait rebuilds that
 * thread and asks WaitTime about the pending comment. Tables, clock and language come from the
 * live DataManager, which must exist before SetData is called or a comment's text is read.
 */
#include "data/sns_post_data.h"

#include <algorithm>
#include <cstdio>
#include <set>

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
  // With exceptions off, text that is not JSON gives a discarded value, which is no array, so the
  // script comes out empty.
  const nlohmann::json rows = nlohmann::json::parse(it->second, nullptr, /*allow_exceptions=*/false);
  if (!rows.is_array()) return comments;
  for (const auto& row : rows) {
    if (!row.is_object()) continue;
    SNSCommentData c;
    // Ids count the accepted rows from 1, and GetCommentData relies on id - 1 being the index. A
    // row that is not an object takes no number.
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
  // An empty result is cached as well, so the script has to be downloaded before its first
  // request.
  if (it == commentScripts_.end()) it = commentScripts_.emplace(scriptName, ParseCommentScript(scriptName)).first;
  return it->second;
}

const std::string& SNSCommentData::Ment() const { return Data().IsKRServer() ? ment : ment_en; }

std::vector<std::string> SNSCommentData::mentList() const { return Common::StoryDataGetListToString(Ment()); }

// With the last comment at 1000 and a wait of 60, now 1020 gives 40; a clock set back to 900 would
// give 160 and is cut to 60. Once the wait is over the result is zero or negative.
double SNSCommentData::WaitTime(const SNSPostData& post) const {
  if (isOpen || waitSeconds == 0) return 0;
  // A clock set back never makes the wait longer than its own length.
  return std::min<double>(waitSeconds, post.lastGetCommentTimestamp + waitSeconds - Data().GetNowTimestamp());
}

void SNSPostData::SetData(int postId) {
  dataId = postId;
  const auto& table = Data().table;
  postData = table.GetData<characterSNSpostList>(postId);
  charData = postData ? table.GetData<characterList>(postData->characterId) : nullptr;
  commentDataList = postData ? Data().CommentScript(postData->scriptFileName) : std::vector<SNSCommentData>{};
}

namespace {
// A script that cannot go on is told once per script and reason, not every frame it is shown.
void ReportBrokenThread(const SNSPostData& post, int commentId, const char* why) {
  static std::set<std::string> told;
  const std::string script = post.postData ? post.postData->scriptFileName : std::to_string(post.dataId);
  if (!told.insert(script + "#" + why).second) return;
  std::fprintf(stderr, "hemline: comment script %s: comment %d %s; the thread ends there\n", script.c_str(), commentId,
               why);
}
}  // namespace

std::vector<SNSCommentData> SNSPostData::GetCommentData() const {
  std::vector<SNSCommentData> thread;
  const int count = static_cast<int>(commentDataList.size());
  if (count == 0) return thread;
  std::vector<bool> visited(count, false);
  int p = 0;
  // openIdx is compared with the position in the script, not with the number of comments shown:
  // with openIdx 2, a jump from index 0 to index 5 stops there and shows that comment as pending.
  while (p < openIdx && p < count) {
    if (visited[p]) {
      // A departure led back to a comment already shown: the tags loop.
      ReportBrokenThread(*this, p + 1, "is reached again (its tags loop)");
      return thread;
    }
    visited[p] = true;
    SNSCommentData opened = commentDataList[p];
    opened.isOpen = true;
    thread.push_back(opened);
    const SNSCommentData& c = commentDataList[p];
    // An empty departure goes on to the next row, "0" ends the thread with nothing pending, and
    // other text is a list of tags, one per reply.
    if (c.departure.empty()) {
      ++p;
    } else if (c.departure == "0") {
      return thread;
    } else {
      auto chosen = dicSelectIdx.find(c.id);
      // A comment with no stored reply follows its first tag.
      const int option = chosen == dicSelectIdx.end() ? 0 : chosen->second;
      if (option < 0 || option >= static_cast<int>(c.departureList.size())) {
        ReportBrokenThread(*this, c.id, "has no departure for the chosen reply");
        return thread;
      }
      const std::string& tag = c.departureList[option];
      int next = -1;
      for (const SNSCommentData& candidate : commentDataList)
        if (candidate.arrival == tag) {
          next = candidate.id - 1;
          break;
        }
      if (next < 0) {
        ReportBrokenThread(*this, c.id, ("departs to \"" + tag + "\", which no comment arrives at").c_str());
        return thread;
      }
      p = next;
    }
  }
  // When p equals count, the walk has passed the last row and nothing is pending.
  if (p < count && !visited[p]) {
    SNSCommentData pending = commentDataList[p];
    pending.isOpen = false;
    thread.push_back(pending);
  } else if (p < count) {
    ReportBrokenThread(*this, p + 1, "is reached again (its tags loop)");
  }
  return thread;
}

bool SNSPostData::IsWait() const {
  for (const SNSCommentData& c : GetCommentData())
    if (!c.isOpen && c.WaitTime(*this) > 0) return true;
  return false;
}

}  // namespace hemline
