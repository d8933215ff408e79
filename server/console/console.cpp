/*
 * Serves a small web console in which operators sign in, look up and block players, send mail,
 * change game settings and watch metrics. A request enters through Handle, passes Dispatch, and
 * Route settles the session, the form token and the role before a page method runs. Page methods
 * read or change the storage, build HTML from escaped text and wrap it with Page; the changes they
 * make are also written to the audit log. Sessions and failed sign-ins live in memory under one
 * mutex, so a restart signs everybody out and clears the failure counts.
 */
#include "server/console/console.h"

#include <ctime>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#include "server/config.h"
#include "server/console/password.h"
#include "server/decimal.h"
#include "server/metrics.h"
#include "server/storage/storage.h"

namespace hemline::server::console {

// Login refuses an operator whose stored role is not one of these three. A new role must be added
// here and in RoleRank, and given its place in the ranks of the route table.
bool IsRole(const std::string& role) { return role == "viewer" || role == "support" || role == "admin"; }

namespace {

constexpr char kSessionCookie[] = "hemline_console";
constexpr char kLoginCookie[] = "hemline_console_login";  // pairs the sign-in form with its browser
constexpr int kMaxFailures = 5;                           // per address and per name within the window
constexpr int64_t kFailureWindowSeconds = 15 * 60;

// Ranks are compared with >=, so a higher role may do whatever a lower one may. An unknown role
// ranks as a viewer, but Login does not open a session for one.
int RoleRank(const std::string& role) { return role == "admin" ? 2 : role == "support" ? 1 : 0; }

// Both kinds of quote are replaced as well, so the result fits inside a quoted attribute as well
// as between tags. Bytes of multi-byte UTF-8 characters match no case and pass through unchanged.
std::string Escape(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += ch;
    }
  }
  return out;
}

// Decodes one name or value of a form or query. A percent sign without two hex digits after it is
// kept as it stands, so malformed input is never an error: "%41" gives 4 * 16 + 1 = 65, the letter
// A, while "%zz" and a final "%4" stay as they are.
std::string UrlDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') out += ' ';
    else if (text[i] == '%' && i + 2 < text.size()) {
      auto hex = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
      };
      int hi = hex(text[i + 1]), lo = hex(text[i + 2]);
      if (hi < 0 || lo < 0) {
        out += text[i];
        continue;
      }
      out += static_cast<char>(hi * 16 + lo);
      // Skips the two digits just used; the loop's own increment steps past the percent sign.
      i += 2;
    } else out += text[i];
  }
  return out;
}

using Fields = std::map<std::string, std::string>;

// Splits at & and = before decoding, so a value may contain either sign in its encoded form:
// "a=1%262" gives "1&2" under "a". When a name occurs twice the last value wins, and a name
// without = gets an empty value.
Fields ParseForm(const std::string& text) {
  Fields fields;
  std::stringstream in(text);
  for (std::string pair; std::getline(in, pair, '&');) {
    if (pair.empty()) continue;
    auto eq = pair.find('=');
    fields[UrlDecode(pair.substr(0, eq))] = eq == std::string::npos ? "" : UrlDecode(pair.substr(eq + 1));
  }
  return fields;
}

// A missing field and an empty one both read as "". Where the difference matters, as for the
// default number of days in MailForm, the caller looks in the map itself.
std::string Field(const Fields& fields, const std::string& name) {
  auto it = fields.find(name);
  return it == fields.end() ? "" : it->second;
}

std::string Cookie(const HttpRequest& request, const std::string& name) {
  auto it = request.headers.find("cookie");
  if (it == request.headers.end()) return "";
  std::stringstream in(it->second);
  for (std::string part; std::getline(in, part, ';');) {
    size_t start = part.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    part = part.substr(start);
    // The = belongs to the comparison: without it "hemline_console" would also match the start of
    // "hemline_console_login", and the sign-in cookie could be read as a session token. rfind with
    // position 0 tests the start of the text only.
    if (part.rfind(name + "=", 0) == 0) return part.substr(name.size() + 1);
  }
  return "";
}

