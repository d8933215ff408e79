// Record life, names, server and login keys, the game clock and the set-up.
#include "data/data_manager.h"

#include <cmath>
#include <ctime>

#include <nlohmann/json.hpp>

#include "data/record_json.h"
#include "common/common.h"
#include "tables/localization.h"

namespace hemline {

using tables::characterList;

namespace {

DataManager* g_current = nullptr;

// The device's local date and time as Unix seconds (the local wall clock read
// as if it were UTC), the way every device-side time of the game is counted.
double LocalDeviceNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const double fraction = std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(t)).count();
  return static_cast<double>(timegm(&local)) + fraction;
}

}  // namespace

DataManager::DataManager() : services_(std::make_unique<GameServices>()), deviceClock_(LocalDeviceNow) {
  if (!g_current) g_current = this;
  if (g_current == this) tables::TableContext::SetCurrent(&context_);
}

DataManager::~DataManager() {
  if (g_current == this) {
    g_current = nullptr;
    tables::TableContext::SetCurrent(nullptr);
  }
}

// The first one made and still alive (a component of the game, or a plain
// object in tools and tests); never makes one.
DataManager* DataManager::Instance() { return g_current; }

void DataManager::SetServices(std::unique_ptr<GameServices> services) {
  services_ = services ? std::move(services) : std::make_unique<GameServices>();
}

// ---------------------------------------------------------------- record life

template <class J>
static std::vector<std::string> LoadUser(DataManager& dm, const J& data) {
  std::vector<std::string> problems;
  dm.ClearCommentScripts();
  dm.userData = std::make_unique<User>();
  if (data.is_object() && !data.empty()) {
    problems = ReadUserRecord(data, *dm.userData);
    dm.userData->SetData();
  } else {
    if (!data.is_object() && !data.is_null()) problems.push_back("record: expected an object, made a new player");
    dm.userData->InitData();
  }
  return problems;
}

std::vector<std::string> DataManager::SetUserData(const nlohmann::json& data) { return LoadUser(*this, data); }
std::vector<std::string> DataManager::SetUserData(const nlohmann::ordered_json& data) { return LoadUser(*this, data); }

void DataManager::SaveUserData() {
  // One save per frame: every change made before the end of the frame goes out in that one state.
  if (savePending_) return;
  savePending_ = true;
  services().RunAtEndOfFrame([this] {
    savePending_ = false;
    if (userData) services().SaveUserData(*userData);
  });
}

void DataManager::DeleteUserData() {
  Common::Pref::DeleteAll();
  services().ShowNormalToast("Delete");
  services().DeleteUserData();
}

void DataManager::ReStart(bool binding) {
  if (binding) SetLoginType(GetLoginType());
  services().AllStopAudio();
  services().RunAfterSeconds(0.5, [this] {
    userData.reset();
    services().CloseAllPopup();
    services().RunNextFrame([this] { services().GotoLogoState(); });
  });
}

// ---------------------------------------------------------------- names

void DataManager::SetUserName(const std::string& lastName, const std::string& firstName) {
  if (!userData) return;
  const bool changed = userData->lastName != lastName || userData->firstName != firstName;
  userData->lastName = lastName;
  userData->firstName = firstName;
  if (changed) SaveUserData();
}

std::string DataManager::GetUserName() const { return userData ? userData->firstName : ""; }

std::string DataManager::GetUserFullName() const {
  if (!userData) return "";
  if (localLang == Language::Korean) return userData->lastName + userData->firstName;
  return userData->firstName + " " + userData->lastName;
}

int DataManager::GetIdFromName(const std::string& name) const {
  if (name.empty()) return 6;
  // The four leading characters answer to their names in the server's language.
  for (int id = 1; id <= 4; ++id) {
    const characterList* row = table.GetData<characterList>(id);
    if (row && GetLocalization(row->textNameId) == name) return id;
  }
  if (name == "FullName") return 5;
  if (!userData) return 6;
  if (name == GetUserFullName() || name == userData->firstName) return 5;
  return 6;
}

std::string DataManager::GetNameFromID(int id) const {
  const characterList* row = table.GetData<characterList>(id);
  return row ? GetLocalization(row->textNameId) : "";
}

std::string DataManager::GetLocalization(const std::string& key) const {
  return tables::GetLocalization(table, localLang == Language::Korean, key);
}

// ---------------------------------------------------------------- server and language

void DataManager::InitServer() {
  server = Common::Pref::GetString("connectServer", "");
  if (server.empty()) {
    // An install that logged in before the server was stored was on the Korean one.
    const bool loggedInBefore = Common::Pref::GetInt("LoginType", -1) != -1;
    SetServer(loggedInBefore || services().IsSystemLanguageKorean() ? "KR" : "GB");
  }
  // An older login type moves under the server the install is on, never under no server.
  GetLoginType();
  localLang = server == "KR" ? Language::Korean : Language::English;
}

void DataManager::SetServer(const std::string& code) {
  server = code;
  Common::Pref::Set("connectServer", code);
}

std::string DataManager::GetPackageName() const {
  return services_->ApplicationIdentifier() + (IsKRServer() ? "" : "_gb");
}

// ---------------------------------------------------------------- login type and guest id

void DataManager::SetLoginType(int type) { Common::Pref::Set("LoginType_" + server, type); }

void DataManager::DeleteLoginType() { Common::Pref::Delete("LoginType_" + server); }

int DataManager::GetLoginType() {
  const int older = Common::Pref::GetInt("LoginType", -1);
  if (older != -1) {
    SetLoginType(older);
    Common::Pref::Delete("LoginType");
  }
  return Common::Pref::GetInt("LoginType_" + server, -1);
}

void DataManager::SetGuestUserID(const std::string& id) { Common::Pref::Set("deviceUserId_" + server, id); }

std::string DataManager::GetGuestUserID() {
  const std::string older = Common::Pref::GetString("deviceUserId", "");
  if (!older.empty()) {
    SetGuestUserID(older);
    Common::Pref::Delete("deviceUserId");
  }
  return Common::Pref::GetString("deviceUserId_" + server, "");
}

// ---------------------------------------------------------------- game clock

void DataManager::SetInGameTime(double serverTimestamp) { differenceTimestamp = DeviceNow() - serverTimestamp; }

void DataManager::OnApplicationFocus(bool focus) {
  if (focus && userData) services().GetServerTime();
}

double DataManager::GetNowTimestamp() const { return DeviceNow() - differenceTimestamp + debugClockOffset; }

Date DataManager::Today() const {
  return Date(std::chrono::days(static_cast<int64_t>(std::floor(GetNowTimestamp() / 86400.0))));
}

double DataManager::SecondsSinceMidnight() const {
  return GetNowTimestamp() - static_cast<double>(Today().time_since_epoch().count()) * 86400.0;
}

bool DataManager::IsDay(double timestamp, Date day) const {
  return static_cast<int64_t>(std::floor(timestamp / 86400.0)) == day.time_since_epoch().count();
}

// ---------------------------------------------------------------- set-up

void DataManager::SetInit() {
  if (isInit) return;
  SetStoryGameData();
  SetRandomData();
  services().RequestAdvertisingId([this](const std::string& id) { adID = id; });
  // The offerwall's login notice needs nothing from the record; its reward is gold.
  services().SubscribeOfferwall([] {}, [this](int count) { OfferwallRewardFunc(count); });
  isInit = true;
}

}  // namespace hemline
