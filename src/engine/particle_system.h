// A particle effect: whether it emits, for how long, and the particles it
// emits, simulated on the game clock.
//
// Play starts emitting from time 0 (a playing system carries on); a
// non-looping system stops by itself once its time reaches duration, a
// looping one wraps its time. Stop ends emitting; what was emitted stays
// alive for startLifetime seconds (isAlive) unless cleared. onStopped fires
// whenever emitting ends, by itself or by Stop. Play, Stop and Clear act on
// the particle systems of child objects too, unless withChildren is false.
//
// Emission: each burst emits its count when the system's time reaches the
// burst's time (a burst at 0 emits inside Play, so the first picture is there
// in the frame the effect starts, wherever the caller then moves it), and
// rateOverTime emits steadily while playing. Particles start within
// shapeRadius of the system, at startSpeed (a range) along direction
// (degrees from +x, counter-clockwise) spread by +-spread/2, fall with
// gravity, slow with drag, spin, and go from startSize/startColor to
// endSize/endColor over their lifetime (startLifetime less up to
// lifetimeRandom of it). Sizes and speeds are in world units; on an interface
// object (one with a RectTransform) a unit is an image's hundred canvas units
// times the object's scale (spaceScale).
//
// Space: local particles follow the system (their positions are offsets from
// it); world particles stay where they were emitted (trails behind a moving
// emitter). position() of a particle is in the system's parent space either
// way: world units, or screen pixels on a canvas.
//
// Pool: at most maxParticles live at once, stored in a buffer sized when the
// system is enabled or played and maxParticles is more than it holds (so
// once, for a pooled effect); emitting past the cap drops the new particles.
// A burst allocates nothing. Randomness is the
// system's own stream: particles never touch the play's Random.
//
// Time: the scene's deltaTime (unscaled with useUnscaledTime) times
// simulationSpeed. Enabling (again) resets it, clears the particles and,
// with playOnAwake, plays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/random.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  struct Burst {
    float time = 0.0f;
    int count = 0;
  };
  // A particle as emitted: where it is at any age follows in closed form
  // (PositionOf), so a frame costs nothing per particle; the dead are
  // dropped all at once when the last dies, or when room is needed.
  struct Particle {
    Vec2 start;     // local: from the system, in units; world: in its parent space
    Vec2 velocity;  // at emission, units per second
    double born = 0.0;  // the system's clock
    float lifetime = 1.0f;
    float rotation = 0.0f;  // degrees, at emission
    float spin = 0.0f;      // degrees per second
    float sizeScale = 1.0f;
  };

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);

  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || alive_ > 0.0 || !particles_.empty(); }
  float time() const { return static_cast<float>(time_); }

  // --- what the renderer reads ---
  const std::vector<Particle>& particles() const { return particles_; }
  std::size_t particleCount() const { return particles_.size(); }
  float spaceScale() const { return spaceScale_; }
  // particles() may still hold the dead: skip those.
  bool IsLive(const Particle& p) const { return clock_ - p.born < p.lifetime; }
  float AgeOf(const Particle& p) const { return static_cast<float>(clock_ - p.born); }
  // A particle's place in the system's parent space (see Space above).
  Vec2 PositionOf(const Particle& p) const { return PositionOf(p, Origin()); }
  // The same, with the system's place (Origin()) read once for all its
  // particles: a walk up the transforms each otherwise.
  Vec2 PositionOf(const Particle& p, Vec2 origin) const;
  Vec2 Origin() const;
  float RotationOf(const Particle& p) const { return p.rotation + p.spin * AgeOf(p); }
  float SizeOf(const Particle& p) const;
  Color ColorOf(const Particle& p) const;

  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  float startLifetime = 1.0f;
  float lifetimeRandom = 0.0f;  // share of startLifetime a particle may live less
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  Color startColor;
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  bool colorOverLifetime = true;  // false: every particle keeps startColor
  std::string sprite = "effect_spark";
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  int maxParticles = 16;
  std::vector<Burst> bursts;
  float rateOverTime = 0.0f;  // particles per second while playing
  float startSpeedMin = 0.0f;
  float startSpeedMax = 0.0f;
  float direction = 90.0f;  // degrees
  float spread = 360.0f;    // degrees around direction
  float shapeRadius = 0.0f;
  bool outward = false;  // particles start on the shape and head away from the centre
  float gravity = 0.0f;  // units per second squared, downwards
  float drag = 0.0f;     // per second: speed falls as e^(-drag t)
  float startSize = 0.3f;
  float endSize = 0.3f;
  float sizeRandom = 0.0f;  // share a particle's size may fall short of the rest
  float startRotationMax = 0.0f;  // degrees: a random start in [0, this]
  float spinMax = 0.0f;           // degrees per second: a random spin in [-this, this]
  bool worldSpace = false;
  bool additive = false;  // glows: drawn adding light rather than covering

  Event<> onStopped;

 protected:
  void OnEnable() override;
  void Update() override;
  // A pooled effect sizes its buffer when built, so its first spawn in play
  // allocates nothing.
  void OnPoolBuild() override { Reserve(); }

 private:
  template <class F>
  void ForEach(bool withChildren, F&& f);
  void PlaySelf();
  void StopSelf();
  void Emit(int count);
  void EmitDue(double from, double to);
  void Reserve();
  void DropDead();
  float Unit();  // [0, 1)

  double time_ = 0.0;
  double alive_ = 0.0;  // seconds the last emitted particles still live
  double rateCarry_ = 0.0;
  double clock_ = 0.0;      // seconds this system has run since enabled
  double lastDeath_ = 0.0;  // when its longest-lived particle dies
  bool playing_ = false;
  float spaceScale_ = 1.0f;
  std::vector<Particle> particles_;
  Pcg32 random_;
  bool seeded_ = false;
};

}  // namespace engine
