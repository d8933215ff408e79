#pragma once
// Reusable cell objects made from templates, shared by the recycling list and
// the carousel: a cell that scrolls out of view is hidden and handed out again
// for the next row that needs one of the same template.
#include <map>
#include <vector>

namespace hemline {

class GameObject;

class CellPool {
 public:
  // A hidden cell made from `templ`, shown again; or a new copy under `parent`.
  GameObject* Dequeue(const GameObject& templ, GameObject* parent);
  // Hides `cell` and keeps it for its template.
  void Recycle(GameObject* cell);
  // Forgets cells that were destroyed from outside.
  void Prune();
  int createdCount() const { return created_; }
  int pooledCount() const;

 private:
  std::map<GameObject*, const GameObject*> templateOf_;
  std::map<const GameObject*, std::vector<GameObject*>> free_;
  int created_ = 0;
};

}  // namespace hemline
