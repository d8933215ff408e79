/*
 * Shows a character's posts as a grid of three per row and as a feed in which comments are opened
 * and answered. Both screens draw through recycling lists, so SetItem must reset whatever the cell
 * showed before. In the feed, BuildRows flattens posts and comments into one list of rows, and its
 * cells keep ids and look the post up again through FindPost. Check, reply and edit end in
 * UpdateSNSPostData, which stores the answer with its time and then has the rows rebuilt, while a
 * skip clears the stored time and rebuilds directly. Each sheet of choices closes the top bar and
 * brings it back when it closes.
 */
#include "screens/sns/scene_sns.h"

#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "common/common.h"
#include "frame/state_manager.h"
#include "net/network_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list_view.h"
#include "platform/ui/text.h"
#include "ui/button_popup.h"
#include "ui/popups/illust_popup.h"
#include "ui/resource_manager.h"
#include "ui/top_ui.h"
#include "ui/ui_manager.h"

namespace hemline {

using Common::Enum::RedDotNoticeType;
using Common::Enum::TopUIType;
using tables::characterList;
using tables::characterSNSpostList;

HEMLINE_REGISTER_COMPONENT(SceneSNSProfile);
HEMLINE_REGISTER_COMPONENT(SNSThumnailGroup);
HEMLINE_REGISTER_COMPONENT(SNSThumnailItem);
HEMLINE_REGISTER_COMPONENT(SceneSNSPost);
HEMLINE_REGISTER_COMPONENT(SNSPostItem);
HEMLINE_REGISTER_COMPONENT(SNSCommentItem);

namespace {

// The character the player answers for: her unopened comments show a reply button, while those of
// others show a check or a skip.
constexpr int kHeroine = 5;
// Height of a grid row as a share of the list's width, so the tiles keep their proportions on each
// screen: a list 700 wide gets rows of about 230.
constexpr float kGridRowPerWidth = 0.32857f;

DataManager& Data() { return *DataManager::Instance(); }
std::string L(const std::string& key) { return Data().GetLocalization(key); }
// Reads a number from the global table and returns the fallback if the key has no row, so callers
// needn't check for null.
int GlobalInt(const std::string& key, int fallback) {
  const tables::globalList* row = Data().table.GetGlobalData(key);
  return row ? row->GetIntValue() : fallback;
}
void Sound(const std::string& name) {
  if (auto* rm = ResourceManager::Instance()) rm->PlayAudio(TYPE_AUDIO::FX, name);
}
void Toast(const std::string& key) {
  if (auto* ui = UIManager::Instance()) ui->ShowNormalToast(L(key));
}
// Null for an unknown id, such as the 0 that SNSPostItem uses for a post without a table row.
// SetPortrait and Nickname both allow for that.
const characterList* Writer(int charId) { return Data().table.GetData<characterList>(charId); }
void SetPortrait(Image* image, int charId) {
  const characterList* c = Writer(charId);
  if (!image) return;
  image->SetSprite(c ? ResourceManager::PublicUIPath(c->snsPortraitFileName) : "");
}
std::string Nickname(int charId) {
  const characterList* c = Writer(charId);
  return c ? c->textNickName() : "";
}
std::string ResourceIconPath(int resourceId) {
  return ResourceManager::RewardImagePath(static_cast<int>(Common::Enum::RewardType::Resource), resourceId);
}
// The bar as each screen's state shows it: the feed's title, or the profile's (the lobby's button label).
void TopBarBack(const std::string& titleKey) {
  if (auto* ui = UIManager::Instance()) ui->ActiveTopUI(TopUIType::TextBack, false, false, L(titleKey));
}
void TopBarClose() {
  if (auto* ui = UIManager::Instance()) ui->CloseTopUI();
}
// The type and id have to be in place before UpdateUI, which refreshes the mark for them. A layout
// without the mark passes null and nothing happens.
void SetRedDot(RedDot* dot, RedDotNoticeType type, int id) {
  if (!dot) return;
  dot->type = type;
  dot->subId = std::to_string(id);
  dot->UpdateUI();
}

// The confirmation with a price that edit and skip share; the popup takes the price on OK.
void ConfirmWithPrice(const std::string& descKey, int resourceId, int count, std::function<void()> ok) {
  auto* ui = UIManager::Instance();
  auto* popup = ui ? ui->GetPopup<ButtonPopup>("") : nullptr;
  if (!popup) return;
  const std::vector<ResourceData> price = {ResourceData(resourceId, count)};
  popup->Set(L("name_110002"), L(descKey), "Images/UI/1_Main/1_Public/Public_pop_icon_comment", &price, std::move(ok),
             [] {});
  popup->SetButtonText(L("name_110002"), L("name_900001"));
  popup->Open(true);
}

}  // namespace

// ---------------------------------------------------------------- rules the views share

namespace sns_rules {

// Charges for each started unit of waiting time. With a count of 10 and a standard of 60 seconds,
// 125 seconds left make 2.08 units, rounded up to 3, and cost 30. Nothing is charged once the wait
// is over.
int SkipPrice(double secondsLeft) {
  if (secondsLeft <= 0) return 0;
  const int count = GlobalInt("snsPostCommentDirectCheckResourceCount", 0);
  // At least 1, since a 0 in the table would divide by zero.
  const int standard = std::max(1, GlobalInt("snsPostCommentDirectCheckStandardSecond", 1));
  return count * static_cast<int>(std::ceil(secondsLeft / standard));
}

// Leaves out only the heroine's unopened comments, which are still answers to be given. Comments
// of others count even before they are opened, so a thread of two opened comments, one waiting and
// one open reply slot counts 3.
int CommentCount(const std::vector<SNSCommentData>& thread) {
  return static_cast<int>(std::count_if(thread.begin(), thread.end(),
                                        [](const SNSCommentData& c) { return c.isOpen || c.characterId != kHeroine; }));
}

std::string WaitingText(const std::string& nickname, double secondsLeft) {
  // Rounded up and never below zero: 65.2 seconds become 66 and are shown as 01 and 06.
  const auto whole = static_cast<int64_t>(std::ceil(std::max(0.0, secondsLeft)));
  const std::string time =
      Common::Format(L("name_120014"), {Common::TwoDigits(whole % 3600 / 60), Common::TwoDigits(whole % 60)});
  return nickname + " " + L("desc_120006") + " " + time;
}

// One picture has a separate version outside the Korean server and is taken from the Global folder
// there. All others share one path.
std::string PostPicturePath(const characterSNSpostList& row, bool korean) {
  if (!korean && row.imageFileName == "thumbnail_post_sns_4006")
    return "Images/Global/UI/4_Thumbnail/SNS/" + row.imageFileName;
  return "Images/UI/4_Thumbnail/SNS/" + row.imageFileName;
}

}  // namespace sns_rules

// ---------------------------------------------------------------- profile

HEMLINE_BIND_TABLE(SNSThumnailItem, Bind(&SNSThumnailItem::thumbnailImage, "Thumbnail"),
                   Bind(&SNSThumnailItem::voiceObj, "Voice"), Bind(&SNSThumnailItem::storyObj, "Story"),
                   Bind(&SNSThumnailItem::reddotObj, "RedDot"),
                   OnClick(&SNSThumnailItem::DoOnClickItem, "Thumbnail", "DoOnClickItem"))

void SNSThumnailItem::SetItem(const SNSPostData* _data) {
  data = _data;
  const characterSNSpostList* row = data ? data->postData : nullptr;
  if (!row) {
    thumbnailImage->SetSprite(std::string("Images/UI/4_Thumbnail/SNS/thumbnail_post_sns_white"));
    for (GameObject* o : {voiceObj, storyObj, reddotObj}) o->SetActive(false);
    return;
  }
  thumbnailImage->SetSprite("Images/UI/4_Thumbnail/SNS/" + row->thumbnailFileName);
  voiceObj->SetActive(row->isVoice());
  storyObj->SetActive(row->isLink());
  reddotObj->SetActive(Data().IsNoticeGetSNSPost(data->dataId) ||
                       Data().IsNoticeReplySNSPost(row->characterId, data->dataId));
}

void SNSThumnailItem::DoOnClickItem() {
  // White tiles have no post and ignore the tap.
  if (data && data->postData && onClick) onClick(data->postData->characterId, data->dataId);
}

HEMLINE_BIND_TABLE(SNSThumnailGroup)

void SNSThumnailGroup::Awake() {
  // Collects the tiles in child order, which becomes their column in the grid. It must run before
  // the profile fills the row, since an empty list would leave the template's contents standing.
  items.clear();
  for (int i = 0; i < gameObject()->childCount(); ++i)
    if (auto* item = gameObject()->child(i)->GetComponent<SNSThumnailItem>()) items.push_back(item);
}

HEMLINE_BIND_TABLE(SceneSNSProfile, Bind(&SceneSNSProfile::portraitImage, "Notch/Header/Portrait"),
                   Bind(&SceneSNSProfile::nicknameText, "Notch/Header/Nickname"),
                   Bind(&SceneSNSProfile::postCountText, "Notch/Header/Posts/Count"),
                   Bind(&SceneSNSProfile::followerText, "Notch/Header/Followers/Count"),
                   Bind(&SceneSNSProfile::followingText, "Notch/Header/Following/Count"),
                   Bind(&SceneSNSProfile::introText, "Notch/Header/Intro"),
                   Bind(&SceneSNSProfile::headerRedDot, "Notch/Header/SelectButton/RedDot"),
                   Bind(&SceneSNSProfile::gridList, "Notch/Grid"),
                   Bind(&SceneSNSProfile::rowTemplate, "Notch/Grid/RowTemplate"),
                   Bind(&SceneSNSProfile::selectObj, "Select"),
                   Bind(&SceneSNSProfile::selectCurrentImage, "Select/Panel/Current/Portrait"),
                   Bind(&SceneSNSProfile::selectCurrentText, "Select/Panel/Current/Nickname"),
                   Bind(&SceneSNSProfile::selectCurrentRedDot, "Select/Panel/Current/RedDot"),
                   Bind(&SceneSNSProfile::selectButtonTemplate, "Select/Panel/Others/CharTemplate"),
                   Bind(&SceneSNSProfile::selectButtonTrans, "Select/Panel/Others"),
                   Bind(&SceneSNSProfile::notchTrans, "Notch"),
                   OnClick(&SceneSNSProfile::DoOnClickSelectOpen, "Notch/Header/SelectButton", "DoOnClickSelectOpen"),
                   OnClick(&SceneSNSProfile::DoOnClickSelectClose, "Select/Dim", "DoOnClickSelectClose"))

void SceneSNSProfile::Awake() {
  rowTemplate->SetActive(false);
  selectButtonTemplate->SetActive(false);
  selectObj->SetActive(false);
  // The source functions read charId each time they are called, so switching the character needs
  // only a new charId and a ReloadData. Rows are rounded up: 7 posts give (7 + 2) / 3 = 3 rows.
  gridSource_.count = [this] {
    const int posts = static_cast<int>(Data().GetSNSPostDataList(charId).size());
    return (posts + 2) / 3;
  };
  gridSource_.size = [this](int) { return kGridRowPerWidth * gridList->rectTransform().LocalSize().x; };
  gridSource_.cell = [this](RecyclingListView& list, int row) {
    GameObject* cell = list.DequeueCell(*rowTemplate);
    cell->SetName("Row_" + std::to_string(row));
    const auto& posts = Data().GetSNSPostDataList(charId);
    auto* group = cell->GetComponent<SNSThumnailGroup>();
    for (int k = 0; k < static_cast<int>(group->items.size()); ++k) {
      // Row 2 covers the posts 6, 7 and 8. With 7 posts only the first tile gets one, and the
      // other two get null.
      const int i = row * 3 + k;
      SNSThumnailItem* item = group->items[k];
      item->SetItem(i < static_cast<int>(posts.size()) ? &posts[i] : nullptr);
      item->onClick = [this](int c, int id) { DoOnClickPostItem(c, id); };
      item->gameObject()->SetName(i < static_cast<int>(posts.size()) ? "Post_" + std::to_string(posts[i].dataId)
                                                                     : "Empty_" + std::to_string(k));
    }
    return cell;
  };
  gridList->SetDataSource(&gridSource_);
}

// Shows the profile of one character, both on entering the screen and after a choice in the sheet.
// charId must be set before ReloadData, because the grid reads it. The list goes back to the top,
// since an offset from the previous character would mean nothing here.
void SceneSNSProfile::Init(int _charId) {
  if (auto* ui = UIManager::Instance()) ui->ApplySafeAreaPosition(notchTrans);
  DataManager& dm = Data();
  charId = _charId;
  dm.SetSNSSelectCharId(charId);
  const characterList* c = Writer(charId);
  SetPortrait(portraitImage, charId);
  nicknameText->SetText(Nickname(charId));
  postCountText->SetText(Common::GetTextMoneyFromInt(static_cast<int64_t>(dm.GetSNSPostDataList(charId).size())));
  followerText->SetText(c ? c->follower : "");
  followingText->SetText(c ? c->following : "");
  introText->SetText(c ? c->textSNSIntroDescription() : "");
  gridList->ReloadData();
  gridList->SetScrollOffset(0);
  // The header's mark tells of new posts or answers waiting with the other characters.
  SetRedDot(headerRedDot, RedDotNoticeType::SNS, 0);
  if (auto* ui = UIManager::Instance()) ui->RemoveNewSNSData(charId);
}

// Builds the sheet afresh on each opening, because the list depends on who is shown and the red
// dots may have changed. The old buttons are destroyed first, or they would pile up. The current
// character stands apart at the top, and characters without a nickname id are left out.
void SceneSNSProfile::DoOnClickSelectOpen() {
  TopBarClose();
  selectObj->SetActive(true);
  SetPortrait(selectCurrentImage, charId);
  selectCurrentText->SetText(Nickname(charId));
  SetRedDot(selectCurrentRedDot, RedDotNoticeType::SNSCharacter, charId);
  for (GameObject* b : selectButtons_) GameObject::Destroy(b);
  selectButtons_.clear();
  for (const characterList* other : Data().table.GetDataList<characterList>()) {
    if (other->nId() == charId || other->textNicknameId.empty()) continue;
    GameObject* b = GameObject::Instantiate(*selectButtonTemplate, selectButtonTrans);
    b->SetName("Char_" + std::to_string(other->nId()));
    b->SetActive(true);
    // The count of buttons made so far gives the place: the first sits at 0, the third at -232.
    // The button is added to the list only at the end of the loop body.
    b->rectTransform().anchoredPosition.y = -static_cast<float>(selectButtons_.size()) * 116.f;
    SetPortrait(b->Find("Portrait") ? b->Find("Portrait")->GetComponent<Image>() : nullptr, other->nId());
    if (GameObject* name = b->Find("Nickname")) name->GetComponent<Text>()->SetText(other->textNickName());
    if (GameObject* dot = b->Find("RedDot"))
      SetRedDot(dot->GetComponent<RedDot>(), RedDotNoticeType::SNSCharacter, other->nId());
    const int id = other->nId();
    if (auto* click = b->GetComponent<Button>()) click->AddClickListener([this, id] { DoOnClickSelectChar(id); });
    selectButtons_.push_back(b);
  }
}

void SceneSNSProfile::DoOnClickSelectChar(int _charId) {
  // The profile is switched while the sheet still covers it, and closing then brings the top bar
  // back.
  Init(_charId);
  DoOnClickSelectClose();
}

void SceneSNSProfile::DoOnClickSelectClose() {
  selectObj->SetActive(false);
  TopBarBack("name_940005");
}

void SceneSNSProfile::DoOnClickPostItem(int, int _dataId) {
  // The first tap wins. Further taps on any tile are ignored, so the state change isn't requested
  // twice.
  if (isMoving_) return;
  isMoving_ = true;
  if (auto* sm = StateManager::Instance())
    sm->GotoState(StateID::SNSPost, false, {Data().GetSNSSelectCharId(), _dataId});
}

// ---------------------------------------------------------------- a post

HEMLINE_BIND_TABLE(SNSPostItem, Bind(&SNSPostItem::portraitImage, "Header/Portrait"),
                   Bind(&SNSPostItem::nicknameText, "Header/Nickname"), Bind(&SNSPostItem::postImage, "Picture"),
                   Bind(&SNSPostItem::illustButton, "Picture/Illust"), Bind(&SNSPostItem::voiceButton, "Voice"),
                   Bind(&SNSPostItem::voiceImage, "Voice"), Optional(&SNSPostItem::voiceBadge, "Picture/VoiceBadge"),
                   Bind(&SNSPostItem::storyButton, "Story"), Optional(&SNSPostItem::storyText, "Story/Text"),
                   Bind(&SNSPostItem::commentCountText, "Comments/Count"),
                   OnClick(&SNSPostItem::DoOnClickVoice, "Voice", "DoOnClickVoice"),
                   OnClick(&SNSPostItem::DoOnClickIllust, "Picture/Illust", "DoOnClickIllust"),
                   OnClick(&SNSPostItem::DoOnClickStory, "Story", "DoOnClickStory"))

void SNSPostItem::SetItem(const SNSPostData& _post, SceneSNSPost* _scene) {
  postId = _post.dataId;
  scene = _scene;
  engine().StopSequence(voice_);
  const characterSNSpostList* row = _post.postData;
  // A post naming a missing picture shows without it.
  postImage->SetSprite(row ? sns_rules::PostPicturePath(*row, Data().IsKRServer()) : "");
  const int writer = row ? row->characterId : 0;
  SetPortrait(portraitImage, writer);
  nicknameText->SetText(Nickname(writer));
  illustButton->SetActive(row && row->isIllust());
  if (voiceBadge) voiceBadge->SetActive(false);
  // The button needs a stage that really exists in the table, the same lookup that DoOnClickStory
  // makes.
  storyButton->SetActive(row && row->isLink() && Data().table.GetData<tables::stageList>(row->linkStageId));
  voiceButton->SetActive(row && row->isVoice());
  if (row && row->isVoice()) {
    voiceImage->SetSprite(voiceIdleSprite);
    auto* rm = ResourceManager::Instance();
    // The voice may still be playing when its post scrolls back into view. The watch then takes up
    // again, and the button shows the playing picture until the voice ends.
    if (rm && rm->IsPlaying(TYPE_AUDIO::VOICE, row->voiceFileName))
      voice_ = engine().StartSequence(gameObject(), IEVoiceWatch(0.05));
  }
  CommentsUpdate();
}

void SNSPostItem::CreateComment() {
  if (scene) scene->RebuildPost(postId);
}

// Goes from the post to its first row, and from there to the index used in counts. A post that
// isn't in the feed shows 0.
void SNSPostItem::CommentsUpdate() {
  const int row = scene ? scene->RowOfPost(postId) : -1;
  const int count = row >= 0 ? scene->counts[scene->rows[row].post] : 0;
  commentCountText->SetText(Common::GetTextMoneyFromInt(count));
}

void SNSPostItem::DoOnClickVoice() {
  SNSPostData* post = scene ? scene->FindPost(postId) : nullptr;
  const characterSNSpostList* row = post ? post->postData : nullptr;
  auto* rm = ResourceManager::Instance();
  if (!row || !row->isVoice() || !rm) return;
  // The old watch ends first, so that it can't write to the button any more; from here on this
  // method or a new watch sets the picture.
  engine().StopSequence(voice_);
  if (rm->IsPlaying(TYPE_AUDIO::VOICE, row->voiceFileName)) {
    rm->StopAudio(TYPE_AUDIO::VOICE);
    voiceImage->SetSprite(voiceIdleSprite);
    return;
  }
  rm->PlayAudio(TYPE_AUDIO::VOICE, row->voiceFileName);
  voice_ = engine().StartSequence(gameObject(), IEVoiceWatch(0));
}

// Keeps the button's picture in step with the voice by asking ten times a second whether it still
// plays. A positive delay holds back the playing picture for that long. The name is copied before
// the loop, so the loop doesn't depend on the post staying in place across the waits.
Sequence SNSPostItem::IEVoiceWatch(double delay) {
  if (delay > 0) co_await WaitForSeconds(delay);
  SNSPostData* post = scene ? scene->FindPost(postId) : nullptr;
  const std::string voice = post && post->postData ? post->postData->voiceFileName : "";
  voiceImage->SetSprite(voicePlaySprite);
  auto* rm = ResourceManager::Instance();
  while (rm && rm->IsPlaying(TYPE_AUDIO::VOICE, voice)) co_await WaitForSeconds(0.1);
  voiceImage->SetSprite(voiceIdleSprite);
}

// Ends only the watch, not the sound. SetItem finds out whether the voice still plays when the
// cell is used again.
void SNSPostItem::OnDisable() { engine().StopSequence(voice_); }

void SNSPostItem::DoOnClickIllust() {
  SNSPostData* post = scene ? scene->FindPost(postId) : nullptr;
  if (!post || !post->postData || !post->postData->isIllust()) return;
  auto* popup = UIManager::Instance() ? UIManager::Instance()->GetPopup<IllustPopup>("") : nullptr;
  // A post naming a missing close-up opens nothing.
  if (popup && popup->Set(post->postData->illustFileName)) popup->Open(true);
  else if (popup) GameObject::Destroy(popup->gameObject());
}

void SNSPostItem::DoOnClickStory() {
  SNSPostData* post = scene ? scene->FindPost(postId) : nullptr;
  const auto* stage =
      post && post->postData ? Data().table.GetData<tables::stageList>(post->postData->linkStageId) : nullptr;
  if (!stage || !scene || scene->isLeaving) return;
  scene->isLeaving = true;  // one move, however often the button is tapped
  if (auto* sm = StateManager::Instance()) sm->GotoState(StateID::Story, false, {stage->scriptFileName});
}

// ---------------------------------------------------------------- a comment

HEMLINE_BIND_TABLE(SNSCommentItem, Bind(&SNSCommentItem::portraitImage, "Portrait"),
                   Bind(&SNSCommentItem::nameText, "Name"), Bind(&SNSCommentItem::mentText, "Ment"),
                   Bind(&SNSCommentItem::editObj, "Edit"), Bind(&SNSCommentItem::editPriceIcon, "Edit/PriceIcon"),
                   Bind(&SNSCommentItem::editPriceText, "Edit/Price"), Bind(&SNSCommentItem::checkObj, "Check"),
                   Bind(&SNSCommentItem::skipObj, "Skip"), Bind(&SNSCommentItem::skipPriceIcon, "Skip/PriceIcon"),
                   Bind(&SNSCommentItem::skipPriceText, "Skip/Price"), Bind(&SNSCommentItem::replyObj, "Reply"),
                   OnClick(&SNSCommentItem::DoOnClickCheck, "Check", "DoOnClickCheck"),
                   OnClick(&SNSCommentItem::DoOnClickComment, "Reply", "DoOnClickComment"),
                   OnClick(&SNSCommentItem::DoOnClickEdit, "Edit", "DoOnClickEdit"),
                   OnClick(&SNSCommentItem::DoOnClickSkip, "Skip", "DoOnClickSkip"))

void SNSCommentItem::SetItem(const SNSCommentData& _comment, const SNSPostData& _post, SceneSNSPost* _scene) {
  data = _comment;
  postId = _post.dataId;
  scene = _scene;
  UpdateUI();
}

// Hides everything first and then shows what the state calls for. The heroine's unopened comment
// has only the reply button. An opened comment has portrait, name and text, perhaps with edit.
// Another character's unopened comment has the check once its wait is over, and until then the
// skip with a running countdown.
void SNSCommentItem::UpdateUI() {
  engine().StopSequence(countdown_);
  for (GameObject* o : {editObj, checkObj, skipObj, replyObj, portraitImage->gameObject(), mentText->gameObject(),
                        nameText->gameObject()})
    o->SetActive(false);
  SNSPostData* post = scene ? scene->FindPost(postId) : nullptr;
  if (!post) return;
  if (data.characterId == kHeroine && !data.isOpen) {
    replyObj->SetActive(true);
    return;
  }
  portraitImage->gameObject()->SetActive(true);
  mentText->gameObject()->SetActive(true);
  nameText->gameObject()->SetActive(true);
  nameText->SetText(Nickname(data.characterId));
  SetPortrait(portraitImage, data.characterId);
  editPriceIcon->SetSprite(ResourceIconPath(GlobalInt("snsPostCommentChangeResourceId", 101)));
  editPriceText->SetText(Common::GetTextMoneyFromInt(GlobalInt("snsPostCommentChangeResourceCount", 0)));
  skipPriceIcon->SetSprite(ResourceIconPath(GlobalInt("snsPostCommentDirectCheckResourceId", 101)));
  const std::vector<std::string> options = data.mentList();
  if (data.isOpen) {
    std::string ment = data.Ment();
    if (options.size() >= 2) {
      // With two or more options the text is the one chosen for this comment. No stored choice or
      // a negative one counts as 0, and an index beyond the options falls back to the first, so a
      // table that lost an option still shows something.
      auto chosen = post->dicSelectIdx.find(data.id);
      const size_t k = chosen == post->dicSelectIdx.end() ? 0 : static_cast<size_t>(std::max(0, chosen->second));
      ment = k < options.size() ? options[k] : options.front();
    }
    mentText->SetText(ment);
  } else {
    mentText->SetText("");
  }
  // Editing needs a real choice and an opened comment. It is held back while a comment of the same
  // post is still waiting.
  editObj->SetActive(options.size() > 1 && data.isOpen && !(scene && scene->PostWaits(postId)));
  if (data.characterId == kHeroine || data.isOpen) return;
  const double left = data.WaitTime(*post);
  checkObj->SetActive(left <= 0);
  skipObj->SetActive(left > 0);
  if (left > 0) {
    ShowWaiting(left);
    countdown_ = engine().StartSequence(gameObject(), IECountdown());
  }
}

// Called for each step of the countdown, so the price falls along with the time left.
void SNSCommentItem::ShowWaiting(double left) {
  // One sentence while the writer types: the Korean text follows the nickname ("…님이").
  nameText->gameObject()->SetActive(false);
  mentText->SetText(sns_rules::WaitingText(Nickname(data.characterId), left));
  skipPriceText->SetText(Common::GetTextMoneyFromInt(sns_rules::SkipPrice(left)));
}

// The post is looked up again each round, because its time can change or the post can go away
// between frames. A skip sets the time to 0, and the countdown reads the result on its next look.
Sequence SNSCommentItem::IECountdown() {
  co_await WaitForSeconds(0.3);
  for (;;) {
    SNSPostData* post = scene ? scene->FindPost(postId) : nullptr;
    if (!post) co_return;
    const double left = data.WaitTime(*post);
    if (left <= 0) break;
    ShowWaiting(left);
    co_await NextFrame();
  }
  // Due while the feed is open: the post's comments show the check at once.
  if (scene) scene->RebuildPost(postId);
}

void SNSCommentItem::DoOnClickCheck() {
  Sound("ui_sns");
  // A check has no choice to make, so the option is 0.
  if (scene) scene->UpdateSNSPostData(postId, data.id, 0);
}

void SNSCommentItem::DoOnClickComment() {
  Sound("ui_sns");
  if (!scene) return;
  const std::vector<std::string> options = data.mentList();
  // With no real choice the sheet is left out and the reply is given at once as option 0.
  if (options.size() < 2) {
    scene->UpdateSNSPostData(postId, data.id, 0);
    return;
  }
  // The feed and the ids are copied out, because the sheet answers later and this cell may be
  // showing another comment by then.
  SceneSNSPost* feed = scene;
  const int post = postId, id = data.id;
  feed->OpenSelect(options, [feed, post, id](int index) { feed->UpdateSNSPostData(post, id, index); });
}

void SNSCommentItem::DoOnClickEdit() {
  const int resource = GlobalInt("snsPostCommentChangeResourceId", 101);
  const int count = GlobalInt("snsPostCommentChangeResourceCount", 0);
  // Checked before the popup opens, so the player isn't asked to confirm a price that can't be
  // paid.
  if (!Data().CheckUseResource(resource, count)) {
    Sound("ui_cancel");
    Toast("desc_900001");
    return;
  }
  SceneSNSPost* feed = scene;
  // An edit goes back to the comment with the id just below: editing comment 7 makes 6 the last
  // opened one. The -1 passed on OK asks UpdateSNSPostData to keep the choice stored there.
  const int post = postId, previous = data.id - 1;
  // The flag lets OK act once. It is held by a shared pointer, so copies of the callback see the
  // same flag and the lambda can set it without being mutable.
  ConfirmWithPrice("desc_120003", resource, count, [feed, post, previous, done = std::make_shared<bool>(false)] {
    if (*done || !feed) return;
    *done = true;
    feed->UpdateSNSPostData(post, previous, -1);
  });
}

void SNSCommentItem::DoOnClickSkip() {
  SNSPostData* post = scene ? scene->FindPost(postId) : nullptr;
  if (!post) return;
  const int resource = GlobalInt("snsPostCommentDirectCheckResourceId", 101);
  const int price = sns_rules::SkipPrice(data.WaitTime(*post));  // fixed when tapped
  // The wait may have run out between the last refresh and the tap, and then there is nothing to
  // pay for.
  if (price <= 0) return;
  if (!Data().CheckUseResource(resource, price)) {
    Sound("ui_cancel");
    Toast("desc_900001");
    return;
  }
  SceneSNSPost* feed = scene;
  const int id = postId;
  ConfirmWithPrice("desc_120002", resource, price, [feed, id, done = std::make_shared<bool>(false)] {
    // Looked up again instead of reusing the pointer from the tap, because the posts may have
    // changed while the popup was open.
    SNSPostData* p = feed ? feed->FindPost(id) : nullptr;
    if (*done || !p) return;
    *done = true;
    p->lastGetCommentTimestamp = 0;  // the running wait is over; saved with the next save
    feed->RebuildPost(id);
  });
}

// ---------------------------------------------------------------- the feed

HEMLINE_BIND_TABLE(SceneSNSPost, Bind(&SceneSNSPost::feedList, "Notch/Feed"),
                   Bind(&SceneSNSPost::postTemplate, "Notch/Feed/PostTemplate"),
                   Bind(&SceneSNSPost::commentTemplate, "Notch/Feed/CommentTemplate"),
                   Bind(&SceneSNSPost::selectObj, "Select"),
                   Bind(&SceneSNSPost::selectButtonTrans, "Select/Sheet/Options"),
                   Bind(&SceneSNSPost::selectButtonTemplate, "Select/Sheet/Options/OptionTemplate"),
                   Bind(&SceneSNSPost::notchTrans, "Notch"))

void SceneSNSPost::Awake() {
  postTemplate->SetActive(false);
  commentTemplate->SetActive(false);
  selectButtonTemplate->SetActive(false);
  selectObj->SetActive(false);
  // The list sees posts and comments as one run of rows. A comment index below 0 marks the row of
  // the post itself; it decides the height here and the template in the cell function, and the two
  // must agree.
  feedSource_.count = [this] { return static_cast<int>(rows.size()); };
  feedSource_.size = [this](int i) { return rows[i].comment < 0 ? kPostRowHeight : kCommentRowHeight; };
  feedSource_.cell = [this](RecyclingListView& list, int i) {
    const Row& r = rows[i];
    SNSPostData* post = FindPost(postIds[r.post]);
    if (r.comment < 0) {
      GameObject* cell = list.DequeueCell(*postTemplate);
      cell->SetName("Post_" + std::to_string(postIds[r.post]));
      if (post) cell->GetComponent<SNSPostItem>()->SetItem(*post, this);
      return cell;
    }
    GameObject* cell = list.DequeueCell(*commentTemplate);
    const SNSCommentData& c = threads[r.post][r.comment];
    cell->SetName("Comment_" + std::to_string(postIds[r.post]) + "_" + std::to_string(c.id));
    if (post) cell->GetComponent<SNSCommentItem>()->SetItem(c, *post, this);
    return cell;
  };
  feedList->SetDataSource(&feedSource_);
}

void SceneSNSPost::OnDestroy() {
  NetworkManager::saveCallback = nullptr;  // it points at this feed
  if (auto* rm = ResourceManager::Instance()) rm->StopAudio(TYPE_AUDIO::VOICE);
}

SNSPostData* SceneSNSPost::FindPost(int dataId) const {
  // Rows look their post up every frame they count down: by place, not by a walk over the feed.
  auto& posts = Data().GetSNSPostDataList(charId);
  auto it = postIndex_.find(dataId);
  // The index dates from the last BuildRows, so the place is trusted only if it still lies within
  // the list and holds the same id. Otherwise the post is searched for by id. The result can be
  // null, and callers check it.
  if (it != postIndex_.end() && it->second < static_cast<int>(posts.size()) && posts[it->second].dataId == dataId)
    return &posts[it->second];
  return Data().GetSnsPostData(charId, dataId);
}

// Answers from the flags made by the last BuildRows, so a wait that ends shows only after the next
// rebuild. An unknown post counts as not waiting.
bool SceneSNSPost::PostWaits(int dataId) const {
  auto it = postIndex_.find(dataId);
  return it != postIndex_.end() && it->second < static_cast<int>(waits.size()) && waits[it->second];
}

// charId has to be set before BuildRows, which reads the posts of that character. Opening the feed
// marks all of its posts as seen, not just the one that was tapped.
void SceneSNSPost::Init(int _charId, int _snsId) {
  if (auto* ui = UIManager::Instance()) ui->ApplySafeAreaPosition(notchTrans);
  DataManager& dm = Data();
  charId = _charId;
  dm.SetSNSSelectCharId(charId);
  BuildRows();
  for (int id : postIds) dm.SetNoticeSNSPost(id, false);
  engine().StartSequence(gameObject(), IEScrollTo(_snsId));
}

// Rebuilds postIds, threads, waits, counts and postRows side by side, with one entry per post at
// the same index, so they must be cleared and filled together. Two posts with 2 and 1 comments
// give the rows {0,-1}, {0,0}, {0,1}, {1,-1}, {1,0}, and postRows holds 0 and 3.
void SceneSNSPost::BuildRows() {
  const auto& posts = Data().GetSNSPostDataList(charId);
  postIds.clear();
  threads.clear();
  waits.clear();
  counts.clear();
  postRows.clear();
  rows.clear();
  postIndex_.clear();
  for (const SNSPostData& post : posts) {
    const int p = static_cast<int>(postIds.size());
    postIds.push_back(post.dataId);
    postIndex_.emplace(post.dataId, p);
    threads.push_back(post.GetCommentData());
    const auto& thread = threads.back();
    // True if an unopened comment of the post still has time to wait; this is what hides the edit
    // buttons of the whole post.
    waits.push_back(std::any_of(thread.begin(), thread.end(),
                                [&post](const SNSCommentData& c) { return !c.isOpen && c.WaitTime(post) > 0; }));
    counts.push_back(sns_rules::CommentCount(thread));
    postRows.push_back(static_cast<int>(rows.size()));
    rows.push_back({p, -1});
    for (int k = 0; k < static_cast<int>(threads.back().size()); ++k) rows.push_back({p, k});
  }
  feedList->ReloadData();
}

// Rebuilds the whole feed whatever id is given, because a comment more or less in one post moves
// the rows of all posts after it. The visible cells are then filled again, since they still hold
// copies of the old comments.
void SceneSNSPost::RebuildPost(int) {
  BuildRows();
  feedList->RefreshActiveCells();
}

// Scrolls down just far enough to show the last comment of a post, and never up. With the end at
// 2000, a view of 1200 and an offset of 700, the view ends at 1900, so the offset becomes 2000 -
// 1200 + 40 = 840. The 40 leaves a margin below the comment.
void SceneSNSPost::RevealEnd(int dataId) {
  const int first = RowOfPost(dataId);
  if (first < 0) return;
  int last = first;
  while (last + 1 < static_cast<int>(rows.size()) && rows[last + 1].post == rows[first].post) ++last;
  const float end = feedList->CellStart(last) + feedSource_.size(last);
  const float view = feedList->rectTransform().LocalSize().y;
  if (end > feedList->scrollOffset() + view) feedList->SetScrollOffset(end - view + 40);
}

// Gives the row of the post itself, with its comments in the rows after it, or -1 if the last
// BuildRows didn't include the post.
int SceneSNSPost::RowOfPost(int dataId) const {
  auto it = postIndex_.find(dataId);
  return it == postIndex_.end() ? -1 : postRows[it->second];
}

Sequence SceneSNSPost::IEScrollTo(int dataId) {
  // Waits one frame after the reload before asking the list to scroll.
  co_await NextFrame();
  ScrollToPost(dataId);
}

void SceneSNSPost::ScrollToPost(int dataId) {
  const int row = RowOfPost(dataId);
  // Row 0 is where a new feed begins and -1 means that the post isn't there, so neither scrolls.
  if (row > 0) feedList->ScrollToIndex(row);
}

// Opens comment id of a post with the given option and starts the next wait from the present time.
// An option below 0 keeps the choice already stored, or takes 0 if there is none. The changes are
// made on a copy and reach the record only through UpdateSnsData.
void SceneSNSPost::UpdateSNSPostData(int dataId, int id, int option) {
  DataManager& dm = Data();
  SNSPostData* stored = FindPost(dataId);
  if (!stored) return;
  SNSPostData post = *stored;
  auto chosen = post.dicSelectIdx.find(id);
  if (option < 0) {
    // Reopening the comment before an edited answer keeps a reply already given there.
    option = chosen == post.dicSelectIdx.end() ? 0 : chosen->second;
  } else if (post.openIdx == id && chosen != post.dicSelectIdx.end() && chosen->second == option) {
    return;  // already opened this way: a second tap must not restart the next wait
  }
  post.dicSelectIdx[id] = option;
  post.openIdx = id;
  post.lastGetCommentTimestamp = dm.GetNowTimestamp();
  // The thread moves on once the server holds the answer.
  if (NetworkManager::HasInstance()) {
    NetworkManager::saveCallback = [this, dataId] {
      NetworkManager::saveCallback = nullptr;
      RebuildPost(dataId);
      RevealEnd(dataId);
    };
    // The callback above has to be set before this call, so that it is in place whenever the save
    // reports back.
    dm.UpdateSnsData(charId, post);
  } else {
    dm.UpdateSnsData(charId, post);
    RebuildPost(dataId);
    RevealEnd(dataId);
  }
}

// Shows one button per option and keeps the callback until one of them is tapped. Buttons of an
// earlier opening are removed first. They are placed 118 apart, so the third one sits at -236.
void SceneSNSPost::OpenSelect(const std::vector<std::string>& options, std::function<void(int)> callback) {
  TopBarClose();
  selectCallback_ = std::move(callback);
  for (GameObject* b : selectButtons_) GameObject::Destroy(b);
  selectButtons_.clear();
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    GameObject* b = GameObject::Instantiate(*selectButtonTemplate, selectButtonTrans);
    b->SetName(std::to_string(i));
    b->SetActive(true);
    b->rectTransform().anchoredPosition.y = -static_cast<float>(i) * 118.f;
    if (auto* label = b->GetComponentInChildren<Text>()) label->SetText(options[i]);
    if (auto* button = b->GetComponent<Button>()) button->AddClickListener([this, i] { DoOnClickSelectItem(i); });
    selectButtons_.push_back(b);
  }
  selectObj->SetActive(true);
}

void SceneSNSPost::DoOnClickSelectItem(int index) {
  if (!selectCallback_) return;  // one answer per opening
  Sound("ui_sns");
  // The callback is taken out and the member cleared before it runs. A further tap then finds
  // nothing to call, and the callback itself may open a new sheet without having it closed or
  // cleared afterwards.
  auto callback = std::move(selectCallback_);
  selectCallback_ = nullptr;
  CloseSelect();
  callback(index);
}

// Brings back the top bar that OpenSelect closed, with the feed's own title. The two calls belong
// together, or the screen would be left without its back button.
void SceneSNSPost::CloseSelect() {
  for (GameObject* b : selectButtons_) GameObject::Destroy(b);
  selectButtons_.clear();
  selectObj->SetActive(false);
  TopBarBack("name_120002");
}

}  // namespace hemline
