// The screen stack's two singleton shapes. SingletonMono<T> finds or creates
// like Singleton<T>, naming a created holder "@[<T>]"; ManualSingletonMono<T>
// only stores itself when created.
#pragma once

#include <cassert>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/type_name.h"

namespace mProject {

template <class T>
class SingletonMono : public engine::Component {
 public:
  static T* Instance() {
    if (instance_ != nullptr) return static_cast<T*>(instance_);
    engine::Scene* scene = engine::Scene::Active();
    assert(scene != nullptr && "SingletonMono reached without an active scene");
    if (T* found = scene->FindObjectOfType<T>(true)) {
      instance_ = found;
      return found;
    }
    engine::GameObject& holder = scene->CreateObject("@[" + engine::TypeName<T>() + "]");
    T& created = holder.AddComponent<T>();
    instance_ = &created;
    return &created;
  }

 protected:
  SingletonMono() {
    if (instance_ == nullptr) instance_ = this;
  }
  ~SingletonMono() override {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline engine::Component* instance_ = nullptr;  // cast on read: T is not built yet in our constructor
};

template <class T>
class ManualSingletonMono : public engine::Component {
 public:
  static T* Instance() { return static_cast<T*>(instance_); }

 protected:
  ManualSingletonMono() { instance_ = this; }
  ~ManualSingletonMono() override {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline engine::Component* instance_ = nullptr;  // cast on read: T is not built yet in our constructor
};

}  // namespace mProject
