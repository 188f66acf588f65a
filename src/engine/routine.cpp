/*
 * Runs coroutine routines for a scene and recycles their frames and task slots. Start gives a
 * routine a slot and resumes it to its first wait; the await functions record in the task what it
 * waits for, and the Resume passes continue tasks whose wait is over. Finish retires a task, wakes
 * its joiners and frees the slot. While passDepth_ is above zero, ended tasks leave null holes in
 * tasks_ so that indices stay valid; the outermost pass compacts them.
 */
#include "engine/routine.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "engine/component.h"
#include "engine/log.h"

namespace engine {

// --- frame allocator -----------------------------------------------------------

namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // pooled up to 4 KiB frames

// The link is written into the freed frame's own memory, so the lists need no storage of their
// own.
struct FreeNode {
  FreeNode* next;
};
std::array<FreeNode*, kClasses> g_freeFrames{};

// Rounds up to whole granules: 100 bytes give class 2, a 128-byte block. Class 63, 4032 bytes, is
// the largest pooled.
std::size_t SizeClass(std::size_t size) { return (size + kGranule - 1) / kGranule; }

// Timings are compared with a little slack so that sums of 1/60 s steps reach
// round numbers in the frame one expects.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void* RoutineFrameAllocator::Allocate(std::size_t size) {
  const std::size_t cls = SizeClass(size);
  if (cls >= kClasses) return ::operator new(size);
  if (FreeNode* node = g_freeFrames[cls]) {
    g_freeFrames[cls] = node->next;
    return node;
  }
  // The full class size is allocated, not just size, because the block may later serve any frame
  // of its class.
  return ::operator new(cls * kGranule);
}

// The size must be the one given to Allocate, or the block would join the list of another class.
void RoutineFrameAllocator::Free(void* p, std::size_t size) {
  const std::size_t cls = SizeClass(size);
  if (cls >= kClasses) {
    ::operator delete(p);
    return;
  }
  auto* node = static_cast<FreeNode*>(p);
  node->next = g_freeFrames[cls];
  g_freeFrames[cls] = node;
}

void RoutineFrameAllocator::Reserve(int count, std::size_t bytes) {
  const std::size_t last = std::min(SizeClass(bytes), kClasses - 1);
  for (std::size_t cls = 1; cls <= last; ++cls) {
    // Counting stops at count, so a list that is already long enough is neither walked to its end
    // nor extended.
    int have = 0;
    for (const FreeNode* node = g_freeFrames[cls]; node != nullptr && have < count; node = node->next) ++have;
    for (; have < count; ++have) {
      auto* node = static_cast<FreeNode*>(::operator new(cls * kGranule));
      node->next = g_freeFrames[cls];
      g_freeFrames[cls] = node;
    }
  }
}

// --- steps and waits -------------------------------------------------------------

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  // A nested step passes control straight to the routine awaiting it, so long chains of steps do
  // not deepen the stack.
  if (p.continuation) {
    p.task->current = p.continuation;
    return p.continuation;
  }
  // The root only marks itself finished. Its frame is destroyed later by Finish, once resume has
  // returned.
  p.task->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::StepAwaiter::await_suspend(Handle parent) noexcept {
  RoutineTask* task = parent.promise().task;
  // The child shares its parent's task, so a wait inside it suspends the whole routine and a later
  // Resume goes directly to the innermost step.
  child.promise().task = task;
  child.promise().continuation = parent;
  task->current = child;
  return child;
}

namespace detail {

void SetWait(Routine::Handle h, WaitKind kind, double amount) {
  RoutineTask* task = h.promise().task;
  const RoutineScheduler& s = *task->scheduler;
  task->current = h;
  task->wait = kind;
  // ResumeFrame compares this with the current frame, so a wait is never over in the frame in
  // which it began.
  task->waitFrame = s.frame_;
  switch (kind) {
    // The deadline is absolute: 0.5 seconds awaited at time 2.0 gives 2.5.
    case WaitKind::Seconds: task->until = s.time_ + amount; break;
    case WaitKind::RealSeconds: task->until = s.unscaledTime_ + amount; break;
    case WaitKind::EndOfFrame: task->waitPhase = s.endOfFramePhase_; break;
    case WaitKind::FixedStep: task->waitPhase = s.fixedPhase_; break;
    default: break;
  }
}

void SetPredicateWait(Routine::Handle h, void* object, bool (*test)(void*)) {
  RoutineTask* task = h.promise().task;
  task->current = h;
  task->wait = WaitKind::Predicate;
  task->waitFrame = task->scheduler->frame_;
  // The object sits in the suspended coroutine's frame and stays valid until that frame resumes or
  // is destroyed.
  task->predicateObject = object;
  task->predicate = test;
}

}  // namespace detail

