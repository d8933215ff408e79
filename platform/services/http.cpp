/*
 * Sends HTTP requests without making the caller wait for the answer. Send returns a shared
 * response, normally unfinished; later calls to Pump move the work along and set isDone once the
 * outcome is known, so nothing completes unless Pump keeps being called. The libcurl client keeps
 * a Transfer alive for each running request, because libcurl reads from it and writes to it. The
 * fake client records requests instead and fills responses from registered responders or
 * ReplyNext. Current falls back to the fake until a client is installed.
 */
#include "platform/services/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>

namespace hemline {

namespace {

bool SameAscii(const std::string& a, const std::string& b) {
  // The size test must come first, since std::equal reads as many characters from b as a has. The
  // casts are needed because tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Drops the query so that suffix matching sees the path's end: /api/login?v=1 becomes /api/login.
// The scheme and host stay in front.
std::string UrlPath(const std::string& url) {
  std::string path = url;
  if (auto q = path.find('?'); q != std::string::npos) path.resize(q);
  return path;
}

std::unique_ptr<HttpClient>& Slot() {
  static std::unique_ptr<HttpClient> current;
  return current;
}

// ---------------------------------------------------------------- libcurl

class CurlHttpClient : public HttpClient {
 public:
  // libcurl's global setup runs once per process, before the first handle exists. A timeout of 0
  // or less leaves libcurl's own default in place.
  CurlHttpClient(long connectTimeout, long timeout) : connectTimeout_(connectTimeout), timeout_(timeout) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
  }
  // Each easy handle must leave the multi handle before it is cleaned up, and the multi handle
  // goes last. Responses still held by callers survive, but stay unfinished.
  ~CurlHttpClient() override {
    for (auto& t : transfers_) {
      curl_multi_remove_handle(multi_, t->easy);
      curl_easy_cleanup(t->easy);
      curl_slist_free_all(t->headerList);
    }
    curl_multi_cleanup(multi_);
  }

  HttpResponsePtr Send(HttpRequest request) override {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->response = std::make_shared<HttpResponse>();
    CURL* e = curl_easy_init();
    t->easy = e;
    if (!e) {
      // This response is already finished when returned and never enters transfers_, so Pump does
      // not see it.
      t->response->isNetworkError = true;
      t->response->error = "curl_easy_init failed";
      t->response->isDone = true;
      return t->response;
    }
    curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // Only plain HTTP(S): an address from a table or an answer never reaches files or other schemes.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    if (connectTimeout_ > 0) curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, connectTimeout_);
    if (timeout_ > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT, timeout_);
    if (t->request.method == "POST") {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // libcurl does not copy the body, so it must stay in place until the transfer ends. It lives
      // in the heap-allocated Transfer, which does not move when its unique_ptr goes into the
      // vector. The explicit size lets the body contain zero bytes.
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.data());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
    }
    // No "Expect: 100-continue" pause on larger bodies.
    t->headerList = curl_slist_append(t->headerList, "Expect:");
    for (const auto& [name, value] : t->request.headers) {
      // An empty value needs the "Name;" form, or libcurl drops the header.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      t->headerList = curl_slist_append(t->headerList, line.c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlHttpClient::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &CurlHttpClient::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    // Lets Pump get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_multi_add_handle(multi_, e);
    // Copied now, because t is empty after the move below.
    HttpResponsePtr result = t->response;
    transfers_.push_back(std::move(t));
    return result;
  }

  void Pump() override {
    // With nothing in flight, the frame skips the poll and its wait.
    if (transfers_.empty()) return;
    // A short wait for socket activity while something is in flight: a headless
    // run steps frames far faster than real time and would otherwise spend
    // whole seconds of game time before a loopback answer is even read.
    curl_multi_poll(multi_, nullptr, 0, kPollMs, nullptr);
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      if (!t) continue;
      HttpResponse& r = *t->response;
      // Separates no usable answer from an answer with an error status. A refused connection sets
      // isNetworkError; a 404 sets isHttpError with "HTTP 404" and keeps the body the server sent.
      if (msg->data.result != CURLE_OK) {
        r.isNetworkError = true;
        r.error = curl_easy_strerror(msg->data.result);
      } else {
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &r.status);
        if (r.status >= 400) {
          r.isHttpError = true;
          r.error = "HTTP " + std::to_string(r.status);
        }
      }
      r.receivedBytes = static_cast<long long>(r.body.size());
      r.isDone = true;
      // Must come last: removing the handle invalidates msg, and t is freed with its Transfer.
      Remove(t);
    }
  }

