// The hammer booster: strikes the board's boost item at the "hit" event of its
// "hitBox" animation, then returns to the board pool when the animation ends.
// The strike hits an over-layer that blocks taps instead of the item under it;
// otherwise the item takes a tap-group hit (its neighbours are hit too). Swings
// mirrored from column kMirrorColumn on, so it stays on the board. From its
// spawn to its strike (or its return to the pool) it keeps the board busy, so
// no tap and no end check comes between the booster and its hit.
#pragma once

#include "engine/routine.h"
#include "items/base_booster.h"

class itemGrid;

class Hammer : public BaseBooster {
 public:
  static constexpr int kMirrorColumn = 6;
  static constexpr const char* kAnimation = "hitBox";

  void Init(const engine::Vec3& startPosition, const engine::Vec3& endPosition) override;
  void OnActive() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine DelayHide();
  void Release();

  itemGrid* holding_ = nullptr;  // the board whose runningCount this swing holds
};
