// A component that, when created, adds an object pool to its own object and
// exposes it as the static Pool(); also stores itself as Instance().
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object_pool.h"

template <class T>
class PoolSingleton : public engine::Component {
 public:
  static T* Instance() { return static_cast<T*>(instance_); }
  static engine::ObjectPool* Pool() { return pool_; }

 protected:
  PoolSingleton() { instance_ = this; }
  ~PoolSingleton() override {
    if (instance_ == this) {
      instance_ = nullptr;
      pool_ = nullptr;
    }
  }
  void Awake() override {
    if (instance_ == this) pool_ = &gameObject().AddComponent<engine::ObjectPool>();
  }

 private:
  static inline engine::Component* instance_ = nullptr;  // cast on read: T is not built yet in our constructor
  static inline engine::ObjectPool* pool_ = nullptr;
};
