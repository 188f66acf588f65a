#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {
namespace {

template <class F>
void VisitTree(GameObject& object, F& f) {
  for (const auto& c : object.components())
    if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) f(*p);
  for (std::size_t i = 0; i < object.childCount(); ++i) VisitTree(*object.GetChild(i), f);
}

}  // namespace

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  VisitTree(gameObject(), f);  // every system on this object and below it
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.StopSelf(); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.alive_ = 0.0; });
}

void ParticleSystem::PlaySelf() {
  if (playing_) return;
  playing_ = true;
  time_ = 0.0;
  alive_ = startLifetime;
}

void ParticleSystem::StopSelf() {
  if (!playing_) return;
  playing_ = false;
  onStopped.Raise();
}

void ParticleSystem::OnEnable() {
  playing_ = false;
  time_ = 0.0;
  alive_ = 0.0;
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::Update() {
  const FrameTime& t = scene().time();
  const double delta = static_cast<double>(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * simulationSpeed;
  if (!(delta > 0.0)) return;
  if (!playing_) {
    alive_ = std::max(alive_ - delta, 0.0);
    return;
  }
  time_ += delta;
  alive_ = startLifetime;
  if (time_ < duration) return;
  if (loop) {
    time_ = duration > 0.0f ? std::fmod(time_, static_cast<double>(duration)) : 0.0;
    return;
  }
  time_ = duration;
  StopSelf();
}

}  // namespace engine
