/*
 * Plays a hit bat's exit as one coroutine. OnCollect turns down an inactive object, otherwise
 * marks the bat as collecting and starts CollectCoco, which waits out the clear animation, loops
 * the flight animation and passes the callback on to MoveCollect. The static object at the end
 * registers the skeleton data and the template during static initialisation.
 */
#include "items/coco_item.h"

#include "board/item_grid.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/game_helper.h"
#include "level_screens/game_play_top_menu.h"

void CocoItem::RemoveFromBoard() { RemoveItemFromNode(); }

bool CocoItem::OnCollect(int targetIndex, int /*targetColor*/, Callback callBack) {
  if (!gameObject().activeInHierarchy()) return false;
  SetCollecting();
  // The goal position is read here, before the wait, so the flight heads for where the goal stood
  // at the hit.
  StartRoutine(CollectCoco(GamePlayTopMenu::GetTargetPosition(targetIndex), std::move(callBack)));
  return true;
}

engine::Routine CocoItem::CollectCoco(engine::Vec3 endPosition, Callback callBack) {
  if (board != nullptr) board->PlaySound("Bat", 0.1f);
  if (image != nullptr) image->sortingLayerName = "Effect";
  float wait = 0.0f;
  if (ani != nullptr) {
    ani->sortingLayerName = "Effect";
    ani->SetAnimation(0, "clear", false);
    // Read after "clear" has been set on the track; without a skeleton wait stays 0 and the flight
    // is not held back.
    wait = GetAnimationLeng(*ani);
  }
  co_await engine::WaitForSeconds(wait);
  if (ani != nullptr) ani->SetAnimation(0, "batfly", true);
  MoveCollect(endPosition, std::move(callBack));
}

namespace {
struct CocoTemplate {
  CocoTemplate() {
    engine::SkeletonDataRegistry::Register("Coco", {.animations = {{"normal", 1.0f, true, {}},
                                                                   {"clear", 0.4f, false, {}},
                                                                   {"batfly", 0.3f, true, {}}}});
    engine::TemplateRegistry::Register("Prefabs/Items/Coco", [](engine::GameObject& root) {
      root.AddComponent<engine::SpriteRenderer>("coco").sortingLayerName = "Item";
      auto& skeleton = root.AddComponent<engine::SkeletonAnimation>("Coco");
      auto& bat = root.AddComponent<CocoItem>();
      bat.ani = &skeleton;
      bat.normalAnim = "normal";
    });
  }
};
const CocoTemplate kCocoTemplate;
}  // namespace
