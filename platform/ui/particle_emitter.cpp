/*
 * Runs a small particle simulation and draws it as one textured mesh. JSON is parsed into the
 * settings, first from an effect file and then from the component's own keys, and Play resets the
 * random stream and emits the first burst. After that, each Update calls Simulate, which ages,
 * moves and removes particles, emits new ones and reports the end once. Emission, motion and
 * drawing share one particle list in local units with y up; Draw converts it to the canvas, where
 * y runs down.
 */
#include "platform/ui/particle_emitter.h"
#include "platform/core/content_path.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/sprite.h"
#include "platform/core/text_files.h"

namespace hemline {

HEMLINE_REGISTER_COMPONENT(ParticleEmitter);

using nlohmann::json;

namespace {

// A missing key succeeds and leaves `out` alone, so defaults or values read earlier survive. A
// single number fills both ends: 5 becomes {5, 5}. The order of a pair is not checked, and
// sizeOverLife relies on that, since its pair is start and end, not min and max.
bool ReadRange(const json& doc, const char* key, Vec2& out, std::string& error) {
  auto it = doc.find(key);
  if (it == doc.end()) return true;
  if (it->is_number()) {
    out = {it->get<float>(), it->get<float>()};
    return true;
  }
  if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
  }
  error = std::string("\"") + key + "\" must be a number or [a, b]";
  return false;
}

bool ReadColor(const json& v, Color& out) {
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // Alpha starts at 1, so a three-number array gives an opaque colour.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) return false;
      c[i] = v[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned long x = std::stoul(s.substr(1), nullptr, 16);
    // Six digits get an opaque alpha byte appended, so both forms unpack alike: "#FF8000" becomes
    // 0xFF8000FF, which gives red FF, green 80, blue 00, alpha FF.
    if (s.size() == 7) x = (x << 8) | 0xFF;
    out = Color::FromRGBA8((x >> 24) & 0xFF, (x >> 16) & 0xFF, (x >> 8) & 0xFF, x & 0xFF);
    return true;
  }
  return false;
}

// Overwrites only the keys present, which lets two sources be layered by calling it twice on the
// same settings. It stops at the first bad key, and whatever was read before that key stays
// applied.
bool ReadSettings(const json& doc, ParticleSettings& s, std::string& error) {
  // The comma operator sets the message and then returns false; the same form is used for the
  // errors below.
  if (!doc.is_object()) return error = "must be an object", false;
  auto num = [&](const char* key, float& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_number()) return error = std::string("\"") + key + "\" must be a number", false;
    out = it->get<float>();
    return true;
  };
  auto boolean = [&](const char* key, bool& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_boolean()) return error = std::string("\"") + key + "\" must be true or false", false;
    out = it->get<bool>();
    return true;
  };
  // The integer settings pass through floats so that `num` can read them. Starting from the
  // current values keeps them when the key is absent.
  float burst = static_cast<float>(s.burst), seed = static_cast<float>(s.seed),
        maxParticles = static_cast<float>(s.maxParticles);
  if (!num("duration", s.duration) || !boolean("loop", s.loop) || !num("rate", s.rate) || !num("burst", burst) ||
      !ReadRange(doc, "lifetime", s.lifetime, error) || !ReadRange(doc, "speed", s.speed, error) ||
      !num("angle", s.angle) || !num("spread", s.spread) || !ReadRange(doc, "startSize", s.startSize, error) ||
      !ReadRange(doc, "sizeOverLife", s.sizeOverLife, error) ||
      !ReadRange(doc, "rotationSpeed", s.rotationSpeed, error) || !num("seed", seed) ||
      !num("maxParticles", maxParticles) || !boolean("playOnAwake", s.playOnAwake) ||
      !boolean("unscaledTime", s.unscaledTime))
    return false;
  // Fractions are cut off and negatives become 0, so 2.9 gives 2 and -3 gives 0.
  s.burst = std::max(0, static_cast<int>(burst));
  s.seed = static_cast<uint32_t>(seed);
  s.maxParticles = std::max(0, static_cast<int>(maxParticles));
  if (auto it = doc.find("gravity"); it != doc.end()) {
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
      return error = "\"gravity\" must be [x, y]", false;
    s.gravity = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  }
  if (auto it = doc.find("colorOverLife"); it != doc.end()) {
    if (!it->is_array() || it->size() != 2 || !ReadColor((*it)[0], s.startColor) || !ReadColor((*it)[1], s.endColor))
      return error = "\"colorOverLife\" must be [start colour, end colour]", false;
  }
  if (auto it = doc.find("sprite"); it != doc.end()) {
    if (!it->is_string()) return error = "\"sprite\" must be a path", false;
    s.sprite = it->get<std::string>();
  }
  return true;
}

}  // namespace

bool ParseParticleSettings(std::string_view text, ParticleSettings& out, std::string& error) {
  // With exceptions turned off, a syntax error comes back as a discarded value, which is tested
  // next.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = "not JSON";
    return false;
  }
  return ReadSettings(doc, out, error);
}

float ParticleEmitter::Random() {
  // splitmix64: small, fast and the same on every platform.
  uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but stays below 1.
  return static_cast<float>(z >> 40) / static_cast<float>(1 << 24);
}

// Restarts from nothing. Resetting the stream to the seed makes each Play repeat the same
// particles, and setting wasAlive_ lets onFinished fire even if the effect emits none.
void ParticleEmitter::Play() {
  rng_ = settings.seed;
  particles_.clear();
  emitting_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  wasAlive_ = true;
  Emit(settings.burst);
}

