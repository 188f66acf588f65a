/*
 * Drives a tree that is hit in steps and then throws a volley of balls over the board. A hit
 * enters through CheckOnCannotDestroyable, which moves Type on; UpdateAnim then starts the
 * routines of the Hit state, while DelaySpawn carries the Spawn state back to Normal by way of
 * SpawnBall. Type is shared by the routines, so each one that waits on an animation or a frame
 * checks it again before acting on it. The tutorial routines run beside this and switch the static
 * canTouch off and on.
 */
#include "items/pine_tree.h"

#include "board/busy_while_alive.h"
#include "board/game_controller.h"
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
#include "level_screens/tutorial_manager.h"
#include "level_screens/tutorial_state.h"

void PineTree::OnEnable() {
  // A pooled tree comes back with the pointers of its former volley, so they are dropped before
  // anything else runs.
  Balls.clear();
  BigItem::OnEnable();
  Type = ePineTreeState::Normal;
  UpdateAnim();
  // Minus one stands for "not hit yet", so that the first tap's number differs from it.
  clickCount = -1;
}

void PineTree::Start() { UpdateAnim(); }

void PineTree::OnPointerClick(const engine::PointerEventData& event) {
  if (board == nullptr || board->lockSwap) return;
  Item::OnPointerClick(event);
  itemGrid::OnClickItem.Raise(this);
}

bool PineTree::InTutorialStep() const { return board != nullptr && board->isNextStep; }

void PineTree::CheckOnCannotDestroyable() {
  // One blast can reach the tree through several of its cells; the tap number lets the first of
  // those hits count and turns the others away.
  if (board == nullptr || clickCount == itemGrid::countClick) return;
  clickCount = itemGrid::countClick;
  if (Type == ePineTreeState::Normal) {
    Type = ePineTreeState::Hit;
    board->PlaySound("ChristmasOrnaments", 0.1f);
  } else {
    Type = ePineTreeState::Spawn;
    // This routine survives the UpdateAnim call below because that method has no branch for Spawn
    // and so does not reach its StopAllRoutines.
    StartRoutine(DelaySpawn());
  }
  UpdateAnim();
}

void PineTree::UpdateAnim() {
  if (Type == ePineTreeState::Hit) {
    if (ani != nullptr) ani->SetAnimation(0, anim_1shoot, false);
    // Must come before the new routines are started, or it would stop them as well.
    StopAllRoutines();
    if (gameObject().activeInHierarchy()) {
      StartRoutine(DelayRunLoop());
      if (InTutorialStep()) StartRoutine(WaitToShowTutorial());
    }
  } else if (Type == ePineTreeState::Normal) {
    if (ani != nullptr) ani->SetAnimation(0, anim_normal, true);
  }
}

engine::Routine PineTree::DelayRunLoop() {
  co_await engine::WaitForSeconds(ani != nullptr ? GetAnimationLeng(*ani) : 0.0f);
  // A second hit may arrive during the 0.4 s shot, and then the waiting loop must not replace what
  // the later state plays.
  if (ani != nullptr && Type == ePineTreeState::Hit) ani->SetAnimation(0, anim_after1shoot, true);
}

