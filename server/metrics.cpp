#include "server/metrics.h"

#include <sstream>

namespace hemline::server {

// One mutex: a handful of map updates per request costs far less than the request.
void Metrics::RecordRequest(const std::string& route, int httpStatus, int result, double seconds) {
  std::lock_guard lock(mutex_);
  ++requests_[{route, httpStatus}];
  if (result != 0) ++results_[result];
  size_t i = 0;
  while (i < kLatencyBounds.size() && seconds > kLatencyBounds[i]) ++i;
  ++latency_[i];
  latencySum_ += seconds;
  ++latencyCount_;
}

void Metrics::RecordCommit(size_t writes) {
  std::lock_guard lock(mutex_);
  size_t i = 0;
  while (i < kBatchBounds.size() && static_cast<double>(writes) > kBatchBounds[i]) ++i;
  ++batches_[i];
  batchSum_ += writes;
  ++batchCount_;
}

std::string Metrics::Render() const {
  std::lock_guard lock(mutex_);
  std::ostringstream out;
  out << "# HELP hemline_requests_total Requests by route and HTTP status.\n# TYPE hemline_requests_total counter\n";
  for (const auto& [key, n] : requests_)
    out << "hemline_requests_total{route=\"" << key.first << "\",status=\"" << key.second << "\"} " << n << "\n";
  out << "# HELP hemline_results_total Game API answers by result code.\n# TYPE hemline_results_total counter\n";
  for (const auto& [code, n] : results_) out << "hemline_results_total{result=\"" << code << "\"} " << n << "\n";
  out << "# HELP hemline_request_seconds Request handling time.\n# TYPE hemline_request_seconds histogram\n";
  uint64_t cumulative = 0;
  for (size_t i = 0; i < kLatencyBounds.size(); ++i) {
    cumulative += latency_[i];
    out << "hemline_request_seconds_bucket{le=\"" << kLatencyBounds[i] << "\"} " << cumulative << "\n";
  }
  cumulative += latency_.back();
  out << "hemline_request_seconds_bucket{le=\"+Inf\"} " << cumulative << "\n";
  out << "hemline_request_seconds_sum " << latencySum_ << "\nhemline_request_seconds_count " << latencyCount_ << "\n";
  out << "# HELP hemline_commit_writes Writes made durable by one storage commit.\n# TYPE hemline_commit_writes histogram\n";
  cumulative = 0;
  for (size_t i = 0; i < kBatchBounds.size(); ++i) {
    cumulative += batches_[i];
    out << "hemline_commit_writes_bucket{le=\"" << kBatchBounds[i] << "\"} " << cumulative << "\n";
  }
  cumulative += batches_.back();
  out << "hemline_commit_writes_bucket{le=\"+Inf\"} " << cumulative << "\n";
  out << "hemline_commit_writes_sum " << batchSum_ << "\nhemline_commit_writes_count " << batchCount_ << "\n";
  return out.str();
}

}  // namespace hemline::server
