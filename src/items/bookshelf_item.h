// The bookshelf: a 2 x 2 block holding books. Every hit (neighbour, blast or
// through a filler; no tap stamp) drops one book and counts one for every
// open Bookshelf goal; the hit after the last book breaks the shelf and
// counts one more. A shelf with n books takes n + 1 hits.
#pragma once

#include <string>
#include <vector>

#include "engine/template_ref.h"
#include "items/big_item.h"

namespace engine {
class GameObject;
}

class BookshelfItem : public BigItem {
 public:
  std::vector<engine::GameObject*> ListItems1;  // books still on the shelf, in dropping order
  std::vector<engine::GameObject*> ListItems2;  // all books
  std::vector<std::string> BookDropSprites;     // the falling book's drawing, per book
  engine::TemplateRef explosiveEffect;
  engine::TemplateRef bookDrop;
  int bookIndex = 0;

  void Hit();
  void OnDestroyNeighbor(int itemColor) override;
  void CheckOnCannotDestroyable() override { Hit(); }
  int HitPoints() const override { return static_cast<int>(ListItems1.size()); }
  void ListPlayPieces(PlayPieceList& pieces) const override;

  static constexpr int kBooks = 4;
  static constexpr float kBookDrop = 0.9f;         // how far a dropped book falls
  static constexpr float kBookDropSeconds = 0.6f;  // within the effect's life

 protected:
  void Awake() override;
  void OnEnable() override;
  void RemoveFromBoard() override { Hit(); }
};
