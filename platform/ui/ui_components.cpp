/*
 * Registers the toolkit's component types by name, each with its type and a factory, so that
 * layouts can create them.
 */
#include "platform/ui/ui_components.h"

#include <memory>
#include <typeindex>

#include "platform/core/component_registry.h"
#include "platform/ui/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/carousel.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/particle_emitter.h"
#include "platform/ui/recycling_list_view.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace hemline {
namespace {
template <class T>
void Add(const char* name) {
  // The factory captures nothing and default-constructs the component, so T must have a default
  // constructor.
  ComponentRegistry::Get().Register(name, typeid(T), [] { return std::make_unique<T>(); });
}
}  // namespace

// A new component type needs a line here if programs may name it only in layout files; otherwise
// the static library may drop its code.
void RegisterUiComponents() {
  Add<Image>("Image");
  Add<Text>("Text");
  Add<Button>("Button");
  Add<CanvasGroup>("CanvasGroup");
  Add<ClipMask>("ClipMask");
  Add<Toggle>("Toggle");
  Add<ToggleGroup>("ToggleGroup");
  Add<Slider>("Slider");
  Add<InputField>("InputField");
  Add<ScrollView>("ScrollView");
  Add<RecyclingListView>("RecyclingListView");
  Add<Carousel>("Carousel");
  Add<AnimationPlayer>("AnimationPlayer");
  Add<ParticleEmitter>("ParticleEmitter");
}

}  // namespace hemline
