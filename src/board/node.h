// One cell of the board: a scene object at the cell's position that refers to
// what lies in it (tile, over-layer, item, cage).
#pragma once

#include <vector>

#include "board/board_enums.h"
#include "engine/component.h"

class itemGrid;
class Tile;
class Item;
class AboveOfItem;
class Cage;

class Node : public engine::Component {
 public:
  itemGrid* grid = nullptr;
  int i = 0;
  int j = 0;
  Tile* tile = nullptr;
  AboveOfItem* above = nullptr;
  Item* item = nullptr;
  Cage* cage = nullptr;
  Node* top = nullptr;
  Node* bottom = nullptr;
  Node* left = nullptr;
  Node* right = nullptr;
  bool canAdd = true;

  // Neighbouring cells through the board; null off the board.
  Node* LeftNeighbor() const;
  Node* RightNeighbor() const;
  Node* TopNeighbor() const;
  Node* BottomNeighbor() const;
  Node* TopLeftNeighbor() const;
  Node* TopRightNeighbor() const;
  Node* BottomLeftNeighbor() const;
  Node* BottomRightNeighbor() const;
  void UpdateNeighbor();
  int OrderOnBoard() const;

  // ITEM_RANDOM puts a random box in the cell and returns null (read item);
  // any other type returns InstantiateItem(type, c).
  Item* GenerateItem(ITEM_TYPE type, int c);
  void GenerateRandomCookie();
  // The item of the palette row of this type, from the board pool, in this
  // cell; null when the row names no template.
  Item* InstantiateItem(ITEM_TYPE type, int h);

  bool CanStoreItem() const;
  bool CanGoThrough() const;
  bool CanThrough() const;
  bool CanGenerateNewItem() const;

  void RemoveItem();
  void WaffleExplode(Item* hitItem);
  void CageExplode();

  // The connected group of this cell's box (fewest members: matches), and the
  // connected power-ups around this cell's power-up; empty when too small.
  void FindMatches(FIND_DIRECTION direction, int matches, std::vector<Item*>& out);
  void FindSpecialMatches(FIND_DIRECTION direction, int matches, std::vector<Item*>& out);

  void ResetNode();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
