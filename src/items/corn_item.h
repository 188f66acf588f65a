// The corn: destroyed and counted on its first hit like any item; every hit
// that reaches it (also one after it was destroyed, two blasts in a tap)
// throws a volley of up to nine popcorn, one frame later, into random cells
// that are free to take one (see PopcornItem::CanTake).
#pragma once

#include "engine/math.h"
#include "engine/routine.h"
#include "items/item.h"
#include "items/play_piece_list.h"

class CornItem : public Item {
 public:
  static constexpr int kMaxPopcorn = 9;

  void DestroyItem(bool destroyNeighbor) override;
  void ListPlayPieces(PlayPieceList& pieces) const override { pieces.Item(POPCORN, kMaxPopcorn); }  // one volley
  // Throws from a point: the corn may be back in the pool by then.
  static void SpawnBall(itemGrid& grid, engine::Vec3 from);

 private:
  static engine::Routine DelaySpawn(itemGrid* grid, engine::Vec3 from);
};
