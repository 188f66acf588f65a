/*
 * Emits particles and works out their look from age instead of stepping them each frame: a
 * particle keeps its birth values, and PositionOf, SizeOf and ColorOf derive the rest. Update
 * advances two clocks: clock_ runs on after a stop so that live particles finish, while time_ is
 * the place within the current emission round. OnEnable and PlaySelf reserve the storage, and Emit
 * never goes beyond that capacity.
 */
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
  // The multiplier is odd, so different serials give different seeds even after 64-bit wraparound.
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
    // Leaves playing_ alone, so a playing system goes on emitting after a clear.
    p.alive_ = 0.0;
    p.particles_.clear();
    p.lastDeath_ = p.clock_;
  });
}

Vec2 ParticleSystem::Origin() const {
  // World-space particles already carry their emission point in start; adding the object's
  // position would count it twice.
  if (worldSpace) return {};
  const Vec3 at = transform().position();
  return {at.x, at.y};
}

Vec2 ParticleSystem::PositionOf(const Particle& p, Vec2 origin) const {
  const float t = AgeOf(p);
  // v' = a - drag v with a = (0, -gravity): v = a/k + (v0 - a/k) e^-kt.
  const Vec2 a{0.0f, -gravity};
  Vec2 moved;
  // Near zero drag the formula would divide by almost nothing, so the plain parabola takes over.
  // With gravity 10 and upward speed 5, after 1 second it gives 5 - 5 = 0.
  if (drag > 1e-4f) {
    const float k = drag, fall = (1.0f - std::exp(-k * t)) / k;
    moved = a * (t / k) + (p.velocity - a * (1.0f / k)) * fall;
  } else {
    moved = p.velocity * t + a * (0.5f * t * t);
  }
  // Emit has already scaled a world-space start, so only the movement is scaled here.
  if (worldSpace) return p.start + moved * spaceScale_;
  return origin + (p.start + moved) * spaceScale_;
}

float ParticleSystem::SizeOf(const Particle& p) const {
  // A lifetime of 0 counts as fully aged, which avoids dividing by zero.
  const float t = p.lifetime > 0.0f ? std::clamp(AgeOf(p) / p.lifetime, 0.0f, 1.0f) : 1.0f;
  return mathf::Lerp(startSize, endSize, t) * p.sizeScale;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  if (!colorOverLifetime) return startColor;
  const float t = p.lifetime > 0.0f ? std::clamp(AgeOf(p) / p.lifetime, 0.0f, 1.0f) : 1.0f;
  return Color::Lerp(startColor, endColor, t);
}

// From a 32-bit draw the shift leaves 24 bits, which a float holds exactly, so the result stays
// below 1 instead of rounding up to it.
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
  // Measured once per play: a later change of the object's scale shows only after the next start.
  spaceScale_ = rect != nullptr ? Image::kPixelsPerUnit * std::fabs(transform().lossyScale().y) : 1.0f;
  // Bursts at time 0 are fired here because EmitDue excludes the start of its interval.
  for (const Burst& b : bursts)
    if (b.time <= 0.0f) Emit(b.count);
}

void ParticleSystem::StopSelf() {
  if (!playing_) return;
  // Cleared before the event, so a handler that calls Play really restarts the system.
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
  clock_ = lastDeath_ = 0.0;
  playing_ = false;
  time_ = 0.0;
  alive_ = 0.0;
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::Emit(int count) {
  if (!scene().particlesDrawn) return;
  const std::size_t cap = std::min(particles_.capacity(), static_cast<std::size_t>(std::max(maxParticles, 0)));
  // Dead particles may linger in the list; they are swept out only when the new ones would not
  // fit.
  if (count > 0 && particles_.size() + static_cast<std::size_t>(count) > cap) DropDead();
  const Vec3 at = transform().position();
  for (int k = 0; k < count && particles_.size() < cap; ++k) {
    Particle p;
    // The spread is the full angle, centred on direction: 90 with a spread of 30 gives 75 to 105
    // degrees.
    const float heading = (direction + (Unit() - 0.5f) * spread) * mathf::kDeg2Rad;
    const Vec2 dir{std::cos(heading), std::sin(heading)};
    const float speed = mathf::Lerp(startSpeedMin, startSpeedMax, Unit());
    p.velocity = dir * speed;
    if (shapeRadius > 0.0f) {
      if (outward) {
        p.start = dir * shapeRadius;
      } else {
        // The square root spreads points evenly over the disc; without it half of them would fall
        // within half the radius, a quarter of the area.
        const float a = Unit() * 2.0f * mathf::kPi, r = shapeRadius * std::sqrt(Unit());
        p.start = {std::cos(a) * r, std::sin(a) * r};
      }
    }
    if (worldSpace) p.start = Vec2{at.x, at.y} + p.start * spaceScale_;
    p.born = clock_;
    p.lifetime = startLifetime * (1.0f - lifetimeRandom * Unit());
    lastDeath_ = std::max(lastDeath_, clock_ + p.lifetime);
    p.rotation = startRotationMax * Unit();
    p.spin = spinMax * (2.0f * Unit() - 1.0f);
    p.sizeScale = 1.0f - sizeRandom * Unit();
    particles_.push_back(p);
  }
}

void ParticleSystem::EmitDue(double from, double to) {
  // Open at the start and closed at the end, so a burst at 0.5 fires in the step from 0.4 to 0.5
  // and not again in the next.
  for (const Burst& b : bursts)
    if (b.time > from && b.time <= to) Emit(b.count);
  if (rateOverTime > 0.0f) {
    // Keeps the fraction between frames: at 10 a second and 0.016 s a frame, the seventh frame
    // reaches 1.12, emits one and carries 0.12.
    rateCarry_ += (to - from) * rateOverTime;
    const int n = static_cast<int>(rateCarry_);
    rateCarry_ -= n;
    Emit(n);
  }
}

void ParticleSystem::DropDead() {
  std::size_t n = particles_.size();
  for (std::size_t i = 0; i < n;) {
    if (IsLive(particles_[i])) {
      ++i;
      continue;
    }
    // The index stays put, because the particle moved in has not been tested yet.
    particles_[i] = particles_[n - 1];  // order does not matter: they are all one look
    --n;
  }
  particles_.resize(n);
}

void ParticleSystem::Update() {
  const FrameTime& t = scene().time();
  const double delta = static_cast<double>(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * simulationSpeed;
  // Written as a negation so that a NaN delta returns too, along with zero and negative ones.
  if (!(delta > 0.0)) return;
  clock_ += delta;
  if (!particles_.empty() && clock_ >= lastDeath_) particles_.clear();  // the last one died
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
    // Finishes the old round before starting the next. With duration 1, a step from 0.9 to 1.2
    // emits up to 1, fires the time 0 bursts, then emits from 0 to 0.2.
    EmitDue(before, duration);
    time_ = duration > 0.0f ? std::fmod(time_, static_cast<double>(duration)) : 0.0;
    for (const Burst& b : bursts)
      if (b.time <= 0.0f) Emit(b.count);  // a new round
    EmitDue(0.0, time_);
    return;
  }
  EmitDue(before, duration);
  // Set before StopSelf, because an onStopped handler may call Play, whose reset of time_ would
  // otherwise be overwritten.
  time_ = duration;
  StopSelf();
}

}  // namespace engine
