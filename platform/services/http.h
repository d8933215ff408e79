#pragma once
// HTTP for the game: POST with a raw JSON body and headers, GET, form POST.
// A request returns at once with a shared response that fills in while the
// client is pumped (once a frame); `isDone` turns true when the transfer ends.
// Callers wait for it in a sequence; nothing blocks the frame loop.
//
// Back ends: libcurl's multi interface (CreateCurl) and a scripted fake for tests.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/sequence.h"

namespace hemline {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  HttpHeaders headers;  // sent in this order
  std::string body;
};

struct HttpResponse {
  bool isDone = false;
  bool isNetworkError = false;  // no connection, timeout, refused
  bool isHttpError = false;     // the server answered with a status of 400 or more
  long status = 0;
  std::string error;  // what went wrong, for logs
  std::string body;   // the bytes received
  // Response headers in arrival order; "STATUS" holds the status line ("HTTP/1.1 200 OK").
  HttpHeaders headers;
  // Download progress: bytes so far and the announced total (0 when unknown).
  long long receivedBytes = 0;
  long long totalBytes = 0;

  bool hasError() const { return isNetworkError || isHttpError; }
  const std::string& text() const { return body; }
  // The first header of that name (ASCII case-insensitive), or "".
  std::string GetHeader(const std::string& name) const;
  // Fraction of the download done: 0..1, 0 while the total is unknown.
  float progress() const;
};

using HttpResponsePtr = std::shared_ptr<const HttpResponse>;

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual HttpResponsePtr Send(HttpRequest request) = 0;
  // Advances every transfer in flight without blocking; completes the ones that ended.
  virtual void Pump() = 0;
  virtual int inFlight() const = 0;

  HttpResponsePtr PostJson(const std::string& url, std::string body, HttpHeaders headers);
  HttpResponsePtr Get(const std::string& url);
  // application/x-www-form-urlencoded, fields in order.
  HttpResponsePtr PostForm(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields);

  // The client the game uses; a fake that answers nothing until one is installed.
  static HttpClient& Current();
  static void SetCurrent(std::unique_ptr<HttpClient> client);

  // libcurl multi back end. `timeoutSeconds` 0 keeps libcurl's own defaults.
  static std::unique_ptr<HttpClient> CreateCurl(long connectTimeoutSeconds = 10, long timeoutSeconds = 0);
};

// Waits (in a sequence) until the transfer has ended: `co_await WaitForResponse(r);`
// Takes a plain pointer: the caller keeps the response alive, and nothing with
// a destructor sits in the co_await expression (GCC 12 mishandles those).
WaitAwaiter WaitForResponse(const HttpResponse* response);

// Percent-encodes a form field (RFC 3986 unreserved characters kept, space as "+").
std::string FormEncode(const std::string& text);

// Scripted HTTP for tests. Every request is recorded; a request is answered by
// the first responder that returns a reply (in Pump), or later by Reply().
class FakeHttpClient : public HttpClient {
 public:
  struct Reply {
    long status = 200;
    std::string body;
    HttpHeaders headers;
    bool networkError = false;
  };
  using Responder = std::function<std::optional<Reply>(const HttpRequest&)>;

  struct Exchange {
    HttpRequest request;
    std::shared_ptr<HttpResponse> response;
  };

  HttpResponsePtr Send(HttpRequest request) override;
  void Pump() override;
  int inFlight() const override;

  // Answers whatever `responder` accepts, from the next Pump on.
  void AddResponder(Responder responder) { responders_.push_back(std::move(responder)); }
  // Answers every request whose URL path ends with `suffix`.
  void On(const std::string& suffix, std::function<Reply(const HttpRequest&)> reply);
  // Answers the oldest unanswered request (or a given exchange).
  bool ReplyNext(const Reply& reply);
  static void Complete(Exchange& exchange, const Reply& reply);

  std::vector<Exchange> exchanges;  // every request, in send order
  // The requests whose URL ends with `suffix` (query strings ignored).
  std::vector<const HttpRequest*> RequestsTo(const std::string& suffix) const;

 private:
  std::vector<Responder> responders_;
};

}  // namespace hemline
