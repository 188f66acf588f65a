// itemGrid: gravity, drop targets and refill, the stuck-board check and the
// shuffle, and the spreading jam.
//
// Index:
//   the frame loop
//   the fall pass: drop targets (straight, big items), refill, falls
//   stuck board and shuffle
//   jam spreading
//   settling and sounds
#include <algorithm>
#include <iterator>
#include <numeric>
#include <tuple>

#include "board/busy_while_alive.h"
#include "board/game_controller.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "board/tile.h"
#include "engine/audio.h"
#include "engine/audio_clip.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/tween_manager.h"
#include "items/above_of_item.h"
#include "items/big_item.h"
#include "items/item.h"
#include "items/special_item.h"
#include "items/normal_item.h"
#include "services/sound_ext.h"

namespace {
bool Tappable(const Node* n) { return n->above == nullptr || n->above->canClickThough; }
bool CanJoinAGroup(const Node* n) {
  return n != nullptr && n->item != nullptr && n->item->isNormal && (n->above == nullptr || !n->above->lockMatched);
}
}  // namespace

// --- the frame loop ------------------------------------------------------------------------

void itemGrid::Update() {
  const float dt = engine::Time::deltaTime();
  if (!nodes.empty()) {
    if (IsCombining) CheckOrphanedCombines();
    if (isDrop && droppingCount <= 0 && runningCount <= 0 && !IsCombining && spawnFlyCount <= 0) {
      delayDrop -= dt;
      if (delayDrop <= 0.0f) {
        isDrop = false;
        Drop();
        if (droppingCount <= 0) CollectCollectible();
        StartHint();
        FindSpecialHint();
        CheckWin();
      }
    }
    // While anything falls another pass is due; it runs once all have landed,
    // and only a pass that moves nothing ends the chain.
    if (!isDrop && droppingCount > 0) isDrop = true;
    // Out of moves and at rest: the end check is due, even when the last
    // chain ended on a path that runs none (a flight that landed after the
    // last fall pass), else the board would wait for a tap it cannot take.
    if (IsPlaying && state == GAME_STATE::WAITING_USER_SWAP && moveLeft <= 0 && !isWined && !isDrop &&
        droppingCount <= 0 && runningCount <= 0 && !IsCombining && spawnFlyCount <= 0 && collectingCount <= 0 &&
        shuffling_ <= 0 && finishing_ <= 0 && tapsHeld_ <= 0)
      CheckWin();
  }
  if (DelayMatchedBlockSound > 0.0f) DelayMatchedBlockSound -= dt;
#ifndef NDEBUG
  const bool settled = IsSettled();
  if (settled && !wasSettled_)
    if (const std::string problem = CheckBusyCounters(); !problem.empty())
      engine::Log::Error("board settled with its busy counters astray: ", problem);
  wasSettled_ = settled;
#endif
}

void itemGrid::SetIsDrop(float delayTime) {
  delayDrop = std::max(delayDrop, delayTime);
  isDrop = true;
}

// --- the fall pass ---------------------------------------------------------------------------

void itemGrid::Drop() {
  SetDropTargets();
  GenerateNewItems(false, engine::Vec3::zero());
  DropItems();
}

void itemGrid::SetDropTargets() {
  bigItems_.clear();
  StraightPass(true);
  for (Item* big : bigItems_) DropBigItem(big);
  StraightPass(false);  // what stood on a block that moved follows it
}

void itemGrid::MoveItemTo(Item* item, Node* target) {
  Node* from = item->node;
  target->item = item;
  item->gameObject().SetParent(&target->gameObject(), true);  // it falls there from where it is
  item->node = target;
  if (from != nullptr && from != target && from->item == item) from->item = nullptr;
}

// Rows from the bottom up, so one pass packs every column: each item ends on
// the lowest free cell it can reach, straight down.
void itemGrid::StraightPass(bool setBigAside) {
  for (int j = 0; j < column; ++j) {
    for (int i = row - 1; i >= 0; --i) {
      Node* cell = GetNode(i, j);
      Item* item = cell != nullptr ? cell->item : nullptr;
      if (item == nullptr || !item->Moveable()) continue;
      if (item->isBig) {
        if (setBigAside) bigItems_.push_back(item);
        continue;
      }
      Node* below = cell->BottomNeighbor();
      if (below == nullptr || !below->CanGoThrough()) continue;
      Node* target = below;
      if (below->item == nullptr || below->CanThrough()) {
        for (Node* k = below; k != nullptr; k = k->BottomNeighbor()) {
          if (k->item == nullptr) {
            if (k->CanStoreItem()) target = k;  // else a hole: passed over
            continue;
          }
          if (!k->CanThrough()) break;
        }
      }
      if (target->item == nullptr && target->CanStoreItem())
        MoveItemTo(item, target);
      else if (below->item == nullptr && below->CanStoreItem())
        MoveItemTo(item, below);
    }
  }
}

