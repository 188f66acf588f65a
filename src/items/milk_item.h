// The milk crate: a 2 x 2 block holding bottles. Every hit (neighbour, blast
// or through a filler; no tap stamp) breaks one bottle and counts one for
// every open MILK goal; the hit after the last bottle dissolves the crate and
// counts two. A crate with n bottles takes n + 1 hits.
#pragma once

#include <vector>

#include "engine/template_ref.h"
#include "items/big_item.h"

namespace engine {
class GameObject;
}

class MilkItem : public BigItem {
 public:
  std::vector<engine::GameObject*> ListMilk;   // bottles still standing, in breaking order
  std::vector<engine::GameObject*> ListMilk2;  // all bottles, to stand them up again
  engine::TemplateRef explosiveEffect;

  void Hit();
  void OnDestroyNeighbor(int itemColor) override;
  void CheckOnCannotDestroyable() override { Hit(); }
  int HitPoints() const override { return static_cast<int>(ListMilk.size()); }
  void ListPlayPieces(PlayPieceList& pieces) const override;

  static constexpr int kBottles = 4;

 protected:
  void Awake() override;
  void OnEnable() override;
  void RemoveFromBoard() override { Hit(); }
};