bool RoutineHandle::running() const {
  return task_ != nullptr && task_->generation == generation_ && !task_->finished &&
         !task_->stopRequested;
}

bool RoutineHandle::JoinAwaiter::await_ready() const noexcept {
  // A slot is reused with a higher generation, so a mismatch means the awaited routine has ended.
  return target == nullptr || target->generation != generation || target->finished;
}

void RoutineHandle::JoinAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineTask* task = h.promise().task;
  task->current = h;
  task->wait = WaitKind::Join;
  task->waitFrame = task->scheduler->frame_;
  task->joinTarget = target;
  task->joinGeneration = generation;
  // Only tells Finish whether to search for joiners. A joiner that is stopped does not lower it,
  // which costs at most a needless search.
  ++target->joiners;
}

// --- scheduler -----------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

namespace {
constexpr std::size_t kBlock = 64;  // routine slots are made this many at a time
}  // namespace

// Each block is a separate array, so task pointers stay valid when blocks_ grows.
void RoutineScheduler::AddBlock() {
  blocks_.push_back(std::make_unique<RoutineTask[]>(kBlock));
  RoutineTask* block = blocks_.back().get();
  for (std::size_t i = 0; i < kBlock; ++i) {
    block[i].nextFree = free_;
    free_ = &block[i];
  }
}

void RoutineScheduler::Reserve(std::size_t count) {
  // Rounds up to whole blocks: a count of 100 needs 2 blocks, 128 slots.
  const std::size_t blocks = (count + kBlock - 1) / kBlock;
  if (blocks_.capacity() < blocks) blocks_.reserve(blocks);
  while (blocks_.size() < blocks) AddBlock();
  // Stopped routines leave holes in the run list until the pass ends.
  if (tasks_.capacity() < 2 * count) tasks_.reserve(2 * count);
}

RoutineTask* RoutineScheduler::Acquire() {
  if (free_ == nullptr) AddBlock();
  RoutineTask* task = free_;
  free_ = task->nextFree;
  task->nextFree = nullptr;
  return task;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine) return {};
  RoutineTask* task = Acquire();
  task->scheduler = this;
  task->owner = owner;
  task->root = std::move(routine);
  task->root.handle().promise().task = task;
  task->current = task->root.handle();
  task->wait = WaitKind::None;
  task->finished = false;
  task->stopRequested = false;
  task->joiners = 0;
  task->index = static_cast<std::int32_t>(tasks_.size());
  tasks_.push_back(task);
  ++active_;
  if (owner != nullptr) ++owner->routineCount_;
  // Made before Resume, because the routine may end during its first run. Finish then raises the
  // generation, and the handle correctly reports that it is not running.
  const RoutineHandle handle(task, task->generation);
  Resume(task);
  return handle;
}

void RoutineScheduler::Resume(RoutineTask* task) {
  task->wait = WaitKind::None;
  task->running = true;
  task->current.resume();
  task->running = false;
  // A coroutine cannot be destroyed while it executes, so an end or a stop requested from inside
  // is acted on here, after control has come back.
  if (task->finished || task->stopRequested) Finish(task);
}

void RoutineScheduler::Finish(RoutineTask* task) {
  ++passDepth_;  // keeps slots in place while joiners resume below
  const std::uint32_t generation = task->generation;
  // Raised before any joiner runs, so they already see this routine as ended. The old value is
  // kept to recognise the joiners.
  ++task->generation;  // handles to it no longer run
  if (task->owner != nullptr) --task->owner->routineCount_;
  tasks_[static_cast<std::size_t>(task->index)] = nullptr;
  hasHoles_ = true;
  --active_;
  // The exception lives in the root's promise and must be read before Reset destroys it.
  if (task->finished && task->root.handle().promise().error) {
    try {
      std::rethrow_exception(task->root.handle().promise().error);
    } catch (const std::exception& e) {
      Log::Error("routine ended by an exception: ", e.what());
    } catch (...) {
      Log::Error("routine ended by an unknown exception");
    }
  }
  task->root.Reset();  // destroys every nested step's frame too
  task->owner = nullptr;
  task->current = {};
  if (task->joiners > 0) {
    task->joiners = 0;
    // Size and element are read anew each time, since a resumed joiner may start routines and make
    // the vector reallocate.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
      RoutineTask* t = tasks_[i];
      if (t != nullptr && !t->running && t->wait == WaitKind::Join && t->joinTarget == task &&
          t->joinGeneration == generation)
        Resume(t);
    }
  }
  // Freed only after the joiners have run, so a routine they start cannot take this slot during
  // the search.
  task->nextFree = free_;
  free_ = task;
  if (--passDepth_ == 0) Compact();
}

