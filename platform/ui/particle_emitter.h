#pragma once
// ParticleEmitter: sprites (or plain squares) emitted from the object's pivot
// and moved by speed, spread and gravity, with size and colour over their
// life. The random stream is seeded, so the same effect plays the same way
// every time (tests compare positions).
//
// The description comes from "effect" (a JSON file path without extension,
// e.g. "Particle/Touch") and/or the same keys inline on the component:
//   "duration" (seconds of emission), "loop", "rate" (per second),
//   "burst" (count at the start of each cycle), "lifetime" ([min, max]),
//   "speed" ([min, max] units/s), "angle" (degrees, 90 = up), "spread" (degrees
//   of the cone), "gravity" ([x, y] units/s², y up), "startSize" ([min, max]),
//   "sizeOverLife" ([start, end] multipliers), "colorOverLife" ([start, end]
//   colours), "rotationSpeed" ([min, max] degrees/s), "sprite", "seed",
//   "maxParticles", "playOnAwake", "unscaledTime".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/geometry.h"

namespace hemline {

struct Sprite;

struct ParticleSettings {
  float duration = 1;
  bool loop = true;
  float rate = 10;
  int burst = 0;
  Vec2 lifetime{1, 1};
  Vec2 speed{100, 100};
  float angle = 90;
  float spread = 360;
  Vec2 gravity{0, 0};
  Vec2 startSize{16, 16};
  Vec2 sizeOverLife{1, 1};
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
  Vec2 rotationSpeed{0, 0};
  std::string sprite;
  uint32_t seed = 1;
  int maxParticles = 500;
  bool playOnAwake = true;
  bool unscaledTime = false;
};

// Reads the keys above from a JSON object text; false with `error` set on a bad key.
bool ParseParticleSettings(std::string_view json, ParticleSettings& out, std::string& error);

struct Particle {
  Vec2 position;  // local units from the emitter's pivot, y up
  Vec2 velocity;
  float age = 0, lifetime = 1;
  float size = 1;
  float rotation = 0, spin = 0;
};

class ParticleEmitter : public Component {
 public:
  ParticleSettings settings;
  std::vector<std::function<void()>> onFinished;  // emission over and every particle gone

  void Play();
  // Stops emitting; with `clear` the living particles vanish too.
  void Stop(bool clear = false);
  void Emit(int count);
  bool isEmitting() const { return emitting_; }
  bool isAlive() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the simulation by `dt` seconds (the frame loop calls this).
  void Simulate(float dt);

  void ReadProperties(PropertyReader& props) override;
  void OnInstantiated(const Component& source) override;
  void Start() override;
  void Update(float dt) override;
  void Draw(DrawContext& ctx) override;

 private:
  float Random();  // 0..1 from the seeded stream
  float Range(Vec2 r) { return r.x + (r.y - r.x) * Random(); }
  std::vector<Particle> particles_;
  uint64_t rng_ = 1;
  bool emitting_ = false;
  float cycleTime_ = 0, emitDebt_ = 0;
  bool wasAlive_ = false;
  std::shared_ptr<const Sprite> sprite_;
  bool spriteLoaded_ = false;
  Mesh mesh_;
};

}  // namespace hemline
