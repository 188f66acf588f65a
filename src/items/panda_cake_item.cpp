/*
 * Runs a rice cake's exit from the last row and registers the skeleton data and prefab it is built
 * from. The base class's CollectLastRow is awaited first; the swell, the goal check and the slide
 * follow in that order. The coroutine ends once the slide is launched, so the return to the pool
 * hangs on the tween's completion callback.
 */
#include "items/panda_cake_item.h"

#include "board/item_grid.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/tween.h"
#include "engine/tween_manager.h"
#include "items/game_helper.h"

engine::Routine PandaCakeItem::CollectLastRow() {
  itemGrid* b = board;
  if (b != nullptr) b->PlaySound("RiceCake", 0.1f);
  co_await Item::CollectLastRow();
  float enter = 0.0f;
  if (ani != nullptr) {
    ani->SetAnimation(0, "enter", false);
    // Read right after the switch to "enter": with the 0.5 s registered below, the slide starts
    // 0.2 s after the 0.3 s swell has ended. Without a skeleton it stays 0.
    enter = GetAnimationLeng(*ani);
  }
  engine::Tweens::Scale(transform(), kEnterScale, kEnterScaleSeconds);
  if (b != nullptr) b->CheckCollectItemImmediately(this);
  co_await engine::WaitForSeconds(enter);
  if (ani != nullptr) ani->SetAnimation(0, "surfing", false);
  engine::Tweens::LocalMoveX(transform(), kSurfX, kSurfSeconds)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([this] {
        // A cake that is already inactive when the slide ends is left alone.
        if (gameObject().activeInHierarchy()) ReturnToPool();
      });
}

namespace {
struct PandaCakeTemplate {
  PandaCakeTemplate() {
    engine::SkeletonDataRegistry::Register("PandaCake", {.animations = {{"normal", 1.6f, true, {}},
                                                                        {"enter", 0.5f, false, {}},
                                                                        {"surfing", 1.5f, false, {}}}});
    engine::TemplateRegistry::Register("Prefabs/Items/PandaCake", [](engine::GameObject& root) {
      root.AddComponent<engine::SpriteRenderer>("panda_cake").sortingLayerName = "Item";
      auto& skeleton = root.AddComponent<engine::SkeletonAnimation>("PandaCake");
      auto& cake = root.AddComponent<PandaCakeItem>();
      cake.ani = &skeleton;
      cake.normalAnim = "normal";
      cake.isDestroyable = false;  // blasts pass it by: it leaves at the bottom row only
    });
  }
};
const PandaCakeTemplate kPandaCakeTemplate;
}  // namespace
