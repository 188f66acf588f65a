// The over-layer of a cell (waffle, spider, web): sits above the item and may
// take hits in its place, block taps or hold the item in place.
#pragma once

#include "board/board_enums.h"
#include "engine/component.h"

class Node;
namespace engine {
class SpriteRenderer;
}

class AboveOfItem : public engine::Component {
 public:
  WAFFLE_TYPE type = WAFFLE_TYPE::NONE;
  Node* node = nullptr;
  bool canClickThough = true;  // taps reach the item below
  bool lockMatched = false;    // hits on the item go to the layer instead
  bool blockCanDrop = true;    // false: the item below cannot fall
  bool isNeighborBreak = false;  // breaks when an item next to its cell is destroyed
  int currentClick = -1;         // the tap count at which it was last hit
  engine::SpriteRenderer* image = nullptr;

  // A hit on the layer. The layer kinds decide what it does; the plain layer
  // leaves its cell.
  virtual void DestroyItem();

 protected:
  void Awake() override;
  void OnEnable() override { currentClick = -1; }
};