void RoutineScheduler::Stop(RoutineHandle& handle) {
  RoutineTask* task = handle.task_;
  if (task != nullptr && task->generation == handle.generation_ && !task->finished) StopOrDefer(task);
  // The caller's handle is cleared even if the routine had already ended or its slot was reused.
  handle = {};
}

// A running routine (one that stops itself or its owner) ends at its next wait.
// Its owner lets go of it at once: the owner may be freed before that wait
// (DestroyImmediate from inside the routine).
void RoutineScheduler::StopOrDefer(RoutineTask* task) {
  if (!task->running) {
    Finish(task);
    return;
  }
  task->stopRequested = true;
  if (task->owner != nullptr) --std::exchange(task->owner, nullptr)->routineCount_;
}

void RoutineScheduler::StopAll(Component* owner) {
  ++passDepth_;
  // The owner's count ends the search early once its last routine is gone.
  for (std::size_t i = 0; i < tasks_.size() && owner->routineCount_ > 0; ++i)
    if (RoutineTask* t = tasks_[i]; t != nullptr && t->owner == owner) StopOrDefer(t);
  if (--passDepth_ == 0) Compact();
}

void RoutineScheduler::StopEverything() {
  ++passDepth_;
  for (std::size_t i = 0; i < tasks_.size(); ++i)
    if (RoutineTask* t = tasks_[i]) StopOrDefer(t);
  if (--passDepth_ == 0) Compact();
}

// Keeps the order of the remaining tasks and renumbers them: A, null, C becomes A, C, and C's
// index drops from 2 to 1. Writing never overtakes reading.
void RoutineScheduler::Compact() {
  if (!hasHoles_) return;
  std::size_t out = 0;
  for (RoutineTask* t : tasks_) {
    if (t == nullptr) continue;
    t->index = static_cast<std::int32_t>(out);
    tasks_[out++] = t;
  }
  tasks_.resize(out);
  hasHoles_ = false;
}

void RoutineScheduler::BeginFrame(std::int64_t frame, double time, double unscaledTime) {
  frame_ = frame;
  time_ = time;
  unscaledTime_ = unscaledTime;
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
  ++passDepth_;
  const std::size_t count = tasks_.size();  // routines started during the pass wait for the next
  for (std::size_t i = 0; i < count; ++i) {
    // Read at its turn, because a routine resumed earlier in the pass may have stopped this one
    // and left a hole.
    RoutineTask* t = tasks_[i];
    if (t != nullptr && !t->running && ready(*t)) Resume(t);
  }
  --passDepth_;
  if (passDepth_ == 0) Compact();
}

void RoutineScheduler::ResumeFrame() {
  ResumeWhere([this](const RoutineTask& t) {
    if (t.waitFrame >= frame_) return false;
    switch (t.wait) {
      case WaitKind::NextFrame: return true;
      case WaitKind::Seconds: return time_ + kTimeSlack >= t.until;
      case WaitKind::RealSeconds: return unscaledTime_ + kTimeSlack >= t.until;
      case WaitKind::Predicate: return t.predicate(t.predicateObject);
      // End-of-frame and fixed-step waits have their own passes, and joins are resumed by Finish.
      default: return false;
    }
  });
}

void RoutineScheduler::ResumeEndOfFrame() {
  // Raised before the pass, so a wait begun during it is left for the next. Going from 4 to 5,
  // waits marked 4 resume, while one begun meanwhile is marked 5 and needs 6.
  const std::uint32_t phase = ++endOfFramePhase_;
  ResumeWhere([phase](const RoutineTask& t) {
    return t.wait == WaitKind::EndOfFrame && t.waitPhase < phase;
  });
}

void RoutineScheduler::ResumeFixedStep() {
  // A serial is used instead of the frame number, so a wait can end at a fixed step within the
  // frame in which it began, and several steps in one frame count separately.
  const std::uint32_t phase = ++fixedPhase_;
  ResumeWhere([phase](const RoutineTask& t) {
    return t.wait == WaitKind::FixedStep && t.waitPhase < phase;
  });
}

}  // namespace engine
