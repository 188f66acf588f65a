/*
 * Pops a balloon on a neighbour hit that passes the tap and colour tests: the base class reacts
 * first, then a balloon still live leaves its node and is destroyed here. Collecting calls back at
 * once, without using the target. A static object registers the six prefab templates during static
 * initialisation.
 */
#include "items/balloon_item.h"

#include <string>

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/game_pool.h"

void BalloonItem::OnEnable() {
  Item::OnEnable();
  isSound = false;
}

void BalloonItem::OnDestroyNeighbor(int itemColor) {
  if (countClick == itemGrid::countClick) return;
  if (!isAll && color != itemColor + 1) return;
  // Stamped only after the colour test, so a wrong-colour hit leaves the balloon open to a
  // matching one in the same tap.
  countClick = itemGrid::countClick;
  if (!isLive) return;
  // The ordinary hit first: with isDestroyable set it pops the balloon itself.
  Item::OnDestroyNeighbor(itemColor);
  if (!isLive && !gameObject().activeInHierarchy()) return;
  // The slot is cleared only while it still holds this balloon, so another item there stays.
  if (node != nullptr && node->item == this) node->item = nullptr;
  if (board != nullptr) board->PlaySound("BalloonPop", 0.1f);
  if (isLive) {
    isLive = false;
    OnDestroyItem();
  }
}

void BalloonItem::SpawnDestroyEffect() {
  if (board != nullptr) {
    board->PlaySound("balloonPop", 0.1f);
    board->SetDelayMatchedBlockSound(0.03f);
  }
  // The all-colour balloon uses slot 0 and colours 1 to 5 use slots 0 to 4; colour 0 gives -1 and
  // spawns nothing.
  const int index = (isAll ? 1 : color) - 1;
  if (index >= 0 && index < static_cast<int>(Effects.size())) GetEffect(Effects[static_cast<std::size_t>(index)]);
}

void BalloonItem::RemoveFromBoard() {
  Item::RemoveFromBoard();
  if (board == nullptr) return;
  board->PlaySound("BalloonPop", 0.1f);
  // While isCollected stays set, a repeated removal does not count the goal again.
  if (!isCollected) {
    isCollected = true;
    board->UpdateTargetTypeAll(TARGET_TYPE::BONGBAYALL, true);
  }
}

bool BalloonItem::OnCollect(int /*targetIndex*/, int /*targetColor*/, Callback callBack) {
  callBack();
  return true;
}

namespace {
struct BalloonTemplates {
  BalloonTemplates() {
    const char* const names[] = {"all", "blue", "green", "yellow", "pink", "red"};
    const char* const prefabs[] = {"ItemBongbayall",    "ItemBongbayblue", "ItemBongbaygreen",
                                   "ItemBongbayyellow", "ItemBongbaypink", "ItemBongbayred"};
    // The lambda owns its sprite string, since it outlives this loop.
    for (int k = 0; k < 6; ++k)
      engine::TemplateRegistry::Register(
          std::string("Prefabs/Items/") + prefabs[k], [k, sprite = std::string("item_bongbay") + names[k]](engine::GameObject& root) {
            root.AddComponent<engine::SpriteRenderer>(sprite).sortingLayerName = "Item";
            auto& balloon = root.AddComponent<BalloonItem>();
            balloon.isAll = k == 0;
            // Blasts leave balloons: only a matching group pops them.
            balloon.isDestroyable = false;
            for (int c = 0; c < 5; ++c) balloon.Effects.push_back(engine::TemplateRef("Effects/ExplosionBalloon"));
          });
  }
};
const BalloonTemplates kBalloonTemplates;
}  // namespace
