// Pictures of the level map. Sizes are kept small (most a half or less of
// the canvas size / 100 that images stretch them over): the grounds fill a
// screen each and everything is painted at start-up.
//   buttons     "map_level_open", "map_level_locked", "map_star", "map_star_empty",
//               "map_star_locked", "map_box"
//   marker      "map_indicator" (a pin), "map_glow" (a ring of light), "map_avatar"
//   road        "map_road" (a strip stretched from button to button)
//   grounds     "map_ground_meadow", "map_ground_forest", "map_ground_autumn", "map_ground_snow"
//   scenery     "map_tree", "map_tree_autumn", "map_pine", "map_pine_snow", "map_bush",
//               "map_bush_autumn", "map_bush_snow", "map_flowers", "map_rock", "map_rock_snow",
//               "map_mushroom", "map_pond", "map_snowman"
#pragma once

#include <vector>

#include "platform/sdl/art_entry.h"

namespace platform {

class MapArt {
 public:
  static std::vector<ArtEntry> Entries();
};

}  // namespace platform
