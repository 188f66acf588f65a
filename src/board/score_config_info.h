// Points per destroyed item: amount x BlockScore x the firing's multiplier.
#pragma once

// Each method turns a count of destroyed items into points by plain integer multiplication, and
// nothing here keeps a running total. With the defaults, a single bomb that destroys 9 items gives
// 9 x 2 x 3 = 54 points. BlockScore is a factor in every formula, so changing it rescales all
// results together. An amount of 0 gives 0.
struct ScoreConfigInfo {
  int BlockScore = 2;
  int SingleRocket = 2;
  int SingleBomb = 3;
  int SingleDiscoBall = 4;
  int RocketRocketCombo = 5;
  int BombRocketCombo = 5;
  int DiscoRocketCombo = 2;
  int BombBombCombo = 5;
  int DiscoBombCombo = 2;
  int DiscoDiscoCombo = 7;

  int GetSingleRocketScore(int amount) const { return amount * BlockScore * SingleRocket; }
  int GetSingleBombScore(int amount) const { return amount * BlockScore * SingleBomb; }
  int GetSingleDiscoScore(int amount) const { return amount * BlockScore * SingleDiscoBall; }
  int GetRocketRocketScore(int amount) const { return amount * BlockScore * RocketRocketCombo; }
  int GetBombRocketScore(int amount) const { return amount * BlockScore * BombRocketCombo; }
  int GetBombBombScore(int amount) const { return amount * BlockScore * BombBombCombo; }
  int GetDiscoRocketScore(int amount) const { return amount * BlockScore * DiscoRocketCombo; }
  int GetDiscoBombScore(int amount) const { return amount * BlockScore * DiscoBombCombo; }
  int GetDiscoDiscoScore(int amount) const { return amount * BlockScore * DiscoDiscoCombo; }
};
