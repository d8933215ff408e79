#include "server/http_server.h"

#include <sys/socket.h>

#include <restinio/all.hpp>
#include <restinio/tls.hpp>

#include <algorithm>
#include <climits>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/api.h"
#include "server/config.h"
#include "server/connection_guard.h"
#include "server/metrics.h"

// Bodies past the limit are cut to one byte over it instead of failing the parser,
// which would close the connection without an answer: the handler then sees the
// excess and answers 413. RESTinio takes its parser callbacks from the traits'
// method mapper, so a mapper of our own carries these two callbacks.
namespace hemline::server {
struct BoundedBodyMethods : restinio::default_http_methods_t {};
}  // namespace hemline::server

namespace restinio::impl {

template <>
inline http_parser_settings create_parser_settings<hemline::server::BoundedBodyMethods>() noexcept {
  http_parser_settings settings = create_parser_settings<restinio::default_http_methods_t>();
  settings.on_headers_complete = [](http_parser* parser) -> int {
    auto* ctx = static_cast<http_parser_ctx_t*>(parser->data);
    ctx->m_leading_headers_completed = true;
    if (parser->content_length != ULLONG_MAX && parser->content_length > 0) {
      try {
        ctx->m_body.reserve(
            static_cast<size_t>(std::min<uint64_t>(parser->content_length, ctx->m_limits.max_body_size() + 1)));
      } catch (const std::exception&) {
        return -1;
      }
    }
    return 0;
  };
  settings.on_body = [](http_parser* parser, const char* at, size_t length) -> int {
    auto* ctx = static_cast<http_parser_ctx_t*>(parser->data);
    const size_t keep = static_cast<size_t>(ctx->m_limits.max_body_size()) + 1;
    if (ctx->m_body.size() < keep) {
      try {
        ctx->m_body.append(at, std::min(length, keep - ctx->m_body.size()));
      } catch (const std::exception&) {
        return -1;
      }
    }
    return 0;
  };
  settings.on_message_complete = [](http_parser* parser) -> int {
    return restinio_message_complete_cb<hemline::server::BoundedBodyMethods>(parser);
  };
  return settings;
}

}  // namespace restinio::impl

namespace hemline::server {
namespace {

class WorkerPool {
 public:
  explicit WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Loop(); });
  }
  ~WorkerPool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    cv_.notify_all();
    for (auto& t : threads_) t.join();
  }
  void Post(std::function<void()> task) {
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    cv_.notify_one();
  }
  // Waits until every posted task has finished.
  void Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return tasks_.empty() && running_ == 0; });
  }

 private:
  void Loop() {
    while (true) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
        ++running_;
      }
      task();
      {
        std::lock_guard lock(mutex_);
        --running_;
      }
      idle_.notify_all();
    }
  }
  std::mutex mutex_;
  std::condition_variable cv_, idle_;
  std::deque<std::function<void()>> tasks_;
  int running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// RESTinio closes a connection whose request it cannot parse without a word, right
// after logging the parser error on the same thread. This logger notes that error and
// the socket's shutdown, which the close calls next, first answers 400.
thread_local bool tAnswerBadRequest = false;

class BadRequestLogger {
 public:
  explicit BadRequestLogger(Metrics* metrics = nullptr) : metrics_(metrics) {}
  template <class Builder>
  void trace(Builder&&) {}
  template <class Builder>
  void info(Builder&&) {}
  template <class Builder>
  void warn(Builder&&) {}
  template <class Builder>
  void error(Builder&& message) {
    if (message().find("] parser error ") == std::string::npos) return;
    tAnswerBadRequest = true;
    if (metrics_) metrics_->RecordRefusedRequest("malformed", 400);
  }

 private:
  Metrics* metrics_;
};

