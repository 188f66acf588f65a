/*
 * Turns a level number into a LevelDesign by fixed arithmetic: nothing is drawn at random or kept
 * between calls, so a number gives the same design each time. ForLevel fills one design in steps
 * that read what earlier ones left. Size comes first because colour goals scale with the area, and
 * families come before colours because the number of obstacle goals decides how many colour goals
 * are added. The first guess at the moves comes last, since it adds up the finished goals and
 * pieces.
 */
#include "level_design.h"

#include <algorithm>
#include <cmath>

#include "level_family.h"
#include "level_shape.h"

namespace {
using P = LevelFamily::Placement;

// Aimed greedy win rate by place in the run of ten: a steady fall, then the
// hard level.
constexpr double kAim[10] = {0.90, 0.84, 0.78, 0.72, 0.66, 0.60, 0.53, 0.46, 0.39, 0.16};

// Families that claim whole columns (collectibles, ghosts) share a board badly.
bool ClaimsColumns(const LevelFamily& f) {
  return f.placement == P::Top || f.placement == P::BigTop || f.placement == P::Ghost;
}

void PickSize(LevelDesign& d, int run, int place) {
  static constexpr int kSmall[][2] = {{5, 5}, {6, 6}, {6, 5}, {5, 6}, {6, 7}};
  static constexpr int kLarge[][2] = {{9, 8}, {10, 9}, {9, 9}, {10, 8}};
  if (place == 3 || (place == 6 && run % 2 == 0)) {
    const auto& s = kSmall[(run + place) % 5];
    d.rows = s[0], d.cols = s[1];
  } else if (place == 10) {
    const auto& s = kLarge[run % 4];
    d.rows = s[0], d.cols = s[1];
  } else {
    // Run 12 onwards adds a row. Level 125 (run 12, place 5) gets 7 + 2 + 1 = 10 rows and 7 + 2 =
    // 9 columns.
    d.rows = std::min(10, 7 + (run + place) % 3 + (run >= 12 ? 1 : 0));
    d.cols = std::min(9, 7 + (run + place / 2) % 3);
  }
  const bool shaped = run >= 1 && (place == 4 || place == 8 || place == 10);
  if (!shaped) return;
  const auto& names = LevelShape::Names();
  // Whole-number division makes place / 4 equal 1 at place 4 and 2 at places 8 and 10, so those
  // two share a shape within a run.
  d.shape = names[static_cast<std::size_t>(run * 3 + place / 4) % names.size()];
  int rows = 0, cols = 0;
  if (LevelShape::FixedSize(d.shape, rows, cols)) d.rows = rows, d.cols = cols;
}

void PickColours(LevelDesign& d, int run, int place) {
  const bool four = run < 2 || (place <= 3 && run < 6);
  const int dropped = (d.level * 3) % 5;
  d.weights = {10, 10, 10, 10, 10};
  if (four) d.weights[static_cast<std::size_t>(dropped)] = 0;
  // Goal colours: the first live colours after the dropped one.
  int goalColours = place == 10 ? 3 : place >= 5 ? 2 : 1;
  // Counts families that bring a goal of their own; the stalactite has none, so a board with it
  // alone still needs colour goals.
  const int hasObstacleGoal = static_cast<int>(std::count_if(d.families.begin(), d.families.end(), [](const auto& u) {
    return LevelFamily::All()[static_cast<std::size_t>(u.family)].goal != TARGET_TYPE::NONE;
  }));
  // At place 10, one, two or three obstacle goals leave three, two or one colour goals, four goals
  // in all.
  if (hasObstacleGoal > 0) goalColours = place == 10 ? 4 - std::min(3, hasObstacleGoal) : place >= 6 ? 1 : 0;
  if (d.taught >= 0) goalColours = hasObstacleGoal > 0 ? 0 : 1;
  // A level taught or measured by colour only needs at least one goal.
  if (hasObstacleGoal == 0) goalColours = std::max(goalColours, 1);
  const double area = d.rows * d.cols / 64.0;
  for (int k = 0; k < goalColours; ++k) {
    const int colour = (dropped + 1 + k * 2) % 5;
    // The area is measured against an 8 x 8 board. Level 8 is 9 x 8, so 1.125 * (9 + 0 + 11.2) =
    // 22.7 asks for 23 boxes.
    const int amount = static_cast<int>(std::lround(area * (9 + 1.0 * run + 1.4 * place)));
    d.boxGoals.push_back({std::clamp(amount, 6, 48), colour, TARGET_TYPE::ITEM});
    if (place >= 7) d.weights[static_cast<std::size_t>(colour)] = 8;
    if (place <= 2) d.weights[static_cast<std::size_t>(colour)] = 12;
  }
}

void PickFamilies(LevelDesign& d, int run, int place) {
  const auto& all = LevelFamily::All();
  if (d.taught >= 0) {
    const LevelFamily& f = all[static_cast<std::size_t>(d.taught)];
    // A third of the way up the family's range: level 7 gets 4 + 10 / 3 = 7 ice blocks.
    d.families.push_back({d.taught, f.minPieces + (f.maxPieces - f.minPieces) / 3, d.level % 5});
    return;
  }
  std::vector<int> known;
  for (int k = 0; k < static_cast<int>(all.size()); ++k)
    if (LevelFamily::TeachingLevel(k) < d.level) known.push_back(k);
  if (known.empty()) return;
  int wanted = place == 10 ? 3 : place >= 5 ? 2 : 1;
  wanted = std::min<int>(wanted, static_cast<int>(known.size()));
  std::vector<int> chosen;
  const int newest = known.back();
  // Families arrive every five levels, so the newest is forced in up to level 171, four levels
  // after the last one is taught.
  if (d.level - LevelFamily::TeachingLevel(newest) <= 4) chosen.push_back(newest);
  // The 40 tries bound the search, so a board may end with fewer families than wanted.
  for (int k = 0; static_cast<int>(chosen.size()) < wanted && k < 40; ++k) {
    const int pick = known[static_cast<std::size_t>((d.level * 13 + k * 7) % static_cast<int>(known.size()))];
    if (std::find(chosen.begin(), chosen.end(), pick) != chosen.end()) continue;
    const bool clash = ClaimsColumns(all[static_cast<std::size_t>(pick)]) &&
                       std::any_of(chosen.begin(), chosen.end(),
                                   [&](int c) { return ClaimsColumns(all[static_cast<std::size_t>(c)]); });
    if (!clash) chosen.push_back(pick);
  }
  // Pieces grow along the game and the run; shared boards hold fewer of each.
  const double t = std::clamp(0.2 + 0.5 * run / 29.0 + 0.3 * place / 10.0, 0.0, 1.0) / (chosen.size() > 1 ? 1.35 : 1.0);
  for (const int k : chosen) {
    const LevelFamily& f = all[static_cast<std::size_t>(k)];
    // Level 18 mixes balloons and ice blocks: t is 0.457 / 1.35 = 0.34, giving 4 + 2 balloons and
    // 4 + 3 ice blocks.
    const int pieces = f.minPieces + static_cast<int>(std::lround((f.maxPieces - f.minPieces) * t));
    d.families.push_back({k, std::max(f.minPieces, pieces), (d.level + k) % 5});
  }
}
}  // namespace

