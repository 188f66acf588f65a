// A filler cell of a 2 x 2 item (BLANK). Its host is the big item's cell. A
// neighbour hit reaches the big item when that takes neighbour hits; a blast
// hit is passed to the big item and the filler stays, ready for the next hit.
// Its template sets canCollect false, so counting leaves it in its cell.
#pragma once

#include "items/item.h"

class BlankItem : public Item {
 public:
  void OnDestroyNeighbor(int itemColor) override;

 protected:
  void RemoveFromBoard() override;
};
