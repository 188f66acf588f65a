/*
 * Runs the frame loop and owns the object tree. Register files a component in the per-pass lists
 * and in the queue for Start; Unregister nulls its slots, so loops that walk these lists by index
 * survive hooks that enable, disable or destroy things. Components store their own slot numbers,
 * which must be rewritten whenever entries move, as CompactLive and StartPending do. Step fixes
 * the order of the phases, and objects handed to Destroy stay in the tree until its last call,
 * FlushDestroyed.
 */
#include "engine/scene.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
Scene* g_active = nullptr;
}

Scene* Scene::Active() { return g_active; }

Scene::Scene(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)), root_(std::make_unique<GameObject>(*this, "<scene>")) {
  // Set by hand because the root has no parent to inherit from; CreateObject derives a new
  // object's state from its parent's flag.
  root_->activeInHierarchy_ = true;
  previousActive_ = g_active;
  g_active = this;
  for (PassList& p : passes_) p.items.reserve(256);
  pendingStart_.reserve(64);
}

Scene::~Scene() {
  routines_.StopEverything();
  while (root_->childCount() > 0) DestroyImmediate(*root_->GetChild(root_->childCount() - 1));
  routines_.StopEverything();  // anything OnDisable/OnDestroy started
  // Services go after the objects, whose OnDisable and OnDestroy hooks may still ask for one.
  services_.clear();
  if (g_active == this) g_active = previousActive_;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  GameObject* target = parent != nullptr ? parent : root_.get();
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  // Taken before the move below empties owned; the object itself keeps its address.
  GameObject& ref = *owned;
  ref.parent_ = target;
  target->children_.push_back(std::move(owned));
  ref.RefreshActive(target->activeInHierarchy_);
  return ref;
}

void Scene::Destroy(GameObject& object) {
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  pendingDestroy_.push_back(&object);
}

void Scene::DestroyImmediate(GameObject& object) {
  assert(&object != root_.get());
  // Set before the hooks run, so a Destroy of this same object from inside them returns at once.
  object.pendingDestroy_ = true;
  object.RefreshActive(false);
  object.NotifyDestroy();
  // Destroyed now: a Destroy still pending for it or below it must not run.
  for (auto& p : pendingDestroy_)
    if (p != nullptr && (p == &object || p->IsChildOf(object))) p = nullptr;
  auto& siblings = object.parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
  // Ownership leaves the list first, so the object is freed on return, when the siblings are
  // consistent again.
  std::unique_ptr<GameObject> doomed = std::move(*it);
  siblings.erase(it);
}

void Scene::FlushDestroyed() {
  // Index loop: OnDestroy hooks may destroy more objects.
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
    GameObject* o = pendingDestroy_[i];
    // Null when an earlier turn freed it: with a parent and then its child queued, destroying the
    // parent clears the child's entry.
    if (o == nullptr) continue;
    pendingDestroy_[i] = nullptr;
    DestroyImmediate(*o);
  }
  pendingDestroy_.clear();
}

void Scene::Register(Component* c) {
  for (int p = 0; p < kPassCount; ++p) {
    // Bit p stands for pass p: a value of 5 (bits 0 and 2) skips Update and FixedUpdate and joins
    // LateUpdate only.
    if ((c->idlePasses_ & (1u << p)) != 0) continue;  // known not to override this hook
    std::vector<Component*>& items = passes_[p].items;
    c->passIndex_[p] = static_cast<std::int32_t>(items.size());
    items.push_back(c);
  }
  if (!c->started_) {
    c->startIndex_ = static_cast<std::int32_t>(pendingStart_.size());
    pendingStart_.push_back(c);
  }
}

void Scene::Drop(Pass pass, Component* c) {
  std::int32_t& slot = c->passIndex_[pass];
  // A slot of -1 means not listed, so dropping twice does not count a hole twice.
  if (slot < 0) return;
  passes_[pass].items[static_cast<std::size_t>(slot)] = nullptr;
  slot = -1;
  ++passes_[pass].holes;
}

// Constant time: the slots are only cleared here; CompactLive closes the holes
// once they are half a list, so building or clearing a big board stays linear.
void Scene::Unregister(Component* c) {
  for (int p = 0; p < kPassCount; ++p) Drop(static_cast<Pass>(p), c);
  if (c->startIndex_ >= 0) {
    pendingStart_[static_cast<std::size_t>(c->startIndex_)] = nullptr;
    c->startIndex_ = -1;
  }
  // During a pass, compacting would shift components under its index or shrink the list below its
  // stored length.
  if (iterating_ == 0) CompactLive();
}

