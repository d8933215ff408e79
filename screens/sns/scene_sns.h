#pragma once
// The leads' social network. SceneSNSProfile: a character's header and a
// three-column grid of post thumbnails (SNSThumnailGroup rows of
// SNSThumnailItem cells), with the character selector. SceneSNSPost: the feed
// of one character's posts; each post (SNSPostItem) is followed by its visible
// comment thread (SNSCommentItem), one list row each, so a long thread or a
// long feed keeps only the rows in view.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/sns_post_data.h"
#include "frame/scene.h"
#include "frame/screen_entry.h"
#include "platform/core/sequence.h"
#include "ui/list_source.h"

namespace hemline {

class Image;
class Text;
class RedDot;
class RecyclingListView;
class SceneSNSPost;

namespace sns_rules {
// The price of reading a waiting comment now: count x ceil(seconds left / standard seconds), 0 when none is left.
int SkipPrice(double secondsLeft);
// The number the counter shows: visible comments except an unanswered prompt of the heroine.
int CommentCount(const std::vector<SNSCommentData>& thread);
// The writer's nickname, "desc_120006" and the time left as minutes and seconds, never below zero.
std::string WaitingText(const std::string& nickname, double secondsLeft);
// The post picture: its own on the Korean server, the global copy of the one picture that has one elsewhere.
std::string PostPicturePath(const tables::characterSNSpostList& row, bool korean);
}  // namespace sns_rules

// ---------------------------------------------------------------- profile

class SNSThumnailItem : public Component {
 public:
  Image* thumbnailImage = nullptr;
  GameObject* voiceObj = nullptr;
  GameObject* storyObj = nullptr;
  GameObject* reddotObj = nullptr;
  const SNSPostData* data = nullptr;
  std::function<void(int charId, int dataId)> onClick;

  void SetItem(const SNSPostData* _data);  // null: an empty cell
  void DoOnClickItem();
  HEMLINE_BINDINGS(SNSThumnailItem)
};

class SNSThumnailGroup : public Component {
 public:
  std::vector<SNSThumnailItem*> items;  // three cells
  void Awake() override;
  HEMLINE_BINDINGS(SNSThumnailGroup)
};

class SceneSNSProfile : public Scene, public ISNSProfileScene {
 public:
  Image* portraitImage = nullptr;
  Text* nicknameText = nullptr;
  Text* postCountText = nullptr;
  Text* followerText = nullptr;
  Text* followingText = nullptr;
  Text* introText = nullptr;
  RedDot* headerRedDot = nullptr;
  RecyclingListView* gridList = nullptr;
  GameObject* rowTemplate = nullptr;
  GameObject* selectObj = nullptr;
  Image* selectCurrentImage = nullptr;
  Text* selectCurrentText = nullptr;
  RedDot* selectCurrentRedDot = nullptr;
  GameObject* selectButtonTemplate = nullptr;
  GameObject* selectButtonTrans = nullptr;
  RectTransform* notchTrans = nullptr;
  int charId = 1;

  void Awake() override;
  void Init(int _charId) override;
  void DoOnClickSelectOpen();
  void DoOnClickSelectChar(int _charId);
  void DoOnClickSelectClose();
  void DoOnClickPostItem(int _charId, int _dataId);
  HEMLINE_BINDINGS(SceneSNSProfile)

 private:
  ListSource gridSource_;
  std::vector<GameObject*> selectButtons_;
  bool isMoving_ = false;  // a tap on a post goes to its feed once
};

// ---------------------------------------------------------------- feed

class SNSPostItem : public Component {
 public:
  Image* portraitImage = nullptr;
  Text* nicknameText = nullptr;
  Image* postImage = nullptr;
  GameObject* illustButton = nullptr;
  GameObject* voiceButton = nullptr;
  Image* voiceImage = nullptr;
  GameObject* voiceBadge = nullptr;  // always hidden
  GameObject* storyButton = nullptr;
  Text* storyText = nullptr;
  Text* commentCountText = nullptr;
  std::string voiceIdleSprite = "Images/UI/1_Main/5_SNS/SNS_voice_idle";
  std::string voicePlaySprite = "Images/UI/1_Main/5_SNS/SNS_voice_play";
  int postId = 0;
  SceneSNSPost* scene = nullptr;

