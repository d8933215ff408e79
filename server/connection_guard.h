#pragma once
// Decides which incoming connections the server takes, so that one client cannot
// hold every connection: a bound per client address, and a reserve of places kept
// for addresses that hold none yet. The HTTP front end asks Admit() on accept and
// reports each connection's start and end.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace hemline::server {

class Metrics;

class ConnectionGuard {
 public:
  // `perAddress` 0: no bound per address. `reserve` < `total`.
  ConnectionGuard(int total, int perAddress, int reserve, Metrics* metrics)
      : total_(total), perAddress_(perAddress), reserve_(reserve), metrics_(metrics) {}

  // True when a connection from `address` may be taken; it then counts as open.
  bool Admit(const std::string& address);
  // The connection taken for `address` is now known by `id` (after any TLS handshake).
  void Started(uint64_t id, const std::string& address);
  // Connection `id` from `address` closed, whether or not it ever started.
  void Closed(uint64_t id, const std::string& address);

  int Open() const;
  int OpenFrom(const std::string& address) const;

  // The key connections are counted under: the IPv4 address, or the /64 network of an
  // IPv6 address (one subscriber usually holds a whole /64).
  static std::string AddressKey(const std::string& address);

 private:
  void Release(const std::string& address);  // mutex held

  const int total_, perAddress_, reserve_;
  Metrics* metrics_;
  mutable std::mutex mutex_;
  int open_ = 0;
  std::map<std::string, int> perAddressOpen_;
  std::map<std::string, int> notStarted_;  // admitted, no Started() yet (TLS handshakes)
  std::map<uint64_t, std::string> started_;
};

}  // namespace hemline::server
