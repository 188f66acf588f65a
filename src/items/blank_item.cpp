/*
 * Forwards hits to the item in the host cell. A blast does so without calling the base removal, so
 * the filler keeps its cell.
 */
#include "items/blank_item.h"

#include "board/node.h"
#include "engine/game_object.h"
#include "engine/template_registry.h"

void BlankItem::OnDestroyNeighbor(int /*itemColor*/) {
  Item* big = host != nullptr ? host->item : nullptr;
  if (big != nullptr && big != this && big->isAroundCanBreak) big->DestroyItem(false);
}

void BlankItem::RemoveFromBoard() {
  Item* big = host != nullptr ? host->item : nullptr;
  // A host cell holding this filler is skipped, or the hit would come back to itself.
  if (big != nullptr && big != this) big->DestroyItem(false);
  isLive = true;
}

namespace {
const engine::TemplateRegistrar kBlank("Prefabs/Items/Blank", [](engine::GameObject& root) {
  auto& blank = root.AddComponent<BlankItem>();
  blank.canCollect = false;
  blank.score = 0;
});
}  // namespace
