// The bomb + bomb blast, spawned from the board pool at the tapped item. On
// enable it starts its fuse (DelayTime seconds, then OnActive) and, at the end
// of that frame, its animation HitAnimName. OnActive goes off at the board's
// bombomItm: the 7 x 7 square around that item's cell (cells off the board
// left out), its points (GetBombBombScore of the number of cells) and the
// destruction of the square. It goes off once per spawn, even when the
// animation also marks the hit with an event. The end of the animation
// returns the object to the pool; the board waits for the blast on its own
// (itemGrid::OnBombActiveDone).
#pragma once

#include <vector>

#include "engine/routine.h"
#include "items/base_booster.h"

class Item;

class ComboBombBomb : public BaseBooster {
 public:
  float DelayTime = 1.0f;

  void OnActive() override;

 protected:
  void OnEnable() override;

 private:
  engine::Routine DelayActive();
  engine::Routine DelayAnim();

  std::vector<Item*> square_;  // keeps its capacity between blasts
  bool fired_ = false;
};
