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

  // The group search: a depth-first fill over the four neighbours from this
  // cell. A cell joins when its item is live, a box (isNormal) of the colour of
  // this cell's box and on a cell, and the cell has no over-layer with
  // lockMatched. Towards a row (and from NONE) it visits left, right, top,
  // bottom; towards a column top, bottom, left, right. out lists the members in
  // joining order, this cell's box first; it is empty when fewer than matches
  // joined or this cell holds no box.
  void FindMatches(FIND_DIRECTION direction, int matches, std::vector<Item*>& out);
  // The recursive step: joins this cell's neighbours of that colour, and theirs.
  void FindMoreMatches(int color, std::vector<Item*>& countedNodes, FIND_DIRECTION direction);
  // The same search over power-ups of any kind, around this cell's power-up.
  void FindSpecialMatches(FIND_DIRECTION direction, int matches, std::vector<Item*>& out);
  // This cell's group (FindMatches(NONE, 2)) when a tap can start it: true when
  // some member's cell has no over-layer or one that lets taps through.
  bool FindHint(std::vector<Item*>& group);

  void ResetNode();

 protected:
  // A cell holds its item, the item taking its place and their effects at once.
  void OnPoolBuild() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class Joins>
  void Spread(const Joins& joins, std::vector<Item*>& counted, FIND_DIRECTION direction);
};
