#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"

namespace engine {
namespace {

template <class F>
void VisitTree(GameObject& object, F& f) {
  for (const auto& c : object.components())
    if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) f(*p);
  for (std::size_t i = 0; i < object.childCount(); ++i) VisitTree(*object.GetChild(i), f);
}

// Each system its own stream, seeded in the order systems are first enabled.
std::uint64_t NextSeed() {
  static std::uint64_t serial = 0;
  return 0x9e3779b97f4a7c15ULL * ++serial;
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
  ForEach(withChildren, [](ParticleSystem& p) {
    p.alive_ = 0.0;
    p.particles_.clear();
  });
}

Vec2 ParticleSystem::PositionOf(const Particle& p) const {
  if (worldSpace) return p.offset;
  const Vec3 at = transform().position();
  return Vec2{at.x, at.y} + p.offset * spaceScale_;
}

float ParticleSystem::SizeOf(const Particle& p) const {
  const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  return mathf::Lerp(startSize, endSize, t) * p.sizeScale;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  if (!colorOverLifetime) return startColor;
  const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
  return Color::Lerp(startColor, endColor, t);
}

float ParticleSystem::Unit() { return static_cast<float>(random_.Next() >> 8) * (1.0f / 16777216.0f); }

void ParticleSystem::Reserve() {
  // Sized once (again only if maxParticles grows): a burst never allocates.
  const auto want = static_cast<std::size_t>(std::max(maxParticles, 0));
  if (particles_.capacity() < want) particles_.reserve(want);
}

void ParticleSystem::PlaySelf() {
  if (playing_) return;
  Reserve();
  playing_ = true;
  time_ = 0.0;
  rateCarry_ = 0.0;
  alive_ = startLifetime;
  const auto* rect = gameObject().GetComponent<RectTransform>();
  spaceScale_ = rect != nullptr ? Image::kPixelsPerUnit * std::fabs(transform().lossyScale().y) : 1.0f;
  for (const Burst& b : bursts)
    if (b.time <= 0.0f) Emit(b.count);
}

void ParticleSystem::StopSelf() {
  if (!playing_) return;
  playing_ = false;
  onStopped.Raise();
}

void ParticleSystem::OnEnable() {
  if (!seeded_) {
    random_.Seed(NextSeed());
    seeded_ = true;
  }
  Reserve();
  particles_.clear();
  playing_ = false;
  time_ = 0.0;
  alive_ = 0.0;
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::Emit(int count) {
  const std::size_t cap = std::min(particles_.capacity(), static_cast<std::size_t>(std::max(maxParticles, 0)));
  const Vec3 at = transform().position();
  for (int k = 0; k < count && particles_.size() < cap; ++k) {
    Particle p;
    const float heading = (direction + (Unit() - 0.5f) * spread) * mathf::kDeg2Rad;
    const Vec2 dir{std::cos(heading), std::sin(heading)};
    const float speed = mathf::Lerp(startSpeedMin, startSpeedMax, Unit());
    p.velocity = dir * speed;
    if (shapeRadius > 0.0f) {
      if (outward) {
        p.offset = dir * shapeRadius;
      } else {
        const float a = Unit() * 2.0f * mathf::kPi, r = shapeRadius * std::sqrt(Unit());
        p.offset = {std::cos(a) * r, std::sin(a) * r};
      }
    }
    if (worldSpace) p.offset = Vec2{at.x, at.y} + p.offset * spaceScale_;
    p.lifetime = startLifetime * (1.0f - lifetimeRandom * Unit());
    p.rotation = startRotationMax * Unit();
    p.spin = spinMax * (2.0f * Unit() - 1.0f);
    p.sizeScale = 1.0f - sizeRandom * Unit();
    particles_.push_back(p);
  }
}

void ParticleSystem::EmitDue(double from, double to) {
  for (const Burst& b : bursts)
    if (b.time > from && b.time <= to) Emit(b.count);
  if (rateOverTime > 0.0f) {
    rateCarry_ += (to - from) * rateOverTime;
    const int n = static_cast<int>(rateCarry_);
    rateCarry_ -= n;
    Emit(n);
  }
}

void ParticleSystem::Simulate(float delta) {
  const float keep = std::max(0.0f, 1.0f - drag * delta);
  const float scale = worldSpace ? spaceScale_ : 1.0f;
  std::size_t n = particles_.size();
  for (std::size_t i = 0; i < n;) {
    Particle& p = particles_[i];
    p.age += delta;
    if (p.age >= p.lifetime) {
      p = particles_[n - 1];  // order does not matter: they are all one look
      --n;
      continue;
    }
    p.velocity.y -= gravity * delta;
    p.velocity = p.velocity * keep;
    p.offset = p.offset + p.velocity * (delta * scale);
    p.rotation += p.spin * delta;
    ++i;
  }
  particles_.resize(n);
}

void ParticleSystem::Update() {
  const FrameTime& t = scene().time();
  const double delta = static_cast<double>(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * simulationSpeed;
  if (!(delta > 0.0)) return;
  Simulate(static_cast<float>(delta));
  if (!playing_) {
    alive_ = std::max(alive_ - delta, 0.0);
    return;
  }
  const double before = time_;
  time_ += delta;
  alive_ = startLifetime;
  if (time_ < duration) {
    EmitDue(before, time_);
    return;
  }
  if (loop) {
    EmitDue(before, duration);
    time_ = duration > 0.0f ? std::fmod(time_, static_cast<double>(duration)) : 0.0;
    for (const Burst& b : bursts)
      if (b.time <= 0.0f) Emit(b.count);  // a new round
    EmitDue(0.0, time_);
    return;
  }
  EmitDue(before, duration);
  time_ = duration;
  StopSelf();
}

}  // namespace engine
