// An item that covers 2 x 2 cells. It stands in its top-left cell; the three
// other cells hold BLANK fillers whose host is the big item's cell. Gravity
// moves the four as one block (itemGrid::SetDropTargets); what a hit does to
// a big item belongs to its kinds. On placement (its first update) and after
// every landing it links the fillers it finds in those cells.
//
// Its drawing covers all four cells: the kinds' sprites are drawn about the
// block's centre, half a cell right of and below the item's own position.
#pragma once

#include "engine/template_ref.h"
#include "items/item.h"

namespace engine {
class SkeletonAnimation;
}

class BigItem : public Item {
 public:
  engine::SkeletonAnimation* ani = nullptr;  // kinds that animate one
  Node* clientNodeRight = nullptr;
  Node* clientNodeBottom = nullptr;
  Node* clientNodeBottomRight = nullptr;

  // Names the three covered cells and makes this item's cell the host of the
  // fillers in them. Any of them may be null (off the board).
  void SetClients(Node* right, Node* bottom, Node* bottomRight);
  // Links the BLANK fillers right of, below and below-right of its cell; a
  // cell without one stays unlinked. It keeps no neighbours of its own; each
  // lower filler keeps the cell below it as its bottom neighbour.
  void checkNeighbor() override;
  // The block leaves the board: its four cells become plain dark cells and
  // are emptied, the item and its fillers go back to the pool.
  void Remove();
  // Remove, with effect bursting where the first part (a bottle, a book) sat,
  // or at the centre when none is left.
  void RemoveWithBurst(const engine::TemplateRef& effect);
  // The world centre of the four cells.
  engine::Vec3 GetCenterPoint() const;

 protected:
  void OnEnable() override;
};
