#pragma once
// Carousel: horizontal pages that snap to the centre, looping around (after the
// last page comes the first) unless "loop" is off. Pages come from a data
// source, are children of the carousel's object, centred on it, and are reused
// as they leave the view. A drag moves the pages; on release the carousel snaps
// to the nearest page, or to the next one in the flick's direction.
//
// Properties: "pageWidth" (0: the carousel's width), "spacing", "loop",
// "sidePages" (pages kept on each side of the centred one), "snapTime",
// "flickSpeed" (units per second that turn a short drag into a page turn).
#include <functional>
#include <map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/cell_pool.h"

namespace hemline {

class Carousel;

class CarouselDataSource {
 public:
  virtual ~CarouselDataSource() = default;
  virtual int GetPageCount(Carousel& carousel) = 0;
  // The view of page `index`, usually carousel.DequeueCell(*pageTemplate) filled for it.
  virtual GameObject* GetPage(Carousel& carousel, int index) = 0;
};

class Carousel : public Component {
 public:
  float pageWidth = 0;
  float spacing = 0;
  bool loop = true;
  int sidePages = 1;
  float snapTime = 0.12f;
  float flickSpeed = 500;
  // Called with the page the carousel settles towards, whenever it changes.
  std::vector<std::function<void(int)>> onIndexChanged;

  void SetDataSource(CarouselDataSource* source);
  void ReloadData();
  int pageCount() const { return count_; }
  int currentIndex() const { return index_; }
  // Moves to page `index` (the short way round when looping).
  void SetIndex(int index, bool animated = true);
  void Next(bool animated = true) { MoveBy(1, animated); }
  void Prev(bool animated = true) { MoveBy(-1, animated); }
  // Continuous position in pages (the centred slot; fractional while moving).
  float position() const { return position_; }
  bool isMoving() const { return dragging_ || position_ != target_; }
  GameObject* DequeueCell(const GameObject& templ);
  // The view shown in slot `slot` (slot = page index plus whole turns), or null.
  GameObject* PageInSlot(int slot) const;
  int createdCellCount() const { return pool_.createdCount(); }

  void ReadProperties(PropertyReader& props) override;
  void Start() override;
  void LateUpdate(float dt) override;
  bool IsRaycastTarget() const override { return true; }
  bool ReceivesDrag() const override { return true; }
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;

 private:
  float Stride() const;
  int DataIndex(int slot) const;
  void MoveBy(int pages, bool animated);
  void SetTarget(int slot);
  void Layout();
  void Recenter();

  CarouselDataSource* source_ = nullptr;
  CellPool pool_;
  std::map<int, GameObject*> slots_;  // visible slot -> page view
  int count_ = 0;
  int index_ = 0;
  float position_ = 0, target_ = 0, velocity_ = 0;
  bool dragging_ = false;
  float dragStartPosition_ = 0, pointerStartX_ = 0, dragVelocity_ = 0, lastDragPosition_ = 0;
  bool started_ = false;
  Component* forward_ = nullptr;  // a mostly vertical drag belongs to the scroller around us
};

}  // namespace hemline