// Does not call onFinished itself. The next Simulate with a positive step that finds no particles
// left does.
void ParticleEmitter::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
  const float pi = std::numbers::pi_v<float>;
  // The cap counts living particles. Those that do not fit are dropped, not saved for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
    Particle p;
    // The spread is centred on the angle: 90 with a spread of 60 gives directions from 60 to 120
    // degrees. Each particle draws five random numbers in a fixed order, so adding or moving a
    // draw changes how every seeded effect looks.
    float direction = (settings.angle + (Random() - 0.5f) * settings.spread) * pi / 180.f;
    float speed = Range(settings.speed);
    p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
    // The lower bound keeps the division by lifetime in Draw away from zero.
    p.lifetime = std::max(0.001f, Range(settings.lifetime));
    p.size = Range(settings.startSize);
    p.spin = Range(settings.rotationSpeed);
    particles_.push_back(p);
  }
  // Arms onFinished for particles emitted by hand, without Play.
  if (!particles_.empty()) wasAlive_ = true;
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so gravity already acts on this step's move.
    p.velocity.x += settings.gravity.x * dt;
    p.velocity.y += settings.gravity.y * dt;
    p.position.x += p.velocity.x * dt;
    p.position.y += p.velocity.y * dt;
    p.rotation += p.spin * dt;
  }
  // Expired particles go before new ones are emitted, which frees their room under maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) {
    cycleTime_ += dt;
    // The fraction of a particle is carried over. At rate 10 and steps of 0.25 s the debt is 2.5,
    // so 2 are emitted and 0.5 kept; the next step reaches 3 and emits 3.
    emitDebt_ += settings.rate * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    if (cycleTime_ >= settings.duration) {
      if (settings.loop) {
        // Keeps the time past the end, so 1.25 s in a 1 s cycle continues at 0.25. The minimum
        // avoids a remainder by zero. A step spanning several cycles still gives one burst.
        cycleTime_ = std::fmod(cycleTime_, std::max(0.001f, settings.duration));
        Emit(settings.burst);
      } else {
        emitting_ = false;
      }
    }
  }
  if (wasAlive_ && !isAlive()) {
    // Cleared before the callbacks run, so one that calls Play arms the next finish. The list is
    // copied because a callback may change it.
    wasAlive_ = false;
    auto copy = onFinished;
    for (auto& f : copy)
      if (f) f();
  }
}

void ParticleEmitter::Update(float dt) { Simulate(settings.unscaledTime ? engine().unscaledDeltaTime() : dt); }

void ParticleEmitter::Start() {
  if (settings.playOnAwake) Play();
}

void ParticleEmitter::Draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  if (!spriteLoaded_) {
    // The load is tried once, at the first draw with living particles, so settings.sprite is read
    // at that moment.
    spriteLoaded_ = true;
    sprite_ = LoadSprite(settings.sprite);
    if (!settings.sprite.empty() && !sprite_) return;
  }
  mesh_.Clear();
  const Rect uv = sprite_ ? sprite_->Uv() : Rect{0, 0, 1, 1};
  for (const Particle& p : particles_) {
    float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    // Interpolates the multiplier over life: size 16 with [1, 0] is 8 at half its lifetime.
    float size = p.size * (settings.sizeOverLife.x + (settings.sizeOverLife.y - settings.sizeOverLife.x) * life);
    const Color& a = settings.startColor;
    const Color& b = settings.endColor;
    Color c{a.r + (b.r - a.r) * life, a.g + (b.g - a.g) * life, a.b + (b.b - a.b) * life,
            (a.a + (b.a - a.a) * life) * ctx.opacity};
    Vec2 centre{ctx.worldPivot.x + p.position.x * ctx.worldScale.x, ctx.worldPivot.y - p.position.y * ctx.worldScale.y};
    float w = size * ctx.worldScale.x, h = size * ctx.worldScale.y;
    size_t first = mesh_.vertices.size();
    AppendQuad(mesh_, {centre.x - w / 2, centre.y - h / 2, w, h}, uv, c);
    // Turns the four corners just appended around the particle's centre. As y runs down here, a
    // positive angle turns clockwise on screen.
    if (p.rotation != 0) {
      const float rad = p.rotation * std::numbers::pi_v<float> / 180.f, cs = std::cos(rad), sn = std::sin(rad);
      for (size_t i = first; i < mesh_.vertices.size(); ++i) {
        Vec2& v = mesh_.vertices[i].position;
        float dx = v.x - centre.x, dy = v.y - centre.y;
        v = {centre.x + dx * cs - dy * sn, centre.y + dx * sn + dy * cs};
      }
    }
  }
  // One call for the whole effect.
  ctx.renderer->DrawGeometry(sprite_ ? sprite_->texture.get() : nullptr, mesh_.vertices, mesh_.indices);
}

void ParticleEmitter::ReadProperties(PropertyReader& props) {
  std::string effect;
  std::string error;
  if (props.Get("effect", effect) && !effect.empty()) {
    if (!Engine::HasCurrent() || !IsContentPath(effect)) {
      props.Error("\"effect\": bad path " + effect);
    } else {
      // The file goes straight into `settings`, so keys it lacks keep their present values.
      std::string text;
      if (!ReadFile(Engine::Current().layouts().contentRoot() + "/" + effect + ".json", text)) {
        props.Error("\"effect\" " + effect + ": cannot read");
      } else if (!ParseParticleSettings(text, settings, error)) {
        props.Error("\"effect\" " + effect + ": " + error);
      }
    }
  }
  // Inline keys refine (or replace) the file's.
  if (!ReadSettings(props.json(), settings, error)) props.Error(error);
}

// Copies the description only. Living particles, the random state and the onFinished listeners
// stay with the source.
void ParticleEmitter::OnInstantiated(const Component& source) {
  settings = static_cast<const ParticleEmitter&>(source).settings;
}

}  // namespace hemline
