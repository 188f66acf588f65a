// Pictures of the rankings popup, drawn at start-up. Sizes are a hundredth
// of their native canvas size.
//   "rank_bg_top", "rank_bg_own", "rank_bg_row" (row backgrounds, nine-sliced),
//   "rank_medal_1", "rank_medal_2", "rank_avatar_0".."rank_avatar_3" (default
//   pictures), "rank_tab_on", "rank_tab_off", "rank_loading", "rank_button_login"
#pragma once

#include <vector>

#include "platform/sdl/art_entry.h"

namespace platform {

class RankingsArt {
 public:
  static std::vector<ArtEntry> Entries();
};

}  // namespace platform
