/*
 * Counts requests, result codes, commit sizes and connections in memory and writes them out as
 * Prometheus text. The recording methods and Render take the same mutex, so a scrape sees each
 * recorded event whole or not at all. Histograms are kept as separate counts per bucket and summed
 * into cumulative form only while Render writes them, so recording touches one bucket.
 */
#include "server/metrics.h"

#include <sstream>

namespace hemline::server {
namespace {

// The first bucket whose upper bound holds `value`; the last slot is "+Inf".
template <size_t N>
size_t BucketOf(const std::array<double, N>& bounds, double value) {
  // A value equal to a bound belongs to that bucket, as "le" means less or equal. With
  // kLatencyBounds, 0.003 passes 0.0005, 0.001 and 0.0025 and stops at index 3 (0.005); 3.0 passes
  // all twelve and gives 12, the "+Inf" slot.
  size_t i = 0;
  while (i < bounds.size() && value > bounds[i]) ++i;
  return i;
}

template <size_t N, class Sum>
void WriteHistogram(std::ostringstream& out, const char* name, const std::array<double, N>& bounds,
                    const std::array<uint64_t, N + 1>& counts, Sum sum, uint64_t count) {
  // Stored counts of 2, 1 and 0 come out as 2, 3 and 3, since each "le" line includes the smaller
  // buckets.
  uint64_t cumulative = 0;
  for (size_t i = 0; i < N; ++i) {
    cumulative += counts[i];
    out << name << "_bucket{le=\"" << bounds[i] << "\"} " << cumulative << "\n";
  }
  cumulative += counts.back();
  out << name << "_bucket{le=\"+Inf\"} " << cumulative << "\n";
  out << name << "_sum " << sum << "\n" << name << "_count " << count << "\n";
}

}  // namespace

// One mutex: a handful of map updates per request costs far less than the request.
void Metrics::RecordRequest(const std::string& route, int httpStatus, int result, double seconds) {
  std::lock_guard lock(mutex_);
  ++requests_[{route, httpStatus}];
  // A result of 0 matches no ResultCode and adds no series here.
  if (result != 0) ++results_[result];
  ++latency_[BucketOf(kLatencyBounds, seconds)];
  latencySum_ += seconds;
  ++latencyCount_;
}

void Metrics::RecordRefusedRequest(const std::string& route, int httpStatus) {
  std::lock_guard lock(mutex_);
  ++requests_[{route, httpStatus}];
}

void Metrics::RecordCommit(size_t writes) {
  std::lock_guard lock(mutex_);
  ++batches_[BucketOf(kBatchBounds, static_cast<double>(writes))];
  batchSum_ += writes;
  ++batchCount_;
}

void Metrics::RecordConnectionRefused(const std::string& reason) {
  std::lock_guard lock(mutex_);
  ++connectionsRefused_[reason];
}

void Metrics::SetOpenConnections(int64_t open) {
  std::lock_guard lock(mutex_);
  openConnections_ = open;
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
  WriteHistogram(out, "hemline_request_seconds", kLatencyBounds, latency_, latencySum_, latencyCount_);
  out << "# HELP hemline_commit_writes Writes made durable by one storage commit.\n# TYPE hemline_commit_writes "
         "histogram\n";
  WriteHistogram(out, "hemline_commit_writes", kBatchBounds, batches_, batchSum_, batchCount_);
  out << "# HELP hemline_connections_open Open client connections.\n# TYPE hemline_connections_open gauge\n"
      << "hemline_connections_open " << openConnections_ << "\n";
  out << "# HELP hemline_connections_refused_total Connections closed on accept: full, per_address or reserve.\n"
         "# TYPE hemline_connections_refused_total counter\n";
  // These reasons are written as 0 even before the first refusal, so their series exist from the
  // start. Another reason would be counted in the map but not printed until it is added here.
  for (const char* reason : {"full", "per_address", "reserve"}) {
    auto it = connectionsRefused_.find(reason);
    out << "hemline_connections_refused_total{reason=\"" << reason << "\"} "
        << (it == connectionsRefused_.end() ? 0 : it->second) << "\n";
  }
  return out.str();
}

}  // namespace hemline::server
