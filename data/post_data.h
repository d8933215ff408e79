#pragma once
// One mail of the mailbox, as the server's mail list hands it over. Not saved.
#include <string>
#include <vector>

namespace hemline {

struct PostItemData {
  int key = 20;         // reward type
  int keyDetail = 101;  // reference id
  int count = 0;

  PostItemData() = default;
  PostItemData(int key, int keyDetail, int count) : key(key), keyDetail(keyDetail), count(count) {}
  // From the server's texts: a text that is not a number keeps the default
  // (a resource, gold, nothing).
  PostItemData(const std::string& key, const std::string& keyDetail, const std::string& count);
};

struct PostData {
  int postId = 0;
  double expireStart = 0, expireEnd = 0;  // Unix seconds of the server's date-time texts
  std::string title, desc;
  std::vector<PostItemData> itemDataList;
  int shopItemId = 0, shopItemCount = 0;
};

}  // namespace hemline
