// A particle effect as data: whether it emits, for how long, and how the
// renderer should tint and sort it. No particles are simulated.
//
// Play starts emitting from time 0 (a playing system carries on); a
// non-looping system stops by itself once its time reaches duration, a
// looping one wraps its time. Stop ends emitting; what was emitted stays
// alive for startLifetime seconds (isAlive) unless cleared. onStopped fires
// whenever emitting ends, by itself or by Stop. Play, Stop and Clear act on
// the particle systems of child objects too, unless withChildren is false.
//
// Time: the scene's deltaTime (unscaled with useUnscaledTime) times
// simulationSpeed. Enabling (again) resets it and, with playOnAwake, plays.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);

  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || alive_ > 0.0; }
  float time() const { return static_cast<float>(time_); }

  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  float startLifetime = 1.0f;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  Color startColor;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  Event<> onStopped;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  template <class F>
  void ForEach(bool withChildren, F&& f);
  void PlaySelf();
  void StopSelf();

  double time_ = 0.0;
  double alive_ = 0.0;  // seconds the last emitted particles still live
  bool playing_ = false;
};

}  // namespace engine
