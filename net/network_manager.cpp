/*
 * Carries the game's server traffic over HttpNetworkManager: user record, mailbox, currency log,
 * coupons, server time, table archive and promotion picture. A login event starts the record load,
 * whose answer goes to DataManager, runs the login callback and then asks for the server time.
 * Failed record loads, saves and mail loads go through one retry sequence, each with its own
 * counter, ending in a notice that quits the game. Saving needs a record loaded earlier. Downloads
 * run as sequences on this object and keep their progress in members.
 */
#include "net/network_manager.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/record_json.h"
#include "common/common.h"
#include "net/answer_fields.h"
#include "net/http_network_manager.h"
#include "net/login_manager.h"
#include "net/net_game_services.h"
#include "net/net_settings.h"
#include "common/net_ui.h"
#include "net/net_text.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/text_files.h"
#include "platform/render/image_io.h"
#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "platform/services/http.h"
#include "platform/core/sprite.h"
#include "tables/json_parser.h"
#include "tables/records_wear_shop.h"

namespace hemline {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using ordered_json = nlohmann::ordered_json;
using Common::Enum::LoginType;
using Common::Enum::NetworkError;
using Common::Enum::RewardType;

HEMLINE_REGISTER_COMPONENT(NetworkManager);

using answer::IntOf;
using answer::ResultOf;
using answer::StringOf;

namespace {

// Reward type of currency items; InsertLog sends nothing for other types.
constexpr int kRewardResource = 20;

// Gives 0 when the text does not parse as a date, so a mail with a bad date is still listed.
double DateOf(const json& mail, const char* key) {
  Common::DateTime t{};
  if (!Common::TryParseDateTime(StringOf(mail, key), t)) return 0;
  return static_cast<double>(Common::ConvertToUnixTimestamp(t));
}

// Turns "1.2.0" into "1_2_0" for use in the archive path.
std::string Dotless(std::string text) {
  std::replace(text.begin(), text.end(), '.', '_');
  return text;
}

// Dereferences the instance unchecked, so HttpNetworkManager must exist before a call goes through
// here.
HttpNetworkManager& Http() { return *HttpNetworkManager::Instance(); }

}  // namespace

void NetworkManager::Awake() {
  MonoSingleton<NetworkManager>::Awake();
  // The returned handles are kept because OnDestroy needs them to unsubscribe.
  loginSucceedHandler_ = LoginManager::LoginSucceedEvent.Add([this](const json& data) { LoadUserData(data); });
  loginFailHandler_ = LoginManager::LoginFailEvent.Add([this] { LoginFail(); });
}

void NetworkManager::OnDestroy() {
  // Both handlers capture this, so they must be gone before the object is.
  LoginManager::LoginSucceedEvent.Remove(loginSucceedHandler_);
  LoginManager::LoginFailEvent.Remove(loginFailHandler_);
  MonoSingleton<NetworkManager>::OnDestroy();
}

std::string NetworkManager::GetUserID() const { return Http().GetUserID(); }

// ---------------------------------------------------------------- record

void NetworkManager::LoadUserData(const json&) {
  // Logged in this overload alone: retries call the one without arguments, so a login counts once
  // however many tries its load takes.
  Analytics::Current().LogEvent("af_login", {});
  LoadUserData();
}

void NetworkManager::LoadUserData() {
  // A failed try leaves the spinner open; AnswerLoad closes it on success and FailPopup after the
  // last try.
  NetUi::Current().StartBufferLoading();
  Http().LoadUserData([this](const json& answer) { AnswerLoad(answer); }, 1, [this] { FailUserDataLoad(); });
}

void NetworkManager::AnswerLoad(const json& answer) {
  serverConnectResult = ResultOf(answer);
  // The record must come as an object (empty for a new player): a missing or
  // wrong-typed one is a failed load, never a new player that the next save
  // would write over the stored record.
  const json* data = answer::ResDataObject(answer);
  const json* record = data ? answer::Field(*data, "DATA") : nullptr;
  if (serverConnectResult != 1 || !record || !record->is_object()) {
    FailUserDataLoad();
    return;
  }
  // A later failure starts again with the full number of tries.
  loadTryCount = 0;
  DataManager* dm = DataManager::Instance();
  // Problems in single parts of the record are logged but do not stop the load.
  const auto problems = dm->SetUserData(*record);
  for (const std::string& p : problems) std::fprintf(stderr, "hemline: saved record: %s\n", p.c_str());
  // The login that asked for this load is answered: its callbacks go.
  Callback done = std::exchange(actEndCallback, nullptr);
  actLoginFailCallback = nullptr;
  // Both members are already cleared here, so a callback that starts another Login keeps its new
  // callbacks.
  if (done) done();
  NetUi::Current().EndBufferLoading();
  GetServerTime();
}

void NetworkManager::SaveUserData() {
  DataManager* dm = DataManager::Instance();
  // Nothing to save, or nothing loaded yet to save over: no request, so no spinner left open.
  if (!dm || !dm->userData || Http().GetUserDataVer() < 0) return;
  // The record writer yields text while the request takes JSON, so the text is parsed back; if
  // that fails, nothing is sent.
  const ordered_json record = ordered_json::parse(WriteUserRecord(*dm->userData), nullptr, false);
  if (record.is_discarded()) return;
  NetUi::Current().StartBufferLoading();
  Http().SaveUserData(
      record,
      [this](const json& answer) {
        serverConnectResult = ResultOf(answer);
        if (serverConnectResult != 1) {
          FailUserDataSave();
          return;
        }
        saveTryCount = 0;
        NetUi::Current().EndBufferLoading();
        if (saveCallback) {
          // Runs a copy, so the callback may replace or clear saveCallback while it is running.
          // The member is not cleared here, so it runs after each later successful save too.
          auto cb = saveCallback;
          cb();
        }
      },
      1, [this] { FailUserDataSave(); });
}

// Deletes by saving an empty object, which AnswerLoad accepts as the record of a new player. The
// game quits once the server confirms, so the data still in memory is not played on.
void NetworkManager::DeleteUserData() {
  if (Http().GetUserDataVer() < 0) return;
  NetUi::Current().StartBufferLoading();
  Http().SaveUserData(ordered_json::object(), [](const json& answer) {
    if (ResultOf(answer) == 1) NetUi::Current().Quit();
  });
}

// ---------------------------------------------------------------- login

int NetworkManager::Login(LoginType _type, bool _bind, Callback _actSuccess, Callback _actFail) {
  NetUi::Current().StartBufferLoading();
  // Replaces the callbacks of a login still pending; those will not run any more.
  actEndCallback = std::move(_actSuccess);
  actLoginFailCallback = std::move(_actFail);
  LoginManager* login = LoginManager::Instance();
  // Binding applies to the three account logins; a guest login ignores _bind.
  switch (_type) {
    case LoginType::Guest: login->LoginGuest(); break;
    case LoginType::Google: _bind ? login->BindLoginGoogle() : login->LoginGoogle(); break;
    case LoginType::Apple: _bind ? login->BindLoginApple() : login->LoginApple(); break;
    case LoginType::Facebook: _bind ? login->BindLoginFacebook() : login->LoginFacebook(); break;
  }
  // The ticket lets the caller drop its callbacks later through ForgetLoginCallbacks, as long as
  // no newer login has started.
  return ++loginTicket_;
}

void NetworkManager::LoginFail() {
  NetUi::Current().ShowNormalToast("로그인 실패");
  NetUi::Current().EndBufferLoading();
  // Taken out before the call, so the failure callback can start a new Login without losing that
  // login's callbacks.
  Callback fail = std::exchange(actLoginFailCallback, nullptr);
  actEndCallback = nullptr;
  if (fail) fail();
}

void NetworkManager::ForgetLoginCallbacks(int _ticket) {
  // After logins 1 and 2, a call with ticket 1 changes nothing, while ticket 2 clears both
  // callbacks.
  if (_ticket != loginTicket_) return;  // a later login's callbacks stay
  actEndCallback = nullptr;
  actLoginFailCallback = nullptr;
}

// ---------------------------------------------------------------- mailbox

PostData NetworkManager::ReadMail(const json& _mail) {
  PostData post;
  post.postId = IntOf(_mail, "MAIL_NO");
  post.expireStart = DateOf(_mail, "EXPIRE_START_DT");
  post.expireEnd = DateOf(_mail, "EXPIRE_END_DT");
  // A mail without MAIL_INFO is read as if that object were empty, so its number and dates are
  // still kept.
  const json info = _mail.is_object() && _mail.contains("MAIL_INFO") ? _mail["MAIL_INFO"] : json::object();
  post.title = StringOf(info, "title");
  post.desc = StringOf(info, "message");
  // No item array means a plain message: the mail is returned with an empty item list.
  if (!info.is_object() || !info.contains("item") || !info["item"].is_array()) return post;
  DataManager* dm = DataManager::Instance();
  for (const json& item : info["item"]) {
    const std::string key = StringOf(item, "key");
    const std::string detail = StringOf(item, "detail_key");
    const std::string count = StringOf(item, "count");
    // Key "0" marks a bundle, whose detail_key names a row of the shop contents table; other keys
    // are direct rewards and are stored as they come.
    if (key != "0") {
      post.itemDataList.emplace_back(key, detail, count);
      continue;
    }
    // A store bundle: the row's rewards, "count" times over.
    post.shopItemId = Common::ToIntLenient(detail);
    // If a mail holds several bundles, shopItemId and shopItemCount describe the last one, while
    // itemDataList collects the rewards of all whose row is found.
    post.shopItemCount = Common::ToIntLenient(count);
    const tables::shopContentsList* row = dm ? dm->table.GetData<tables::shopContentsList>(detail) : nullptr;
    if (!row) continue;
    // The three lists are read in parallel, so the shortest sets the limit: 3 types, 3 ids and 2
    // counts give 2 rewards.
    const size_t n = std::min({row->rewardTypes.size(), row->rewardRefIds.size(), row->rewardCounts.size()});
    // With 2 rewards in the row and a count of 3, six items are added; a count of 0 or less adds
    // none.
    for (int copy = 0; copy < post.shopItemCount; ++copy)
      for (size_t i = 0; i < n; ++i)
        post.itemDataList.emplace_back(row->rewardTypes[i], row->rewardRefIds[i], row->rewardCounts[i]);
  }
  return post;
}

void NetworkManager::GetPostData(Callback _done) {
  // Without a user ID no request is sent and _done does not run.
  if (Http().GetUserID().empty()) return;
  NetUi::Current().StartBufferLoading();
  Http().MailLoad(
      [this, _done](const json& answer) {
        serverConnectResult = ResultOf(answer);
        if (serverConnectResult != 1) {
          FailMailLoad();
          return;
        }
        mailTryCount = 0;
        std::vector<PostData> list;
        // A successful answer without an array leaves the list empty, which clears the mailbox
        // shown so far.
        if (answer.contains("res_data") && answer["res_data"].is_array())
          for (const json& mail : answer["res_data"]) list.push_back(ReadMail(mail));
        DataManager* dm = DataManager::Instance();
        // The new list must be in place before the red dot is worked out again.
        dm->SetPostDataList(std::move(list));
        dm->UpdateReddot();
        NetUi::Current().EndBufferLoading();
        if (_done) _done();
      },
      [this] { FailMailLoad(); });
}

void NetworkManager::DeletePostData(const PostData& _post, Callback _callback) {
  DeletePostDataList({_post}, std::move(_callback));
}

void NetworkManager::DeletePostDataList(const std::vector<PostData>& _posts, Callback _callback) {
  // An empty list sends nothing and does not run the callback.
  if (_posts.empty()) return;
  ordered_json numbers = ordered_json::array();
  std::vector<PostItemData> items;
  for (const PostData& post : _posts) {
    numbers.push_back(post.postId);
    // Rewards of all the mails are merged into one list, so they are granted in a single step
    // after a single request.
    items.insert(items.end(), post.itemDataList.begin(), post.itemDataList.end());
  }
  // The server deletes first and rewards follow only on its confirmation; in the other order, a
  // failed request would leave mails whose rewards could be claimed again.
  Http().Mail_Delete(numbers, [_posts, items, _callback](const json& answer) {
    if (ResultOf(answer) != 1) return;  // the mails stay; the player may try again
    DataManager* dm = DataManager::Instance();
    dm->GetPostReward(items, [dm, _posts, _callback] {
      // Local copies go once the reward step calls back, and the save comes after that, so the
      // stored record matches the emptied mailbox.
      for (const PostData& post : _posts) dm->DeletePostData(post);
      NetworkManager::Instance()->SaveUserData();
      if (_callback) _callback();
    });
  });
}

// ---------------------------------------------------------------- currency log

void NetworkManager::InsertLog(const std::string& _tag, int _type, int _refId, int _changeAmount,
                               const std::string& _desc, Callback _callback) {
  if (_type != kRewardResource) return;
  DataManager* dm = DataManager::Instance();
  // Without a loaded user the balances below count as 0.
  const User* user = dm ? dm->userData.get() : nullptr;
  std::string cashType;
  int balance = 0;
  bool known = true;
  switch (_refId) {
    case kResourceGold:
      cashType = "골드";
      balance = user ? user->Gold() : 0;
      break;
    case kResourceTicket:
      cashType = "티켓";
      balance = user ? user->Ticket() : 0;
      break;
    case kResourceGachaMileage:
      cashType = "가챠 마일리지";
      balance = user ? user->gachaMileage : 0;
      break;
    case kResourceStoreMileage:
      cashType = "스토어 마일리지";
      balance = user ? user->storeMileage : 0;
      break;
    // An unlisted currency is still logged, with an empty name and a balance of 0.
    default: known = false; break;
  }
  // Rebuilds the balance before the change, so the change must already be applied to the user: 150
  // now after +50 gives 100, and 70 now after -30 gives 100 as well.
  const int amount = known ? balance - _changeAmount : 0;
  Http().Insert_UserCashLog(_tag, cashType, _changeAmount, amount, _desc, 1, [_callback](const json&) {
    if (_callback) _callback();
  });
}

void NetworkManager::InsertLog(const std::string& _tag, const ItemData& _itemData, const std::string& _desc,
                               Callback _callback) {
  InsertLog(_tag, static_cast<int>(_itemData.type), _itemData.rewardId, _itemData.count, _desc, std::move(_callback));
}

void NetworkManager::InsertLog(const std::string& _tag, const std::vector<ItemData>& _itemDataList,
                               const std::string& _desc, Callback _callback) {
  // Each currency item sends its own request with the same callback, so two such items run it
  // twice and a list without currency does not run it at all.
  for (const ItemData& item : _itemDataList)
    if (static_cast<int>(item.type) == kRewardResource) InsertLog(_tag, item, _desc, _callback);
}

// ---------------------------------------------------------------- coupons, events, time

void NetworkManager::CouponCheck(const std::string& _id) {
  // Redeeming takes two requests: this check, then GetCouponReward, which uses the coupon up and
  // returns its items.
  Http().Coupon_Check(_id, [this, _id](const json& answer) {
    const int result = ResultOf(answer);
    if (result == 1) {
      GetCouponReward(_id);
      return;
    }
    NetUi::Current().EndBufferLoading();
    // The general text, kept when the result is none of the three known refusals.
    const char* key = "desc_250002";
    if (result == static_cast<int>(NetworkError::NoUsedCoupon)) key = "desc_900045";
    else if (result == static_cast<int>(NetworkError::ExpiredCoupon)) key = "desc_900046";
    else if (result == static_cast<int>(NetworkError::AlreadyUsedCoupon)) key = "desc_900047";
    NetUi::Current().ShowNormalToast(NetText(key));
  });
}

void NetworkManager::GetCouponReward(const std::string& _id) {
  Http().Coupon_Use(_id, [this](const json& answer) {
    if (ResultOf(answer) != 1) {
      NetUi::Current().EndBufferLoading();
      return;
    }
    // Without a COUPON_ITEM array the list stays empty and is still passed on to GetRewards.
    std::vector<ItemData> items;
    const json* data = answer.contains("res_data") ? &answer["res_data"] : nullptr;
    if (data && data->is_object() && data->contains("resResult") && (*data)["resResult"].is_object() &&
        (*data)["resResult"].contains("COUPON_ITEM") && (*data)["resResult"]["COUPON_ITEM"].is_array())
      for (const json& item : (*data)["resResult"]["COUPON_ITEM"])
        items.emplace_back(Common::ToIntLenient(StringOf(item, "key")),
                           Common::ToIntLenient(StringOf(item, "detail_key")),
                           Common::ToIntLenient(StringOf(item, "count")));
    // The log waits for the reward callback because InsertLog works back from the balance after
    // the change. Items that are not currency are skipped there.
    DataManager::Instance()->GetRewards(items, true, [this, items] { InsertLog("쿠폰", items, "쿠폰 보상"); });
  });
}

void NetworkManager::GetPaymentAmount(Callback _callback) { Http().ButtonAction_EventCheck(std::move(_callback)); }

void NetworkManager::GetServerTime() {
  Http().GetServerTime([](const json& answer) {
    // On a failed or unreadable answer the in-game time stays as it was.
    if (ResultOf(answer) != 1 || !answer.contains("res_data")) return;
    Common::DateTime t{};
    if (!Common::TryParseDateTime(StringOf(answer["res_data"], "datetime"), t)) return;
    DataManager::Instance()->SetInGameTime(static_cast<double>(Common::ConvertToUnixTimestamp(t)));
  });
}

void NetworkManager::Get_NoticeList(int _listLimit, std::function<void(const nlohmann::json&)> _answer) {
  Http().Get_NoticeList(_listLimit, std::move(_answer));
}

// ---------------------------------------------------------------- failures and the retry loop

void NetworkManager::FailPopup() {
  // Not closable, so the player's way on is the button, which quits the game.
  NetUi::Current().Notice(
      NetText("name_900002"), NetText("desc_900012"), NetText("name_900002"), [] { NetUi::Current().Quit(); }, false);
  NetUi::Current().EndBufferLoading();
}

void NetworkManager::FailUserDataLoad() {
  // Separate counters keep a failing mailbox from using up the tries of a record load or save.
  engine().StartSequence(gameObject(), IELoopConnection(&loadTryCount, [this] { LoadUserData(); }));
}

void NetworkManager::FailUserDataSave() {
  engine().StartSequence(gameObject(), IELoopConnection(&saveTryCount, [this] { SaveUserData(); }));
}

void NetworkManager::FailMailLoad() {
  engine().StartSequence(gameObject(), IELoopConnection(&mailTryCount, [this] { GetPostData(); }));
}

Sequence NetworkManager::IELoopConnection(int* _tryCount, Callback _reloadFun) {
  // Counts retries, not requests: with a limit of 3, the first failure and two more each lead to a
  // retry, and the fourth shows the notice and starts the count over.
  if (*_tryCount >= kMaxRetries) {
    *_tryCount = 0;
    FailPopup();
    co_return;
  }
  serverConnectResult = 0;
  co_await WaitForSeconds(waitSeconds);
  // Raised before the reload, so a failure of that reload already sees the new count.
  ++*_tryCount;
  if (_reloadFun) _reloadFun();
}

// ---------------------------------------------------------------- table archive

std::string NetworkManager::TemplatePath(const std::string& _version, const std::string& _packageName) {
  // Version "1.2.0" of package "com.example.game" gives
  // "/CommonTemplate/live/com_example_game/template_1_2_0.zip".
  return "/CommonTemplate/live/" + Dotless(_packageName) + "/template_" + Dotless(_version) + ".zip";
}

// Returns false with a reason in error on the first entry that cannot be read or written; files
// unpacked before it stay on disk for the caller to remove.
bool NetworkManager::UnzipArchive(const std::string& zipFile, const std::string& folder, std::string& error) {
  int code = 0;
  // ZIP_CHECKCONS adds consistency checks, so a truncated download is usually refused here and not
  // halfway through unpacking.
  zip_t* zip = zip_open(zipFile.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!zip) {
    // No archive handle exists after a failed open, so the message has to be built from the bare
    // code.
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    error = std::string("not a readable archive: ") + zip_error_strerror(&e);
    zip_error_fini(&e);
    return false;
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  // Resolved to a canonical path so that it can be compared with each target component by
  // component.
  const fs::path root = fs::weakly_canonical(fs::path(folder), ec);
  bool ok = true;
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < count && ok; ++i) {
    const char* rawName = zip_get_name(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!rawName) continue;
    const std::string name = rawName;
    if (name.empty() || name.back() == '/') continue;  // folders are made as files need them
    const fs::path relative(name);
    // Normalizing removes "..": with root "/tmp/unzip", the entry "a/../../x" becomes "/tmp/x".
    const fs::path target = (root / relative).lexically_normal();
    // The target lies under the root when the comparison reaches the root's end; "/tmp/x" already
    // differs at "unzip" and is skipped, while the other entries are still unpacked.
    const auto [end, _] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    if (relative.is_absolute() || end != root.end() || name.find('\\') != std::string::npos) {
      std::fprintf(stderr, "hemline: archive entry refused (outside the unpack folder): %s\n", name.c_str());
      continue;
    }
    fs::create_directories(target.parent_path(), ec);
    zip_file_t* in = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    if (!in) {
      error = "cannot read " + name + ": " + zip_strerror(zip);
      ok = false;
      break;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    char buffer[1 << 15];
    zip_int64_t n = 0;
    while ((n = zip_fread(in, buffer, sizeof buffer)) > 0) out.write(buffer, n);
    // zip_fread gives 0 at the end of an entry and a negative number on damage; a failed write to
    // disk is reported the same way.
    if (n < 0 || !out) {
      error = "damaged entry " + name;
      ok = false;
    }
    zip_fclose(in);
  }
  zip_close(zip);
  return ok;
}

// The listener is called once, with true, after the tables have loaded; failures lead to another
// try and not to a call with false.
void NetworkManager::LoadDataFromServer(std::function<void(bool)> _listener) {
  engine().StartSequence(gameObject(), LoadTableData_Web(std::move(_listener)));
}

float NetworkManager::DownloadProgress() const {
  if (mIsDataLoadComplete) return 1.f;
  // Capped at 0.99 because unpacking and reading the tables still follow the last byte; 1 is left
  // for the finished load.
  return tableDownload_ ? std::min(tableDownload_->progress(), 0.99f) : 0.f;
}

// Reports through error, which must outlive the sequence; an empty string on return means the
// tables are loaded.
Sequence NetworkManager::IEDownloadTables(std::string url, std::string* error) {
  DataManager* dm = DataManager::Instance();
  tableDownload_ = HttpClient::Current().Get(url);
  // The member feeds DownloadProgress, while this local copy keeps the response alive across the
  // wait.
  HttpResponsePtr download = tableDownload_;
  co_await WaitForResponse(download.get());
  if (download->hasError()) {
    *error = download->error;
    co_return;
  }
  std::ofstream(zipPath, std::ios::binary | std::ios::trunc)
      .write(download->body.data(), static_cast<std::streamsize>(download->body.size()));
  std::error_code ec;
  // Clears what an earlier try may have left, so old tables do not mix with the new set.
  fs::remove_all(exportPath, ec);
  if (UnzipArchive(zipPath, exportPath, *error)) {
    std::vector<fs::path> files;
    // Looks at the top folder only, so tables in subfolders of the archive are not picked up.
    for (const auto& entry : fs::directory_iterator(exportPath, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (files.empty()) *error = "the archive holds no tables";
    for (const fs::path& file : files) {
      std::string text;
      if (!ReadFile(file.string(), text)) {
        *error = file.filename().string() + ": cannot be read";
        break;
      }
      // Stored under the file name without extension: "shop.json" becomes "shop".
      dm->table.dicDownloadTableData[file.stem().string()] = std::move(text);
    }
  }
  fs::remove_all(exportPath, ec);
  // The set is read here too: one that does not load is as good as one that
  // did not arrive, and gets the same notice and retry.
  if (error->empty() && (!dm->table.SetTextData() || !dm->table.Init())) *error = "tables: " + dm->table.lastError();
}

Sequence NetworkManager::LoadTableData_Web(std::function<void(bool)> _listener) {
  Device& device = Device::Current();
  DataManager* dm = DataManager::Instance();
  const std::string temp = device.TemporaryCachePath();
  zipPath = temp + "/tempZip.zip";
  exportPath = temp + "/unzip";
  const std::string url =
      NetSettings::Current().AssetAddr() + TemplatePath(device.ApplicationVersion(), dm->GetPackageName());
  // Any non-empty text will do here; it makes the loop run its first pass.
  std::string error = "not yet";
  while (!error.empty()) {
    error.clear();
    co_await IEDownloadTables(url, &error);
    // The download is over, so progress falls back to 0 while the retry notice is open.
    tableDownload_.reset();
    if (!error.empty()) {
      // A failed, damaged or unreadable download would leave the title waiting
      // for ever: tell the player and try again when they answer. The texts
      // are the tables', which are not there: the notice speaks for itself.
      std::fprintf(stderr, "hemline: table set from %s failed: %s\n", url.c_str(), error.c_str());
      // Cleared before the notice opens; otherwise the answer to an earlier notice would end the
      // wait at once.
      retryAnswered_ = false;
      NetUi::Current().Notice(
          "",
          dm->IsKRServer() ? "게임 데이터를 받지 못했습니다.\n확인을 누르면 다시 시도합니다."
                           : "The game data could not be downloaded.\nPress OK to try again.",
          "OK", [this] { retryAnswered_ = true; }, true);
      co_await WaitUntil([this] { return retryAnswered_; });
    }
  }
  // Set before the listener runs, so DownloadProgress already returns 1 inside it.
  mIsDataLoadComplete = true;
  if (_listener) _listener(true);
}

// ---------------------------------------------------------------- pictures and the promotion

std::string NetworkManager::cachePath() const { return Device::Current().TemporaryCachePath() + "/"; }

// Makes a plain file name from a picture address: "pics/a b.png?v=2" loses its query, then its
// folder, then the blank, and becomes "ab.png". If nothing usable is left, the name is "picture".
std::string NetworkManager::CacheFileName(const std::string& _url) {
  std::string name = _url;
  if (auto cut = name.find_first_of("?#"); cut != std::string::npos) name.resize(cut);
  if (auto slash = name.find_last_of("/\\"); slash != std::string::npos) name = name.substr(slash + 1);
  std::string safe;
  for (unsigned char c : name)
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.') safe += static_cast<char>(c);
  while (!safe.empty() && safe.front() == '.') safe.erase(0, 1);  // no hidden files, no "." or ".."
  // Keeps the end of a long name, since that is where the extension is.
  if (safe.size() > 128) safe = safe.substr(safe.size() - 128);
  return safe.empty() ? "picture" : safe;
}

Sequence NetworkManager::CachingImg(std::string imageUrl, std::string fileName) {
  const std::string path = cachePath() + fileName;
  std::error_code ec;
  // A cached picture is used without a request, so a changed picture under the same file name is
  // not fetched again.
  if (fs::exists(path, ec)) co_return;
  HttpResponsePtr download = HttpClient::Current().Get(imageUrl);
  co_await WaitForResponse(download.get());
  const std::string status = download->GetHeader("STATUS");
  // The operator's one clue when promotion pictures never show.
  if (status.find("200") == std::string::npos)
    std::fprintf(stderr, "hemline: picture %s: STATUS=%s\n", imageUrl.c_str(), status.c_str());
  Bitmap bitmap;
  // Decoded once just to test it, so an error page sent in place of a picture does not end up in
  // the cache.
  const bool decodes = !download->body.empty() && DecodeImage(download->body.data(), download->body.size(), bitmap);
  if (!download->hasError() && decodes && !download->headers.empty() && status.find("200") != std::string::npos) {
    // Written beside and renamed, so a half-written picture is never taken for a cached one.
    const std::string temp = path + ".part";
    std::ofstream(temp, std::ios::binary | std::ios::trunc)
        .write(download->body.data(), static_cast<std::streamsize>(download->body.size()));
    fs::rename(temp, path, ec);
  }
}

std::shared_ptr<const Sprite> NetworkManager::GetTexture(const std::string& _fileName) {
  Bitmap bitmap;
  if (!LoadImageFile(cachePath() + _fileName, bitmap)) return nullptr;
  // Without an engine or renderer, as in a headless run, there is no texture and the caller gets
  // null.
  Renderer* renderer = Engine::HasCurrent() ? Engine::Current().renderer() : nullptr;
  if (!renderer) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = renderer->CreateTexture(bitmap);
  if (!sprite->texture) return nullptr;
  return sprite;
}

void NetworkManager::ActiveFrontAdView() { engine().StartSequence(gameObject(), IEGetAdInfoList()); }

Sequence NetworkManager::IEGetAdInfoList() {
  DataManager* dm = DataManager::Instance();
  const std::string url = NetSettings::Current().AdServerAddr() + "/tavrelAd/excuteGetADList";
  const std::vector<std::pair<std::string, std::string>> form = {
      {"appPackage", Device::Current().ApplicationIdentifier()},
      {"appOs", "Android"},
      {"appOrientation", "Portrait"},
      {"appLanguag", dm->IsKRServer() ? "KO" : "EN"}};
  std::string formText;
  // Built for the log line below; the request itself sends the form pairs.
  for (const auto& [k, v] : form) formText += (formText.empty() ? "" : "&") + k + "=" + v;
  std::fprintf(stderr, "hemline: promotion list %s %s\n", url.c_str(), formText.c_str());
  HttpResponsePtr response = HttpClient::Current().PostForm(url, form);
  promoSentAt_ = engine().unscaledTime();
  // The wait condition reads these members, while the local response stays valid after
  // promoResponse_ is reset.
  promoResponse_ = response;
  // Gives up after 5 seconds without an answer; the promotion is optional, so the sequence then
  // ends without a notice or retry.
  co_await WaitUntil([this] { return promoResponse_->isDone || engine().unscaledTime() - promoSentAt_ > 5; });
  promoResponse_.reset();
  if (!response->isDone || response->hasError()) co_return;

  const json answer = json::parse(response->text(), nullptr, false);
  if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_object() ||
      !answer["data"].contains("frontAd") || !answer["data"]["frontAd"].is_array() || answer["data"]["frontAd"].empty())
    co_return;
  const json& list = answer["data"]["frontAd"];
  std::random_device seed;
  std::mt19937 pick(seed());
  // The list was checked to be non-empty above, as size() - 1 would wrap around for an empty one.
  // Three entries give an index from 0 to 2.
  const json& app = list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(pick)];
  const std::string imageUrl = StringOf(app, "appImageUrl");
  const std::string link = StringOf(app, "urlLink");
  if (imageUrl.empty()) co_return;
  const std::string fileName = CacheFileName(imageUrl);
  co_await CachingImg(imageUrl, fileName);
  // CachingImg returns no result, so whether the picture loads from the cache tells if it arrived.
  auto texture = GetTexture(fileName);
  if (!texture) co_return;
  NetUi::Current().ShowFrontAd(texture, link);
}

}  // namespace hemline
