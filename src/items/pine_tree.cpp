#include "items/pine_tree.h"

#include "board/busy_while_alive.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "board/tile.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "items/game_helper.h"
#include "items/pine_tree_ball.h"
#include "items/popcorn_item.h"

void PineTree::OnEnable() {
  Balls.clear();
  BigItem::OnEnable();
  Type = ePineTreeState::Normal;
  UpdateAnim();
  clickCount = -1;
}

void PineTree::Start() { UpdateAnim(); }

void PineTree::CheckOnCannotDestroyable() {
  if (board == nullptr || clickCount == itemGrid::countClick) return;
  clickCount = itemGrid::countClick;
  if (Type == ePineTreeState::Normal) {
    Type = ePineTreeState::Hit;
    board->PlaySound("ChristmasOrnaments", 0.1f);
  } else {
    Type = ePineTreeState::Spawn;
    StartRoutine(DelaySpawn());
  }
  UpdateAnim();
}

void PineTree::UpdateAnim() {
  if (Type == ePineTreeState::Hit) {
    if (ani != nullptr) ani->SetAnimation(0, anim_1shoot, false);
    StopAllRoutines();
    if (gameObject().activeInHierarchy()) StartRoutine(DelayRunLoop());
  } else if (Type == ePineTreeState::Normal) {
    if (ani != nullptr) ani->SetAnimation(0, anim_normal, true);
  }
}

engine::Routine PineTree::DelayRunLoop() {
  co_await engine::WaitForSeconds(ani != nullptr ? GetAnimationLeng(*ani) : 0.0f);
  if (ani != nullptr && Type == ePineTreeState::Hit) ani->SetAnimation(0, anim_after1shoot, true);
}

engine::Routine PineTree::DelaySpawn() {
  BusyWhileAlive running(board->runningCount);  // the tap is not over until the balls are thrown
  co_await engine::WaitForEndOfFrame();
  co_await engine::NextFrame();
  co_await engine::WaitForEndOfFrame();
  if (Type != ePineTreeState::Spawn) co_return;
  board->PlaySound("ChristmasOrnamentsCollect", 0.1f);
  Type = ePineTreeState::Normal;
  SpawnBall();
  UpdateAnim();
}

void PineTree::SpawnBall() {
  if (board == nullptr) return;
  cells_.clear();
  for (int i = 0; i < board->row; ++i)
    for (int j = 0; j < board->column; ++j)
      if (Node* n = board->GetNode(i, j); n != nullptr && n->tile != nullptr && n->tile->type != TILE_TYPE::PASS_THROUGH)
        cells_.push_back(n);
  GameHelper::Shuffle(cells_);
  const engine::Vec3 from = transform().position();
  int n = 0;
  for (Node* cell : cells_) {
    if (n >= kMaxBalls) break;
    if (!PopcornItem::CanTake(*cell)) continue;
    Item* standing = cell->item;
    Item* created = cell->InstantiateItem(PINE_TREE_BALL, 0);
    cell->item = standing;  // the ball takes the cell only when it lands
    auto* ball = dynamic_cast<PineTree_Ball*>(created);
    if (ball == nullptr) {
      if (created != nullptr) created->ReturnToPool();
      return;  // no ball template
    }
    const engine::Vec3 to = cell->transform().position();
    const engine::Vec3 top{(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f + 2.0f, to.z};
    ball->transform().SetPosition(from);
    ball->Init(n, {from, top, to}, cell);
    ball->PineTree = this;
    Balls.push_back(ball);
    ++n;
  }
}

namespace {
struct PineTreeTemplates {
  PineTreeTemplates() {
    engine::SkeletonDataRegistry::Register(
        "PineTree", {.animations = {{"normal", 1.5f, true, {}}, {"1shoot", 0.4f, false, {}}, {"after1shoot", 0.8f, true, {}}}});
    engine::TemplateRegistry::Register("Prefabs/Items/PineTree", [](engine::GameObject& root) {
      root.AddComponent<engine::SpriteRenderer>("pine_tree").sortingLayerName = "Item";
      auto& skeleton = root.AddComponent<engine::SkeletonAnimation>("PineTree");
      auto& tree = root.AddComponent<PineTree>();
      tree.ani = &skeleton;
      tree.isDestroyable = false;
      tree.Balls.reserve(PineTree::kMaxBalls);
    });
  }
};
const PineTreeTemplates kPineTreeTemplates;
}  // namespace
