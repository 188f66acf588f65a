/*
 * Wears down an ice cube without ever removing it from its cell. Direct and neighbour hits both
 * end in OnDestroyNeighbor, which lowers hp and, while some is left, shows the crack through
 * UpdateSprite. Taking the last point changes nothing on screen. MovePathCollect adds a wobble to
 * the base class's flight to the goal.
 */
#include "items/ice_cubes.h"

#include <cmath>

#include "board/game_config.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"
#include "items/above_of_item.h"
#include "items/game_pool.h"
#include "items/play_piece_list.h"

void IceCubes::OnEnable() {
  BaseHpItem::OnEnable();
  // Restored before UpdateSprite, which picks the picture by hp; a pooled cube would otherwise
  // come back cracked.
  hp = maxHp;
  UpdateSprite();
  if (image != nullptr) image->sortingOrder = OrderLayerConfig::Normal;
}

void IceCubes::ListPlayPieces(PlayPieceList& pieces) const {
  pieces.Effect(breakEffect.path, maxHp - 1);  // every hit but the last cracks it
}

void IceCubes::OnPoolBuild() {
  BaseHpItem::OnPoolBuild();
  // Room for the longest of its pictures' names: a crack then copies no memory.
  if (auto* picture = GetComponent<engine::SpriteRenderer>())
    for (const std::string& name : Sprites) picture->sprite.reserve(name.size());
}

void IceCubes::UpdateSprite() {
  if (image == nullptr || Sprites.empty() || hp < 1) return;
  const auto k = static_cast<std::size_t>(hp - 1);
  // With two pictures, hp 2 shows Sprites[1] and hp 1 shows Sprites[0]; an hp above the number of
  // pictures stays on the last one.
  image->sprite = Sprites[k < Sprites.size() ? k : Sprites.size() - 1];
}

void IceCubes::DestroyItem(bool /*destroyNeighbor*/) {
  if (board != nullptr) board->isDrop = true;
  // A locking layer takes the hit in the cube's place, so no hit point is lost.
  if (node != nullptr && node->above != nullptr && node->above->lockMatched) {
    node->above->DestroyItem();
    return;
  }
  OnDestroyNeighbor(color);
}

void IceCubes::OnDestroyNeighbor(int /*itemColor*/) {
  if (!StampTap() || hp <= 0) return;
  hp -= 1;
  if (hp <= 0) return;  // the last hit point waits for the bottom row
  if (board != nullptr) board->PlaySound("iceBlock", 0.1f);
  UpdateSprite();
  if (!breakEffect.empty() && GamePool::EffectPool != nullptr)
    GamePool::EffectPool->Spawn(breakEffect.path, transform().position());
  // In this tutorial step the crack leads on to a column rocket. While ListTutorialItems has
  // entries, Item's pointer handler does not pass taps to HitItem.
  if (board != nullptr && board->isNextStep) {
    if (Item* rocket = board->FindItemWithType(ITEM_COLUMN)) {
      board->ListTutorialItems.push_back(rocket);
      rocket->SetTutorialState();
    }
  }
}

engine::Routine IceCubes::MovePathCollect(engine::Transform* targetTransform, engine::Vec3 startPoint,
                                          engine::Vec3 endPoint, Callback callBack) {
  // A fading wobble of the z rotation while the flight starts.
  engine::Transform* t = &transform();
  scene()
      .Service<engine::TweenManager>()
      .Float(
          0.0f, 1.0f,
          [t](float k) {
            // The range shrinks with time: up to 80 degrees either way at the start, 40 halfway,
            // and exactly 0 at the end, so the cube finishes upright.
            const float strength = kWobbleDegrees * (1.0f - k);
            t->localEulerAngles.z = k >= 1.0f ? 0.0f : engine::CosmeticRandom::Range(-strength, strength);
          },
          kWobbleSeconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(t);
  // The tween above is not awaited, so wobble and flight run side by side. It is tied to t, so the
  // Kill in Item::OnDisable ends it with the item.
  co_await Item::MovePathCollect(targetTransform, startPoint, endPoint, std::move(callBack));
}

namespace {
const engine::TemplateRegistrar kIceCube("Prefabs/Items/IceCube", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("ice_cube").sortingLayerName = "Item";
  auto& cube = root.AddComponent<IceCubes>();
  cube.maxHp = 2;
  // The cracked picture comes first because UpdateSprite indexes by hp - 1.
  cube.Sprites = {"ice_cube_cracked", "ice_cube"};
  cube.breakEffect = "Effects/ExplosionIceCube";
});
}  // namespace
