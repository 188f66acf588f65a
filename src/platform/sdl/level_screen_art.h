// Pictures of the screens around a level: the loading screen's scenes and the
// five-moves icon (the other boosters' icons are the display's). Sizes are a
// hundredth of their native canvas size.
//   "loading_meadow", "loading_orchard", "loading_pond", "booster_moves"
#pragma once

#include <vector>

#include "platform/sdl/art_entry.h"

namespace platform {

class LevelScreenArt {
 public:
  static std::vector<ArtEntry> Entries();
};

}  // namespace platform
