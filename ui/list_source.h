#pragma once
// ListSource: a recycling-list data source made of three functions, so a
// screen can feed a list without writing a class per list. The cell function
// fills a cell taken from the list's pool (list.DequeueCell(template)).
#include <functional>

#include "platform/ui/recycling_list_view.h"

namespace hemline {

class ListSource : public RecyclingListDataSource {
 public:
  std::function<int()> count;
  std::function<float(int index)> size;
  std::function<GameObject*(RecyclingListView& list, int index)> cell;

  int GetCellCount(RecyclingListView&) override { return count ? count() : 0; }
  float GetCellSize(RecyclingListView&, int index) override { return size ? size(index) : 0; }
  GameObject* GetCell(RecyclingListView& list, int index) override { return cell ? cell(list, index) : nullptr; }
};

}  // namespace hemline
