/*
 * Decides which cells can take a thrown item and carries popcorn from its flight to its
 * collection. Init marks the cell as reserved and counts the flight; Arrive ends both and settles
 * who owns the cell. Once landed, the popcorn can be collected through OnDestroyNeighbor, while
 * OnDisable frees the reservation of one that is removed in the air.
 */
#include "items/popcorn_item.h"

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"
#include "items/game_pool.h"

bool PopcornItem::CanTake(const Node& cell) {
  if (!cell.canAdd || !cell.CanStoreItem() || cell.above != nullptr || cell.cage != nullptr) return false;
  // A range test on the enum, so each kind numbered from BLUEBOX to REDBOX counts as replaceable
  // by a thrown item.
  return cell.item == nullptr || (cell.item->type >= BLUEBOX && cell.item->type <= REDBOX);
}

void PopcornItem::Init(const std::array<engine::Vec3, 3>& path, Node* tNode) {
  _isMoving = true;
  node = tNode;
  tNode->canAdd = false;
  SetFly();
  if (image != nullptr) {
    // An empty list leaves the sprite as it is and keeps the random index from being taken out of
    // an empty range.
    if (!CornSprites.empty())
      image->sprite = CornSprites[static_cast<std::size_t>(
          engine::CosmeticRandom::Range(0, static_cast<int>(CornSprites.size())))];
    image->sortingOrder = 3;
  }
  // The start is set directly; the tween below gets only the two remaining points, the control
  // point and the centre.
  transform().localPosition = path[0];
  transform().localScale = {0.1f, 0.1f, 0.1f};
  engine::Tweens::manager()
      .LocalMovePath(transform(), std::span<const engine::Vec3>(path.data() + 1, 2), kFlightSeconds)
      .SetEase(engine::Ease::InSine)
      .OnComplete([this] { Arrive(); });
  engine::Tweens::Scale(transform(), 1.0f, kFlightSeconds);
  if (board != nullptr) board->SetIsDrop(0.01f);
}

void PopcornItem::Arrive() {
  _isMoving = false;
  if (node != nullptr && node->gameObject().activeInHierarchy()) {
    Item* standing = node->item;
    // Popcorn that already stands here is not pushed out, and the empty-slot test further down
    // leaves it as the cell's item.
    if (standing != nullptr && standing != this && standing->type != POPCORN) {
      standing->RemoveDrop();
      node->item = nullptr;
      standing->ReturnToPool();
    }
    RemoveFly();
    if (node->item == nullptr) node->item = this;
    transform().localPosition = {};
    node->canAdd = true;
  }
  if (board != nullptr) board->SetIsDrop(0.01f);
}

void PopcornItem::OnDestroyNeighbor(int /*itemColor*/) {
  // Popcorn still in the air, already collected or not the owner of its cell ignores the hit.
  if (!isLive || _isMoving || node == nullptr || node->item != this) return;
  isLive = false;
  node->item = nullptr;
  if (!explosiveEf.empty()) GetEffect(explosiveEf[0]);
  CollectItem();
}

bool PopcornItem::OnCollect(int /*targetIndex*/, int /*targetColor*/, Callback callBack) {
  if (board != nullptr) board->PlaySound("PopcornCollect", 0.1f);
  // Collected in flight, it lands first, so the reservation is lifted and the flight count is
  // settled before the callback runs.
  if (_isMoving) Arrive();
  callBack();
  return true;
}

void PopcornItem::OnDisable() {
  Item::OnDisable();
  if (_isMoving) {
    _isMoving = false;
    if (node != nullptr) node->canAdd = true;  // the reservation ends with the flight
  }
}

namespace {
const engine::TemplateRegistrar kPopcorn("Prefabs/Items/Popcorn", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("popcorn").sortingLayerName = "Item";
  auto& popcorn = root.AddComponent<PopcornItem>();
  popcorn.CornSprites = {"popcorn", "popcorn_2", "popcorn_3"};
  popcorn.explosiveEf = {engine::TemplateRef("Effects/ExplosionPopcorn")};
});
}  // namespace
