// The candle: unlit, it takes hits without effect; a ghost landing on it
// lights it (ActiveCandle), and the next hit then destroys it and counts it
// for its row's goal.
#pragma once

#include "items/item.h"

namespace engine {
class GameObject;
}

class CandleItem : public Item {
 public:
  engine::GameObject* light = nullptr;  // the flame, shown once lit

  void ActiveCandle(Item* item);
  int HitPoints() const override { return isDestroyable ? 1 : -1; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroyItem() override;
};
