/*
 * Passes a click on to the listeners in the order they were added; while not interactable it
 * neither counts nor notifies.
 */
#include "platform/core/click_area.h"

#include "platform/core/component_registry.h"

namespace hemline {

void ClickArea::ReadProperties(PropertyReader& props) { props.Get("interactable", interactable); }

void ClickArea::OnPointerClick(PointerEvent&) {
  if (!interactable) return;
  ++clicks_;
  auto listeners = listeners_;  // a listener may add another
  for (auto& l : listeners) l();
}

}  // namespace hemline