void itemGrid::DropBigItem(Item* item) {
  auto* big = dynamic_cast<BigItem*>(item);
  if (big == nullptr || big->node == nullptr) return;
  Node* topLeft = big->node;
  Node* topRight = big->clientNodeRight;
  Node* bottomLeft = big->clientNodeBottom;
  Node* bottomRight = big->clientNodeBottomRight;
  if (topRight == nullptr || bottomLeft == nullptr || bottomRight == nullptr) return;
  Node* l = bottomLeft->BottomNeighbor();
  Node* r = bottomRight->BottomNeighbor();
  if (l == nullptr || r == nullptr || !l->CanGoThrough() || !r->CanGoThrough()) return;
  if (l->item != nullptr || r->item != nullptr) return;
  for (;;) {
    Node* nl = l->BottomNeighbor();
    Node* nr = r->BottomNeighbor();
    if (nl == nullptr || nr == nullptr || nl->item != nullptr || nr->item != nullptr) break;
    if (!nl->CanStoreItem() || !nr->CanStoreItem()) break;
    l = nl;
    r = nr;
  }
  if (l->item != nullptr || r->item != nullptr || !l->CanStoreItem() || !r->CanStoreItem()) return;

  const int rows = l->i - bottomLeft->i;
  Item* partTopRight = topRight->item;
  Item* partBottomLeft = bottomLeft->item;
  Item* partBottomRight = bottomRight->item;
  Node* newTopLeft = l->TopNeighbor();
  Node* newTopRight = newTopLeft->RightNeighbor();
  if (partBottomLeft != nullptr) MoveItemTo(partBottomLeft, l);
  if (partBottomRight != nullptr) MoveItemTo(partBottomRight, r);
  MoveItemTo(big, newTopLeft);
  if (partTopRight != nullptr) MoveItemTo(partTopRight, newTopRight);
  if (l->item != nullptr) l->item->checkUpdate = true;
  if (r->item != nullptr) r->item->checkUpdate = true;
  // The moves above emptied the cells the block left; those cells become
  // plain dark cells (a block that moved one row still covers its old bottom).
  for (Node* old : {topLeft, topRight})
    if (old->tile != nullptr) old->tile->type = TILE_TYPE::DARD_TILE;
  if (rows > 1)
    for (Node* old : {bottomLeft, bottomRight})
      if (old->tile != nullptr) old->tile->type = TILE_TYPE::DARD_TILE;
  big->SetClients(newTopRight, l, r);
}

void itemGrid::GenerateNewItems(bool /*IsDrop*/, const engine::Vec3& pos) {
  for (int j = 0; j < column; ++j) {
    int a = 0;
    int b = -1;
    int t = 0;  // cells at the top of the column whose item lets falling items through
    for (int r = 0; r < row; ++r) {
      const Node* n = GetNode(r, j);
      if (n == nullptr || n->item == nullptr || !n->CanThrough()) break;
      ++t;
    }
    for (int r = row - 1; r >= 0; --r) {
      Node* cell = GetNode(r, j);
      if (cell == nullptr || cell->item != nullptr || !cell->CanGenerateNewItem()) continue;
      b = std::max(b, r);
      // New boxes keep their row spacing, stacked above the board.
      const engine::Vec3 start =
          cell->transform().position() + engine::Vec3{0.0f, Height * static_cast<float>(b - t + 1), 0.0f} + pos;
      cell->GenerateItem(ITEM_RANDOM, 0);
      ++a;
      if (cell->item != nullptr)
        cell->item->transform().SetPosition(start + engine::Vec3{0.0f, 4.0f + 0.1f * static_cast<float>(a), 0.0f});
    }
  }
}

void itemGrid::DropItems() {
  for (int j = 0; j < column; ++j)
    for (int i = row - 1; i >= 0; --i)
      if (const Node* cell = GetNode(i, j); cell != nullptr && cell->item != nullptr) cell->item->Drop();
}

