/*
 * Splits collection into leaving the cell and flying to the goal. RemoveFromBoard only clears
 * isLive and frees the node, so the object stays around for MovePathCollect. That routine plays
 * the crack, waits for its length, switches picture and animation, and then runs the base flight.
 * OnEnable undoes what a flight changed.
 */
#include "items/butter_fly_item.h"

#include "board/item_grid.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/game_helper.h"

void ButterFlyItem::Awake() {
  BaseSkeletonItem::Awake();
  // A slow flight that stays large.
  scale1 = 1.5f;
  scale2 = 2.0f;
  scale3 = 1.5f;
  moveSpeed = 5.0f;
}

void ButterFlyItem::OnEnable() {
  BaseSkeletonItem::OnEnable();
  // A flight leaves order 10 and the open picture on the object, so both are set back here.
  SetSortingOrder(0);
  if (image != nullptr) image->sprite = kCocoonSprite;
  if (ani != nullptr) ani->SetAnimation(0, "normal", true);
}

void ButterFlyItem::RemoveFromBoard() {
  isLive = false;
  RemoveItemFromNode();
}

void ButterFlyItem::SetSortingOrder(int order) {
  if (meshRenderer != nullptr) meshRenderer->sortingOrder = order;
  if (image != nullptr) image->sortingOrder = order;
}

// The points and callBack are taken by value, so the routine holds its own copies across the
// waits.
engine::Routine ButterFlyItem::MovePathCollect(engine::Transform* targetTransform, engine::Vec3 startPoint,
                                               engine::Vec3 endPoint, Callback callBack) {
  if (board != nullptr) board->PlaySound("ButterflyBreak", 0.1f);
  // Without a skeleton the wait is zero seconds.
  float crack = 0.0f;
  if (ani != nullptr) {
    ani->SetAnimation(0, "crack", false);
    // Read after SetAnimation, since the helper is given only the skeleton and not a name. The
    // template's crack lasts 0.5 seconds.
    crack = GetAnimationLeng(*ani);
  }
  // Comes before the first wait, so the item already counts as collecting while it cracks.
  SetCollecting();
  co_await engine::WaitForSeconds(crack);
  if (board != nullptr) board->PlaySound("ButterflyCollect", 0.2f);
  if (ani != nullptr) ani->SetAnimation(0, "butterfly", true);
  if (image != nullptr) image->sprite = kFlyingSprite;
  SetSortingOrder(10);
  // The callback is moved into the base flight and must not be used here afterwards.
  co_await Item::MovePathCollect(targetTransform, startPoint, endPoint, std::move(callBack));
}

namespace {
struct ButterFlyTemplate {
  ButterFlyTemplate() {
    engine::SkeletonDataRegistry::Register("ButterFly", {.animations = {{"normal", 1.2f, true, {}},
                                                                        {"crack", 0.5f, false, {}},
                                                                        {"butterfly", 0.3f, true, {}}}});
    engine::TemplateRegistry::Register("Prefabs/Items/ButterFly", [](engine::GameObject& root) {
      root.AddComponent<engine::SpriteRenderer>(ButterFlyItem::kCocoonSprite).sortingLayerName = "Item";
      auto& skeleton = root.AddComponent<engine::SkeletonAnimation>("ButterFly");
      auto& butterfly = root.AddComponent<ButterFlyItem>();
      butterfly.ani = &skeleton;
      butterfly.normalAnim = "normal";
    });
  }
};
const ButterFlyTemplate kButterFlyTemplate;
}  // namespace
