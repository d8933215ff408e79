#pragma once
// Counters for /metrics in the Prometheus text format.
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace hemline::server {

class Metrics {
 public:
  void RecordRequest(const std::string& route, int httpStatus, int result, double seconds);
  // A request refused before it was handled: counted, kept out of the latency figures.
  void RecordRefusedRequest(const std::string& route, int httpStatus);
  void RecordCommit(size_t writes);
  void RecordConnectionRefused(const std::string& reason);
  void SetOpenConnections(int64_t open);
  std::string Render() const;

 private:
  static constexpr std::array<double, 12> kLatencyBounds = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                            0.05,   0.1,   0.25,   0.5,   1.0,  2.5};
  static constexpr std::array<double, 9> kBatchBounds = {1, 2, 4, 8, 16, 32, 64, 128, 256};

  mutable std::mutex mutex_;
  std::map<std::pair<std::string, int>, uint64_t> requests_;  // (route, http status)
  std::map<int, uint64_t> results_;
  std::array<uint64_t, kLatencyBounds.size() + 1> latency_{};
  double latencySum_ = 0;
  uint64_t latencyCount_ = 0;
  std::array<uint64_t, kBatchBounds.size() + 1> batches_{};
  uint64_t batchSum_ = 0, batchCount_ = 0;
  std::map<std::string, uint64_t> connectionsRefused_;  // by reason
  int64_t openConnections_ = 0;
};

}  // namespace hemline::server
