/*
 * Runs an over-layer that refuses hits while a web lies in the 3 x 3 block around it, and
 * otherwise lets go of its cell and falls away. DestroyItem does the board's bookkeeping first,
 * while node still points at the cell, then starts DelayDrop, which clears node and leaves the
 * swell and the fall to the tween manager. Play keeps the animator motion and the sprite in step
 * for both states.
 */
#include "items/spider_item.h"

#include <string_view>

#include "board/item_grid.h"
#include "board/node.h"
#include "engine/animator.h"
#include "engine/animator_controller.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"
#include "items/game_pool.h"
#include "items/item.h"

void SpiderItem::Awake() {
  AboveOfItem::Awake();
  if (ani == nullptr) ani = GetComponent<engine::Animator>();
}

void SpiderItem::OnEnable() {
  AboveOfItem::OnEnable();
  // DelayDrop hides child 0, moves the sprite to the "Effect" layer and swells the object, so a
  // spider taken from the pool again has to have all three put back here.
  if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(true);
  RunNormalAnim();
  if (image != nullptr) image->sortingLayerName = "Above";
  transform().localScale = engine::Vec3::one();
}

void SpiderItem::Start() { RunNormalAnim(); }

void SpiderItem::OnDisable() {
  // The swell and the fall both target this transform; killing them here keeps a tween from moving
  // the object after it is switched off.
  if (engine::Scene* s = engine::Scene::Active()) s->Service<engine::TweenManager>().Kill(&transform());
}

void SpiderItem::Play(const char* motion) {
  if (ani != nullptr) ani->Play(motion);
  // The string_view makes == compare the characters; two plain char pointers would compare
  // addresses.
  if (image != nullptr) image->sprite = std::string_view(motion) == "dead" ? "spider_dead" : "spider";
}

void SpiderItem::RunNormalAnim() { Play("normal"); }

bool SpiderItem::WebNearby() const {
  if (node == nullptr || node->grid == nullptr) return false;
  for (int di = -1; di <= 1; ++di)
    for (int dj = -1; dj <= 1; ++dj) {
      // A spider on the border asks for cells past the edge: at i = 0 the loop starts with i = -1.
      // The null test skips those.
      const Node* n = node->grid->GetNode(node->i + di, node->j + dj);
      if (n != nullptr && n->above != nullptr && n->above->type == WAFFLE_TYPE::SpiderWeb) return true;
    }
  return false;
}

void SpiderItem::DestroyItem() {
  // WebNearby returns false without a cell, so it cannot stop a hit during the fall; the null test
  // has to.
  if (node == nullptr || StampedThisTap() || WebNearby()) return;  // no cell: already falling
  itemGrid* board = node != nullptr ? node->grid : nullptr;
  // The layer goes before SetIsDrop below, so the cell no longer has this spider above it when the
  // board looks for falls. The comparison leaves a different layer alone.
  if (node != nullptr && node->above == this) node->above = nullptr;
  if (board != nullptr) {
    board->PlaySound("SpiderFall", kSoundGap);
    board->SetDelayMatchedBlockSound(0.03f);
    board->UpdateTargetTypeAll(TARGET_TYPE::Spider, true);
    if (Node* cell = node; cell != nullptr && cell->item != nullptr) cell->item->checkUpdate = true;
    board->SetIsDrop(0.01f);  // the item it held may fall now
  }
  SpawnBreakEffect();
  // Started last: the routine clears node, which the steps above still read.
  StartRoutine(DelayDrop());
}

engine::Routine SpiderItem::DelayDrop() {
  gameObject().SetParent(nullptr, true);
  node = nullptr;
  if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(false);
  if (image != nullptr) image->sortingLayerName = "Effect";
  Play("dead");
  auto& tweens = scene().Service<engine::TweenManager>();
  tweens.Scale(transform(), kSwell, kSwellSeconds);
  // The swell takes 0.4 s of this 0.5 s wait, so it has ended before the fall begins.
  co_await engine::WaitForSeconds(kHangSeconds);
  // Speed based, so the third argument is units per second: from y = 5 down to -15 is 20 units,
  // about 1 s. InQuad starts slowly and gathers speed like a real fall. Only the end of this tween
  // sends the spider back to the pool.
  tweens.MoveY(transform(), kFallToY, kFallSpeed).SetSpeedBased().SetEase(engine::Ease::InQuad).OnComplete([this] {
    GamePool::DespawnBoard(gameObject());
  });
  RunNormalAnim();
  co_await engine::WaitForSeconds(0.1);
  Play("dead");
}

namespace {
struct SpiderTemplate {
  SpiderTemplate() {
    engine::AnimatorControllerRegistry::Register(
        "Spider", {.states = {{"normal", 1.2f, true, {}}, {"dead", 0.6f, true, {}}}, .defaultState = "normal"});
    engine::TemplateRegistry::Register("Prefabs/AboveItem/Spider", [](engine::GameObject& root) {
      // Child 0: the thread it hangs from, shown while it sits on the board.
      root.scene()
          .CreateObject("Thread", &root)
          .AddComponent<engine::SpriteRenderer>("spider_thread")
          .sortingLayerName = "Above";
      root.AddComponent<engine::SpriteRenderer>("spider").sortingLayerName = "Above";
      root.AddComponent<engine::Animator>("Spider");
      auto& spider = root.AddComponent<SpiderItem>();
      spider.blockCanDrop = false;
      spider.canClickThough = false;
      spider.lockMatched = true;
      spider.isNeighborBreak = true;
      spider.targetType = TARGET_TYPE::Spider;
      spider.explosiveEf = {engine::TemplateRef("Effects/ExplosionSpider")};
    });
  }
};
const SpiderTemplate kSpiderTemplate;
}  // namespace
