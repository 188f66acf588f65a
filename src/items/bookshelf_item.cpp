/*
 * Sends each kind of hit to Hit, which either drops the front book or, with none left, breaks the
 * shelf. ListItems2 is the fixed list gathered from the child objects on wake; ListItems1 is a
 * working copy refilled on enable and shortened by one per hit. The template creates the books as
 * children and gives the shelf their sprite names in the same order.
 */
#include "items/bookshelf_item.h"

#include <string>

#include "board/item_grid.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"
#include "items/game_pool.h"
#include "items/play_piece_list.h"

void BookshelfItem::ListPlayPieces(PlayPieceList& pieces) const {
  pieces.Effect(bookDrop.path, static_cast<int>(ListItems2.size()));  // one wave can drop every book
  pieces.Effect(explosiveEffect.path);
}

void BookshelfItem::Awake() {
  BigItem::Awake();
  ListItems2.clear();
  // Child order becomes dropping order.
  for (std::size_t k = 0; k < gameObject().childCount(); ++k) ListItems2.push_back(gameObject().GetChild(k));
  // Reserving the full size lets the refill on enable copy the list without allocating.
  ListItems1.reserve(ListItems2.size());
}

void BookshelfItem::OnEnable() {
  BigItem::OnEnable();
  ListItems1 = ListItems2;
  // Dropped books were only switched off, so a shelf used again shows them by switching them on.
  for (engine::GameObject* book : ListItems2) book->SetActive(true);
  bookIndex = 0;
}

void BookshelfItem::OnDestroyNeighbor(int /*itemColor*/) { Hit(); }

void BookshelfItem::Hit() {
  if (!gameObject().activeInHierarchy()) return;  // a hit that arrives after the shelf went
  // Held in a local for use throughout the hit.
  itemGrid* b = board;
  if (b != nullptr) b->isDrop = true;
  if (!ListItems1.empty()) {
    engine::GameObject* book = ListItems1.front();
    if (b != nullptr) {
      b->PlaySound("BookFall", 0.1f);
      b->UpdateTargetTypeAll(TARGET_TYPE::Bookshelf, true);
    }
    if (!bookDrop.empty() && GamePool::EffectPool != nullptr) {
      if (engine::GameObject* fx = GamePool::EffectPool->Spawn(bookDrop.path, book->transform().position())) {
        auto* picture = fx->GetComponent<engine::SpriteRenderer>();
        // bookIndex counts the books already dropped, which is this book's place in ListItems2 as
        // long as books leave from the front. It grows only after this use.
        if (picture != nullptr && static_cast<std::size_t>(bookIndex) < BookDropSprites.size())
          picture->sprite = BookDropSprites[static_cast<std::size_t>(bookIndex)];
        // The book tumbles off the shelf while the effect lasts.
        engine::Transform& t = fx->transform();
        auto& tweens = scene().Service<engine::TweenManager>();
        // InQuad starts slowly: after half the time the book has fallen a quarter of the way,
        // 0.225 of 0.9.
        tweens.MoveY(t, t.position().y - kBookDrop, kBookDropSeconds).SetEase(engine::Ease::InQuad);
        tweens.Rotate(t, 35.0f, kBookDropSeconds);
      }
    }
    book->SetActive(false);
    ListItems1.erase(ListItems1.begin());
    ++bookIndex;
    return;
  }
  if (b != nullptr) {
    b->PlaySound("BookshelfExplode", 0.1f);
    b->UpdateTargetTypeAll(TARGET_TYPE::Bookshelf, true);
  }
  // While the shelf has children, the burst appears at the first one, not at the block's centre.
  RemoveWithBurst(explosiveEffect);
}

namespace {
const engine::TemplateRegistrar kBookshelf("Prefabs/Items/Bookshelf", [](engine::GameObject& root) {
  // Two books on each of the shelf's two boards, top board first.
  for (int k = 0; k < BookshelfItem::kBooks; ++k) {
    auto& book = root.scene().CreateObject("Book" + std::to_string(k), &root);
    // Book 3 is in column 1, row 1, so it sits at 0.91, -0.9.
    book.transform().localPosition = {0.25f + 0.66f * static_cast<float>(k % 2),
                                      -0.1f - 0.8f * static_cast<float>(k / 2), 0.0f};
    auto& picture = book.AddComponent<engine::SpriteRenderer>("book_" + std::to_string(k));
    picture.sortingLayerName = "Item";
    picture.sortingOrder = 1;
  }
  root.AddComponent<engine::SpriteRenderer>("bookshelf").sortingLayerName = "Item";
  auto& shelf = root.AddComponent<BookshelfItem>();
  shelf.isDestroyable = false;  // blasts drop books through CheckOnCannotDestroyable
  shelf.explosiveEffect = "Effects/ExplosionBookshelf";
  shelf.bookDrop = "Effects/BookDrop";
  for (int k = 0; k < BookshelfItem::kBooks; ++k) shelf.BookDropSprites.push_back("book_" + std::to_string(k));
});
}  // namespace
