// The fire hydrant: two hits, every neighbour or blast hit counts (no tap
// stamp). Its cell lets falling items pass (the tile turns PASS_THROUGH one
// frame after placement).
//   first hit   three water jets sweep the row both ways and the column
//               upwards, one cell every 0.05 s, giving DestroyItem(false) to
//               every item on the way except hydrants; each sweep holds the
//               board's runningCount until it ends;
//   second hit  counted for FIRE_HYDRANT, the cell becomes a plain tile again
//               and is emptied; the object stays hidden (its sweeps may still
//               run) until the pools are emptied at the end of the level.
#pragma once

#include <string>
#include <vector>

#include "board/board_enums.h"
#include "engine/routine.h"
#include "items/item.h"

namespace engine {
class GameObject;
}

class FireHydrantItem : public Item {
 public:
  static constexpr float kSweepStep = 0.05f;
  static constexpr float kActiveSeconds = 0.8f;

  engine::GameObject* LeftEf = nullptr;
  engine::GameObject* RightEf = nullptr;
  engine::GameObject* TopEf = nullptr;
  std::vector<std::string> sprites;  // idle, after the first hit
  int step = 0;
  bool isDone = true;

  void DestroyItem(bool destroyNeighbor) override;
  int HitPoints() const override { return isLive ? 2 - step : 0; }

 protected:
  void OnEnable() override;

 private:
  engine::Routine DelaySetTile();
  engine::Routine DestroyItems(eDirect direct, engine::GameObject* obj, bool isDestroy);
  engine::Routine DelayAfterActive();

  // One list per sweep, kept between uses so a sweep allocates nothing once grown.
  std::vector<Item*> lines_[3];
};
