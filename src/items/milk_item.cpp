/*
 * Drives a crate whose remaining strength is a list of child objects. Awake gathers the children
 * once into ListMilk2, which stays whole, and OnEnable copies it into ListMilk, which shrinks as
 * bottles break. Neighbour hits, blasts and board removal all end in Hit, which chooses between
 * breaking a bottle and removing the crate by whether ListMilk is empty.
 */
#include "items/milk_item.h"

#include <string>

#include "board/item_grid.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"
#include "items/effect_manager.h"
#include "items/game_pool.h"
#include "items/play_piece_list.h"

void MilkItem::Awake() {
  BigItem::Awake();
  ListMilk2.clear();
  // Takes every child as a bottle, so any other child added to the template would count as a hit.
  for (std::size_t k = 0; k < gameObject().childCount(); ++k) ListMilk2.push_back(gameObject().GetChild(k));
  ListMilk.reserve(ListMilk2.size());
}

void MilkItem::OnEnable() {
  BigItem::OnEnable();
  ListMilk = ListMilk2;  // no allocation: the capacity is kept
  for (engine::GameObject* bottle : ListMilk2) bottle->SetActive(true);
}

void MilkItem::ListPlayPieces(PlayPieceList& pieces) const {
  pieces.Effect("Effects/Milkdrop", static_cast<int>(ListMilk2.size()));  // one wave can break every bottle
  pieces.Effect(explosiveEffect.path);
}

void MilkItem::OnDestroyNeighbor(int /*itemColor*/) { Hit(); }

void MilkItem::Hit() {
  if (!gameObject().activeInHierarchy()) return;  // a hit that arrives after the crate went
  itemGrid* b = board;
  if (b != nullptr) {
    b->isDrop = true;
    b->PlaySound("MilkBottleBreak2", 0.1f);
  }
  // With four bottles, hits one to four return from this branch; the fifth finds the list empty
  // and falls through to the removal.
  if (!ListMilk.empty()) {
    engine::GameObject* bottle = ListMilk.front();
    if (b != nullptr) b->UpdateTargetTypeAll(TARGET_TYPE::MILK, true);
    if (engine::GameObject* drop = EffectManager::SpawnEffect("Milkdrop", bottle->transform().position())) {
      // The spilt milk drips down while the effect lasts.
      engine::Transform& t = drop->transform();
      scene().Service<engine::TweenManager>().MoveY(t, t.position().y - 0.5f, 0.5f).SetEase(engine::Ease::InQuad);
    }
    bottle->SetActive(false);
    // Taking from the front keeps the rest in child order, so the bottles go left to right.
    ListMilk.erase(ListMilk.begin());
    return;
  }
  if (b != nullptr) b->collectMilk();
  if (b != nullptr) b->UpdateTargetTypeAll(TARGET_TYPE::MILK, true);
  RemoveWithBurst(explosiveEffect);
}

namespace {
const engine::TemplateRegistrar kMilk("Prefabs/Items/Milk", [](engine::GameObject& root) {
  // Bottles in a row across the crate's two cells, left to right.
  for (int k = 0; k < MilkItem::kBottles; ++k) {
    // The bottles are made before MilkItem is added below, so they exist whenever its Awake runs.
    // Their x offsets are 0, 0.39, 0.78 and 1.17.
    auto& bottle = root.scene().CreateObject("Bottle" + std::to_string(k), &root);
    bottle.transform().localPosition = {0.0f + 0.39f * static_cast<float>(k), -0.3f, 0.0f};
    bottle.AddComponent<engine::SpriteRenderer>("milk_bottle").sortingLayerName = "Item";
    bottle.GetComponent<engine::SpriteRenderer>()->sortingOrder = 1;
  }
  root.AddComponent<engine::SpriteRenderer>("milk").sortingLayerName = "Item";
  auto& milk = root.AddComponent<MilkItem>();
  milk.isDestroyable = false;  // blasts break bottles through CheckOnCannotDestroyable
  milk.explosiveEffect = "Effects/ExplosionMilk";
});
}  // namespace
