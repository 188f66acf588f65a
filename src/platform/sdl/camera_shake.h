// The camera's shake, from the scene's engine::ShakeImpulse components: the
// strongest pushes add up (to at most kMaxUnits) and swing the view of the
// world about its place on two unrelated wobbles. Only the view moves; the
// interface and every object stay where they are. Off (no offset at all)
// unless enabled.
#pragma once

#include "engine/math.h"

namespace engine {
class ShakeImpulse;
}

namespace platform {

class CameraShake {
 public:
  static constexpr float kMaxUnits = 0.35f;

  // show: the board's finishing show runs (pushes marked showOnly count).
  void BeginFrame(bool enabled, bool show) {
    enabled_ = enabled;
    show_ = show;
    strength_ = 0.0f;
  }
  void Add(const engine::ShakeImpulse& push);
  // World units to move the view by at this time (seconds of the scene clock).
  engine::Vec2 Offset(double seconds) const;
  bool shaking() const { return enabled_ && strength_ > 0.0f; }

 private:
  bool enabled_ = false;
  bool show_ = false;
  float strength_ = 0.0f;
};

}  // namespace platform
