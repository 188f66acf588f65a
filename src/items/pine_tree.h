// The ornament tree: a 2x2 item never destroyed (blasts and neighbour hits
// reach CheckOnCannotDestroyable), hit at most once per tap. It cycles
// Normal -> Hit -> Spawn -> Normal, one step per tap that hits it; two frames
// after reaching Spawn it throws up to five balls (colour indexes 0 to 4 in
// throw order) into random free box cells (PopcornItem::CanTake) and is
// Normal again. The board waits (runningCount) from the second hit until the
// balls have landed.
#pragma once

#include <string>
#include <vector>

#include "engine/routine.h"
#include "items/big_item.h"

class PineTree_Ball;

enum class ePineTreeState { Normal = 0, Hit = 1, Spawn = 2 };

class PineTree : public BigItem {
 public:
  static constexpr int kMaxBalls = 5;

  std::vector<PineTree_Ball*> Balls;
  std::string anim_1shoot = "1shoot";
  std::string anim_after1shoot = "after1shoot";
  std::string anim_normal = "normal";
  ePineTreeState Type = ePineTreeState::Normal;
  int clickCount = -1;

  void CheckOnCannotDestroyable() override;
  // Taps a player can make on it: two hits (Hit, then Spawn) throw a volley.
  int HitPoints() const override { return Type == ePineTreeState::Normal ? 2 : 1; }
  void UpdateAnim();
  void SpawnBall();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine DelaySpawn();
  engine::Routine DelayRunLoop();

  std::vector<Node*> cells_;  // candidates, kept between volleys
};
