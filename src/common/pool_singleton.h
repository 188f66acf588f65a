// A component that, when created, adds an object pool to its own object and
// exposes it as the static Pool(); also stores itself as Instance().
#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object_pool.h"

template <class T>
class PoolSingleton : public engine::Component {
 public:
  static T* Instance() { return instance_; }
  static engine::ObjectPool* Pool() { return pool_; }

 protected:
  PoolSingleton() { instance_ = static_cast<T*>(this); }
  ~PoolSingleton() override {
    if (instance_ == static_cast<T*>(this)) {
      instance_ = nullptr;
      pool_ = nullptr;
    }
  }
  void Awake() override {
    if (instance_ == static_cast<T*>(this)) pool_ = &gameObject().AddComponent<engine::ObjectPool>();
  }

 private:
  static inline T* instance_ = nullptr;
  static inline engine::ObjectPool* pool_ = nullptr;
};
