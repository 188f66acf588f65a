// One authored animation as data: its name, length, whether it loops by
// default and the named events on its timeline. Skeletons, animator states and
// simple clips all play these through an AnimationPlayhead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationEventData {
  std::string name{};
  float time = 0.0f;  // seconds from the animation's start
};

struct AnimationData {
  std::string name{};
  float duration = 0.0f;
  bool loop = false;  // used where the player takes looping from the data
  std::vector<AnimationEventData> events{};

  // Players expect this: duration not negative, events inside [0, duration]
  // in time order (equal times keep their authored order). Registries and
  // players call it on what they are given.
  void Prepare();
  const AnimationEventData* FindEvent(std::string_view eventName) const;
};

}  // namespace engine
