// Layered ice in the item slot: BREAKABLE_LAYER3, BREAKABLE_LAYER2 and
// BREAKABLE have three, two and one layers left. Each hit destroys the item
// like any other (so each layer counts for its row's goal) and leaves a fresh
// item of one layer less in the same cell. Layered ice keeps no tap stamp:
// every hit, neighbour or blast, takes a layer.
#pragma once

#include "items/item.h"

class BreakableItem : public Item {
 public:
  int HitPoints() const override;
  void ListPlayPieces(PlayPieceList& pieces) const override;

 protected:
  void RemoveFromBoard() override;
};
