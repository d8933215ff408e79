// Managers reached through Instance(): the one that was made, never one made
// on demand, and never lost to a stray second instance.
#include <gtest/gtest.h>

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/singleton.h"

namespace hemline {

// Passing itself to the base gives this type an instance slot of its own. It adds no members, so
// the tests see the base's behaviour alone.
class AudioDesk : public MonoSingleton<AudioDesk> {};
HEMLINE_REGISTER_COMPONENT(AudioDesk);

namespace {

TEST(MonoSingleton, InstanceIsTheOneMadeAndNeverMakesOne) {
  Engine engine({});
  EXPECT_EQ(AudioDesk::Instance(), nullptr);
  // The lookup above must not have left an object behind as a side effect.
  EXPECT_EQ(engine.FindObjectByName("AudioDesk"), nullptr);
  AudioDesk* desk = GameObject::Create("Desk")->AddComponent<AudioDesk>();
  EXPECT_EQ(AudioDesk::Instance(), desk);
  // Being the instance and being initialised are separate states: adding the component gives the
  // first, Init the second.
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
  // The stray's removal must not clear the slot held by first, and the Step lets a whole frame
  // pass before that is checked.
  GameObject::Destroy(b);
  engine.Step(1 / 60.f);
  EXPECT_EQ(AudioDesk::Instance(), first);
  GameObject::Destroy(a);
  engine.Step(1 / 60.f);
  EXPECT_FALSE(AudioDesk::HasInstance());
}

TEST(MonoSingleton, AnEngineTeardownForgetsTheInstance) {
  {
    // No Destroy here: leaving the scope with the object still alive must clear the slot as well,
    // or it would point into a dead engine.
    Engine engine({});
    GameObject::Create("Desk")->AddComponent<AudioDesk>();
    EXPECT_TRUE(AudioDesk::HasInstance());
  }
  EXPECT_FALSE(AudioDesk::HasInstance());
  // Unlike MonoSingleton, a plain Singleton needs nobody to make it first. The second call sees
  // the first call's increment, so both reach the same object.
  struct Counter : Singleton<Counter> {
    int n = 0;
  };
  ++Counter::Instance().n;
  EXPECT_EQ(Counter::Instance().n, 1);
}

}  // namespace
}  // namespace hemline
