#include "server/http_server.h"

#include <restinio/all.hpp>
#include <restinio/tls.hpp>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "server/api.h"
#include "server/config.h"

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

struct PlainTraits : restinio::default_traits_t {
  static constexpr bool use_connection_count_limiter = true;
};
struct TlsTraits : restinio::default_tls_traits_t {
  static constexpr bool use_connection_count_limiter = true;
};

restinio::http_status_line_t StatusLine(int status) {
  switch (status) {
    case 200: return restinio::status_ok();
    case 400: return restinio::status_bad_request();
    case 404: return restinio::status_not_found();
    case 405: return restinio::status_method_not_allowed();
    case 413: return restinio::status_payload_too_large();
    case 503: return restinio::status_service_unavailable();
    default: return restinio::status_internal_server_error();
  }
}

HttpRequest Convert(const restinio::request_t& req) {
  HttpRequest out;
  out.method = req.header().method().c_str();
  out.path = std::string(req.header().path());
  req.header().for_each_field([&](const restinio::http_header_field_t& field) {
    std::string name = field.name();
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    out.headers[name] = field.value();
  });
  out.body = req.body();
  out.fromLoopback = req.remote_endpoint().address().is_loopback();
  return out;
}

void Respond(const restinio::request_handle_t& req, HttpReply&& reply) {
  req->create_response(StatusLine(reply.status))
      .append_header(restinio::http_field::content_type, reply.contentType)
      .set_body(std::move(reply.body))
      .done();
}

template <class Traits, class Configure>
int Serve(const ServerConfig& config, ApiService& api, std::function<void(uint16_t)> onListening, Configure&& configure) {
  asio::io_context ioctx;
  WorkerPool workers(config.workers);
  std::atomic<bool> draining{false};

  restinio::server_settings_t<Traits> settings;
  settings.address(config.ListenHost())
      .port(config.ListenPort())
      .max_parallel_connections(static_cast<std::size_t>(config.maxConnections))
      .incoming_http_msg_limits(restinio::incoming_http_msg_limits_t{}
                                    .max_url_size(8 * 1024)
                                    .max_field_name_size(1024)
                                    .max_field_value_size(16 * 1024)
                                    .max_field_count(100)
                                    .max_body_size(static_cast<std::uint64_t>(config.MaxBody())))
      .read_next_http_message_timelimit(std::chrono::seconds(60))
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
        workers.Post([req, &api] { Respond(req, api.Handle(Convert(*req))); });
        return restinio::request_accepted();
      });
  configure(settings);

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
        server.close_async([&] { ioctx.stop(); }, [&](std::exception_ptr ex) {
          failure = ex;
          ioctx.stop();
        });
      });
    });
  });
  server.open_async([] {}, [&](std::exception_ptr ex) {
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

int RunHttpServer(const ServerConfig& config, ApiService& api, std::function<void(uint16_t)> onListening) {
  if (config.tlsCert.empty() != config.tlsKey.empty()) {
    std::cerr << "hemline-server: tls_cert and tls_key go together\n";
    return 2;
  }
  if (config.tlsCert.empty()) return Serve<PlainTraits>(config, api, std::move(onListening), [](auto&) {});
  return Serve<TlsTraits>(config, api, std::move(onListening), [&](auto& settings) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    tls.use_certificate_chain_file(config.tlsCert);
    tls.use_private_key_file(config.tlsKey, asio::ssl::context::pem);
    settings.tls_context(std::move(tls));
  });
}

}  // namespace hemline::server
