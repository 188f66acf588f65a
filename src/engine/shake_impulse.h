// A push to the camera: while its object is active, a front end may offset
// its view of the world by up to strength() units, fading to nothing over
// seconds from when the object was enabled. Nothing moves: objects keep their
// positions, and a headless run ignores it.
#pragma once

#include "engine/component.h"

namespace engine {

class ShakeImpulse : public Component {
 public:
  float strength = 0.1f;  // world units at the start
  float seconds = 0.3f;
  // Counts only while the front end says a show is on (the finishing show's
  // rockets shake; the same rockets in play do not).
  bool showOnly = false;

  float age() const { return age_; }
  // What is left of the push now: strength fading (squared) to 0 at seconds.
  float current() const;

 protected:
  void OnEnable() override { age_ = 0.0f; }
  void Update() override;

 private:
  float age_ = 0.0f;
};

}  // namespace engine
