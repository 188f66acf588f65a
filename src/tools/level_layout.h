// Lays a LevelDesign out as a level asset: the shape's holes, then each
// family's pieces where their placement says (LevelFamily::Placement), then
// the goals from what was placed. The layout is fixed by the design: pieces
// go centre-out and mirrored, kinds that never fall are stacked from the
// bottom so that no cell under them waits for a refill that cannot come, and
// columns that a collectible or a ghost needs stay clear of them.
//
// pieces[k] is how many pieces of design.families[k] found room (at most the
// pieces asked for). Stars are left at their defaults; the tuner sets them.
#pragma once

#include <vector>

#include "board/level_info.h"
#include "level_design.h"

class LevelLayout {
 public:
  struct Result {
    LevelInfo level;
    std::vector<int> pieces;
  };
  // scale shrinks every family's pieces (and the box goals) for a level the
  // bot finds too hard even with the most moves.
  static Result Build(const LevelDesign& design, double scale = 1.0);
};
