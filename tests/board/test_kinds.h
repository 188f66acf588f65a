// Item kinds for board tests, registered under "Prefabs/Items/Test/<Name>".
// Point a table row at one with UseTestKind (inside BoardFixture::EditPalette).
//   Obstacle  stays put and takes hits without effect
//   Stamped   counts neighbour hits, one per tap (the tap stamp)
//   Counting  counts every neighbour hit
//   Big       a 2 x 2 item (link its cells with BoardFixture::LinkBig)
//   Blank     the placeholder of a big item's other cells
//   Jam       a spreading jam: listed on the board while it is there, and
//             counted as cleared when destroyed
#pragma once

#include "board/board_enums.h"
#include "items/big_item.h"
#include "items/item.h"

struct BlockConfigInfo;

class TestObstacle : public Item {
 public:
  void OnDestroyNeighbor(int /*itemColor*/) override {}
};

class TestStamped : public Item {
 public:
  int hits = 0;
  void OnDestroyNeighbor(int itemColor) override;
};

class TestCounting : public Item {
 public:
  int hits = 0;
  void OnDestroyNeighbor(int /*itemColor*/) override { ++hits; }
};

class TestBig : public BigItem {};
class TestBlank : public Item {};

class TestJam : public Item {
 public:
  void OnDestroyItem() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The row of type uses "Prefabs/Items/Test/<name>" with these flags.
void UseTestKind(BlockConfigInfo& palette, ITEM_TYPE type, const char* name, bool movable, bool aroundCanBreak,
                 bool big = false);
