/*
 * Keeps hidden cells in one free list per template and hands them out before copying the template
 * again. templateOf_ remembers where each cell came from, which is how Recycle finds its list.
 */
#include "platform/ui/cell_pool.h"

#include "platform/core/game_object.h"

namespace hemline {

GameObject* CellPool::Dequeue(const GameObject& templ, GameObject* parent) {
  auto& list = free_[&templ];
  while (!list.empty()) {
    GameObject* cell = list.back();
    list.pop_back();
    // A cell can be destroyed while it waits here; it is dropped and the search goes on.
    if (cell->isDestroyed()) {
      templateOf_.erase(cell);
      continue;
    }
    cell->SetActive(true);
    return cell;
  }
  // Only new copies use the parent; a reused cell is not moved.
  GameObject* cell = GameObject::Instantiate(templ, parent);
  cell->SetActive(true);
  templateOf_[cell] = &templ;
  ++created_;
  return cell;
}

void CellPool::Recycle(GameObject* cell) {
  if (!cell || cell->isDestroyed()) return;
  cell->SetActive(false);
  auto it = templateOf_.find(cell);
  if (it == templateOf_.end()) return;  // not one of ours: only hidden
  free_[it->second].push_back(cell);
}

void CellPool::Prune() {
  for (auto it = templateOf_.begin(); it != templateOf_.end();)
    it = it->first->isDestroyed() ? templateOf_.erase(it) : std::next(it);
  for (auto& [t, list] : free_) std::erase_if(list, [](GameObject* c) { return c->isDestroyed(); });
}

int CellPool::pooledCount() const {
  int n = 0;
  for (auto& [t, list] : free_) n += static_cast<int>(list.size());
  return n;
}

}  // namespace hemline
