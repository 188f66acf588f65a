// The world of one running game: its objects, clock, routines and services.
//
// One frame (Step):
//   1. the clock advances (scaled by timeScale), frameCount += 1
//   2. services' Input phase (pointer events)
//   3. fixed steps that fit the elapsed time: FixedUpdate, then fixed-step waits
//   4. Start of components enabled since the last frame, then Update
//   5. routine waits (next frame, seconds, conditions)
//   6. services' AfterRoutines phase (tweens, animations)
//   7. LateUpdate
//   8. the render callback, if any
//   9. end-of-frame waits
//  10. objects destroyed during the frame go away
// Each pass runs components in the order they were last enabled; one enabled
// during a pass joins from the next pass on (one that never started, from the
// next frame's Start). A pass calls only the components that override its
// hook: the base hook's first call takes a component off that pass's list
// for good, so idle components cost nothing per frame. Enabling and disabling
// cost constant time (amortised), so building or clearing a big board stays
// linear in its objects.
// The most recently constructed live Scene is the active one that Time and the
// singletons read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/small_function.h"
#include "engine/time.h"

namespace engine {

enum class FramePhase { Input, AfterRoutines, LateUpdate };

// A per-scene facility (tweens, input, audio...) created on first use.
class Camera;

class SceneService {
 public:
  virtual ~SceneService() = default;
  virtual void OnFrame(FramePhase /*phase*/) {}
};

class Scene {
 public:
  explicit Scene(std::unique_ptr<Clock> clock = std::make_unique<FixedClock>());
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene* Active();

  // A new active object, at the root or under parent.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Disables, calls OnDestroy and frees at the end of the frame.
  void Destroy(GameObject& object);
  void DestroyImmediate(GameObject& object);

  void Step();                           // one frame on the scene's clock
  void Step(double unscaledDelta);       // one frame of the given length
  void RunFrames(int frames);
  void RunFor(double unscaledSeconds);   // whole frames until at least this much passed
  // Steps until pred() holds or maxSeconds of clock time passed; returns pred().
  template <class Pred>
  bool RunUntil(Pred pred, double maxSeconds) {
    const double end = time_.unscaledTime + maxSeconds;
    while (!pred()) {
      if (time_.unscaledTime >= end) return false;
      Step();
    }
    return true;
  }

  FrameTime& time() { return time_; }
  const FrameTime& time() const { return time_; }
  Clock& clock() { return *clock_; }
  void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
  RoutineScheduler& routines() { return routines_; }

  template <class T>
  T& Service() {
    const std::type_index key(typeid(T));
    for (auto& [k, s] : services_)
      if (k == key) return static_cast<T&>(*s);
    services_.emplace_back(key, std::make_unique<T>(*this));
    return static_cast<T&>(*services_.back().second);
  }
  // The service if something created it already; never creates it.
  template <class T>
  T* FindService() const {
    const std::type_index key(typeid(T));
    for (const auto& [k, s] : services_)
      if (k == key) return static_cast<T*>(s.get());
    return nullptr;
  }

  // Finds by name among root objects, or by "root/child" path.
  GameObject* Find(std::string_view path) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (std::size_t i = 0; i < root_->childCount(); ++i)
      if (T* t = root_->GetChild(i)->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  std::size_t rootCount() const { return root_->childCount(); }
  GameObject* GetRoot(std::size_t index) const { return root_->GetChild(index); }

  // How many live components a pass still calls (diagnostics and tests):
  // 0 Update, 1 LateUpdate, 2 FixedUpdate.
  std::size_t HookedCount(int pass) const;

  // The cameras live now (enabled, active in the hierarchy), in no order:
  // Camera keeps it, so finding the main one needs no walk of the scene
  // when there is one.
  const std::vector<Camera*>& liveCameras() const { return liveCameras_; }

  // Drawn between LateUpdate and the end-of-frame waits.
  SmallFunction<void()> onRender;

  int maxFixedStepsPerFrame = 8;
  // False where nothing is ever drawn (the level bot): particle systems keep
  // their clocks and events but emit no particles, which only a renderer reads.
  bool particlesDrawn = true;

 private:
  friend class GameObject;
  friend class Component;
  friend class Camera;

  enum Pass : int { kUpdatePass, kLateUpdatePass, kFixedUpdatePass, kPassCount };
  struct PassList {
    std::vector<Component*> items;  // enable order; null: a cleared slot
    std::size_t holes = 0;
  };

  void Register(Component* c);
  void Unregister(Component* c);
  void RunPass(Pass pass);
  void Drop(Pass pass, Component* c);
  void CompactLive();
  void StartPending();
  void RunFixedSteps();
  void FlushDestroyed();

  std::unique_ptr<Clock> clock_;
  FrameTime time_;
  double fixedAccumulator_ = 0.0;
  RoutineScheduler routines_;
  std::unique_ptr<GameObject> root_;
  PassList passes_[kPassCount];
  std::vector<Component*> pendingStart_;
  std::vector<Camera*> liveCameras_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<std::pair<std::type_index, std::unique_ptr<SceneService>>> services_;
  int iterating_ = 0;
  Scene* previousActive_ = nullptr;
};

}  // namespace engine