// --- stuck board and shuffle --------------------------------------------------------------------

void itemGrid::StartHint() {
  // One check at a time: a newer pass replaces a check still waiting.
  if (hintRoutine_.running()) StopRoutine(hintRoutine_);
  hintRoutine_ = StartRoutine(FindHint(false));
}

bool itemGrid::BoardIsStuck() {
  for (const Node* n : nodes)
    if (n->item != nullptr && IsPowerUpType(n->item->type)) return false;
  for (Node* n : nodes)
    if (n->item != nullptr && n->item->isNormal && n->FindHint(hintGroup_)) return false;
  return true;
}

bool itemGrid::ShuffleCanMakeGroup() const {
  int perColour[8] = {};
  bool twoOfAColour = false;
  bool adjacentPair = false;
  for (const Node* n : nodes) {
    if (n->item == nullptr || !n->item->isNormal) continue;
    const int c = n->item->color;
    if (c >= 0 && c < 8 && ++perColour[c] >= 2) twoOfAColour = true;
    if (!CanJoinAGroup(n)) continue;
    for (const Node* other : {GetNode(n->i, n->j + 1), GetNode(n->i + 1, n->j)})
      if (CanJoinAGroup(other) && (Tappable(n) || Tappable(other))) adjacentPair = true;
  }
  return twoOfAColour && adjacentPair;
}

bool itemGrid::ShowGroupLooks() {
  bool anyMove = false;
  hintSeen_.assign(static_cast<std::size_t>(std::max(row * column, 0)), 0);
  const auto seen = [this](const Node* cell) -> char* {
    const int order = cell->OrderOnBoard();
    return order >= 0 && order < static_cast<int>(hintSeen_.size()) ? &hintSeen_[static_cast<std::size_t>(order)] : nullptr;
  };
  for (Node* n : nodes) {
    if (n == nullptr || n->item == nullptr || !n->item->gameObject().activeInHierarchy()) continue;
    if (IsPowerUpType(n->item->type)) anyMove = true;
    const char* mark = seen(n);
    if ((mark != nullptr && *mark) || !n->item->isNormal) continue;
    // The whole group, whatever its size; it shows a look only when a tap can reach it.
    n->FindMatches(FIND_DIRECTION::NONE, 1, hintGroup_);
    bool reachable = false;
    for (const Item* member : hintGroup_) {
      const AboveOfItem* layer = member->node != nullptr ? member->node->above : nullptr;
      reachable |= layer == nullptr || layer->canClickThough;
      if (char* m = member->node != nullptr ? seen(member->node) : nullptr) *m = 1;
    }
    if (!reachable) continue;
    if (hintGroup_.size() >= 2) anyMove = true;
    const int look = NormalItem::LookForGroup(static_cast<int>(hintGroup_.size()));
    for (Item* member : hintGroup_)
      if (auto* box = dynamic_cast<NormalItem*>(member)) box->SetHintLook(look);
  }
  return anyMove;
}

engine::Routine itemGrid::FindHint(bool /*force*/) {
  // Every box shows what its group would make; a board with nothing to tap
  // is shuffled.
  if (ShowGroupLooks()) {
    stuckLogged_ = false;
    co_return;
  }
  if (!ShuffleCanMakeGroup()) {
    if (!stuckLogged_) engine::Log::Info("board stuck: no shuffle can make a group");
    stuckLogged_ = true;
    // Nothing can be tapped again (spreading and thrown obstacles can cover
    // every box): once all has come to rest the level ends by its moves, as
    // if the last one had been played, rather than waiting for ever.
    co_await engine::WaitWhile([this] {
      return isDrop || droppingCount > 0 || runningCount > 0 || spawnFlyCount > 0 || collectingCount > 0 ||
             IsCombining;
    });
    if (state != GAME_STATE::WAITING_USER_SWAP || moveLeft <= 0 || isWined || ShowGroupLooks() ||
        ShuffleCanMakeGroup())
      co_return;
    moveLeft = 0;
    GameController::OnNumMoveChanged.Raise();
    CheckWin();
    co_return;
  }
  const BusyWhileAlive busy(shuffling_);
  engine::Log::Info("Reset Board");
  co_await engine::WaitForSeconds(1.0);
  co_await ResetBooster();
}

