/*
 * Plays a level in bulk with the level bot, turns the results into win rates and star scores, and
 * searches for the move count that suits a design. Tune drives the rest: for each scale it lays
 * the design out, compares move counts through GreedyRate, checks the pick with MeasureLevel and
 * lets InBounds decide whether to correct it before SetStars runs. The search and the measure use
 * different seeds and play counts, so their rates for the same level can differ.
 */
#include "level_tuner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "board/stage_loader.h"
#include "level_bot.h"
#include "level_layout.h"

namespace {
constexpr std::uint64_t kMeasureSeed = 1;  // the bot command's default
constexpr std::uint64_t kSearchSeed = 7;
// Tune takes these in order and stops at the first that works, so they must run from heaviest to
// lightest. The last one is special: Tune compares with back() to know that no lighter layout is
// left.
constexpr std::array<double, 5> kScales = {1.0, 0.75, 0.55, 0.4, 0.25};

double GreedyRate(const LevelInfo& level, int number, int plays, std::uint64_t seed, int jobs) {
  const auto records = LevelBot::Play(level, number, plays, seed, LevelBot::Policy::Greedy, jobs);
  int wins = 0;
  for (const auto& r : records) wins += r.won;
  return records.empty() ? 0.0 : static_cast<double>(wins) / static_cast<double>(records.size());
}

LevelInfo WithMoves(LevelInfo level, int moves) {
  level.NumOfMove = moves;
  return level;
}
}  // namespace

struct LevelTuner::Measure LevelTuner::MeasureLevel(const LevelInfo& level, int number, int jobs) {
  struct Measure m;
  m.plays = kPlays;
  for (const auto& r : LevelBot::Play(level, number, kPlays, kMeasureSeed, LevelBot::Policy::Greedy, jobs)) {
    m.greedyWins += r.won;
    m.stuck += r.stuck;
    if (r.won) m.winningScores.push_back(r.score);
  }
  // Stuck plays of both policies add up in one count, while only greedy wins supply scores for the
  // stars.
  for (const auto& r : LevelBot::Play(level, number, kPlays, kMeasureSeed, LevelBot::Policy::Random, jobs)) {
    m.randomWins += r.won;
    m.stuck += r.stuck;
  }
  m.greedy = static_cast<double>(m.greedyWins) / kPlays;
  m.random = static_cast<double>(m.randomWins) / kPlays;
  return m;
}

std::string LevelTuner::Problem(const struct Measure& m) {
  const auto fmt = [](double v) {
    char text[16];
    // One play in 200 is worth 0.005, so three decimals show each rate exactly.
    std::snprintf(text, sizeof text, "%.3f", v);
    return std::string(text);
  };
  std::string why;
  // Both limits count as in bounds: 10 greedy wins of 200 give 0.05 and pass, 9 give 0.045 and
  // fail.
  if (m.greedy < kMinGreedy) why += "greedy win rate " + fmt(m.greedy) + " below " + fmt(kMinGreedy);
  if (m.random > kMaxRandom) why += (why.empty() ? "" : ", ") + std::string("random win rate ") + fmt(m.random) +
                                    " above " + fmt(kMaxRandom);
  if (m.stuck > 0) why += (why.empty() ? "" : ", ") + std::to_string(m.stuck) + " stuck plays";
  return why;
}

bool LevelTuner::InBounds(const struct Measure& m) { return Problem(m).empty(); }

void LevelTuner::SetStars(LevelInfo& level, const struct Measure& m) {
  std::vector<int> scores = m.winningScores;
  std::sort(scores.begin(), scores.end());
  int one = 100;
  int three = 300;
  if (!scores.empty()) {
    // With ten sorted scores the median is index 4 (9 / 2) and the top decile index 8 (0.9 * 9 =
    // 8.1, rounded down). Without a win the defaults 100 and 300 stand.
    one = scores[(scores.size() - 1) / 2];
    three = scores[static_cast<std::size_t>(std::floor(0.9 * static_cast<double>(scores.size() - 1)))];
  }
  one = std::max(one, 10);
  // The minimum gaps keep the stars apart when scores bunch up: if each win scored 50, the totals
  // become 50, 60 and 70.
  three = std::max(three, one + 20);
  const int two = std::max(one + 10, (one + three) / 2);
  three = std::max(three, two + 10);
  // Stars holds the step from one star to the next, not totals: 100, 200 and 300 are stored as
  // 100, 100, 100.
  level.Stars = {one, two - one, three - two};
}

