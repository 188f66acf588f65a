/*
 * Turns hits into two stages: DestroyItem sets IsVolcanoActived on the first counted hit and
 * starts the eruption routine on a later one. The routine hits the neighbours, counts for the
 * goal, frees the cell and returns the object to the pool. Skeleton events only switch the smoke;
 * no rule of play hangs on them.
 */
#include "items/volcano.h"

#include "board/busy_while_alive.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/above_of_item.h"
#include "items/effect_manager.h"

void Volcano::Awake() {
  BaseSkeletonItem::Awake();
  if (VolcanoAnim == nullptr) VolcanoAnim = ani;
}

void Volcano::OnEnable() {
  // Cleared so that a tap number left from an earlier use cannot swallow the first hit of this
  // one.
  hitCount = -1;
  BaseSkeletonItem::OnEnable();
  IsVolcanoActived = false;
  if (image != nullptr) image->sprite = "volcano";
  if (SmokeParticle != nullptr) SmokeParticle->SetActive(false);
  if (VolcanoAnim != nullptr) VolcanoAnim->SetAnimation(0, "normal", false);
}

void Volcano::Start() {
  if (VolcanoAnim == nullptr) return;
  VolcanoAnim->SetAnimation(0, "normal", false);
  onEvent_ = VolcanoAnim->onEvent.Subscribe([this](std::string_view a, std::string_view e) { StateOnEvent(a, e); });
  onComplete_ = VolcanoAnim->onComplete.Subscribe([this](std::string_view a) {
    // The other half of StateOnEvent: the event 0.2 s into "active" shows the smoke and the end of
    // the 0.8 s animation hides it.
    if (a == "active" && SmokeParticle != nullptr) SmokeParticle->SetActive(false);
  });
}

// Both arguments are ignored, so any skeleton event shows the smoke; a second event added to the
// data would do so too.
void Volcano::StateOnEvent(std::string_view /*animation*/, std::string_view /*e*/) {
  if (SmokeParticle != nullptr) SmokeParticle->SetActive(true);
}

void Volcano::DestroyItem(bool destroyNeighbor) {
  if (board == nullptr || node == nullptr || node->item != this) return;
  // Tested before the tap stamp: a hit the layer absorbs leaves hitCount as it was and does not
  // use up the volcano's hit for this tap.
  if (node->above != nullptr && node->above->lockMatched) {
    Item::DestroyItem(destroyNeighbor);  // the layer takes it
    return;
  }
  isLive = true;
  // One hit per tap. If two blasts of tap 7 reach a sleeping volcano, the first stores 7 and wakes
  // it and the second stops here; a hit in tap 8 then erupts it.
  if (hitCount == itemGrid::countClick) return;
  hitCount = itemGrid::countClick;
  if (!IsVolcanoActived) {
    IsVolcanoActived = true;
    if (image != nullptr) image->sprite = "volcano_active";
    if (VolcanoAnim != nullptr) VolcanoAnim->SetAnimation(0, "active", true);
    board->PlaySound("VolcanoPoof", 0.1f);
    return;
  }
  if (ExplosiveEf) EffectManager::SpawnEffect(ExplosiveEf, transform().position(), kEffectSeconds);
  StartRoutine(DelayDestroyOtherItem());
}

engine::Routine Volcano::DelayDestroyOtherItem() {
  // Kept in the routine because the calls after ReturnToPool still need the board, and the member
  // need not hold by then.
  itemGrid* grid = board;
  // The guard lives in the routine's frame, so the early co_return below gives the count back as
  // well.
  BusyWhileAlive running(grid->runningCount);
  co_await engine::WaitForSeconds(kEruptDelay);
  if (node == nullptr || node->item != this) co_return;  // taken off the board meanwhile
  grid->ItemAround(node, around_);
  // The list is filled before the loop, and destroying one neighbour can switch off another still
  // in it; the active test skips those. A sleeping volcano among them wakes, unless this tap has
  // already counted for it.
  for (Item* item : around_)
    if (item != nullptr && item != this && item->type != ITEM_COCONUT && item->gameObject().activeInHierarchy())
      item->DestroyItem(false);
  grid->DestroyMatches({}, false, true);
  grid->UpdateTargetTypeAll(TARGET_TYPE::VOLCANO, true);
  // Tested again because the calls above can change the cell, and another item placed there must
  // not be erased.
  if (node != nullptr && node->item == this) node->item = nullptr;
  grid->PlaySound("VolcanoExplode", 0.1f);
  // Released by hand so that the last DestroyMatches does not run with this eruption still counted
  // as busy.
  running.Release();
  ReturnToPool();
  grid->DestroyMatches({}, true, true);
}

namespace {
struct VolcanoTemplate {
  VolcanoTemplate() {
    engine::SkeletonDataRegistry::Register(
        "Volcano", {.animations = {{"normal", 1.2f, false, {}}, {"active", 0.8f, true, {{"smoke", 0.2f}}}}});
    engine::TemplateRegistry::Register("Prefabs/Items/Volcano", [](engine::GameObject& root) {
      // The picture the goal icon and the front end show; the skeleton carries its states.
      root.AddComponent<engine::SpriteRenderer>("volcano").sortingLayerName = "Item";
      auto& skeleton = root.AddComponent<engine::SkeletonAnimation>("Volcano");
      skeleton.sortingLayerName = "Item";
      auto& volcano = root.AddComponent<class Volcano>();
      volcano.ani = &skeleton;
      volcano.ExplosiveEf = engine::TemplateRef("Effects/ExplosionVolcano");
      auto& smoke = root.scene().CreateObject("Smoke", &root);
      smoke.AddComponent<engine::SpriteRenderer>("volcano_smoke").sortingLayerName = "Effect";
      smoke.SetActive(false);
      volcano.SmokeParticle = &smoke;
    });
  }
};
const VolcanoTemplate kVolcanoTemplate;
}  // namespace
