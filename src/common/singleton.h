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
    if (instance_ != nullptr) return instance_;
    engine::Scene* scene = engine::Scene::Active();
    assert(scene != nullptr && "Singleton reached without an active scene");
    if (T* found = scene->FindObjectOfType<T>(true)) {
      instance_ = found;
      return instance_;
    }
    engine::GameObject& holder = scene->CreateObject(engine::TypeName<T>() + " (Singleton)");
    instance_ = &holder.AddComponent<T>();
    return instance_;
  }
  static bool HasInstance() { return instance_ != nullptr; }

 protected:
  Singleton() {
    if (instance_ == nullptr) instance_ = static_cast<T*>(this);
  }
  ~Singleton() override {
    if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
};
