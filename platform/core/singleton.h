#pragma once
// Long-lived managers. MonoSingleton<T> is a component (usually on an object of
// the base scene) reached through T::Instance(); Singleton<T> is a plain object
// made on first use.
#include <string>
#include <typeinfo>

#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace hemline {

namespace singleton_detail {
// The object name a manager is created under: its registered name, else its C++ name.
std::string ObjectNameOf(const std::type_info& type);
}  // namespace singleton_detail

template <class T>
class MonoSingleton : public Component {
 public:
  // The live instance: the stored one; else any live T; else a new T on an
  // object named like the type (made if missing), kept across screen changes.
  static T* Instance() {
    if (_instance) return _instance;
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    if (T* found = engine.FindObjectOfType<T>()) {
      _instance = found;
      return _instance;
    }
    const std::string name = singleton_detail::ObjectNameOf(typeid(T));
    GameObject* holder = engine.FindObjectByName(name);
    if (!holder) holder = GameObject::Create(name);
    T* made = holder->AddComponent<T>();
    _instance = made;
    if (!holder->parent()) engine.DontDestroyOnLoad(holder);
    return _instance;
  }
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