// Empty tokens never match, so a request that lacks both the form field and the cookie is refused
// rather than found equal. The loop runs over the whole length whatever it finds, so the time
// taken does not show where the first difference lies.
bool SameToken(const std::string& a, const std::string& b) {
  if (a.empty() || a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// Labels in English and Korean; the page language follows ?lang=, then the cookie,
// then the browser.
struct Label {
  const char* key;
  const char* en;
  const char* ko;
};
// The six chart keys, from "requests_per_s" to "refused_per_s" but without "health", are also the
// canvas ids in MetricsPage and the series names in the script, so renaming one means changing all
// three places. The "too_many" text names the length of kFailureWindowSeconds in words and must
// change with it.
const Label kLabels[] = {
    {"title", "hemline operators' console", "hemline 운영 콘솔"},
    {"sign_in", "Sign in", "로그인"},
    {"sign_out", "Sign out", "로그아웃"},
    {"name", "Name", "이름"},
    {"password", "Password", "비밀번호"},
    {"wrong_password", "Wrong name or password.", "이름 또는 비밀번호가 틀렸습니다."},
    {"too_many", "Too many failed sign-ins: wait a quarter of an hour.",
     "로그인 실패가 너무 많습니다. 15분 후에 다시 시도하세요."},
    {"players", "Players", "플레이어"},
    {"find_player", "Find a player", "플레이어 찾기"},
    {"user_id", "User id", "사용자 ID"},
    {"user_id_or_nick", "User id or nickname", "사용자 ID 또는 닉네임"},
    {"find", "Find", "찾기"},
    {"no_player", "No player with this id or nickname.", "이 ID 또는 닉네임의 플레이어가 없습니다."},
    {"nick", "Nickname", "닉네임"},
    {"blocked", "Blocked", "차단됨"},
    {"block", "Block", "차단"},
    {"unblock", "Unblock", "차단 해제"},
    {"block_message", "Message shown to the player", "플레이어에게 보일 메시지"},
    {"mail", "Mail", "우편"},
    {"send_mail", "Send mail", "우편 보내기"},
    {"to", "To (user id or all)", "받는 사람 (사용자 ID 또는 all)"},
    {"mail_title", "Title", "제목"},
    {"message", "Message", "내용"},
    {"rewards", "Rewards, one TYPE:ID:COUNT a line", "보상 (한 줄에 TYPE:ID:COUNT 하나)"},
    {"bundles", "Store bundles, one SHOP_ID:COUNT a line", "상점 묶음 (한 줄에 SHOP_ID:COUNT 하나)"},
    {"days", "Days it stays", "보관 일수"},
    {"send", "Send", "보내기"},
    {"mail_sent", "Mail sent", "우편을 보냈습니다"},
    {"cash_log", "Currency log", "재화 기록"},
    {"game", "Game", "게임"},
    {"maintenance", "Maintenance", "점검"},
    {"maintenance_on", "Start maintenance", "점검 시작"},
    {"maintenance_off", "End maintenance", "점검 종료"},
    {"min_version", "Minimum app version", "최소 앱 버전"},
    {"save", "Save", "저장"},
    {"audit", "Audit log", "감사 기록"},
    {"when", "When", "시각"},
    {"who", "Who", "누가"},
    {"what", "What", "무엇을"},
    {"on_whom", "On whom", "대상"},
    {"detail", "Detail", "내용"},
    {"not_allowed", "Your role may not do this.", "권한이 없습니다."},
    {"bad_form", "The form has expired: load the page again.", "양식이 만료되었습니다. 페이지를 다시 여세요."},
    {"done", "Done.", "완료했습니다."},
    {"none", "(none)", "(없음)"},
    {"metrics", "Metrics", "지표"},
    {"requests_per_s", "Requests per second", "초당 요청"},
    {"latency", "Latency percentiles (ms): p50, p95, p99", "지연 백분위 (ms): p50, p95, p99"},
    {"saves_per_s", "Saves per second", "초당 저장"},
    {"batch", "Writes per commit (mean)", "커밋당 쓰기 (평균)"},
    {"connections", "Open connections", "열린 연결"},
    {"refused_per_s", "Refused connections per second", "초당 거부된 연결"},
    {"health", "Health", "상태"},
};

// Looks up page texts for one language. A key that is not in the table is returned as it is, so a
// missing label shows up as its key on the page instead of failing. The result is plain text:
// callers escape it before it goes into HTML.
class Lang {
 public:
  explicit Lang(bool korean) : korean_(korean) {}
  std::string operator()(const std::string& key) const {
    for (const auto& l : kLabels)
      if (key == l.key) return korean_ ? l.ko : l.en;
    return key;
  }
  const char* Code() const { return korean_ ? "ko" : "en"; }

 private:
  bool korean_;
};

// Times are shown in UTC, marked by the Z, whatever the server's time zone: 0 gives "1970-01-01
// 00:00:00Z". gmtime_r fills the caller's own tm, so requests on several threads do not share a
// buffer.
std::string FormatTime(int64_t at) {
  std::time_t t = static_cast<std::time_t>(at);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%SZ", &tm);
  return buf;
}

// What a signed-in browser is known by. Name and role are copied from the operator's record at
// sign-in and are used from here on later requests. The csrf value is printed into the session's
// forms by CsrfField and compared by Route on each POST.
struct Session {
  std::string name, role, csrf;
  int64_t expiresAt = 0;
};

// Failed sign-ins under one key, either "address:..." or "name:...". The window is counted from
// the first failure in it, held in since, and not from the latest.
struct Failures {
  int count = 0;
  int64_t since = 0;
};

}  // namespace

// The mutex guards sessions and failures and nothing else. Storage calls and password hashing are
// done without holding it, so a slow database or a costly hash does not hold up other requests.
// config and storage are references and must outlive this object; metrics may be null.
struct ConsoleService::Impl {
  const ServerConfig& config;
  Storage& storage;
  Metrics* metrics;
  std::mutex mutex;
  std::map<std::string, Session> sessions;  // keyed by the token's SHA-256: the token itself is kept nowhere
  std::map<std::string, Failures> failures;

  Impl(const ServerConfig& c, Storage& s, Metrics* m) : config(c), storage(s), metrics(m) {}

  static int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

  // --- replies -------------------------------------------------------------

  static HttpReply Html(int status, std::string body) {
    // Redirect and MetricsText build on this reply and so carry the same headers. Script and
    // Stylesheet make their own replies and have to set what they need themselves.
    HttpReply reply;
    reply.status = status;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = std::move(body);
    reply.route = "console";
    // Pages are never framed, cached or given scripts from elsewhere.
    reply.headers = {{"X-Frame-Options", "DENY"},
                     {"Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'; form-action 'self'"},
                     {"Cache-Control", "no-store"},
                     {"X-Content-Type-Options", "nosniff"},
                     {"Referrer-Policy", "no-referrer"}};
    return reply;
  }

  // 303 makes the browser fetch the target with GET even after a POST, so reloading the page that
  // follows a sign-in does not send the password again.
  static HttpReply Redirect(const std::string& to) {
    HttpReply reply = Html(303, "");
    reply.headers.emplace_back("Location", to);
    return reply;
  }

  // Secure is added only for requests that came over TLS, because browsers do not send such a
  // cookie back over plain HTTP and sign-in there could not work. A cookie is cleared with the
  // same path it was set with, which is why the clearing headers use this too.
  std::string CookieAttributes(const HttpRequest& request) const {
    return std::string("; Path=/; HttpOnly; SameSite=Strict") + (request.tls ? "; Secure" : "");
  }

  // Only the start of Accept-Language counts: "ko-KR,ko;q=0.9" gives Korean, while
  // "en-US,ko;q=0.8" gives English. A code from the query or the cookie that is not "ko" gives
  // English without a look at the header.
  static Lang LangOf(const HttpRequest& request) {
    const Fields query = ParseForm(request.query);
    std::string code = Field(query, "lang");
    if (code.empty()) code = Cookie(request, "hemline_lang");
    if (code.empty()) {
      auto it = request.headers.find("accept-language");
      if (it != request.headers.end() && it->second.rfind("ko", 0) == 0) code = "ko";
    }
    return Lang(code == "ko");
  }

  // The heading is escaped here but content is inserted as it is, so callers must have escaped
  // whatever text they put into it. A null session gives the signed-out page, without menu, name
  // or sign-out form.
  std::string Page(const Lang& t, const Session* session, const std::string& heading,
                   const std::string& content) const {
    std::string html = "<!doctype html><html lang=\"" + std::string(t.Code()) +
                       "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">"
                       "<title>" +
                       Escape(heading) + " - " + Escape(t("title")) +
                       "</title><link rel=\"stylesheet\" href=\"/console.css\"></head><body>"
                       "<header><strong>" +
                       Escape(t("title")) + "</strong>";
    if (session) {
      html += " <nav><a href=\"/\">" + Escape(t("players")) + "</a> <a href=\"/mail\">" + Escape(t("send_mail")) +
              "</a> <a href=\"/metrics\">" + Escape(t("metrics")) + "</a>";
      // These links lead to paths that the route table gives rank 2. Leaving them out is only a
      // convenience for the reader; the decision is made in Route.
      if (RoleRank(session->role) >= 2)
        html += " <a href=\"/game\">" + Escape(t("game")) + "</a> <a href=\"/audit\">" + Escape(t("audit")) + "</a>";
      html += "</nav> <span class=\"who\">" + Escape(session->name) + " (" + Escape(session->role) +
              ")</span>"
              "<form method=\"post\" action=\"/logout\" class=\"inline\">" +
              CsrfField(*session) + "<button id=\"sign-out\">" + Escape(t("sign_out")) + "</button></form>";
    }
    html += " <a href=\"?lang=en\">English</a> <a href=\"?lang=ko\">한국어</a></header><main><h1>" + Escape(heading) +
            "</h1>" + content + "</main></body></html>";
    return html;
  }

  static std::string CsrfField(const Session& session) {
    return "<input type=\"hidden\" name=\"csrf\" value=\"" + Escape(session.csrf) + "\">";
  }

  static std::string Notice(const std::string& cls, const std::string& text) {
    return "<p class=\"" + cls + "\" role=\"status\">" + Escape(text) + "</p>";
  }

  // --- sessions and sign-in ---------------------------------------------------

  std::optional<Session> CurrentSession(const HttpRequest& request) {
    const std::string token = Cookie(request, kSessionCookie);
    if (token.empty()) return std::nullopt;
    // The map is keyed by the hash, so the cookie's value has to be hashed before it can be looked
    // up. Doing it before taking the lock keeps the locked part short.
    const std::string key = Sha256Hex(token);
    std::lock_guard lock(mutex);
    auto it = sessions.find(key);
    if (it == sessions.end()) return std::nullopt;
    // A session that ends at second 5000 is already refused at 5000. Only the session being asked
    // for is checked here; those whose browser never returns are removed by the next successful
    // sign-in.
    if (it->second.expiresAt <= Now()) {
      sessions.erase(it);
      return std::nullopt;
    }
    // Returns a copy, so the caller can go on using it after the lock is released, even if another
    // request signs the same session out meanwhile.
    return it->second;
  }

  // The caller holds the mutex. An entry whose window has passed is dropped here, so the next
  // failure starts a new count.
  bool Locked(const std::string& key, int64_t now) {
    auto it = failures.find(key);
    if (it == failures.end()) return false;
    if (now - it->second.since >= kFailureWindowSeconds) {
      failures.erase(it);
      return false;
    }
    return it->second.count >= kMaxFailures;
  }

  // The caller holds the mutex. With a first failure at second 1000 and the fifth at 1200, count
  // reaches 5 and Locked answers true until 1900. Login turns tries away during that time before
  // they get here, so they do not lengthen the wait.
  void NoteFailure(const std::string& key, int64_t now) {
    // Tries with ever new names must not grow the table without end.
    if (failures.size() > 100000)
      for (auto it = failures.begin(); it != failures.end();)
        it = now - it->second.since >= kFailureWindowSeconds ? failures.erase(it) : std::next(it);
    auto& f = failures[key];
    // Covers both a key just created by operator[], whose count is 0, and an old entry whose
    // window is over. Either way the window starts at this failure.
    if (f.count == 0 || now - f.since >= kFailureWindowSeconds) f = {0, now};
    ++f.count;
  }

  HttpReply LoginForm(const HttpRequest& request, const Lang& t, int status, const std::string& error,
                      const std::string& name) {
    // One pairing per browser: a second tab (or the page's own icon request) must not
    // void the form already open.
    std::string pairing = Cookie(request, kLoginCookie);
    // Only 32 lower-case hex characters are taken over from the cookie. The value is written into
    // the form and into a Set-Cookie header without escaping, so anything else the browser sends
    // is replaced by a new token.
    if (pairing.size() != 32 || pairing.find_first_not_of("0123456789abcdef") != std::string::npos)
      pairing = RandomToken(16);
    std::string content;
    if (!error.empty()) content += Notice("error", error);
    content += "<form method=\"post\" action=\"/login\" id=\"login\"><input type=\"hidden\" name=\"csrf\" value=\"" +
               pairing + "\"><label>" + Escape(t("name")) +
               " <input name=\"name\" id=\"name\" autocomplete=\"username\" required maxlength=\"64\" value=\"" +
               Escape(name) + "\"></label><label>" + Escape(t("password")) +
               " <input type=\"password\" name=\"password\" id=\"password\" autocomplete=\"current-password\" "
               "required></label><button id=\"sign-in\">" +
               Escape(t("sign_in")) + "</button></form>";
    HttpReply reply = Html(status, Page(t, nullptr, t("sign_in"), content));
    // The same value goes out in the cookie and in the hidden field, and Login accepts the form
    // only if both come back equal. There is no session yet at this point whose csrf value could
    // do this work.
    reply.headers.emplace_back("Set-Cookie", std::string(kLoginCookie) + "=" + pairing + CookieAttributes(request));
    return reply;
  }

  // The checks run from cheap to costly: the form's pairing, then the failure counts, then the
  // password hash. An expired form is not counted as a failed sign-in, and a locked address or
  // name does not cost a hash.
  HttpReply Login(const HttpRequest& request, const Lang& t) {
    const Fields form = ParseForm(request.body);
    const std::string name = Field(form, "name");
    if (!SameToken(Field(form, "csrf"), Cookie(request, kLoginCookie)))
      return LoginForm(request, t, 403, t("bad_form"), name);
    const int64_t now = Now();
    const std::string byAddress = "address:" + request.remoteAddress, byName = "name:" + name;
    {
      std::lock_guard lock(mutex);
      if (Locked(byAddress, now) || Locked(byName, now)) return LoginForm(request, t, 429, t("too_many"), name);
    }
    std::optional<Operator> op;
    // An empty or overlong name is not looked up. op then stays empty and the try ends like any
    // other with an unknown name, as a wrong password and a counted failure.
    if (!name.empty() && name.size() <= 64) op = storage.FindOperator(name);
    // An unknown name costs the same hash as a known one, so timing tells nothing.
    static const std::string kDummy = HashPassword("unused");
    // VerifyPassword stands first on purpose: && stops at the first false, so testing op before it
    // would skip the hash for unknown names. A right password is still refused when the stored
    // role is not a known one.
    const bool ok = VerifyPassword(Field(form, "password"), op ? op->passwordHash : kDummy) && op && IsRole(op->role);
    if (!ok) {
      {
        // The failure is counted under both keys. The address key catches one client trying many
        // names, and the name key catches many addresses trying one name.
        std::lock_guard lock(mutex);
        NoteFailure(byAddress, now);
        NoteFailure(byName, now);
      }
      // A name nobody has is often a password typed in the wrong box: never keep it.
      storage.AppendAudit(
          {0, now, op ? op->name : "(unknown name)", "sign-in refused", "", "from " + request.remoteAddress});
      return LoginForm(request, t, 401, t("wrong_password"), name);
    }
    // The session token is made new at sign-in and not taken from anything the browser sent, so a
    // value planted in the browser beforehand cannot become a signed-in session.
    const std::string token = RandomToken();
    Session session{op->name, op->role, RandomToken(), now + config.consoleSessionSeconds};
    {
      std::lock_guard lock(mutex);
      // Only the name's count is cleared. The address keeps its count until its window ends, so
      // signing in to one account does not renew the tries against others.
      failures.erase(byName);
      // Sweeps out expired sessions here because this is where the map grows; no timer does it.
      for (auto it = sessions.begin(); it != sessions.end();)
        it = it->second.expiresAt <= now ? sessions.erase(it) : std::next(it);
      sessions[Sha256Hex(token)] = session;
    }
    storage.AppendAudit({0, now, op->name, "sign-in", "", "from " + request.remoteAddress});
    HttpReply reply = Redirect("/");
    // Max-Age lets the browser drop the cookie when the session ends. The server does not rely on
    // that, since CurrentSession checks expiresAt itself.
    reply.headers.emplace_back("Set-Cookie", std::string(kSessionCookie) + "=" + token + CookieAttributes(request) +
                                                 "; Max-Age=" + std::to_string(config.consoleSessionSeconds));
    // The pairing has done its work, so its cookie is removed and the next sign-in form gets a new
    // one.
    reply.headers.emplace_back("Set-Cookie", std::string(kLoginCookie) + "=; Max-Age=0" + CookieAttributes(request));
    return reply;
  }

  // Removing the entry from the map is what ends the session: a copy of the cookie kept elsewhere
  // stops working too. Clearing the browser's cookie is only tidying up.
  HttpReply Logout(const HttpRequest& request, const Session& session) {
    {
      std::lock_guard lock(mutex);
      sessions.erase(Sha256Hex(Cookie(request, kSessionCookie)));
    }
    storage.AppendAudit({0, Now(), session.name, "sign-out", "", ""});
    HttpReply reply = Redirect("/login");
    reply.headers.emplace_back("Set-Cookie", std::string(kSessionCookie) + "=; Max-Age=0" + CookieAttributes(request));
    return reply;
  }

  // For changes to players, mail and settings this is called after the storage call it describes,
  // so an exception from that call leaves no line claiming a change that was not made.
  void Audit(const Session& session, const std::string& action, const std::string& target, const std::string& detail) {
    storage.AppendAudit({0, Now(), session.name, action, target, detail});
  }

  // --- pages -------------------------------------------------------------------

  // A player by user id (digits) or, failing that, by nickname; both go to the database
  // as parameters.
  HttpReply Home(const Lang& t, const Session& session, const HttpRequest& request) {
    const Fields query = ParseForm(request.query);
    const std::string id = Field(query, "id");
    std::string content = "<form method=\"get\" action=\"/\" id=\"find\"><label>" + Escape(t("user_id_or_nick")) +
                          " <input name=\"id\" id=\"find-id\" maxlength=\"64\" value=\"" + Escape(id) +
                          "\"></label><button>" + Escape(t("find")) + "</button></form>";
    if (id.empty()) return Html(200, Page(t, &session, t("find_player"), content));
    if (id.size() > 64)
      return Html(400, Page(t, &session, t("find_player"), Notice("error", t("no_player")) + content));
    std::optional<Account> account;
    // An all-digit text is tried as an id first and then as a nickname, so a player whose nickname
    // is "12345" can be found unless another player has that id.
    if (ParseDigits(id)) account = storage.FindAccount(id);
    if (!account) account = storage.FindAccountByNick(id);
    if (!account) return Html(404, Page(t, &session, t("find_player"), Notice("error", t("no_player")) + content));
    return PlayerPage(t, session, *account, "");
  }

  // A notice is shown in the "ok" style, so this is for good news only. Block reports a refused
  // message through status 400 with an empty notice.
  HttpReply PlayerPage(const Lang& t, const Session& session, const Account& account, const std::string& notice,
                       int status = 200) {
    std::string c = notice.empty() ? "" : Notice("ok", notice);
    c += "<table class=\"facts\"><tr><th>" + Escape(t("user_id")) + "</th><td id=\"player-id\">" +
         Escape(account.userId) + "</td></tr><tr><th>" + Escape(t("nick")) + "</th><td>" +
         Escape(account.nick.empty() ? t("none") : account.nick) + "</td></tr><tr><th>" + Escape(t("blocked")) +
         "</th><td id=\"blocked\">" + (account.blocked ? Escape(t("blocked") + ": " + account.blockMessage) : "-") +
         "</td></tr></table>";
    // Rank 1 here matches the rank of the two /player/ paths in the route table. A viewer sees the
    // facts without the form, and Route would refuse the POST anyway.
    if (RoleRank(session.role) >= 1) {
      if (account.blocked)
        c += "<form method=\"post\" action=\"/player/unblock\">" + CsrfField(session) +
             "<input type=\"hidden\" name=\"id\" value=\"" + Escape(account.userId) + "\"><button id=\"unblock\">" +
             Escape(t("unblock")) + "</button></form>";
      else
        c += "<form method=\"post\" action=\"/player/block\">" + CsrfField(session) +
             "<input type=\"hidden\" name=\"id\" value=\"" + Escape(account.userId) + "\"><label>" +
             Escape(t("block_message")) +
             " <input name=\"message\" required maxlength=\"500\"></label><button id=\"block\">" + Escape(t("block")) +
             "</button></form>";
    }
    const int64_t now = Now();
    c += "<h2>" + Escape(t("mail")) + "</h2><table id=\"mail\"><tr><th>#</th><th>" + Escape(t("mail_title")) +
         "</th><th>" + Escape(t("message")) + "</th><th>" + Escape(t("rewards")) + "</th></tr>";
    for (const auto& m : storage.ListMail(account.userId, now)) {
      std::string items;
      // Items are shown as TYPE:ID:COUNT, the form in which rewards are typed into the mail form.
      // The joined text is escaped as a whole where it is put into the table.
      for (const auto& i : m.items) items += i.key + ":" + i.detailKey + ":" + i.count + " ";
      c += "<tr><td>" + std::to_string(m.mailNo) + "</td><td>" + Escape(m.title) + "</td><td>" + Escape(m.message) +
           "</td><td>" + Escape(items) + "</td></tr>";
    }
    c += "</table><h2>" + Escape(t("cash_log")) + "</h2><table id=\"cash-log\"><tr><th>" + Escape(t("when")) +
         "</th><th>tag</th><th>type</th><th>change</th><th>amount</th></tr>";
    for (const auto& e : storage.CashLog(account.userId, 200))
      c += "<tr><td>" + FormatTime(e.at) + "</td><td>" + Escape(e.tag) + "</td><td>" + Escape(e.cashType) +
           "</td><td>" + Escape(e.changeAmount) + "</td><td>" + Escape(e.amount) + "</td></tr>";
    c += "</table>";
    return Html(status, Page(t, &session, t("players") + " " + account.userId, c));
  }

  // Handles both blocking and unblocking. The message is required, with at most 500 bytes, only
  // when blocking; unblocking stores an empty one.
  HttpReply Block(const Lang& t, const Session& session, const Fields& form, bool block) {
    const std::string id = Field(form, "id"), message = Field(form, "message");
    std::optional<Account> account;
    // Text that is not a number does not reach FindAccount, so op-side mistakes and altered forms
    // end in the same 404 as an unknown id.
    if (ParseDigits(id)) account = storage.FindAccount(id);
    if (!account) return Html(404, Page(t, &session, t("find_player"), Notice("error", t("no_player"))));
    if (block && (message.empty() || message.size() > 500)) return PlayerPage(t, session, *account, "", 400);
    storage.SetBlocked(id, block, block ? message : "");
    Audit(session, block ? "block" : "unblock", id, message);
    // Read again, because the copy from before the change would still show the old state and the
    // wrong one of the two forms.
    account = storage.FindAccount(id);
    return PlayerPage(t, session, *account, t("done"));
  }

  // Fills the form from values, which is the query string for a plain GET, so a link such as
  // /mail?to=123 can preset the recipient. After a refused POST it is the form as sent, so the
  // operator does not lose what was typed. The 30 days are preset only when the field is absent;
  // one sent empty stays empty and is refused again.
  HttpReply MailForm(const Lang& t, const Session& session, const Fields& values, const std::string& error,
                     int status) {
    auto v = [&](const char* name) { return Escape(Field(values, name)); };
    std::string c = error.empty() ? "" : Notice("error", error);
    c += "<form method=\"post\" action=\"/mail\" id=\"mail-form\">" + CsrfField(session) + "<label>" + Escape(t("to")) +
         " <input name=\"to\" id=\"to\" required maxlength=\"18\" value=\"" + v("to") + "\"></label><label>" +
         Escape(t("mail_title")) + " <input name=\"title\" id=\"title\" required maxlength=\"100\" value=\"" +
         v("title") + "\"></label><label>" + Escape(t("message")) +
         " <textarea name=\"message\" id=\"message\" required maxlength=\"2000\">" + v("message") +
         "</textarea></label><label>" + Escape(t("rewards")) + " <textarea name=\"rewards\" id=\"rewards\">" +
         v("rewards") + "</textarea></label><label>" + Escape(t("bundles")) +
         " <textarea name=\"bundles\" id=\"bundles\">" + v("bundles") + "</textarea></label><label>" +
         Escape(t("days")) + " <input name=\"days\" id=\"days\" inputmode=\"numeric\" value=\"" +
         (values.count("days") ? v("days") : "30") + "\"></label><button id=\"send\">" + Escape(t("send")) +
         "</button></form>";
    return Html(status, Page(t, &session, t("send_mail"), c));
  }

  // One reward a line: parts of decimal digits, the game's own number form.
  static std::string ParseLines(const std::string& text, size_t parts, const char* what, const std::string& bundleKey,
                                std::vector<RewardItem>& out) {
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
      while (!line.empty() && line.front() == ' ') line.erase(0, 1);
      if (line.empty()) continue;
      std::vector<std::string> p;
      std::stringstream ls(line);
      for (std::string part; std::getline(ls, part, ':');) p.push_back(part);
      // With parts 3, "1:20:300" becomes {"1", "20", "300"}. With parts 2 and bundleKey "0",
      // "77:2" becomes {"0", "77", "2"}. A line with another number of parts, or with a part that
      // is not digits, is returned as the error text and the lines after it are not read.
      bool ok = p.size() == parts;
      for (const auto& part : p) ok = ok && ParseDigits(part).has_value();
      // Without this a bundle could be entered among the rewards by typing 0 as the type, past the
      // separate field meant for bundles.
      if (ok && parts == 3 && p[0] == "0") ok = false;  // type 0 is a bundle
      if (!ok) return std::string(what) + ": '" + line + "'";
      out.push_back(parts == 3 ? RewardItem{p[0], p[1], p[2]} : RewardItem{bundleKey, p[0], p[1]});
    }
    return "";
  }

  // Each check comes before storage.SendMail, so a refused form sends nothing. The lengths are
  // tested here although the form has maxlength, because a request need not come from that form.
  HttpReply SendMail(const Lang& t, const Session& session, const Fields& form) {
    NewMail mail;
    const std::string to = Field(form, "to");
    mail.title = Field(form, "title");
    mail.message = Field(form, "message");
    // Shows the form again with the operator's own input and the reason above it. MailForm escapes
    // both, so the raw text may be passed on here.
    auto fail = [&](const std::string& why) { return MailForm(t, session, form, why, 400); };
    if (to != "all" && !ParseDigits(to)) return fail(t("to") + ": " + to);
    if (to != "all" && !storage.FindAccount(to)) return fail(t("no_player"));
    if (mail.title.empty() || mail.title.size() > 100) return fail(t("mail_title") + ": 1-100");
    if (mail.message.empty() || mail.message.size() > 2000) return fail(t("message") + ": 1-2000");
    // Rewards and bundles are appended to the same mail.items, rewards first. Both fields may be
    // empty, which makes a mail with text only.
    if (auto err = ParseLines(Field(form, "rewards"), 3, "TYPE:ID:COUNT", "", mail.items); !err.empty())
      return fail(t("rewards") + ": " + err);
    if (auto err = ParseLines(Field(form, "bundles"), 2, "SHOP_ID:COUNT", "0", mail.items); !err.empty())
      return fail(t("bundles") + ": " + err);
    auto days = ParseDigits(Field(form, "days"));
    if (!days || *days < 1 || *days > 365) return fail(t("days") + ": 1-365");
    // An empty toUserId addresses the mail to all players. The word "all" stays in to, and that is
    // what the audit line shows as its target.
    mail.toUserId = to == "all" ? "" : to;
    mail.startsAt = Now();
    // A day is counted as 86400 seconds from the moment of sending, not up to a midnight: 30 days
    // give 2592000 seconds.
    mail.endsAt = mail.startsAt + *days * 86400;
    const int64_t no = storage.SendMail(mail);
    Audit(session, "mail", to, "mail " + std::to_string(no) + ": " + mail.title);
    return Html(200, Page(t, &session, t("send_mail"),
                          Notice("ok", t("mail_sent") + " (#" + std::to_string(no) + ")") + "<p><a href=\"/mail\">" +
                              Escape(t("send_mail")) + "</a></p>"));
  }

  // The settings are read anew on each call, so the page shown after a change already has the new
  // values. The status also picks the style of the notice: anything but 200 is shown as an error.
  HttpReply GamePage(const Lang& t, const Session& session, const std::string& notice, int status = 200) {
    const ServerSettings s = storage.Settings();
    std::string c = notice.empty() ? "" : Notice(status == 200 ? "ok" : "error", notice);
    // The two buttons share the name "on", and the browser sends only the value of the one
    // pressed. That is how one form can both start and end maintenance.
    c += "<h2>" + Escape(t("maintenance")) + "</h2><p id=\"maintenance-state\">" +
         (s.maintenance ? Escape(t("maintenance") + ": " + s.maintenanceMessage) : "-") +
         "</p><form method=\"post\" action=\"/game/maintenance\">" + CsrfField(session) + "<label>" +
         Escape(t("message")) + " <input name=\"message\" maxlength=\"500\"></label><button name=\"on\" value=\"1\">" +
         Escape(t("maintenance_on")) + "</button><button name=\"on\" value=\"0\">" + Escape(t("maintenance_off")) +
         "</button></form><h2>" + Escape(t("min_version")) +
         "</h2><form method=\"post\" action=\"/game/min-version\">" + CsrfField(session) +
         "<input name=\"version\" maxlength=\"32\" value=\"" + Escape(s.minVersion) + "\"><button>" +
         Escape(t("save")) + "</button></form>";
    return Html(status, Page(t, &session, t("game"), c));
  }

  HttpReply SetMaintenance(const Lang& t, const Session& session, const Fields& form) {
    // Anything but "1" ends maintenance, a missing field included. A message is demanded only for
    // starting, and what was typed when ending is not stored as the setting, though it does go
    // into the audit line.
    const bool on = Field(form, "on") == "1";
    const std::string message = Field(form, "message");
    if (on && (message.empty() || message.size() > 500)) return GamePage(t, session, t("message") + ": 1-500", 400);
    storage.SetMaintenance(on, on ? message : "");
    Audit(session, on ? "maintenance on" : "maintenance off", "", message);
    return GamePage(t, session, t("done"));
  }

  HttpReply SetMinVersion(const Lang& t, const Session& session, const Fields& form) {
    const std::string version = Field(form, "version");
    // Dotted numbers the game compares part by part, or empty to turn the check off.
    bool ok = version.size() <= 32;
    // Tells whether the current part has a digit yet. In "1..2" the second dot finds none and the
    // version is refused, and ".1" fails at its first character in the same way. "1.2.3" passes.
    bool digitSeen = false;
    for (char ch : version) {
      if (ch == '.') {
        ok = ok && digitSeen;
        digitSeen = false;
      } else if (ch >= '0' && ch <= '9') digitSeen = true;
      else ok = false;
    }
    // The loop judges a part only when a dot follows it, so the last part is judged here: this
    // refuses "1.", while the empty version stays allowed.
    if (!version.empty() && !digitSeen) ok = false;
    if (!ok) return GamePage(t, session, t("min_version") + ": '" + version + "'", 400);
    storage.SetMinVersion(version);
    Audit(session, "min-version", "", version);
    return GamePage(t, session, t("done"));
  }

  HttpReply AuditPage(const Lang& t, const Session& session) {
    std::string c = "<table id=\"audit\"><tr><th>" + Escape(t("when")) + "</th><th>" + Escape(t("who")) + "</th><th>" +
                    Escape(t("what")) + "</th><th>" + Escape(t("on_whom")) + "</th><th>" + Escape(t("detail")) +
                    "</th></tr>";
    // Up to 500 entries are asked for, so the page stays bounded however long the log grows.
    // Target and detail can hold text typed by operators and are escaped like the rest.
    for (const auto& e : storage.AuditLog(500))
      c += "<tr><td>" + FormatTime(e.at) + "</td><td>" + Escape(e.operatorName) + "</td><td>" + Escape(e.action) +
           "</td><td>" + Escape(e.target) + "</td><td>" + Escape(e.detail) + "</td></tr>";
    return Html(200, Page(t, &session, t("audit"), c + "</table>"));
  }

  // The charts are drawn in the browser from /metrics.txt (the game port's /metrics
  // figures), polled every two seconds by /console.js.
  HttpReply MetricsPage(const Lang& t, const Session& session) {
    std::string c = "<p>" + Escape(t("health")) + ": <span id=\"health\">" + (metrics ? "ok" : "-") + "</span> (" +
                    Escape(storage.Engine()) + ")</p>";
    // Each name serves three times: as the label's key, as the id of the canvas, and behind "now-"
    // as the id of the current figure. The script finds both elements by these ids.
    for (const char* chart : {"requests_per_s", "latency", "saves_per_s", "batch", "connections", "refused_per_s"})
      c += "<figure><figcaption>" + Escape(t(chart)) + " <span class=\"now\" id=\"now-" + chart +
           "\"></span></figcaption><canvas id=\"" + chart + "\" width=\"520\" height=\"120\"></canvas></figure>";
    // The script has to be a separate file: the Content-Security-Policy set by Html allows scripts
    // from this server only, and inline code would not run.
    c += "<script src=\"/console.js\"></script>";
    return Html(200, Page(t, &session, t("metrics"), c));
  }

  // Starts from Html to get its no-store and nosniff headers and then replaces the content type
  // with that of the Prometheus text format. Without metrics the body is empty.
  HttpReply MetricsText() {
    HttpReply reply = Html(200, metrics ? metrics->Render() : "");
    reply.contentType = "text/plain; version=0.0.4";
    return reply;
  }

  static HttpReply Script() {
    HttpReply reply;
    reply.contentType = "text/javascript";
    reply.route = "console";
    reply.headers = {{"Cache-Control", "no-store"}};
    // The counters only grow, so each chart value is the difference between two fetches, and the
    // first fetch draws nothing. Rates are divided by the measured time, not by a fixed two
    // seconds. Percentiles come from cumulative buckets: with 200 requests in a step, p95 is the
    // bound of the first bucket that grew by at least 190, so a bound of 0.1 is shown as 100 ms.
    // No requests, or a result in the +Inf bucket, gives null, drawn as a gap. A chart keeps 90
    // points, about three minutes.
    reply.body = R"js("use strict";
// Live charts from the Prometheus text: rates and percentiles over each two-second step.
(function () {
  const keep = 90, series = {}, colors = ["#6a3d9a", "#e07020", "#1f78b4"];
  let last = null;
  function parse(text) {
    const m = {};
    for (const line of text.split("\n")) {
      if (!line || line[0] === "#") continue;
      const at = line.lastIndexOf(" ");
      m[line.slice(0, at)] = Number(line.slice(at + 1));
    }
    return m;
  }
  function sum(m, prefix, filter) {
    let s = 0;
    for (const k in m) if (k.startsWith(prefix) && (!filter || k.includes(filter))) s += m[k];
    return s;
  }
  function buckets(m, name) {
    const out = [];
    for (const k in m) {
      const le = k.match(new RegExp("^" + name + '_bucket\\{le="([^"]+)"\\}$'));
      if (le) out.push([le[1] === "+Inf" ? Infinity : Number(le[1]), m[k]]);
    }
    return out.sort((a, b) => a[0] - b[0]);
  }
  function percentile(now, before, q) {
    const a = buckets(now, "hemline_request_seconds"), b = buckets(before, "hemline_request_seconds");
    const total = a.length ? a[a.length - 1][1] - b[b.length - 1][1] : 0;
    if (total <= 0) return null;
    for (let i = 0; i < a.length; i++) if (a[i][1] - b[i][1] >= q * total) return a[i][0] === Infinity ? null : a[i][0] * 1000;
    return null;
  }
  function push(name, values) {
    const s = series[name] || (series[name] = values.map(() => []));
    values.forEach((v, i) => { s[i].push(v); if (s[i].length > keep) s[i].shift(); });
    const now = document.getElementById("now-" + name);
    if (now) now.textContent = values.map(v => v === null ? "-" : (Math.round(v * 100) / 100)).join(" / ");
    draw(name);
  }
  function draw(name) {
    const canvas = document.getElementById(name), g = canvas.getContext("2d"), s = series[name];
    let max = 0;
    for (const line of s) for (const v of line) if (v !== null && v > max) max = v;
    max = max || 1;
    g.clearRect(0, 0, canvas.width, canvas.height);
    g.strokeStyle = "#ddd"; g.strokeRect(0, 0, canvas.width, canvas.height);
    g.fillStyle = "#666"; g.font = "11px sans-serif"; g.fillText(String(Math.round(max * 100) / 100), 4, 12);
    s.forEach((line, i) => {
      g.strokeStyle = colors[i % colors.length]; g.beginPath();
      let started = false;
      line.forEach((v, x) => {
        if (v === null) { started = false; return; }
        const px = (keep - line.length + x) * canvas.width / (keep - 1), py = canvas.height - 4 - v / max * (canvas.height - 18);
        g.fillStyle = colors[i % colors.length]; g.fillRect(px - 1.5, py - 1.5, 3, 3);
        if (started) g.lineTo(px, py); else { g.moveTo(px, py); started = true; }
      });
      g.stroke();
    });
  }
  async function tick() {
    try {
      const r = await fetch("/metrics.txt", {cache: "no-store", credentials: "same-origin"});
      if (!r.ok) throw new Error(r.status);
      const m = parse(await r.text()), t = performance.now() / 1000;
      document.getElementById("health").textContent = "ok";
      if (last) {
        const dt = t - last.t, p = last.m;
        const rate = (prefix, filter) => Math.max(0, sum(m, prefix, filter) - sum(p, prefix, filter)) / dt;
        push("requests_per_s", [rate("hemline_requests_total")]);
        push("latency", [0.5, 0.95, 0.99].map(q => percentile(m, p, q)));
        push("saves_per_s", [rate("hemline_requests_total", 'route="/userdata/save_data"')]);
        const commits = m["hemline_commit_writes_count"] - p["hemline_commit_writes_count"];
        push("batch", [commits > 0 ? (m["hemline_commit_writes_sum"] - p["hemline_commit_writes_sum"]) / commits : null]);
        push("connections", [m["hemline_connections_open"] || 0]);
        push("refused_per_s", [rate("hemline_connections_refused_total")]);
      }
      last = {m, t};
    } catch (e) {
      document.getElementById("health").textContent = "unreachable (" + e.message + ")";
    }
    setTimeout(tick, 2000);
  }
  tick();
})();
)js";
    return reply;
  }

  // Route hands this out before it asks for a session, so the sign-in page is styled too. The
  // classes "error" and "ok" are the ones passed to Notice.
  static HttpReply Stylesheet() {
    HttpReply reply;
    reply.contentType = "text/css";
    reply.route = "console";
    reply.body =
        "body{font-family:system-ui,sans-serif;margin:0;color:#222}header{background:#3b2a4a;color:#fff;padding:.6em "
        "1em;display:flex;gap:1em;"
        "align-items:center;flex-wrap:wrap}header a{color:#f3d9ff}main{padding:1em;max-width:60em}form{margin:.8em "
        "0}label{display:block;margin:.4em 0}"
        "input,textarea{font:inherit;padding:.2em}textarea{width:100%;min-height:3em}.inline{display:inline;margin:0}"
        "table{border-collapse:collapse;"
        "margin:.5em 0}td,th{border:1px solid #ccc;padding:.2em "
        ".5em;text-align:left}.error{color:#a00;font-weight:bold}.ok{color:#070}"
        "main>figure{display:inline-block;margin:.6em 1em .6em "
        "0;vertical-align:top}figcaption{font-size:.9em;color:#444}.now{font-weight:bold;color:#222}canvas{display:"
        "block;max-width:100%}";
    return reply;
  }

  // --- dispatch ----------------------------------------------------------------

  // The language picked with ?lang= stays for the next pages.
  HttpReply Dispatch(const HttpRequest& request) {
    // Route reads ?lang= itself, so this page is already in the language picked; the cookie added
    // below serves the requests after it.
    HttpReply reply = Route(request);
    const std::string lang = Field(ParseForm(request.query), "lang");
    // Only these two values are accepted, because the text from the query goes straight into a
    // response header.
    if (lang == "en" || lang == "ko")
      reply.headers.emplace_back("Set-Cookie", "hemline_lang=" + lang + CookieAttributes(request));
    return reply;
  }

  // The order matters. The stylesheet, script and sign-in page are served without a session;
  // everything after them needs one. For the remaining paths the table is searched first, then a
  // POST must carry the session's csrf value, and the role is checked last, so a page method can
  // rely on all three.
  HttpReply Route(const HttpRequest& request) {
    const Lang t = LangOf(request);
    const bool post = request.method == "POST";
    if (request.path == "/console.css" && request.method == "GET") return Stylesheet();
    // Answered here because browsers ask for the icon on their own; further down the request would
    // be redirected to the sign-in form when nobody is signed in.
    if (request.path == "/favicon.ico") return Html(404, "");
    if (request.path == "/console.js" && request.method == "GET") return Script();
    if (request.path == "/login") {
      if (post) return Login(request, t);
      if (CurrentSession(request)) return Redirect("/");
      return LoginForm(request, t, 200, "", "");
    }
    auto session = CurrentSession(request);
    if (!session) return Redirect("/login");

    struct Route {
      const char* method;
      const char* path;
      int rank;  // the least role that may use it
    };
    // A new page needs a row here and a branch in the chain at the end of this method. The method
    // is part of the match, so a GET to /player/block gets the 404 page.
    static const Route kRoutes[] = {
        {"GET", "/", 0},
        {"GET", "/metrics", 0},
        {"GET", "/metrics.txt", 0},
        {"GET", "/mail", 1},
        {"POST", "/mail", 1},
        {"POST", "/player/block", 1},
        {"POST", "/player/unblock", 1},
        {"GET", "/game", 2},
        {"POST", "/game/maintenance", 2},
        {"POST", "/game/min-version", 2},
        {"GET", "/audit", 2},
        {"POST", "/logout", 0},
    };
    const Route* route = nullptr;
    for (const auto& r : kRoutes)
      if (request.path == r.path && request.method == r.method) route = &r;
    if (!route) return Html(404, Page(t, &*session, "404", ""));
    Fields form;
    if (post) {
      form = ParseForm(request.body);
      // Runs before the role check, so a form without the right token is turned away without
      // writing a "refused" line in the operator's name.
      if (!SameToken(Field(form, "csrf"), session->csrf))
        return Html(403, Page(t, &*session, "403", Notice("error", t("bad_form"))));
    }
    // A refusal is recorded with the path and the role, so the audit log also shows what operators
    // tried to reach and could not.
    if (RoleRank(session->role) < route->rank) {
      Audit(*session, "refused", request.path, "role " + session->role);
      return Html(403, Page(t, &*session, "403", Notice("error", t("not_allowed"))));
    }
    const std::string path = request.path;
    if (path == "/logout") return Logout(request, *session);
    if (path == "/") return Home(t, *session, request);
    if (path == "/mail")
      return post ? SendMail(t, *session, form) : MailForm(t, *session, ParseForm(request.query), "", 200);
    if (path == "/player/block" || path == "/player/unblock") return Block(t, *session, form, path == "/player/block");
    if (path == "/metrics") return MetricsPage(t, *session);
    if (path == "/metrics.txt") return MetricsText();
    if (path == "/game") return GamePage(t, *session, "");
    if (path == "/game/maintenance") return SetMaintenance(t, *session, form);
    if (path == "/game/min-version") return SetMinVersion(t, *session, form);
    // What remains here is /audit, the one table path without a branch above. A row added to the
    // table without its own branch would end up on this page.
    return AuditPage(t, *session);
  }
};

ConsoleService::ConsoleService(const ServerConfig& config, Storage& storage, Metrics* metrics)
    : impl_(std::make_unique<Impl>(config, storage, metrics)) {}
// Defined here and not in the header because destroying the unique_ptr needs the complete Impl,
// which only this file has.
ConsoleService::~ConsoleService() = default;

// The last stop for exceptions: whatever a page method throws as a std::exception becomes a 503.
// The text is fixed and does not use Page, so it needs neither a session nor the storage. Changes
// stored before the exception are not taken back here.
HttpReply ConsoleService::Handle(const HttpRequest& request) {
  try {
    return impl_->Dispatch(request);
  } catch (const std::exception&) {
    HttpReply reply = Impl::Html(503, "<!doctype html><p>The storage is not answering; try again shortly.</p>");
    return reply;
  }
}

}  // namespace hemline::server::console
