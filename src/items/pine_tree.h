// The ornament tree: a 2x2 item never destroyed (blasts and neighbour hits
// reach CheckOnCannotDestroyable), hit at most once per tap. It cycles
// Normal -> Hit -> Spawn -> Normal, one step per tap that hits it; two frames
// after reaching Spawn it throws up to five balls (colour indexes 0 to 4 in
// throw order) into random free box cells (PopcornItem::CanTake) and is
// Normal again. The board waits (runningCount) from the second hit until the
// balls have landed.
//
// In a board tutorial step (the board's isNextStep) the first hit hands the
// next step to the column rocket (WaitToShowTutorial), and the volley keeps
// off the tutorial's cells (6, 6) and (6, 7) and sends its first ball to
// (7, 7), with taps off until that ball and the item at (6, 7) have settled.
#pragma once

#include <string>
#include <vector>

#include "engine/routine.h"
#include "items/big_item.h"
#include "items/play_piece_list.h"

class PineTree_Ball;

enum class ePineTreeState { Normal = 0, Hit = 1, Spawn = 2 };

class PineTree : public BigItem {
 public:
  static constexpr int kMaxBalls = 5;
  // The tutorial layout's cells: two kept free, one for the first ball.
  static constexpr int kTutorialKeepRow = 6, kTutorialKeepColumns[2] = {6, 7};
  static constexpr int kTutorialBallRow = 7, kTutorialBallColumn = 7;

  std::vector<PineTree_Ball*> Balls;
  std::string anim_1shoot = "1shoot";
  std::string anim_after1shoot = "after1shoot";
  std::string anim_normal = "normal";
  ePineTreeState Type = ePineTreeState::Normal;
  int clickCount = -1;

  // Taps while the board locks input are ignored; others are the item's,
  // then the board's OnClickItem.
  void OnPointerClick(const engine::PointerEventData& event) override;
  void CheckOnCannotDestroyable() override;
  // Taps a player can make on it: two hits (Hit, then Spawn) throw a volley.
  int HitPoints() const override { return Type == ePineTreeState::Normal ? 2 : 1; }
  void ListPlayPieces(PlayPieceList& pieces) const override { pieces.Item(PINE_TREE_BALL, kMaxBalls); }  // one throw
  void UpdateAnim();
  void SpawnBall();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Routine DelaySpawn();
  engine::Routine DelayRunLoop();
  engine::Routine WaitToShowTutorial();
  engine::Routine WaitForTutorialCollect(PineTree_Ball* ball);
  bool InTutorialStep() const;

  std::vector<Node*> cells_;  // candidates, kept between volleys
};