// Keeps the order of each list, which is its pass's order.
void Scene::CompactLive() {
  for (int p = 0; p < kPassCount; ++p) {
    PassList& list = passes_[p];
    // With 300 entries, 149 holes are left alone and 150 trigger the compaction.
    if (list.holes == 0 || list.holes * 2 < list.items.size()) continue;
    std::size_t out = 0;
    for (Component* c : list.items) {
      if (c == nullptr) continue;
      c->passIndex_[p] = static_cast<std::int32_t>(out);
      list.items[out++] = c;
    }
    list.items.resize(out);
    list.holes = 0;
  }
}

std::size_t Scene::HookedCount(int pass) const {
  const PassList& list = passes_[pass];
  return list.items.size() - list.holes;
}

void Scene::RunPass(Pass pass) {
  ++iterating_;
  std::vector<Component*>& items = passes_[pass].items;
  const std::size_t n = items.size();  // joined during the pass: next time
  const auto idle = static_cast<std::uint8_t>(1u << pass);
  for (std::size_t i = 0; i < n; ++i) {
    // The hook may disable or free c, so the slot is compared again afterwards before c is read.
    Component* c = items[i];
    // Fixed steps come before StartPending in a frame, so a new component gets no FixedUpdate
    // until the frame after its Start.
    if (c == nullptr || !c->started_) continue;
    switch (pass) {
      case kUpdatePass: c->Update(); break;
      case kLateUpdatePass: c->LateUpdate(); break;
      default: c->FixedUpdate(); break;
    }
    // Still in its slot (not disabled meanwhile) and found idle: off the list.
    if (items[i] == c && (c->idlePasses_ & idle) != 0) Drop(pass, c);
  }
  --iterating_;
  CompactLive();
}

void Scene::StartPending() {
  const std::size_t starting = pendingStart_.size();  // enabled during this pass: next frame
  for (std::size_t i = 0; i < starting; ++i) {
    Component* c = pendingStart_[i];
    if (c == nullptr) continue;
    // Queue entry and index are cleared before Start, so an Unregister from inside it finds
    // nothing to clear.
    pendingStart_[i] = nullptr;
    c->startIndex_ = -1;
    if (!c->live_ || c->started_) continue;
    // Set before the call, so a component that disables and re-enables itself in Start is not
    // queued again.
    c->started_ = true;
    c->Start();
  }
  // Removing the front moves the later entries down, so their stored indices are renumbered: after
  // three starts, index 3 becomes 0.
  pendingStart_.erase(pendingStart_.begin(), pendingStart_.begin() + static_cast<std::ptrdiff_t>(starting));
  for (std::size_t i = 0; i < pendingStart_.size(); ++i)
    if (Component* c = pendingStart_[i]) c->startIndex_ = static_cast<std::int32_t>(i);
}

void Scene::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  // A 0.05 s frame with 0.02 s steps runs two and carries 0.01 s over. The small tolerance keeps
  // rounding from delaying a step that is due.
  while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime && steps < maxFixedStepsPerFrame) {
    time_.inFixedStep = true;
    RunPass(kFixedUpdatePass);
    routines_.ResumeFixedStep();
    time_.inFixedStep = false;
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
  }
  if (steps == maxFixedStepsPerFrame) fixedAccumulator_ = 0.0;  // give up catching up
}

void Scene::Step() { Step(clock_->NextFrameDelta()); }

void Scene::Step(double unscaledDelta) {
  time_.frameCount += 1;
  time_.unscaledDeltaTime = static_cast<float>(unscaledDelta);
  time_.deltaTime = static_cast<float>(unscaledDelta * time_.timeScale);
  time_.unscaledTime += unscaledDelta;
  time_.time += unscaledDelta * time_.timeScale;
  routines_.BeginFrame(time_.frameCount, time_.time, time_.unscaledTime);

  // Indexed, with the size read each turn, because OnFrame may create a service and grow the
  // vector.
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->OnFrame(FramePhase::Input);
  RunFixedSteps();

  // Keeps Unregister from compacting while Start hooks run; the Update pass that follows compacts
  // at its end.
  ++iterating_;
  StartPending();
  --iterating_;
  RunPass(kUpdatePass);

  routines_.ResumeFrame();
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->OnFrame(FramePhase::AfterRoutines);

  RunPass(kLateUpdatePass);
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->OnFrame(FramePhase::LateUpdate);

  if (onRender) onRender();
  routines_.ResumeEndOfFrame();
  FlushDestroyed();
}

void Scene::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Scene::RunFor(double unscaledSeconds) {
  // Ten 0.1 s frames add up to slightly less than 1, and the tolerance keeps that from costing an
  // eleventh frame.
  const double end = time_.unscaledTime + unscaledSeconds - 1e-9;
  while (time_.unscaledTime < end) Step();
}

GameObject* Scene::Find(std::string_view path) const { return root_->Find(path); }

}  // namespace engine
