#include "platform/sdl/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/shake_impulse.h"

namespace platform {

void CameraShake::Add(const engine::ShakeImpulse& push) {
  if (enabled_ && (show_ || !push.showOnly)) strength_ = std::min(strength_ + push.current(), kMaxUnits);
}

engine::Vec2 CameraShake::Offset(double seconds) const {
  if (!shaking()) return {};
  const float t = static_cast<float>(seconds);
  // Frequencies with no common beat, so the swing never settles into a line.
  const float x = std::sin(t * 71.0f) * 0.7f + std::sin(t * 43.0f + 1.3f) * 0.3f;
  const float y = std::sin(t * 59.0f + 0.4f) * 0.7f + std::sin(t * 37.0f + 2.1f) * 0.3f;
  return {x * strength_, y * strength_};
}

}  // namespace platform
