// Measures levels with the level bot and fits a designed level to its aim.
//
// Measure: kPlays greedy and kPlays random plays with the bot's default seed,
// so `meadow-sim bot --level N --plays 200` repeats the figures. A level is in
// bounds when the greedy bot wins at least kMinGreedy of its plays, the
// random bot at most kMaxRandom, and no play is stuck.
//
// Tune: lays the design out, then searches the moves (bisection on the greedy
// win rate of kSearchPlays plays with a seed of its own) for the count whose
// rate comes nearest the design's aim, measures that, and nudges the moves
// while the measure is out of bounds. A design whose greedy rate with
// LevelDesign::kMaxMoves stays more than 0.1 under its aim, or whose measure
// has a stuck play, is laid out again with fewer pieces and smaller box goals
// (down to a quarter); one the bot cannot win at all fails with
// kNoWinnableLayout. The stars come last, from the measure's greedy wins: one star at
// their median score, three at their best decile, two half way.
#pragma once

#include <string>
#include <vector>

#include "board/level_info.h"
#include "level_design.h"

class LevelTuner {
 public:
  static constexpr int kPlays = 200;
  static constexpr int kSearchPlays = 64;
  static constexpr double kMinGreedy = 0.05;
  static constexpr double kMaxRandom = 0.95;
  static constexpr const char* kNoWinnableLayout = "no layout the greedy bot can win";

  struct Measure {
    int plays = 0;
    int greedyWins = 0;
    int randomWins = 0;
    int stuck = 0;
    double greedy = 0.0;
    double random = 0.0;
    std::vector<int> winningScores;  // the greedy bot's, in play order
  };

  static struct Measure MeasureLevel(const LevelInfo& level, int number, int jobs);
  static bool InBounds(const struct Measure& m);
  // "" when in bounds, else why not ("greedy 0.03 below 0.05").
  static std::string Problem(const struct Measure& m);
  static void SetStars(LevelInfo& level, const struct Measure& m);

  struct Tuned {
    LevelInfo level;
    struct Measure measure;
    std::vector<int> pieces;  // placed per design family
    double scale = 1.0;       // pieces and goals kept after shrinking
  };
  // False when the layout is not a valid level (problem says why).
  static bool Tune(const LevelDesign& design, int jobs, Tuned& out, std::string& problem);
};