  int inFlight() const override { return static_cast<int>(transfers_.size()); }

 private:
  struct Transfer {
    HttpRequest request;
    std::shared_ptr<HttpResponse> response;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
  };

  // May run many times for one body. Returning anything but the full byte count would make libcurl
  // abort the transfer.
  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    HttpResponse& r = *t->response;
    r.body.append(data, size * count);
    r.receivedBytes = static_cast<long long>(r.body.size());
    // Asks again on later pieces while no positive length is known. If the server announces none,
    // totalBytes stays 0 and progress reads 0 until the end.
    if (r.totalBytes == 0) {
      curl_off_t length = -1;
      curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      if (length > 0) r.totalBytes = length;
    }
    return size * count;
  }

  // libcurl passes one complete header line per call, without a terminating zero, hence the
  // explicit length. The blank line that ends the headers is skipped.
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.empty()) return size * count;
    HttpHeaders& headers = t->response->headers;
    if (line.rfind("HTTP/", 0) == 0) {
      // A new status line (after a redirect or 100 Continue) starts a new header set.
      headers.clear();
      headers.emplace_back("STATUS", line);
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
      // Splits at the first colon, so later ones stay in the value. A value of blanks alone
      // becomes empty, because find_first_not_of then returns npos and erase removes everything.
      std::string value = line.substr(colon + 1);
      value.erase(0, value.find_first_not_of(" \t"));
      headers.emplace_back(line.substr(0, colon), value);
    }
    return size * count;
  }

  // The header list is freed after the easy handle that refers to it. Erasing the entry destroys
  // the Transfer, while the response lives on for callers that share it.
  void Remove(Transfer* t) {
    curl_multi_remove_handle(multi_, t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headerList);
    transfers_.erase(std::remove_if(transfers_.begin(), transfers_.end(),
                                    [t](const std::unique_ptr<Transfer>& p) { return p.get() == t; }),
                     transfers_.end());
  }

  static constexpr int kPollMs = 2;
  CURLM* multi_ = nullptr;
  long connectTimeout_, timeout_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

// ---------------------------------------------------------------- response

std::string HttpResponse::GetHeader(const std::string& name) const {
  // With repeated headers the first one wins. A missing header and an empty one both give "".
  for (const auto& [n, v] : headers)
    if (SameAscii(n, name)) return v;
  return "";
}

float HttpResponse::progress() const {
  // Success counts as complete even when the length was never known; a failed request keeps the
  // share it reached.
  if (isDone && !hasError()) return 1.f;
  if (totalBytes <= 0) return 0.f;
  // 50 of 200 bytes gives 0.25; the clamp holds the result at 1 if more arrives than was
  // announced.
  return std::clamp(static_cast<float>(receivedBytes) / static_cast<float>(totalBytes), 0.f, 1.f);
}

// ---------------------------------------------------------------- client

HttpResponsePtr HttpClient::PostJson(const std::string& url, std::string body, HttpHeaders headers) {
  // The caller's headers go out as given; no content type is added here.
  HttpRequest r;
  r.method = "POST";
  r.url = url;
  r.headers = std::move(headers);
  r.body = std::move(body);
  return Send(std::move(r));
}

HttpResponsePtr HttpClient::Get(const std::string& url) {
  HttpRequest r;
  r.url = url;
  return Send(std::move(r));
}

HttpResponsePtr HttpClient::PostForm(const std::string& url,
                                     const std::vector<std::pair<std::string, std::string>>& fields) {
  HttpRequest r;
  r.method = "POST";
  r.url = url;
  r.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  for (const auto& [name, value] : fields) {
    // Every field adds at least "=", so an empty body means the first field. Fields a=1 and b="x
    // y" give a=1&b=x+y.
    if (!r.body.empty()) r.body += '&';
    r.body += FormEncode(name) + "=" + FormEncode(value);
  }
  return Send(std::move(r));
}

