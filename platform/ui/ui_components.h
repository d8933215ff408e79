#pragma once
// The toolkit's component types: Image, Text, Button, CanvasGroup, ClipMask,
// Toggle, ToggleGroup, Slider, InputField, ScrollView, RecyclingListView,
// Carousel, AnimationPlayer, ParticleEmitter.
//
// Each type registers itself when its code is linked in; a program that only
// names them in layout files (and never in code) calls RegisterUiComponents()
// once at start-up so the static library keeps them.
namespace hemline {

void RegisterUiComponents();

}  // namespace hemline
