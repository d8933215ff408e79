/*
 * Defines the recording calls that need the complete User and PostData types, and the two methods
 * that run held-back callbacks.
 */
#include "data/game_services.h"

#include "data/post_data.h"
#include "data/record_json.h"

namespace hemline {

void RecordingGameServices::SaveUserData(const User& user) { savedRecords.push_back(WriteUserRecord(user)); }

void RecordingGameServices::DeletePostData(const PostData& post, Callback done) {
  receivedMailIds.push_back(post.postId);
  if (done) done();
}

void RecordingGameServices::DeletePostDataList(const std::vector<PostData>& posts, Callback done) {
  for (const PostData& post : posts) receivedMailIds.push_back(post.postId);
  if (done) done();
}

void RecordingGameServices::EndFrame() {
  // Work queued while running belongs to the same end of frame.
  while (!endOfFrame.empty()) {
    // Taken out before running, since a callback may push to endOfFrame and invalidate the loop.
    auto work = std::move(endOfFrame);
    endOfFrame.clear();
    for (auto& fn : work) fn();
  }
}

void RecordingGameServices::CloseRewardPopup() {
  if (popupsClosed >= popups.size()) return;
  // Copied and counted before the call: the callback may open another popup and reallocate the
  // vector.
  Callback ok = popups[popupsClosed++].ok;
  if (ok) ok();
}

}  // namespace hemline