class BadRequestSocket : public asio::ip::tcp::socket {
 public:
  using asio::ip::tcp::socket::basic_stream_socket;
  void shutdown(shutdown_type what, asio::error_code& ec) {
    if (std::exchange(tAnswerBadRequest, false)) {
      static constexpr char kAnswer[] =
          "HTTP/1.1 400 Bad Request\r\nContent-Type: application/json\r\nContent-Length: 31\r\nConnection: "
          "close\r\n\r\n"
          "{\"message\":\"malformed request\"}";
      // Best effort on a closing connection: never wait for the client.
      (void)::send(native_handle(), kAnswer, sizeof kAnswer - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    asio::ip::tcp::socket::shutdown(what, ec);
  }
};

// Counts every connection under its client's address for the ConnectionGuard.
class GuardListener {
 public:
  void state_changed(const restinio::connection_state::notice_t& notice) noexcept;
  ConnectionGuard* guard = nullptr;
};

class GuardBlocker {
 public:
  restinio::ip_blocker::inspection_result_t inspect(const restinio::ip_blocker::incoming_info_t& info) noexcept {
    try {
      return guard->Admit(ConnectionGuard::AddressKey(info.remote_endpoint().address().to_string()))
                 ? restinio::ip_blocker::allow()
                 : restinio::ip_blocker::deny();
    } catch (...) {
      return restinio::ip_blocker::deny();
    }
  }
  ConnectionGuard* guard = nullptr;
};

void GuardListener::state_changed(const restinio::connection_state::notice_t& notice) noexcept {
  try {
    const std::string key = ConnectionGuard::AddressKey(notice.remote_endpoint().address().to_string());
    const auto cause = notice.cause();
    if (restinio::get_if<restinio::connection_state::accepted_t>(&cause)) guard->Started(notice.connection_id(), key);
    else if (restinio::get_if<restinio::connection_state::closed_t>(&cause)) guard->Closed(notice.connection_id(), key);
  } catch (...) {
    // out of memory: the count stays as it was
  }
}

// The guard is the only connection limit: the library's own limiter never gives back
// the place of a connection refused on accept, and would stop accepting for good.
template <class Base>
struct GuardedTraits : Base {
  using http_methods_mapper_t = BoundedBodyMethods;
  using connection_state_listener_t = GuardListener;
  using ip_blocker_t = GuardBlocker;
};
using PlainTraits = GuardedTraits<restinio::traits_t<restinio::asio_timer_manager_t, BadRequestLogger,
                                                     restinio::details::autodetect_request_handler_type,
                                                     restinio::default_strand_t, BadRequestSocket>>;
using TlsTraits = GuardedTraits<restinio::default_tls_traits_t>;

// The library gives a TLS handshake no time limit, so a client that connects and
// says nothing would keep its place for good. This overload of the library's hook
// (found through TlsTraits) cancels a handshake that outlasts the read time-out.
std::chrono::steady_clock::duration gHandshakeTimeout = std::chrono::seconds(10);

template <class StartRead, class Failed>
void prepare_connection_and_start_read(restinio::tls_socket_t& socket,
                                       restinio::impl::connection_t<TlsTraits>& connection, StartRead startRead,
                                       Failed failed) {
  auto keepAlive = connection.shared_from_this();
  auto timer = std::make_shared<asio::steady_timer>(connection.get_executor(), gHandshakeTimeout);
  timer->async_wait(asio::bind_executor(connection.get_executor(), [&socket, keepAlive](const asio::error_code& ec) {
    asio::error_code ignored;
    if (!ec) socket.lowest_layer().cancel(ignored);  // the handshake then fails and the connection closes
  }));
  socket.async_handshake(
      asio::ssl::stream_base::server,
      asio::bind_executor(connection.get_executor(), [startRead = std::move(startRead), failed = std::move(failed),
                                                      timer, keepAlive](const asio::error_code& ec) {
        timer->cancel();
        if (!ec) startRead();
        else failed(ec);
      }));
}

restinio::http_status_line_t StatusLine(int status) {
  switch (status) {
    case 200: return restinio::status_ok();
    case 303: return restinio::status_see_other();
    case 401: return restinio::status_unauthorized();
    case 403: return restinio::status_forbidden();
    case 429: return restinio::status_too_many_requests();
    case 400: return restinio::status_bad_request();
    case 404: return restinio::status_not_found();
    case 405: return restinio::status_method_not_allowed();
    case 413: return restinio::status_payload_too_large();
    case 503: return restinio::status_service_unavailable();
    default: return restinio::status_internal_server_error();
  }
}

HttpRequest Convert(const restinio::request_t& req, bool tls) {
  HttpRequest out;
  out.method = req.header().method().c_str();
  out.path = std::string(req.header().path());
  out.query = std::string(req.header().query());
  out.tls = tls;
  req.header().for_each_field([&](const restinio::http_header_field_t& field) {
    std::string name = field.name();
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    out.headers[name] = field.value();
  });
  out.body = req.body();
  out.fromLoopback = req.remote_endpoint().address().is_loopback();
  out.remoteAddress = req.remote_endpoint().address().to_string();
  return out;
}

// HEAD answers carry the length of what GET would send, and no body.
void Respond(const restinio::request_handle_t& req, HttpReply&& reply, const ServerConfig& config) {
  auto response = req->create_response<restinio::user_controlled_output_t>(StatusLine(reply.status));
  response.append_header(restinio::http_field::content_type, reply.contentType);
  for (const auto& [name, value] : reply.headers) response.append_header(name, value);
  // After a refused body the rest of it may still be on its way: start afresh.
  if (reply.status == 413) response.connection_close();
  const bool head = req->header().method() == restinio::http_method_head();
  if (reply.file) {
    response.set_content_length(reply.file->size);
    if (!head) {
      restinio::file_descriptor_holder_t fd{reply.file->fd};
      reply.file->fd = -1;
      response.set_body(restinio::sendfile(std::move(fd), restinio::file_meta_t{reply.file->size, {}}, 1 << 20)
                            .timelimit(std::chrono::seconds(config.downloadTimeoutSeconds)));
    }
  } else {
    response.set_content_length(reply.body.size());
    if (!head) response.set_body(std::move(reply.body));
  }
  // The file's place among the transfers is freed when the transfer is over.
  response.done([file = std::move(reply.file)](const asio::error_code&) {});
}

template <class Traits, class Configure>
int Serve(const ServerConfig& config, const HttpHandler& handler, Metrics* metrics,
          std::function<void(uint16_t)> onListening, Configure&& configure) {
  asio::io_context ioctx;
  WorkerPool workers(config.workers);
  std::atomic<bool> draining{false};
  gHandshakeTimeout = std::chrono::seconds(config.readTimeoutSeconds);
  ConnectionGuard guard(config.maxConnections, config.maxConnectionsPerAddress, config.connectionReserve, metrics);
  auto listener = std::make_shared<GuardListener>();
  listener->guard = &guard;
  auto blocker = std::make_shared<GuardBlocker>();
  blocker->guard = &guard;

  restinio::server_settings_t<Traits> settings;
  settings.address(config.ListenHost())
      .port(config.ListenPort())
      .connection_state_listener(listener)
      .ip_blocker(blocker)
      .incoming_http_msg_limits(restinio::incoming_http_msg_limits_t{}
                                    .max_url_size(8 * 1024)
                                    .max_field_name_size(1024)
                                    .max_field_value_size(16 * 1024)
                                    .max_field_count(100)
                                    .max_body_size(static_cast<std::uint64_t>(config.MaxBody())))
      // One limit for a whole request, headers and body, and for an idle keep-alive
      // connection: a client that trickles bytes loses its connection in seconds.
      .read_next_http_message_timelimit(std::chrono::seconds(config.readTimeoutSeconds))
      .write_http_response_timelimit(std::chrono::seconds(30))
      .handle_request_timeout(std::chrono::seconds(60))
      .acceptor_post_bind_hook([onListening](asio::ip::tcp::acceptor& acceptor) {
        if (onListening) onListening(acceptor.local_endpoint().port());
      })
      .request_handler([&](restinio::request_handle_t req) {
        if (draining.load()) {
          req->create_response(restinio::status_service_unavailable())
              .append_header(restinio::http_field::content_type, "application/json")
              .set_body(R"({"message":"shutting down"})")
              .done();
          return restinio::request_accepted();
        }
        constexpr bool kTls = !std::is_same_v<Traits, PlainTraits>;
        workers.Post([req, &handler, &config] { Respond(req, handler(Convert(*req, kTls)), config); });
        return restinio::request_accepted();
      });
  configure(settings);
  if constexpr (std::is_same_v<typename Traits::logger_t, BadRequestLogger>) settings.logger(metrics);

  restinio::http_server_t<Traits> server{restinio::external_io_context(ioctx), std::move(settings)};
  std::exception_ptr failure;
  std::thread stopper;

  asio::signal_set signals(ioctx, SIGINT, SIGTERM);
  signals.async_wait([&](const asio::error_code& ec, int) {
    if (ec) return;
    draining = true;
    // Finish the requests in flight off the I/O threads, which must keep writing answers.
    stopper = std::thread([&] {
      workers.Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the last answers leave
      asio::post(ioctx, [&] {
        server.close_async([&] { ioctx.stop(); },
                           [&](std::exception_ptr ex) {
                             failure = ex;
                             ioctx.stop();
                           });
      });
    });
  });
  server.open_async([] {},
                    [&](std::exception_ptr ex) {
                      failure = ex;
                      ioctx.stop();
                    });

  std::vector<std::thread> io;
  for (int i = 0; i < config.ioThreads; ++i) io.emplace_back([&] { ioctx.run(); });
  for (auto& t : io) t.join();
  if (stopper.joinable()) stopper.join();
  if (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      std::cerr << "hemline-server: " << e.what() << "\n";
    }
    return 1;
  }
  return 0;
}

}  // namespace

int RunHttpServer(const ServerConfig& config, ApiService& api, Metrics* metrics,
                  std::function<void(uint16_t)> onListening) {
  return RunHttpHandler(
      config, [&api](const HttpRequest& request) { return api.Handle(request); }, metrics, std::move(onListening));
}

int RunHttpHandler(const ServerConfig& config, HttpHandler handler, Metrics* metrics,
                   std::function<void(uint16_t)> onListening) {
  if (config.tlsCert.empty() != config.tlsKey.empty()) {
    std::cerr << "hemline-server: tls_cert and tls_key go together\n";
    return 2;
  }
  if (config.tlsCert.empty()) return Serve<PlainTraits>(config, handler, metrics, std::move(onListening), [](auto&) {});
  return Serve<TlsTraits>(config, handler, metrics, std::move(onListening), [&](auto& settings) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    tls.use_certificate_chain_file(config.tlsCert);
    tls.use_private_key_file(config.tlsKey, asio::ssl::context::pem);
    settings.tls_context(std::move(tls));
  });
}

}  // namespace hemline::server
