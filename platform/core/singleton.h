#pragma once
// Long-lived managers. MonoSingleton<T> is a component reached through
// T::Instance() once something made it; Singleton<T> is a plain object made on
// first use.
#include <string>
#include <typeinfo>

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace hemline {

namespace singleton_detail {
// A manager's name (the object it lives on, start-up errors): its registered name, else its C++ name.
std::string ObjectNameOf(const std::type_info& type);
}  // namespace singleton_detail

template <class T>
class MonoSingleton : public Component {
 public:
  // The live instance: the first one that woke up. Instance() never makes one:
  // the game's composition root (app/game/game_root.h) makes every manager, in
  // order, and a manager that was not made is null here.
  static T* Instance() { return _instance; }
  static bool HasInstance() { return _instance != nullptr; }
  static bool IsInit() { return _instance && _instance->_isInit; }

  // Subclasses that override these call the base first.
  void Awake() override {
    if (!_instance) {
      _instance = static_cast<T*>(this);
      GameObject* o = gameObject();
      if (!o->parent()) engine().DontDestroyOnLoad(o);
    }
  }
  virtual void Init() { _isInit = true; }
  void OnDestroy() override {
    // Only the stored instance forgets itself: a stray second one must not
    // leave the real manager unreachable.
    if (_instance == this) _instance = nullptr;
  }

 protected:
  bool _isInit = false;

 private:
  static inline T* _instance = nullptr;
};

template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }

 protected:
  Singleton() = default;
};

}  // namespace hemline
