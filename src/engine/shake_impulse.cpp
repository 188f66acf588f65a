#include "engine/shake_impulse.h"

#include <algorithm>

#include "engine/scene.h"

namespace engine {

float ShakeImpulse::current() const {
  if (seconds <= 0.0f || age_ >= seconds) return 0.0f;
  const float left = 1.0f - age_ / seconds;
  return strength * left * left;
}

void ShakeImpulse::Update() {
  // Real time: a paused board still settles its camera.
  age_ = std::min(age_ + scene().time().unscaledDeltaTime, seconds + 1.0f);
}

}  // namespace engine
