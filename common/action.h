#pragma once
// A multicast callback: handlers run in the order they were added. Add returns
// an id so that a screen can remove exactly the handler it added.
#include <functional>
#include <utility>
#include <vector>

namespace hemline {

template <class... Args>
class Action {
 public:
  using Handler = std::function<void(Args...)>;
  int Add(Handler h) {
    handlers_.emplace_back(nextId_, std::move(h));
    return nextId_++;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](auto& p) { return p.first == id; });
  }
  bool empty() const { return handlers_.empty(); }
  int count() const { return static_cast<int>(handlers_.size()); }
  void Invoke(Args... args) const {
    auto copy = handlers_;  // a handler may add or remove handlers
    for (auto& [id, h] : copy) h(args...);
  }
  void Clear() { handlers_.clear(); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace hemline
