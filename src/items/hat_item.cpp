/*
 * Turns a hit on the hat into a carrot that flies to a HAT goal. OnDestroyNeighbor lets one hit
 * per tap through to Item::CollectItem, which looks for a goal that still needs items and calls
 * OnCollect; that starts the routine that spawns, moves and finally counts the carrot. The hat
 * keeps its cell throughout, so the arrival callback it is given goes unused and the routine
 * updates the goal instead.
 */
#include "items/hat_item.h"

#include <cmath>

#include "board/busy_while_alive.h"
#include "board/item_grid.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/object_pool.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"
#include "items/effect_looks.h"
#include "items/game_pool.h"
#include "level_screens/game_play_top_menu.h"

void HatItem::OnEnable() {
  Item::OnEnable();
  // Forgets the tap stamped in an earlier life, so a hat reused from the pool does not mistake a
  // new hit for a repeat.
  _clickCount = -1;
}

void HatItem::OnDestroyNeighbor(int /*itemColor*/) {
  if (_clickCount == itemGrid::countClick) return;
  _clickCount = itemGrid::countClick;
  CollectItem();
}

bool HatItem::OnCollect(int /*targetIndex*/, int /*targetColor*/, Callback /*callBack*/) {
  // Not counted itself: the carrot counts when it arrives.
  if (Ani != nullptr) Ani->Play("hat");
  if (gameObject().activeInHierarchy()) StartRoutine(DelayCreateCarot());
  // True ends CollectItem's search, so one hit pulls at most one carrot even when several HAT
  // goals are open.
  return true;
}

engine::Routine HatItem::DelayCreateCarot() {
  itemGrid* grid = board;
  if (grid == nullptr || GamePool::EffectPool == nullptr) co_return;
  // Taken before the first wait, so the board is already busy during the 0.2 s in which no carrot
  // exists yet.
  BusyWhileAlive running(grid->runningCount);
  co_await engine::WaitForSeconds(0.2);
  grid->PlaySound("MagicCarrot", 0.1f);
  engine::GameObject* carrot = GamePool::EffectPool->Spawn(collectObj.path);
  if (carrot == nullptr) co_return;
  if (auto* picture = carrot->GetComponent<engine::SpriteRenderer>()) picture->sprite = collectSprite;
  engine::Transform& t = carrot->transform();
  const engine::Vec3 start = transform().position() + offset;
  t.SetPosition(start);
  t.localScale = {0.0f, 0.0f, 0.0f};
  engine::Tweens::Scale(t, 1.0f, 0.1f);
  t.localEulerAngles = {0.0f, 0.0f, engine::CosmeticRandom::Range(-80.0f, 80.0f)};
  engine::Tweens::Rotate(t, 0.0f, 0.3f);
  engine::Tweens::Move(t, start + engine::Vec3{0.0f, 2.0f, 0.14f}, 0.8f).SetEase(engine::Ease::OutBack, 6.0f);
  // As long as the hop itself, so the position read below is the hop's end.
  co_await engine::WaitForSeconds(0.8);
  const engine::Vec3 end = GamePlayTopMenu::GetTargetPosition(grid->GetTargetInfo(TARGET_TYPE::HAT));
  const engine::Vec3 from = t.position();
  // The duration follows the distance: 8 units at kFlySpeed 16 take 0.5 s. The same value times
  // the wait, so the goal counts on arrival.
  const float seconds = std::hypot(end.x - from.x, end.y - from.y) / kFlySpeed;
  engine::Tweens::Move(t, end, seconds).SetEase(engine::Ease::InOutQuad);
  co_await engine::WaitForSeconds(seconds);
  grid->UpdateTargetTypeAll(TARGET_TYPE::HAT, true);
  GamePool::DespawnEffect(*carrot);
  // Given back before the win check, which would otherwise run while this carrot still keeps the
  // board busy.
  running.Release();
  grid->CheckWin();
}

namespace {
const engine::TemplateRegistrar kHat("Prefabs/Items/Hat", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("hat").sortingLayerName = "Item";
  auto& hat = root.AddComponent<HatItem>();
  // Makes Item::DestroyItem hand blasts to CheckOnCannotDestroyable, which treats them as
  // neighbour hits.
  hat.isDestroyable = false;
  hat.canCollect = false;  // with the goals complete the hat stays in its cell
});
const engine::TemplateRegistrar kCarrot("Effects/Carrot", [](engine::GameObject& root) {
  root.AddComponent<engine::SpriteRenderer>("carrot").sortingLayerName = "Effect";
  // A puff as it pops out of the hat, and a trail of magic on its way.
  EffectLooks::Add(root, {{.sprite = "effect_star", .burst = 6, .speedMin = 1.0f, .speedMax = 2.5f, .radius = 0.1f,
                           .outward = true, .drag = 3.0f, .sizeStart = 0.3f, .sizeEnd = 0.05f,
                           .colorStart = {1.0f, 1.0f, 1.0f, 1.0f}, .colorEnd = {1.0f, 0.7f, 0.3f, 0.0f}, .life = 0.4f},
                          {.sprite = "effect_spark", .rate = 40.0f, .duration = 1.0f, .loop = true, .speedMax = 0.3f,
                           .radius = 0.1f, .sizeStart = 0.3f, .sizeEnd = 0.05f, .colorStart = {1.0f, 0.65f, 0.2f, 0.9f},
                           .colorEnd = {1.0f, 0.9f, 0.5f, 0.0f}, .life = 0.3f, .world = true, .order = -1}});
});
}  // namespace