bool LevelTuner::Tune(const LevelDesign& design, int jobs, Tuned& out, std::string& problem) {
  const BlockConfigInfo* palette = StageLoader::Palette();
  if (palette == nullptr) {
    problem = "the item table is missing";
    return false;
  }
  for (const double scale : kScales) {
    LevelLayout::Result laid = LevelLayout::Build(design, scale);
    if (const std::string bad = laid.level.Validate(*palette); !bad.empty()) {
      problem = "level " + std::to_string(design.level) + " laid out badly: " + bad;
      return false;
    }
    // Remembers rates by move count, as each new one costs kSearchPlays plays. It belongs to one
    // layout and must start empty for the next scale.
    std::map<int, double> rates;
    const auto rate = [&](int moves) {
      const auto it = rates.find(moves);
      if (it != rates.end()) return it->second;
      return rates[moves] = GreedyRate(WithMoves(laid.level, moves), design.level, kSearchPlays, kSearchSeed, jobs);
    };
    // Even the most moves fall well short of the aim: lighten the layout.
    const double most = rate(LevelDesign::kMaxMoves);
    // A best rate under 0.15 rejects the layout at any scale; missing the aim by more than 0.1
    // rejects it only while a lighter scale remains.
    if (most < kMinGreedy * 3 || (most < design.aim - 0.1 && scale > kScales.back())) continue;
    // Bracket the aim from the first guess, then halve the bracket.
    int lo = LevelDesign::kMinMoves, hi = LevelDesign::kMaxMoves;
    int guess = std::clamp(design.moves, lo, hi);
    // The step doubles each round. From a guess of 20 that falls short, 24 is tried, then 32; if
    // 32 reaches the aim, the bracket is 24 to 32, given limits outside that range.
    for (int step = 4; guess > lo && guess < hi; step *= 2) {
      if (rate(guess) >= design.aim) {
        hi = guess;
        guess = std::max(lo, guess - step);
      } else {
        lo = guess;
        guess = std::min(hi, guess + step);
      }
      if (guess == lo || guess == hi) break;
    }
    // The lower end may still be kMinMoves, not yet played. If it already reaches the aim, closing
    // the bracket skips the bisection, which relies on lo falling short.
    if (rate(lo) >= design.aim) hi = lo;
    while (hi - lo > 1) {
      const int mid = (lo + hi) / 2;
      (rate(mid) >= design.aim ? hi : lo) = mid;
    }
    int moves = std::abs(rate(lo) - design.aim) < std::abs(rate(hi) - design.aim) ? lo : hi;
    LevelInfo level = WithMoves(laid.level, moves);
    struct Measure m = MeasureLevel(level, design.level, jobs);
    // Nudge into bounds: more moves for a level the greedy bot rarely wins,
    // fewer for one the random bot nearly always wins.
    for (int tries = 0; tries < 12 && !InBounds(m) && m.stuck == 0; ++tries) {
      // Raising adds two moves; lowering takes an eighth but at least one, so 40 becomes 35 and 6
      // becomes 5 where kMinMoves allows.
      if (m.greedy < kMinGreedy * 2 && moves < LevelDesign::kMaxMoves)
        moves = std::min(LevelDesign::kMaxMoves, moves + 2);
      else if (m.random > kMaxRandom - 0.03 && moves > LevelDesign::kMinMoves)
        moves = std::max(LevelDesign::kMinMoves, moves - std::max(1, moves / 8));
      else
        break;
      level = WithMoves(laid.level, moves);
      m = MeasureLevel(level, design.level, jobs);
    }
    // A stuck play is the board's fault, not the moves': try a lighter layout.
    if (m.stuck > 0 && scale > kScales.back()) continue;
    // The level may still be out of bounds here when the nudges ran out, so a caller of Tune has
    // to check out.measure. The stars must be set before level and m are moved from.
    SetStars(level, m);
    out.level = std::move(level);
    out.measure = std::move(m);
    out.pieces = laid.pieces;
    out.scale = scale;
    return true;
  }
  problem = "level " + std::to_string(design.level) + ": " + kNoWinnableLayout;
  return false;
}
