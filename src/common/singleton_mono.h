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
    if (instance_ != nullptr) return instance_;
    engine::Scene* scene = engine::Scene::Active();
    assert(scene != nullptr && "SingletonMono reached without an active scene");
    if (T* found = scene->FindObjectOfType<T>(true)) {
      instance_ = found;
      return instance_;
    }
    engine::GameObject& holder = scene->CreateObject("@[" + engine::TypeName<T>() + "]");
    instance_ = &holder.AddComponent<T>();
    return instance_;
  }

 protected:
  SingletonMono() {
    if (instance_ == nullptr) instance_ = static_cast<T*>(this);
  }
  ~SingletonMono() override {
    if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
};

template <class T>
class ManualSingletonMono : public engine::Component {
 public:
  static T* Instance() { return instance_; }

 protected:
  ManualSingletonMono() { instance_ = static_cast<T*>(this); }
  ~ManualSingletonMono() override {
    if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace mProject