engine::Routine itemGrid::ResetBooster() {
  const BusyWhileAlive busy(shuffling_);
  PlaySound("shuffle");
  co_await engine::WaitForEndOfFrame();
  // Collected after the wait, so that nothing this frame did is missed.
  boxes_.clear();
  boxCells_.clear();
  for (Node* n : nodes) {
    if (n->item == nullptr || !n->item->isNormal) continue;
    boxes_.push_back(n->item);
    boxCells_.push_back(n);
  }
  unplaced_.resize(boxes_.size());
  std::iota(unplaced_.begin(), unplaced_.end(), 0);
  auto& tweens = scene().Service<engine::TweenManager>();
  for (Node* cell : boxCells_) {
    const int pick = engine::Random::Range(0, static_cast<int>(unplaced_.size()));
    Item* box = boxes_[static_cast<std::size_t>(unplaced_[static_cast<std::size_t>(pick)])];
    unplaced_[static_cast<std::size_t>(pick)] = unplaced_.back();
    unplaced_.pop_back();
    cell->item = box;
    box->node = cell;
    box->gameObject().SetParent(&cell->gameObject(), true);
    tweens.Kill(&box->transform());
    box->RemoveDrop();  // a falling box stops where it is and slides with the others
    tweens.Move(box->transform(), cell->transform().position(), 0.6f).SetEase(engine::Ease::InBack);
  }
  co_await FindHint(false);
  for (const Node* n : nodes)
    if (n->item != nullptr && n->item->isNormal) n->item->checkNeighbor();
  // The boxes are still sliding into place; the board counts as shuffling
  // until they arrive.
  co_await engine::WaitForSeconds(0.6);
}

// --- jam spreading -----------------------------------------------------------------------------------

void itemGrid::GenItemMushroom() {
  if (!canSpawnMushroom) return;
  canSpawnMushroom = false;  // at most one spreading turn per tap
  if (mushroomList.empty()) return;
  if (numOfMushroomCleared > 0) {
    numOfMushroomCleared = 0;
    return;
  }
  boxes_.clear();
  for (const Node* n : nodes)
    if (n->item != nullptr && n->item->isNormal) boxes_.push_back(n->item);
  if (boxes_.empty()) return;
  Item* box = boxes_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(boxes_.size())))];
  Node* cell = box->node;
  cell->GenerateItem(JAM_PINK, 0);
  if (cell->item == box) return;  // no jam template: the box stays
  box->isDestroyWithFx = false;
  box->OnDestroyItem();  // counts for goals and score like any destroyed box
  PlaySound("MushroomPopulate");
}

// --- settling and sounds ---------------------------------------------------------------------------

bool itemGrid::IsSettled() const {
  if (isDrop || droppingCount > 0 || runningCount > 0 || IsCombining || spawnFlyCount > 0 || collectingCount > 0 ||
      shuffling_ > 0 || finishing_ > 0 || tapsHeld_ > 0)
    return false;
  const bool tapsAccepted = state == GAME_STATE::WAITING_USER_SWAP && moveLeft > 0;
  // Out of moves is not settled until the end check has put up its popup.
  const bool levelOver = state == GAME_STATE::OPENING_POPUP || !IsPlaying;
  return tapsAccepted || levelOver;
}

std::string itemGrid::CheckBusyCounters() const {
  counted_.clear();
  gameObject().GetComponentsInChildren<Item>(counted_);
  int dropping = 0, collecting = 0, flying = 0, running = 0;
  for (const Item* it : counted_) {
    dropping += it->dropping;
    collecting += it->isCollecting;
    flying += it->isFlying;
    running += it->isRunning;
  }
  std::string problem;
  const auto expect = [&problem](const char* name, int count, int held, bool atLeast) {
    if (count < 0 || (atLeast ? count < held : count != held))
      problem += std::string(problem.empty() ? "" : "; ") + name + " is " + std::to_string(count) + " with " +
                 std::to_string(held) + " items holding it";
  };
  expect("droppingCount", droppingCount, dropping, false);
  expect("collectingCount", collectingCount, collecting, false);
  expect("spawnFlyCount", spawnFlyCount, flying, false);
  expect("runningCount", runningCount, running, true);
  return problem;
}

void itemGrid::PlaySound(std::string_view clip, float minGap) {
  if (minGap > 0.0f)
    SoundExt::PlaySoundOne(clip, minGap);
  else
    SoundExt::PlaySound(clip);
}
