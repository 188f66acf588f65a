/*
 * Represents the layers left by the item's type instead of a counter. Each removal puts an item of
 * the next thinner type in the cell and then lets the base remove this one, until BREAKABLE leaves
 * nothing behind. HitPoints and ListPlayPieces read the same type, so a new layer has to be added
 * in all three places and to the templates.
 */
#include "items/breakable_item.h"

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/play_piece_list.h"

int BreakableItem::HitPoints() const {
  switch (type) {
    case BREAKABLE_LAYER3:
      return 3;
    case BREAKABLE_LAYER2:
      return 2;
    default:
      return 1;
  }
}

void BreakableItem::ListPlayPieces(PlayPieceList& pieces) const {
  // Each thinner block, which one wave can leave and break in turn.
  if (type == BREAKABLE_LAYER3) pieces.Item(BREAKABLE_LAYER2);
  // Three layers list both thinner kinds, two layers list BREAKABLE alone, and a single layer
  // lists none.
  if (type == BREAKABLE_LAYER3 || type == BREAKABLE_LAYER2) pieces.Item(BREAKABLE);
}

void BreakableItem::RemoveFromBoard() {
  if (board != nullptr) board->PlaySound("iceBlock", 0.1f);
  // The new block takes over this one's color.
  if (node != nullptr && (type == BREAKABLE_LAYER3 || type == BREAKABLE_LAYER2)) {
    // The cell takes the thinner block before this one lets go of it.
    if (Item* thinner = node->GenerateItem(type == BREAKABLE_LAYER3 ? BREAKABLE_LAYER2 : BREAKABLE, color))
      thinner->transform().localPosition = {};
  }
  Item::RemoveFromBoard();
}

namespace {
struct BreakableTemplates {
  BreakableTemplates() {
    const struct {
      const char* path;
      const char* sprite;
    } layers[] = {{"Prefabs/Items/Breakable", "breakable"},
                  {"Prefabs/Items/BreakableLayer2", "breakable_layer2"},
                  {"Prefabs/Items/BreakableLayer3", "breakable_layer3"}};
    // The lambda copies only a pointer, which stays valid after layers is gone because it points
    // to a string literal.
    for (const auto& l : layers)
      engine::TemplateRegistry::Register(l.path, [sprite = l.sprite](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>(sprite).sortingLayerName = "Item";
        root.AddComponent<BreakableItem>();
      });
  }
};
const BreakableTemplates kBreakableTemplates;
}  // namespace
