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
  root_->activeInHierarchy_ = true;
  previousActive_ = g_active;
  g_active = this;
  live_.reserve(256);
  pendingStart_.reserve(64);
}

Scene::~Scene() {
  routines_.StopEverything();
  while (root_->childCount() > 0) DestroyImmediate(*root_->GetChild(root_->childCount() - 1));
  routines_.StopEverything();  // anything OnDisable/OnDestroy started
  services_.clear();
  if (g_active == this) g_active = previousActive_;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  GameObject* target = parent != nullptr ? parent : root_.get();
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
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
  object.pendingDestroy_ = true;
  object.RefreshActive(false);
  object.NotifyDestroy();
  for (auto& p : pendingDestroy_)
    if (p != nullptr && p != &object && p->IsChildOf(object)) p = nullptr;
  auto& siblings = object.parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
  std::unique_ptr<GameObject> doomed = std::move(*it);
  siblings.erase(it);
}

void Scene::FlushDestroyed() {
  // Index loop: OnDestroy hooks may destroy more objects.
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
    GameObject* o = pendingDestroy_[i];
    if (o == nullptr) continue;
    pendingDestroy_[i] = nullptr;
    DestroyImmediate(*o);
  }
  pendingDestroy_.clear();
}

void Scene::Register(Component* c) {
  c->sceneIndex_ = static_cast<std::int32_t>(live_.size());
  live_.push_back(c);
  if (!c->started_) {
    c->startIndex_ = static_cast<std::int32_t>(pendingStart_.size());
    pendingStart_.push_back(c);
  }
}

// Constant time: the slots are only cleared here; CompactLive closes the holes
// once they are half the list, so building or clearing a big board stays linear.
void Scene::Unregister(Component* c) {
  if (c->sceneIndex_ >= 0) {
    live_[static_cast<std::size_t>(c->sceneIndex_)] = nullptr;
    c->sceneIndex_ = -1;
    ++liveHoles_;
  }
  if (c->startIndex_ >= 0) {
    pendingStart_[static_cast<std::size_t>(c->startIndex_)] = nullptr;
    c->startIndex_ = -1;
  }
  if (iterating_ == 0) CompactLive();
}

// Keeps the order of the live components, which is their update order.
void Scene::CompactLive() {
  if (liveHoles_ == 0 || liveHoles_ * 2 < live_.size()) return;
  std::size_t out = 0;
  for (Component* c : live_) {
    if (c == nullptr) continue;
    c->sceneIndex_ = static_cast<std::int32_t>(out);
    live_[out++] = c;
  }
  live_.resize(out);
  liveHoles_ = 0;
}

void Scene::StartPending() {
  const std::size_t starting = pendingStart_.size();  // enabled during this pass: next frame
  for (std::size_t i = 0; i < starting; ++i) {
    Component* c = pendingStart_[i];
    if (c == nullptr) continue;
    pendingStart_[i] = nullptr;
    c->startIndex_ = -1;
    if (!c->live_ || c->started_) continue;
    c->started_ = true;
    c->Start();
  }
  pendingStart_.erase(pendingStart_.begin(), pendingStart_.begin() + static_cast<std::ptrdiff_t>(starting));
  for (std::size_t i = 0; i < pendingStart_.size(); ++i)
    if (Component* c = pendingStart_[i]) c->startIndex_ = static_cast<std::int32_t>(i);
}

void Scene::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime && steps < maxFixedStepsPerFrame) {
    time_.inFixedStep = true;
    ++iterating_;
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (Component* c = live_[i]; c != nullptr && c->started_) c->FixedUpdate();
    --iterating_;
    CompactLive();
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

  for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->OnFrame(FramePhase::Input);
  RunFixedSteps();

  ++iterating_;
  StartPending();
  const std::size_t updating = live_.size();
  for (std::size_t i = 0; i < updating; ++i)
    if (Component* c = live_[i]; c != nullptr && c->started_) c->Update();
  --iterating_;
  CompactLive();

  routines_.ResumeFrame();
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->OnFrame(FramePhase::AfterRoutines);

  ++iterating_;
  const std::size_t late = live_.size();
  for (std::size_t i = 0; i < late; ++i)
    if (Component* c = live_[i]; c != nullptr && c->started_) c->LateUpdate();
  --iterating_;
  CompactLive();
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->OnFrame(FramePhase::LateUpdate);

  if (onRender) onRender();
  routines_.ResumeEndOfFrame();
  FlushDestroyed();
}

void Scene::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Scene::RunFor(double unscaledSeconds) {
  const double end = time_.unscaledTime + unscaledSeconds - 1e-9;
  while (time_.unscaledTime < end) Step();
}

GameObject* Scene::Find(std::string_view path) const { return root_->Find(path); }

}  // namespace engine
