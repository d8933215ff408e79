// Particle effects: seeded determinism, bursts and rates, lifetimes, gravity, the finished callback.
#include <string>

#include "platform/render/image_io.h"
#include "platform/ui/particle_emitter.h"
#include "ui_fixture.h"

namespace hemline {
namespace {

// Parses JSON effect descriptions into ParticleSettings, plays them on emitters and checks the
// live particle list or the pixels drawn. Time moves either with Step, which runs engine frames,
// or with Simulate, which advances one emitter by a given number of seconds. Play restarts an
// effect from its seed and emits the burst at once. Settings must be in place before the first
// Step, because an emitter starts by itself then unless playOnAwake is off.
class UiParticles : public test::UiTest {};

// The counts and bounds in the tests below are worked out from these numbers: 12 particles at
// once, then 30 a second for one second, each living 0.4 to 0.8 s.
const char* kSparkle = R"({"duration": 1, "loop": false, "rate": 30, "burst": 12,
  "lifetime": [0.4, 0.8], "speed": [100, 200], "angle": 90, "spread": 60,
  "gravity": [0, -800], "startSize": [8, 16], "sizeOverLife": [1, 0],
  "colorOverLife": ["#ffffffff", "#ffcc0000"], "seed": 7})";

TEST_F(UiParticles, TheSameSeedPlaysTheSameEffect) {
  MakeEngine();
  ParticleSettings settings;
  std::string error;
  ASSERT_TRUE(ParseParticleSettings(kSparkle, settings, error)) << error;
  auto* a = Make("A", nullptr, 0, 0, 10, 10)->AddComponent<ParticleEmitter>();
  auto* b = Make("B", nullptr, 0, 0, 10, 10)->AddComponent<ParticleEmitter>();
  a->settings = b->settings = settings;
  Step(20);
  ASSERT_EQ(a->particles().size(), b->particles().size());
  // Comparing by index also requires both emitters to create and remove particles in the same
  // order.
  for (size_t i = 0; i < a->particles().size(); ++i) {
    EXPECT_FLOAT_EQ(a->particles()[i].position.x, b->particles()[i].position.x);
    EXPECT_FLOAT_EQ(a->particles()[i].position.y, b->particles()[i].position.y);
  }
  // Replaying restarts the same stream; another seed gives another effect.
  b->Play();
  // Advancing b before a is replayed shows that the emitters draw from separate streams; with a
  // shared one, a would get later numbers.
  b->Simulate(0.1f);
  a->Play();
  a->Simulate(0.1f);
  EXPECT_FLOAT_EQ(a->particles()[0].velocity.x, b->particles()[0].velocity.x);
  // A new seed takes hold at the next Play. Only the x velocity is compared, which gravity does
  // not touch.
  b->settings.seed = 8;
  b->Play();
  b->Simulate(0.1f);
  EXPECT_NE(a->particles()[0].velocity.x, b->particles()[0].velocity.x);
}

TEST_F(UiParticles, BurstRateLifetimeAndGravityShapeTheEffect) {
  MakeEngine();
  auto* e = Make("Sparkle", nullptr, 0, 0, 10, 10)->AddComponent<ParticleEmitter>();
  std::string error;
  ASSERT_TRUE(ParseParticleSettings(kSparkle, e->settings, error)) << error;
  // Must come before the first Step, or the effect would already be running when the list is
  // checked for being empty.
  e->settings.playOnAwake = false;
  int finished = 0;
  e->onFinished.push_back([&] { ++finished; });
  Step();
  EXPECT_TRUE(e->particles().empty());
  e->Play();
  EXPECT_EQ(e->particles().size(), 12u);  // the burst
  for (const auto& p : e->particles()) {
    // Even 60 degrees away from vertical, the slowest speed of 100 would leave 100 * cos 60 = 50
    // upwards.
    EXPECT_GT(p.velocity.y, 0) << "a 60 degree cone around straight up";
    EXPECT_GE(p.lifetime, 0.4f);
    EXPECT_LE(p.lifetime, 0.8f);
  }
  // 0.3 s: all of the burst alive, 9 more from the rate, gravity already pulling down.
  for (int i = 0; i < 3; ++i) e->Simulate(0.1f);
  EXPECT_EQ(e->particles().size(), 21u);
  // The fastest particle starts at 200 and loses 800 * 0.3 = 240, so it is at -40 or below; the 1
  // is slack.
  EXPECT_LT(e->particles()[0].velocity.y, 200 * 1.f - 800 * 0.3f + 1);
  // After the emission second plus the longest life, everything is gone, reported once.
  for (int i = 0; i < 20; ++i) e->Simulate(0.1f);
  // 2.3 s have been simulated by now, past the latest possible end at 1 + 0.8 = 1.8 s.
  EXPECT_FALSE(e->isAlive());
  EXPECT_EQ(finished, 1);
  e->settings.maxParticles = 5;
  e->Play();
  // The cap cuts the burst of 12 to 5, and a finished emitter can be played again.
  EXPECT_EQ(e->particles().size(), 5u);
}

TEST_F(UiParticles, ParticlesAreDrawnAroundTheEmittersPivotInOneCall) {
  Engine& engine = MakeEngine(/*draw=*/true);
  auto* e = Make("Burst", nullptr, 300, 600, 20, 20)->AddComponent<ParticleEmitter>();
  std::string error;
  // No speed, no rate and a long life keep all 30 particles stacked on the pivot, and two equal
  // colours keep them red throughout.
  ASSERT_TRUE(ParseParticleSettings(R"({"burst": 30, "rate": 0, "speed": 0, "lifetime": 10, "startSize": 24,
      "colorOverLife": ["#ff0000", "#ff0000"], "loop": false})",
                                    e->settings, error))
      << error;
  Step();
  const std::string png = (dir_ / "fx.png").string();
  ASSERT_TRUE(engine.CaptureFrame(png));
  EXPECT_EQ(renderer_->DrawCallCount(), 1);
  Bitmap frame;
  ASSERT_TRUE(LoadImageFile(png, frame));
  auto px = [&](int x, int y) { return frame.rgba.data() + (static_cast<size_t>(y) * frame.width + x) * 4; };
  EXPECT_EQ(px(310, 610)[0], 255);  // the pivot: the middle of the 20 x 20 rect
  EXPECT_EQ(px(310, 610)[1], 0);
  EXPECT_EQ(px(340, 610)[0], 0);  // still particles stay 12 units around it
}

TEST_F(UiParticles, BadDescriptionsAreErrors) {
  ParticleSettings s;
  std::string error;
  EXPECT_FALSE(ParseParticleSettings(R"({"rate": "many"})", s, error));
  EXPECT_NE(error.find("rate"), std::string::npos);
  // This has one colour where kSparkle gives two, and three hex digits where the other colours
  // have six or eight; the test only asks that parsing fails.
  EXPECT_FALSE(ParseParticleSettings(R"({"colorOverLife": ["#fff"]})", s, error));
  EXPECT_FALSE(ParseParticleSettings("not json", s, error));
  WriteFile("layouts/Fx.json",
            R"({"name": "Fx", "components": [{"type": "ParticleEmitter", "effect": "Particle/None"}]})");
  Engine& engine = MakeEngine();
  // An effect name that cannot be found fails the whole scene, and the error repeats the name.
  EXPECT_EQ(engine.LoadScene("Fx"), nullptr);
  EXPECT_NE(engine.lastError().find("Particle/None"), std::string::npos) << engine.lastError();
}

}  // namespace
}  // namespace hemline
