#pragma once
// A social-network post the player has received, with the progress of its
// comment thread. The saved members travel with the player record; the post
// row, the writer and the comments are looked up again after loading.
#include <map>
#include <string>
#include <vector>

namespace hemline {

namespace tables {
class characterSNSpostList;
class characterList;
}  // namespace tables
struct SNSPostData;

// One record of a post's comment script.
struct SNSCommentData {
  int id = 0;           // 1-based position in the script
  int characterId = 0;  // the writer; 5 is the heroine
  std::string departure, arrival;
  int waitSeconds = 0;
  std::string ment, ment_en;

  bool isOpen = false;
  std::vector<std::string> departureList;

  const std::string& Ment() const;  // the current server's text
  std::vector<std::string> mentList() const;
  // Seconds left before this comment can be read, against the post's last opening.
  double WaitTime(const SNSPostData& post) const;
  bool IsEndTimer(const SNSPostData& post) const { return WaitTime(post) <= 0; }
};

struct SNSPostData {
  int dataId = 0;                   // characterSNSpostList row id
  int openIdx = 1;                  // id of the last opened comment
  std::map<int, int> dicSelectIdx;  // comment id -> chosen option
  double lastGetCommentTimestamp = 0;
  double waitGetCommentTimestamp = 0;

  // Looked up by SetData, not saved.
  const tables::characterSNSpostList* postData = nullptr;
  const tables::characterList* charData = nullptr;
  std::vector<SNSCommentData> commentDataList;

  SNSPostData() = default;
  explicit SNSPostData(int postId) { SetData(postId); }
  // Looks up the post row, its writer and its comment script (no comments when the script is missing).
  void SetData(int postId);

  // The visible thread: the opened comments along the chosen branch, then the
  // pending one (not open) if the thread goes on.
  std::vector<SNSCommentData> GetCommentData() const;
  // A visible unopened comment still has time left.
  bool IsWait() const;

  bool operator==(const SNSPostData& o) const {
    return dataId == o.dataId && openIdx == o.openIdx && dicSelectIdx == o.dicSelectIdx &&
           lastGetCommentTimestamp == o.lastGetCommentTimestamp && waitGetCommentTimestamp == o.waitGetCommentTimestamp;
  }
};

}  // namespace hemline
