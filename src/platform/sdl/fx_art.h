// Drawings for the front end's own touches (the game names none of them):
//   "board_shadow"   the soft shadow the board panel casts, nine-sliced
//                    (kPanelBorder pixels) so it stretches to any board;
//   "board_frame"    the panel's rim: a rounded wooden frame with an inner
//                    lip, clear in the middle, nine-sliced likewise;
//   "effect_dot"     a hard round fleck (dust, drops);
//   "effect_streak"  a spark stretched along its flight;
//   "effect_beam"    a bar of light, soft across and even along (the colour
//                    disc's beam, stretched from the disc to its box).
#pragma once

#include <vector>

#include "platform/sdl/art_entry.h"

namespace platform {

class FxArt {
 public:
  static constexpr int kPanelBorder = 40;           // texture pixels of each nine-slice edge
  static constexpr float kPanelSide = 1.0f;         // world units a side of the panel pictures
  static constexpr float kShadowReach = 0.22f;      // world units the shadow spreads past the panel
  static constexpr float kFrameWidth = 0.16f;       // world units of rim outside the board's outline

  static std::vector<ArtEntry> Entries();
};

}  // namespace platform