  void SetItem(const SNSPostData& _post, SceneSNSPost* _scene);
  void CreateComment();   // asks the feed to lay the post's thread out again
  void CommentsUpdate();  // refreshes the shown comments of the post
  void DoOnClickVoice();
  void DoOnClickIllust();
  void DoOnClickStory();
  void OnDisable() override;
  HEMLINE_BINDINGS(SNSPostItem)

 private:
  Sequence IEVoiceWatch(double delay);
  SequenceHandle voice_;
};

class SNSCommentItem : public Component {
 public:
  Image* portraitImage = nullptr;
  Text* nameText = nullptr;  // the writer's nickname, bold above the text
  Text* mentText = nullptr;
  GameObject* editObj = nullptr;
  Image* editPriceIcon = nullptr;
  Text* editPriceText = nullptr;
  GameObject* checkObj = nullptr;
  GameObject* skipObj = nullptr;
  Image* skipPriceIcon = nullptr;
  Text* skipPriceText = nullptr;
  GameObject* replyObj = nullptr;  // the heroine's prompt to answer
  SNSCommentData data;
  int postId = 0;
  SceneSNSPost* scene = nullptr;

  void SetItem(const SNSCommentData& _comment, const SNSPostData& _post, SceneSNSPost* _scene);
  void UpdateUI();
  void DoOnClickCheck();
  void DoOnClickComment();
  void DoOnClickEdit();
  void DoOnClickSkip();
  HEMLINE_BINDINGS(SNSCommentItem)

 private:
  void ShowWaiting(double left);
  Sequence IECountdown();
  SequenceHandle countdown_;
};

class SceneSNSPost : public Scene, public ISNSPostScene {
 public:
  RecyclingListView* feedList = nullptr;
  GameObject* postTemplate = nullptr;
  GameObject* commentTemplate = nullptr;
  GameObject* selectObj = nullptr;  // the reply chooser
  GameObject* selectButtonTrans = nullptr;
  GameObject* selectButtonTemplate = nullptr;
  RectTransform* notchTrans = nullptr;
  int charId = 1;
  bool isLeaving = false;  // the story button moves once

  // One list row: a post, or one comment of a post's visible thread.
  struct Row {
    int post = 0;
    int comment = -1;  // -1: the post itself
  };
  std::vector<Row> rows;
  std::vector<int> postIds;                          // the character's posts, newest first
  std::vector<std::vector<SNSCommentData>> threads;  // visible thread of each post
  std::vector<bool> waits;                           // each post IsWait, as of the last layout
  std::vector<int> counts;                           // each post's comment counter
  std::vector<int> postRows;                         // the row of each post

  // The stored post (the record's own), or null once it is gone.
  SNSPostData* FindPost(int dataId) const;
  // The post's thread has a comment whose wait runs (as laid out; rows are laid out again when one ends).
  bool PostWaits(int dataId) const;
  void Awake() override;
  void OnDestroy() override;
  void Init(int _charId, int _snsId) override;
  // Lays out every row again from the stored posts (after a save, a skip, an edit).
  void RebuildPost(int dataId);
  // Scrolls just far enough that the post's last row (its newest comment) is in view.
  void RevealEnd(int dataId);
  // Records the answer `option` to comment `id` and opens it; the rows follow once the server has the record.
  void UpdateSNSPostData(int dataId, int id, int option);
  void OpenSelect(const std::vector<std::string>& options, std::function<void(int)> callback);
  void CloseSelect();
  void DoOnClickSelectItem(int index);
  void ScrollToPost(int dataId);
  int RowOfPost(int dataId) const;
  static constexpr float kPostRowHeight = 880;
  static constexpr float kCommentRowHeight = 128;
  HEMLINE_BINDINGS(SceneSNSPost)

 private:
  void BuildRows();
  Sequence IEScrollTo(int dataId);
  ListSource feedSource_;
  std::map<int, int> postIndex_;  // dataId -> place in the character's list, checked on use
  std::function<void(int)> selectCallback_;
  std::vector<GameObject*> selectButtons_;
};

}  // namespace hemline