engine::Routine PineTree::DelaySpawn() {
  BusyWhileAlive running(board->runningCount);  // the tap is not over until the balls are thrown
  co_await engine::WaitForEndOfFrame();
  co_await engine::NextFrame();
  co_await engine::WaitForEndOfFrame();
  // A tree that was enabled again during the waits is back in Normal and throws nothing.
  if (Type != ePineTreeState::Spawn) co_return;
  board->PlaySound("ChristmasOrnamentsCollect", 0.1f);
  // Set before UpdateAnim, which picks the animation by Type and would otherwise leave the old one
  // playing.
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
  const bool tutorial = InTutorialStep();
  if (tutorial)
    std::erase_if(cells_, [](const Node* c) {
      return c->i == kTutorialKeepRow && (c->j == kTutorialKeepColumns[0] || c->j == kTutorialKeepColumns[1]);
    });
  // Shuffling first and testing CanTake in the loop gives a random pick of free cells without
  // building a second list.
  GameHelper::Shuffle(cells_);
  const engine::Vec3 from = transform().position();
  int n = 0;
  for (Node* taking : cells_) {
    // Here n counts balls thrown, not cells looked at, so cells that are turned down do not use up
    // the volley. It also becomes the ball's colour index.
    if (n >= kMaxBalls) break;
    // Tested at the moment of the throw: Init sets canAdd to false, so a cell reserved by an
    // earlier ball, such as the tutorial's fixed one, is refused when its turn comes.
    if (!PopcornItem::CanTake(*taking)) continue;
    Node* cell = taking;
    // The tutorial's first ball lands where the next step points.
    if (tutorial && n == 0)
      if (Node* fixed = board->GetNode(kTutorialBallRow, kTutorialBallColumn); fixed != nullptr && fixed->canAdd)
        cell = fixed;
    // Remembered so that the cell's slot can be put back once the ball has been created.
    Item* standing = cell->item;
    Item* created = cell->InstantiateItem(PINE_TREE_BALL, 0);
    cell->item = standing;  // the ball takes the cell only when it lands
    auto* ball = dynamic_cast<PineTree_Ball*>(created);
    if (ball == nullptr) {
      if (created != nullptr) created->ReturnToPool();
      return;  // no ball template
    }
    const engine::Vec3 to = cell->transform().position();
    // The control point is the midpoint raised by 2: from (0, 0) to (4, 2) it is (2, 3).
    const engine::Vec3 top{(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f + 2.0f, to.z};
    ball->transform().SetPosition(from);
    ball->Init(n, {from, top, to}, cell);
    ball->PineTree = this;
    Balls.push_back(ball);
    if (tutorial && n == 0) StartRoutine(WaitForTutorialCollect(ball));
    ++n;
  }
}

engine::Routine PineTree::WaitToShowTutorial() {
  itemGrid* b = board;
  itemGrid::canTouch = false;
  // The short pause comes before the counters are read, and the rocket is looked up only after
  // both have fallen to zero.
  co_await engine::WaitForSeconds(0.1f);
  while (b->droppingCount > 0 || b->runningCount > 0) co_await engine::NextFrame();
  if (Item* rocket = b->FindItemWithType(ITEM_COLUMN)) {
    b->ListTutorialItems.push_back(rocket);
    rocket->SetTutorialState();
  }
  const GameController* controller = GameController::Instance();
  if (controller != nullptr && controller->IsUseTutorial)
    if (TutorialManager* overlay = TutorialManager::I())
      overlay->state = static_cast<TutorialState>(static_cast<int>(overlay->state) + 1);
  b->StartRoutine(b->DelayShowTutorial());
}

engine::Routine PineTree::WaitForTutorialCollect(PineTree_Ball* ball) {
  itemGrid* b = board;
  // Each in turn: until it stands in its cell, then until nothing falls or runs.
  for (int k = 0; k < 2; ++k) {
    Item* watched = ball;
    if (k == 1) {
      // Looked up only in the second pass, after the first ball's board activity has settled, so
      // it is whatever stands in the cell by then.
      Node* cell = b->GetNode(kTutorialKeepRow, kTutorialKeepColumns[1]);
      watched = cell != nullptr ? cell->item : nullptr;
    }
    // A landed item sits at local position zero, which ends this wait; an item switched off or an
    // empty cell ends it too.
    while (watched != nullptr && watched->gameObject().activeInHierarchy() && watched->transform().localPosition.x > 0.0f)
      co_await engine::NextFrame();
    while (b->droppingCount > 0 || b->runningCount > 0) co_await engine::NextFrame();
  }
  // Gives back the touch input that WaitToShowTutorial took away.
  itemGrid::canTouch = true;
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
