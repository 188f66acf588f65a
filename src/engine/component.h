// Base of every behaviour attached to a GameObject.
//
// Lifecycle, as the game relies on it:
//   Awake      once, when the object is first active in the hierarchy (at
//              AddComponent if it already is), even if the component is disabled;
//   OnEnable   whenever it becomes enabled and active in the hierarchy;
//   Start      once, at the start of the first frame's update pass after it was
//              enabled, before its first Update;
//   Update / LateUpdate / FixedUpdate   every frame (fixed step) while enabled;
//   OnDisable  when it stops being enabled and active;
//   OnDestroy  once, when its object is destroyed (only if it had awoken).
// Deactivating the object stops the routines this component started; disabling
// only the component does not.
#pragma once

#include <cstdint>

#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const { return live_; }
  bool started() const { return started_; }

  template <class T>
  T* GetComponent() const;

  // Starts the routine at once, up to its first wait. Refused (with a warning)
  // while the object is inactive, as the routine could never run.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();
  int runningRoutineCount() const { return routineCount_; }

  // Once, when an ObjectPool builds the instance this component is in
  // (inactive, before its Awake): setup that would otherwise allocate at the
  // first spawn in play, such as components Awake adds or room for names.
  virtual void OnPoolBuild() {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base bodies tell the scene the hook is not overridden, so it stops
  // calling it: an override must not call them.
  virtual void Update() { idlePasses_ |= 1u << 0; }
  virtual void LateUpdate() { idlePasses_ |= 1u << 1; }
  virtual void FixedUpdate() { idlePasses_ |= 1u << 2; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  std::int32_t passIndex_[3] = {-1, -1, -1};  // slots in the scene's Update, LateUpdate, FixedUpdate lists
  std::uint8_t idlePasses_ = 0;                // bit p: hook p found not overridden
  std::int32_t startIndex_ = -1;  // slot in the scene's list of components to start
  int routineCount_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;       // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
};

}  // namespace engine
