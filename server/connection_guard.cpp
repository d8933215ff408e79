/*
 * Counts open connections in total and per address under one mutex, and refuses new ones once a
 * bound is reached. An admitted connection is first counted under its address alone, is tied to an
 * id in Started, and gives its place back in Closed. One connection must be reported with the same
 * address text throughout, or its counts would not be taken back.
 */
#include "server/connection_guard.h"

#include <arpa/inet.h>

#include "server/metrics.h"

namespace hemline::server {

bool ConnectionGuard::Admit(const std::string& address) {
  const char* refusal = nullptr;
  {
    std::lock_guard lock(mutex_);
    auto it = perAddressOpen_.find(address);
    const int mine = it == perAddressOpen_.end() ? 0 : it->second;
    // With total 4096 and reserve 256, an address that already holds a connection is refused once
    // 3840 are open, while a new address is admitted as long as fewer than 4096 are.
    if (open_ >= total_) refusal = "full";
    else if (perAddress_ > 0 && mine >= perAddress_) refusal = "per_address";
    else if (open_ >= total_ - reserve_ && mine > 0) refusal = "reserve";
    else {
      ++open_;
      ++perAddressOpen_[address];
      ++notStarted_[address];
      // Under the lock, so the gauge never ends on a stale value.
      if (metrics_) metrics_->SetOpenConnections(open_);
    }
  }
  if (metrics_ && refusal) metrics_->RecordConnectionRefused(refusal);
  return refusal == nullptr;
}

void ConnectionGuard::Started(uint64_t id, const std::string& address) {
  std::lock_guard lock(mutex_);
  auto waiting = notStarted_.find(address);
  if (waiting == notStarted_.end()) return;  // not admitted by us: nothing to track
  if (--waiting->second == 0) notStarted_.erase(waiting);
  started_[id] = address;
}

void ConnectionGuard::Closed(uint64_t id, const std::string& address) {
  std::lock_guard lock(mutex_);
  // A started id is erased once, so its place is not given back twice.
  if (started_.erase(id) > 0) {
    Release(address);
  } else if (auto waiting = notStarted_.find(address); waiting != notStarted_.end()) {
    // Closed before it started: a failed TLS handshake.
    if (--waiting->second == 0) notStarted_.erase(waiting);
    Release(address);
  }
}

void ConnectionGuard::Release(const std::string& address) {
  --open_;
  if (metrics_) metrics_->SetOpenConnections(open_);
  auto it = perAddressOpen_.find(address);
  if (it != perAddressOpen_.end() && --it->second == 0) perAddressOpen_.erase(it);
}

int ConnectionGuard::Open() const {
  std::lock_guard lock(mutex_);
  return open_;
}

int ConnectionGuard::OpenFrom(const std::string& address) const {
  std::lock_guard lock(mutex_);
  auto it = perAddressOpen_.find(address);
  return it == perAddressOpen_.end() ? 0 : it->second;
}

std::string ConnectionGuard::AddressKey(const std::string& address) {
  in6_addr v6{};
  if (::inet_pton(AF_INET6, address.c_str(), &v6) != 1) return address;
  if (IN6_IS_ADDR_V4MAPPED(&v6)) {
    char text[INET_ADDRSTRLEN];
    return ::inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof text) ? text : address;
  }
  // Bytes 8 to 15 are the host half: 2001:db8::1 and 2001:db8::2 both become "2001:db8::/64".
  for (int i = 8; i < 16; ++i) v6.s6_addr[i] = 0;
  char text[INET6_ADDRSTRLEN];
  if (!::inet_ntop(AF_INET6, &v6, text, sizeof text)) return address;
  return std::string(text) + "/64";
}

}  // namespace hemline::server
