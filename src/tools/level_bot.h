// The level bot: plays a level many times from its start to its result, as a
// player would by tapping, without boosters and without buying moves, and
// sums up how it went. A play runs the real board on the fixed clock with no
// rendering; the start banner is skipped and the finishing show cut short
// through the display's skip action, as a player may.
//
// Policies: greedy taps the move that destroys the most (a group counts its
// boxes; a power-up what its firing reaches: its row, its column, its
// surroundings or the boxes of its colour, a touching power-up adding its
// own); random taps a move drawn evenly from the groups and power-ups.
// Either way ties and draws come from the play's own generator, so a play is
// fixed by its seed: PlaySeed(seed, level, play).
//
// Plays are spread over jobs processes (fork); each play's record travels
// back whole, and the summary is made from the records in play order, so the
// result does not depend on jobs. A play whose board does not settle within
// kSettleSeconds of game time around a tap is stuck: it ends there, and its
// seed is logged.
//
// Play keeps one scene per process and restarts the level on it for each
// play (a stuck play's scene is replaced); a play's record is the one it
// gets on a scene of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/level_info.h"

class SimSession;

class LevelBot {
 public:
  enum class Policy { Random, Greedy };
  static constexpr double kSettleSeconds = 120.0;

  struct PlayRecord {
    int won = 0;
    int stars = 0;
    int movesLeft = 0;
    int score = 0;
    int taps = 0;
    int stuck = 0;
  };

  static std::uint64_t PlaySeed(std::uint64_t seed, int level, int play);
  static PlayRecord PlayOnce(const LevelInfo& level, int levelNumber, std::uint64_t seed, Policy policy);
  // The same on a session that is new or has ended a play: the level left
  // on it is stopped first, as the game's own retry does.
  static PlayRecord PlayOnce(SimSession& session, const LevelInfo& level, int levelNumber, std::uint64_t seed,
                             Policy policy);
  // plays records, in play order.
  static std::vector<PlayRecord> Play(const LevelInfo& level, int levelNumber, int plays, std::uint64_t seed,
                                      Policy policy, int jobs);
  // {level, plays, wins, win_rate, stars[4], moves_left_mean, score_mean, taps_mean,
  //  win_score_median, win_score_p90, stuck, seconds}
  static nlohmann::ordered_json Summary(int levelNumber, const std::vector<PlayRecord>& records, double seconds);

  // meadow-sim bot: the command line's options (name to values). Returns the
  // exit status; prints the JSON on stdout, errors on stderr.
  static int Command(const std::vector<std::pair<std::string, std::string>>& options);
};
