/*
 * Puts a timeline in the form a playhead can walk with one forward cursor; name lookup returns the
 * earliest match.
 */
#include "engine/animation_data.h"

#include <algorithm>

namespace engine {

void AnimationData::Prepare() {
  // Comes first: std::clamp below needs an upper bound that is not under zero.
  duration = std::max(duration, 0.0f);
  for (auto& e : events) e.time = std::clamp(e.time, 0.0f, duration);
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEventData& a, const AnimationEventData& b) { return a.time < b.time; });
}

const AnimationEventData* AnimationData::FindEvent(std::string_view eventName) const {
  for (const auto& e : events)
    if (e.name == eventName) return &e;
  return nullptr;
}

}  // namespace engine
