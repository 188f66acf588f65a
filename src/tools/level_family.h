// The obstacle families of the level designer, in the order the levels
// introduce them. Each family is taught on a level of its own
// (LevelFamily::TeachingLevel), alone on the board beside colour boxes, and
// joins the mix of later levels from then on.
//
// A family names what the layout places (an item kind, an over-layer or a
// cage), where it goes (Placement), the goal that counts it and how many
// counts one piece gives, and the range of pieces a board holds.
//
// The butterfly, the rice cake and the acorn came last and close the order.
#pragma once

#include <string>
#include <vector>

#include "board/board_enums.h"

struct LevelFamily {
  // Where a family's pieces stand on the board.
  enum class Placement {
    Bottom,     // a kind that never falls, stacked from the bottom row up
    Over,       // an over-layer or a cage on a box cell, from the bottom up
    Top,        // a collectible in the top row, its column kept clear below
    Scatter,    // a kind that falls, spread over the upper half
    BigBottom,  // a 2 x 2 kind that never falls, on the bottom rows
    BigTop,     // a 2 x 2 collectible on the top rows
    Ghost,      // candles on the bottom row, a ghost above each in the top row
    Spider,     // spiders on box cells, each guarded by webs on its sides
  };

  static constexpr int kFirstTeachingLevel = 7;
  static constexpr int kTeachingStep = 5;  // levels between two new families

  const char* name;   // as the designer's table shows it
  ITEM_TYPE item;     // the kind placed (NONE for an over-layer or a cage)
  WAFFLE_TYPE over;   // the over-layer placed, NONE for none
  bool cage;          // a cage over a box
  TARGET_TYPE goal;   // NONE: nothing counts it, the level's goals are boxes
  int countsPerPiece; // what one piece counts towards its goal at most
  Placement placement;
  int minPieces;
  int maxPieces;

  // The families the levels use, in teaching order.
  static const std::vector<LevelFamily>& All();
  // The level that teaches family k of All().
  static int TeachingLevel(int k) { return kFirstTeachingLevel + kTeachingStep * k; }
  // The family level n teaches, or -1.
  static int TaughtOn(int level);
};
