// An item that covers 2 x 2 cells. It stands in its top-left cell; the three
// other cells hold BLANK placeholders whose host is the big item's cell.
// Gravity moves the four as one block (itemGrid::SetDropTargets); what a hit
// does to a big item belongs to its kinds. On placement (its first update)
// and after every landing it links the placeholders it finds in those cells.
#pragma once

#include "items/item.h"

class BigItem : public Item {
 public:
  Node* clientNodeRight = nullptr;
  Node* clientNodeBottom = nullptr;
  Node* clientNodeBottomRight = nullptr;

  // Names the three covered cells and makes this item's cell the host of the
  // placeholders in them. Any of them may be null (off the board).
  void SetClients(Node* right, Node* bottom, Node* bottomRight);
  // Links the BLANK placeholders right of, below and below-right of its cell;
  // a cell without one stays unlinked. It keeps no neighbours of its own.
  void checkNeighbor() override;

 protected:
  void OnEnable() override;
};
