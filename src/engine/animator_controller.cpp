/*
 * Looks up states and triggers by linear scan; the first match wins, and results point into the
 * vectors.
 */
#include "engine/animator_controller.h"

namespace engine {

const AnimationData* AnimatorController::FindState(std::string_view state) const {
  for (const auto& s : states)
    if (s.name == state) return &s;
  return nullptr;
}

const AnimationData* AnimatorController::DefaultState() const {
  // A set name that matches no state yields null; there is no fallback to the first.
  if (!defaultState.empty()) return FindState(defaultState);
  return states.empty() ? nullptr : &states.front();
}

const AnimatorTrigger* AnimatorController::FindTrigger(std::string_view trigger) const {
  for (const auto& t : triggers)
    if (t.trigger == trigger) return &t;
  return nullptr;
}

void AnimatorController::Prepare() {
  for (auto& s : states) s.Prepare();
}

}  // namespace engine
