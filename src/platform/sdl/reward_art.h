// Pictures of the prize wheel, the reward popups and the house
// advertisement. Sizes are a hundredth of their native canvas size.
//   "wheel_back" (eight segments), "wheel_frame", "wheel_lights_a",
//   "wheel_lights_b" (the two blinking light rings), "wheel_hub",
//   "wheel_pointer", "wheel_nowin", "wheel_unlimited", "wheel_bar_yellow",
//   "wheel_bar_blue", "house_ad_back", "house_ad_picture",
//   "character_0" .. "character_15" (the meadow's friends)
#pragma once

#include <vector>

#include "platform/sdl/art_entry.h"

namespace platform {

class RewardArt {
 public:
  static std::vector<ArtEntry> Entries();
};

}  // namespace platform
