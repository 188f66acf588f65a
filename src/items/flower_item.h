// The flower: maxHp steps to bloom, one per tap that hits it (neighbour or
// blast: a blast counts as a neighbour hit of its own colour). Each step but
// the last shows the next picture and the bloom; the last collects it for its
// goal at once.
#pragma once

#include <string>
#include <vector>

#include "items/base_hp_item.h"

namespace engine {
class GameObject;
}

class FlowerItem : public BaseHpItem {
 public:
  std::vector<std::string> Sprites;  // index maxHp - hp
  engine::GameObject* bloomEffect = nullptr;

  void OnDestroyNeighbor(int itemColor) override;
  void DestroyItem(bool destroyNeighbor) override;
  void SpawnDestroyEffect() override;
  bool OnCollect(int targetIndex, int targetColor, Callback callBack) override;
  void UpdateSprite();

 protected:
  void OnEnable() override;
};
