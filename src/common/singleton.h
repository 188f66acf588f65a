// A component reached through Instance(): the stored instance, else the first
// T in the active scene, else a new object "<T> (Singleton)" carrying a new T,
// kept for the rest of the run.
#pragma once

#include <cassert>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/type_name.h"

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (instance_ != nullptr) return static_cast<T*>(instance_);
    engine::Scene* scene = engine::Scene::Active();
    assert(scene != nullptr && "Singleton reached without an active scene");
    if (T* found = scene->FindObjectOfType<T>(true)) {
      instance_ = found;
      return found;
    }
    engine::GameObject& holder = scene->CreateObject(engine::TypeName<T>() + " (Singleton)");
    T& created = holder.AddComponent<T>();
    instance_ = &created;
    return &created;
  }
  static bool HasInstance() { return instance_ != nullptr; }

 protected:
  Singleton() {
    if (instance_ == nullptr) instance_ = this;
  }
  ~Singleton() override {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline engine::Component* instance_ = nullptr;  // cast on read: T is not built yet in our constructor
};
