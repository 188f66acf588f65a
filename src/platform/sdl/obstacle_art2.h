// Pictures of the obstacles that throw, sweep, erupt and fall:
//   fire hydrant   "fire_hydrant", "fire_hydrant_open" (after its first hit),
//                  the jets "fire_hydrant_jet_left", "_right", "_up" (drawn
//                  from the hydrant along their whole half-line)
//   volcano        "volcano", "volcano_active", "volcano_smoke"
//   stalactite     "ice_stalactite", "ice_stalactite_cracked"
//   corn           "corn", popcorn "popcorn", "popcorn_2", "popcorn_3"
//   ornament tree  "pine_tree" (2 x 2, pivoted like the other big items),
//                  balls "pine_tree_ball_<0..4>" in the box colours
//   balloons       "item_bongbayall" (striped), "item_bongbay<colour>"
//   jam            "jam_pink"; wool rolls "woolroll" (plain), "woolroll_<colour>"
//   bean seed      "seed"; wind-up mice "mouse", "mouse2" (drawn mirrored)
//   hat            "hat" and its "carrot"; the bat "coco"
//   flower         "flower", "flower_2", "flower_3" (closer to bloom)
//   effects        "effect_splash", "effect_fire"
// and empty drawings for the skeletons "PineTree", "Volcano", "IceStalactite",
// "Mouse", "Coco":
// they time those items' animations, the items' sprites draw them.
#pragma once

#include <vector>

#include "platform/sdl/art_entry.h"

namespace platform {

class ObstacleArt2 {
 public:
  static std::vector<ArtEntry> Entries();
};

}  // namespace platform
