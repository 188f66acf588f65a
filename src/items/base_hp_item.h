// Base of items that survive several hits: hit points with a per-tap stamp.
// Kinds set hp from maxHp when placed.
#pragma once

#include "items/item.h"

class BaseHpItem : public Item {
 public:
  int hp = 0;
  int maxHp = 2;               // authored per template
  int currentClickCount = -1;  // the tap that last took a hit point

  int HitPoints() const override { return hp; }

 protected:
  void OnEnable() override;
  // True the first time in a tap (and stamps it); false for later hits of the
  // same tap.
  bool StampTap();
};