bool LevelDesign::OwnedByTutorials(int level) {
  return level <= 6 || level == 11 || level == 21 || level == 31 || level == 41 || level == 51 || level == 61;
}

LevelDesign LevelDesign::ForLevel(int level) {
  LevelDesign d;
  d.level = level;
  const int run = Run(level), place = Place(level);
  d.taught = LevelFamily::TaughtOn(level);
  PickSize(d, run, place);
  PickFamilies(d, run, place);
  PickColours(d, run, place);
  // The ice of a coloured-ice level takes a colour that is on the board.
  for (FamilyUse& u : d.families)
    while (d.weights[static_cast<std::size_t>(u.colour)] == 0) u.colour = (u.colour + 1) % 5;
  // The floor takes hold at place 10 from run 20 on, where 0.16 less the fall drops below 0.12.
  d.aim = std::max(0.12, kAim[place - 1] - 0.06 * run / 29.0);
  int work = 0;
  for (const ItemTargetInfo& g : d.boxGoals) work += g.TargetType == TARGET_TYPE::ITEM ? g.TargetAmount / 4 : 3;
  for (const FamilyUse& u : d.families) work += u.pieces;
  // Four goal boxes count as one move and each piece as one. Level 8, with 23 boxes and 8 ice
  // blocks, starts at 10 + 5 + 8 = 23 moves.
  d.moves = std::clamp(10 + work, kMinMoves, kMaxMoves);
  return d;
}
