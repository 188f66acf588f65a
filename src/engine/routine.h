// Timed routines as C++20 coroutines.
//
//   Routine Blink(SpriteRenderer& s) {
//     for (int i = 0; i < 3; ++i) {
//       s.color.a = 0; co_await WaitForSeconds(0.1f);
//       s.color.a = 1; co_await NextFrame();
//     }
//   }
//   handle = StartRoutine(Blink(sprite));   // runs at once up to its first wait
//
// Waits, checked once per frame after the updates (Scene::Step):
//   NextFrame()                 resumes in the next frame;
//   WaitForSeconds(s)           scaled time, resumes in the first later frame at or past s
//                               (s <= 0 behaves like NextFrame);
//   WaitForSecondsRealtime(s)   the same on unscaled time;
//   WaitForEndOfFrame()         after everything else of this frame (rendering included);
//   WaitForFixedUpdate()        after the next fixed step;
//   WaitUntil(f) / WaitWhile(f) checked at once, then once per frame;
//   co_await handle             until a started routine ends (at once if it has ended);
//   co_await OtherRoutine()     runs it as a step of this one, to its end.
// Stopping a routine destroys its frame and every nested step's frame. A routine
// stopped while it runs (by itself, or by stopping or destroying its owner, even
// with DestroyImmediate) carries on to its next wait and ends there; it stops
// counting for its owner at once. Frames come from a size-class free list, so
// steady play allocates nothing.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineTask;

// Size-class free lists for coroutine frames; never returns memory to the system.
class RoutineFrameAllocator {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* p, std::size_t size);
  // Fills the free list of every size class up to bytes with count frames,
  // so that many routines of any such size can start without allocating.
  static void Reserve(int count, std::size_t bytes);
};

enum class WaitKind : std::uint8_t {
  None,
  NextFrame,
  Seconds,
  RealSeconds,
  EndOfFrame,
  FixedStep,
  Predicate,
  Join,
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one as a step
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { error = std::current_exception(); }

    static void* operator new(std::size_t size) { return RoutineFrameAllocator::Allocate(size); }
    static void operator delete(void* p, std::size_t size) { RoutineFrameAllocator::Free(p, size); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle handle() const { return handle_; }
  void Reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  // Awaiting a Routine runs it as a nested step.
  struct StepAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  StepAwaiter operator co_await() && noexcept { return {handle_}; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Names a started routine. Safe to keep after the routine ended; a default
// handle names nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool running() const;
  explicit operator bool() const { return running(); }

  struct JoinAwaiter {
    RoutineTask* target;
    std::uint32_t generation;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
  };
  JoinAwaiter operator co_await() const noexcept { return {task_, generation_}; }

 private:
  friend class RoutineScheduler;
  RoutineHandle(RoutineTask* task, std::uint32_t generation) : task_(task), generation_(generation) {}
  RoutineTask* task_ = nullptr;
  std::uint32_t generation_ = 0;
};

// --- waits -------------------------------------------------------------------

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double amount);
void SetPredicateWait(Routine::Handle h, void* object, bool (*test)(void*));
}  // namespace detail

struct TimedWait {
  WaitKind kind;
  double amount;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { detail::SetWait(h, kind, amount); }
  void await_resume() const noexcept {}
};

inline TimedWait NextFrame() { return {WaitKind::NextFrame, 0.0}; }
inline TimedWait WaitForSeconds(double seconds) { return {WaitKind::Seconds, seconds}; }
inline TimedWait WaitForSecondsRealtime(double seconds) { return {WaitKind::RealSeconds, seconds}; }
inline TimedWait WaitForEndOfFrame() { return {WaitKind::EndOfFrame, 0.0}; }
inline TimedWait WaitForFixedUpdate() { return {WaitKind::FixedStep, 0.0}; }

// The predicate lives in the awaiting routine's frame while it waits.
template <class F, bool Until>
struct PredicateWait {
  F predicate;
  bool Satisfied() { return static_cast<bool>(predicate()) == Until; }
  bool await_ready() { return Satisfied(); }
  void await_suspend(Routine::Handle h) noexcept {
    detail::SetPredicateWait(h, this, [](void* self) { return static_cast<PredicateWait*>(self)->Satisfied(); });
  }
  void await_resume() const noexcept {}
};

template <class F>
PredicateWait<F, true> WaitUntil(F predicate) {
  return {std::move(predicate)};
}
template <class F>
PredicateWait<F, false> WaitWhile(F predicate) {
  return {std::move(predicate)};
}

// --- scheduler ---------------------------------------------------------------

struct RoutineTask {
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  Routine root;
  std::coroutine_handle<> current;  // innermost suspended step
  WaitKind wait = WaitKind::None;
  double until = 0.0;
  std::int64_t waitFrame = 0;       // frame in which the wait began
  std::uint32_t waitPhase = 0;      // end-of-frame / fixed-step serial the wait began in
  void* predicateObject = nullptr;
  bool (*predicate)(void*) = nullptr;
  RoutineTask* joinTarget = nullptr;
  std::uint32_t joinGeneration = 0;
  RoutineTask* nextFree = nullptr;
  std::uint32_t generation = 1;
  std::int32_t index = -1;  // slot in the scheduler's list
  int joiners = 0;          // tasks waiting for this one
  bool finished = false;    // the root step has run to its end
  bool running = false;     // inside resume right now
  bool stopRequested = false;
};

// Runs every routine of a scene. Resume passes are called by Scene::Step.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle& handle);
  void StopAll(Component* owner);
  void StopEverything();

  // Called by the scene at the start of each frame, after the clock advanced.
  void BeginFrame(std::int64_t frame, double time, double unscaledTime);
  void ResumeFrame();
  void ResumeEndOfFrame();
  void ResumeFixedStep();

  std::size_t activeCount() const { return active_; }
  // Room for count routines at once (their slots and the run list), so that
  // starting up to that many allocates nothing. Tops up only.
  void Reserve(std::size_t count);

 private:
  friend void detail::SetWait(Routine::Handle, WaitKind, double);
  friend void detail::SetPredicateWait(Routine::Handle, void*, bool (*)(void*));
  friend struct RoutineHandle::JoinAwaiter;
  friend class Routine;

  RoutineTask* Acquire();
  void AddBlock();
  void Resume(RoutineTask* task);
  void Finish(RoutineTask* task);
  void StopOrDefer(RoutineTask* task);
  void Compact();
  void Wake(RoutineTask* task);
  template <class Ready>
  void ResumeWhere(Ready ready);

  std::vector<RoutineTask*> tasks_;
  std::vector<std::unique_ptr<RoutineTask[]>> blocks_;
  RoutineTask* free_ = nullptr;
  std::size_t active_ = 0;
  std::int64_t frame_ = 0;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  std::uint32_t endOfFramePhase_ = 0;
  std::uint32_t fixedPhase_ = 0;
  bool hasHoles_ = false;
  int passDepth_ = 0;
};

}  // namespace engine
