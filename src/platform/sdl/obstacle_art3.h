// Pictures of the collectibles that leave in a show of their own and of the
// board's companion:
//   butterfly      "butter_fly" (the cocoon on the board), "butter_fly_open"
//                  (the butterfly flying out to its goal)
//   rice cake      "panda_cake"
//   companion      "char_<k>_idle", "char_<k>_collect", "char_<k>_lose" for
//                  the 13 characters k = 0 .. 12 (one per 20 levels): a round
//                  critter whose colour and ears change with k
//   top trims      "top_border_<k>" for k = 0 .. 3, the strip under the level
//                  screen's top panel that goes with the character
// and empty drawings for the skeletons "ButterFly", "PandaCake" and
// "Char<k>": they time the animations, the sprites and images draw them.
#pragma once

#include <string>
#include <vector>

#include "platform/sdl/art_entry.h"

namespace platform {

class ObstacleArt3 {
 public:
  static constexpr int kCharacters = 13;
  static constexpr int kTopBorders = 4;
  static std::vector<ArtEntry> Entries();
};

}  // namespace platform
