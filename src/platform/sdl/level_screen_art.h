// Pictures of the screens around a level: the loading screen's scenes and the
// booster icons of the shop and the start screen. Sizes are a hundredth of
// their native canvas size.
//   "loading_meadow", "loading_orchard", "loading_pond",
//   "booster_hammer", "booster_boulder", "booster_tornado", "booster_shuffle", "booster_moves"
#pragma once

#include <vector>

#include "platform/sdl/art_entry.h"

namespace platform {

class LevelScreenArt {
 public:
  static std::vector<ArtEntry> Entries();
};

}  // namespace platform
