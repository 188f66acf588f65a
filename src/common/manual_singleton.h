// A component that stores itself as the static instance when it is created.
// Nothing is created on demand: Instance() is null until the scene made one.
#pragma once

#include "engine/component.h"

template <class T>
class ManualSingleton : public engine::Component {
 public:
  static T* Instance() { return instance_; }

 protected:
  ManualSingleton() { instance_ = static_cast<T*>(this); }
  ~ManualSingleton() override {
    if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
};
