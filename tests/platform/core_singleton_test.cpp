// Managers reached through Instance(): found, created on demand, and never
// lost to a stray second instance.
#include <gtest/gtest.h>

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/singleton.h"

namespace hemline {

class AudioDesk : public MonoSingleton<AudioDesk> {};
HEMLINE_REGISTER_COMPONENT(AudioDesk);

namespace {

TEST(MonoSingleton, CreatesOnDemandOnAnObjectNamedLikeTheType) {
  Engine engine({});
  AudioDesk* desk = AudioDesk::Instance();
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->gameObject()->name(), "AudioDesk");
  EXPECT_EQ(AudioDesk::Instance(), desk);
  EXPECT_FALSE(AudioDesk::IsInit());
  desk->Init();
  EXPECT_TRUE(AudioDesk::IsInit());
}

TEST(MonoSingleton, FirstInstanceWinsAndSurvivesAStraySecond) {
  Engine engine({});
  GameObject* a = GameObject::Create("Managers");
  AudioDesk* first = a->AddComponent<AudioDesk>();
  GameObject* b = GameObject::Create("Stray");
  b->AddComponent<AudioDesk>();
  EXPECT_EQ(AudioDesk::Instance(), first);
  GameObject::Destroy(b);
  engine.Step(1 / 60.f);
  EXPECT_EQ(AudioDesk::Instance(), first);
  GameObject::Destroy(a);
  engine.Step(1 / 60.f);
  EXPECT_FALSE(AudioDesk::HasInstance());
}

TEST(MonoSingleton, AnEngineTeardownForgetsTheInstance) {
  { Engine engine({}); AudioDesk::Instance(); }
  EXPECT_FALSE(AudioDesk::HasInstance());
  struct Counter : Singleton<Counter> { int n = 0; };
  ++Counter::Instance().n;
  EXPECT_EQ(Counter::Instance().n, 1);
}

}  // namespace
}  // namespace hemline