HttpClient& HttpClient::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<FakeHttpClient>();
  return *slot;
}

// Destroys the previous client together with its running transfers, so references from Current end
// here.
void HttpClient::SetCurrent(std::unique_ptr<HttpClient> client) { Slot() = std::move(client); }

std::unique_ptr<HttpClient> HttpClient::CreateCurl(long connectTimeoutSeconds, long timeoutSeconds) {
  return std::make_unique<CurlHttpClient>(connectTimeoutSeconds, timeoutSeconds);
}

WaitAwaiter WaitForResponse(const HttpResponse* response) {
  // Captures the bare pointer, so the caller must keep its HttpResponsePtr until the wait is over,
  // and Pump has to run meanwhile.
  return WaitUntil([response] { return response->isDone; });
}

std::string FormEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Works on bytes, so a multi-byte UTF-8 character becomes several escapes: C3 A9 gives %C3%A9.
  // The unsigned type keeps both hex indexes within 0 to 15.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// ---------------------------------------------------------------- fake

HttpResponsePtr FakeHttpClient::Send(HttpRequest request) {
  exchanges.push_back({std::move(request), std::make_shared<HttpResponse>()});
  return exchanges.back().response;
}

void FakeHttpClient::Pump() {
  // Indexing with a fresh size each round also reaches requests that a responder adds during this
  // Pump. Responders are tried in the order they were added and the first reply wins; without one
  // the request stays in flight.
  for (size_t i = 0; i < exchanges.size(); ++i) {
    if (exchanges[i].response->isDone) continue;
    for (auto& responder : responders_) {
      // Copy: a responder may send new requests, which grows `exchanges`.
      const HttpRequest request = exchanges[i].request;
      if (auto reply = responder(request)) {
        Complete(exchanges[i], *reply);
        break;
      }
    }
  }
}

int FakeHttpClient::inFlight() const {
  return static_cast<int>(
      std::count_if(exchanges.begin(), exchanges.end(), [](const Exchange& e) { return !e.response->isDone; }));
}

void FakeHttpClient::On(const std::string& suffix, std::function<Reply(const HttpRequest&)> reply) {
  AddResponder([suffix, reply](const HttpRequest& r) -> std::optional<Reply> {
    const std::string path = UrlPath(r.url);
    // The size test keeps the subtraction from wrapping around. This is a plain text suffix:
    // "login" also matches a path ending in "relogin", while "/login" does not.
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
      return reply(r);
    return std::nullopt;
  });
}

bool FakeHttpClient::ReplyNext(const Reply& reply) {
  // Answers the oldest unfinished request; false means none was waiting.
  for (auto& e : exchanges)
    if (!e.response->isDone) {
      Complete(e, reply);
      return true;
    }
  return false;
}

void FakeHttpClient::Complete(Exchange& exchange, const Reply& reply) {
  HttpResponse& r = *exchange.response;
  r.isNetworkError = reply.networkError;
  if (!reply.networkError) {
    r.status = reply.status;
    r.isHttpError = reply.status >= 400;
    r.body = reply.body;
    r.headers = reply.headers;
    // Adds the status line that the libcurl client stores under the same name, so code reading
    // STATUS works with either client. A reply of 404 gives "HTTP/1.1 404".
    if (r.GetHeader("STATUS").empty())
      r.headers.insert(r.headers.begin(), {"STATUS", "HTTP/1.1 " + std::to_string(reply.status)});
    r.receivedBytes = r.totalBytes = static_cast<long long>(r.body.size());
  } else {
    r.error = "connection refused";
  }
  r.isDone = true;
}

// The pointers lead into exchanges, oldest request first, and include requests already answered.
// Use them before sending more.
std::vector<const HttpRequest*> FakeHttpClient::RequestsTo(const std::string& suffix) const {
  std::vector<const HttpRequest*> out;
  for (const auto& e : exchanges) {
    const std::string path = UrlPath(e.request.url);
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(&e.request);
  }
  return out;
}

}  // namespace hemline
