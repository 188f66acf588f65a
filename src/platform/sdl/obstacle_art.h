// The obstacles' pictures, each step of damage its own drawing:
//   over-layers   "spider_dead" (the knocked spider), "spider_thread", "leaf"
//   layered ice   "breakable", "breakable_layer2", "breakable_layer3"
//   ice cube      "ice_cube", "ice_cube_cracked"; coloured ice "ice<colour>"
//   cookies       "cookies<1..3>" and their bitten "_2", "_3"
//   bamboo        "bamboo<1..3>", "bamboo_horizontal", each with "_cracked"
//   light globe   "global_light", "global_light_on"
//   candle        "item_candle", "candle_flame"; "item_ghost"; "item_coconut"
//   2 x 2 items   "candy", "candy2", "candy3" with "_2", "_3" (emptier jars),
//                 "item_bigtennis", "milk" with "milk_bottle", "bookshelf"
//                 with "book_<0..3>"; their pictures cover four cells with the
//                 pivot on the top-left cell's centre
//   effects       "effect_crumb", "effect_leaf", "effect_thread",
//                 "effect_splinter", "effect_milk", "effect_book"
#pragma once

#include <vector>

#include "platform/sdl/art_entry.h"

namespace platform {

class ObstacleArt {
 public:
  static std::vector<ArtEntry> Entries();
  // A 2 x 2 picture: two cell pitches less a margin, pivoted on the centre of
  // its top-left cell.
  static constexpr engine::Vec2 kBigSize{2.24f, 2.12f};
  static constexpr engine::Vec2 kBigPivot{0.5f - 0.58f / 2.24f, 0.5f + 0.55f / 2.12f};
};

}  // namespace platform
