// One row of the level designer's table: what level n is meant to be before
// the bot measures it. LevelDesign::ForLevel(n) reads the table's rules:
//
// - Runs of ten. Level n sits at place p = 1..10 of its run; the aimed
//   greedy win rate falls from about 0.9 at p = 1 to about 0.4 at p = 9, and
//   p = 10 is the hard level of the run (about 0.15). Later runs aim a little
//   lower. Moves are the knob the tuner turns to meet the aim.
// - Families. A teaching level (LevelFamily::TeachingLevel) shows its family
//   alone; other levels draw one family (p = 1..4), two (p = 5..9) or three
//   (p = 10) from those taught before, the newest first for a few levels.
// - Size and shape. p = 3 (and p = 6 every other run) are small boards, p =
//   10 large ones; p = 4, 8 and 10 from the second run on take a shape from
//   LevelShape.
// - Colours. Four colours on the first runs' easy levels, five after; the
//   goal colours weigh less on the hard half of a run.
//
// Levels owned by the tutorials (OwnedByTutorials) are hand-made: the
// designer never writes them, and only measures them when they exist.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/level_info.h"

struct LevelDesign {
  struct FamilyUse {
    int family = 0;  // index into LevelFamily::All()
    int pieces = 0;  // asked for; the layout may fit fewer
    int colour = 0;  // colour of a coloured kind (coloured ice)
  };

  int level = 0;
  int rows = 0;
  int cols = 0;
  std::string shape;  // LevelShape name, "" for a full rectangle
  std::array<int, 5> weights = {10, 10, 10, 10, 10};
  std::vector<FamilyUse> families;
  std::vector<ItemTargetInfo> boxGoals;  // colour boxes to clear
  int moves = 0;                         // first guess; the tuner settles it
  double aim = 0.5;                      // greedy win rate aimed at
  int taught = -1;                       // the family this level teaches, or -1

  static constexpr int kMinMoves = 6;
  static constexpr int kMaxMoves = 80;

  static bool OwnedByTutorials(int level);
  static LevelDesign ForLevel(int level);
  // "run 3, place 10 (hard)"-like text for the tables.
  static int Place(int level) { return (level - 1) % 10 + 1; }
  static int Run(int level) { return (level - 1) / 10; }
};
