// A component that stores itself as the static instance when it is created.
// Nothing is created on demand: Instance() is null until the scene made one.
#pragma once

#include "engine/component.h"

template <class T>
class ManualSingleton : public engine::Component {
 public:
  static T* Instance() { return static_cast<T*>(instance_); }

 protected:
  ManualSingleton() { instance_ = this; }
  ~ManualSingleton() override {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline engine::Component* instance_ = nullptr;  // cast on read: T is not built yet in our constructor
};
