// A state-machine animator's asset as data: named states (an animation each,
// looping or not, with its timed events), the state entered first and
// triggers that jump straight to a state from any state. Other transitions
// are not modelled: game code plays states by name. Registered by name:
//   AnimatorControllerRegistry::Register("Chest", {.states = {{"Idle", 1.0f, true, {}},
//                                                             {"Open", 0.5f, false, {{"Sparkle", 0.4f}}}},
//                                                  .triggers = {{"open", "Open"}}});
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_data.h"
#include "engine/asset_registry.h"

namespace engine {

struct AnimatorTrigger {
  std::string trigger{};
  std::string state{};
};

struct AnimatorController {
  std::string name{};
  std::vector<AnimationData> states{};
  std::string defaultState{};  // empty: the first state
  std::vector<AnimatorTrigger> triggers{};

  const AnimationData* FindState(std::string_view state) const;
  const AnimationData* DefaultState() const;  // null when there are no states
  const AnimatorTrigger* FindTrigger(std::string_view trigger) const;
  void Prepare();
};

using AnimatorControllerRegistry = AssetRegistry<AnimatorController>;

}  // namespace engine
