/*
 * Registers a template for each of the five ice colours and gives the block its own sound and a
 * goal count without flight.
 */
#include "items/ice_item.h"

#include <string>

#include "board/item_grid.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"

void IceItem::SpawnDestroyEffect() {
  if (board != nullptr) board->PlaySound("ice", 0.1f);
  Item::SpawnDestroyEffect();
}

bool IceItem::OnCollect(int /*targetIndex*/, int targetColor, Callback callBack) {
  // False lets CollectItem try the next goal, which may ask for this colour.
  if (targetColor != color) return false;
  // The callback from CollectItem lowers the goal and returns the block to the pool, so it must
  // run for the goal to count.
  if (callBack) callBack();
  return true;
}

namespace {
struct IceTemplates {
  IceTemplates() {
    const char* const colours[] = {"blue", "green", "yellow", "pink", "red"};
    for (const char* c : colours)
      engine::TemplateRegistry::Register(std::string("Prefabs/Items/Ice") + c, [c](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>(std::string("ice") + c).sortingLayerName = "Item";
        root.AddComponent<IceItem>();
      });
  }
};
const IceTemplates kIceTemplates;
}  // namespace
