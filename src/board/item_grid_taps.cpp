// itemGrid: taps, groups and destruction.
//
// Index:
//   group search marks
//   accepting a tap
//   destroying by size, sliding together
//   the destruction routine
//   neighbour hits
//   score
#include <algorithm>

#include "board/game_config.h"
#include "board/game_references.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/tween_manager.h"
#include "items/above_of_item.h"
#include "items/cage.h"
#include "items/item.h"
#include "items/score_up.h"

namespace {
int BlockScore() {
  const GameConfig* config = GameConfig::Instance();
  return config != nullptr ? config->ScoreConfig.BlockScore : ScoreConfigInfo{}.BlockScore;
}

// Pooled items are never freed; one that went back to its pool is off the board.
bool StillOnBoard(const Item* item) { return item != nullptr && item->gameObject().activeInHierarchy(); }
}  // namespace

// --- group search marks ---------------------------------------------------------------

void itemGrid::BeginSearch() {
  if (searchMarks_.size() != nodes.size()) {
    searchMarks_.assign(nodes.size(), 0);
    searchStamp_ = 0;
  }
  if (++searchStamp_ == 0) {  // wrapped: old marks could pass for new ones
    std::fill(searchMarks_.begin(), searchMarks_.end(), 0);
    searchStamp_ = 1;
  }
}

bool itemGrid::Visit(int order) {
  const auto k = static_cast<std::size_t>(order);
  if (k >= searchMarks_.size() || searchMarks_[k] == searchStamp_) return false;
  searchMarks_[k] = searchStamp_;
  return true;
}

// --- accepting a tap ----------------------------------------------------------------------

void itemGrid::HitItem(Item* item) {
  if (item == nullptr) return;
  if (runningCount > 0 || tapsHeld_ > 0 || IsCombining || state != GAME_STATE::WAITING_USER_SWAP || moveLeft <= 0)
    return;
  itemClick = item;
  const bool playable = item->isNormal || item->isBreaker;
  if (playable) first = item;
  boost = item;
  bombomItm = item;
  if (booster != BOOSTER_TYPE::NONE) {
    DestroyBoosterItems(item);
    return;
  }
  if (playable) item->drag = true;  // the item checks its group in its next update
}

// --- destroying by size, sliding together -------------------------------------------------

void itemGrid::DestroyMatches(const std::vector<Item*>& list, bool isSpecial, bool destroyNeighbor) {
  const int size = static_cast<int>(list.size());
  if (!isSpecial && size >= 5) {
    // A group handed in without a tap slides onto its first member.
    if (first == nullptr) first = list.front();
    if (size <= 6)
      CombineToRowOrColBreaker(list, size);
    else if (size <= 8)
      CombineToBombBreaker(list, size);
    else
      CombineToRainbowBreaker(list, size);
    return;
  }
  if (!list.empty() && first != nullptr)
    AddScore(first->transform().position(), size * BlockScore(), false, first->color);
  ItemListPool::Lease copy = listPool_.Acquire();
  copy->assign(list.begin(), list.end());
  StartRoutine(DestroyMatchesWhenHaveSpecial(std::move(copy), destroyNeighbor));
}

namespace {
// The slide's callback: the group goes once it has arrived.
void SlideThenDestroy(itemGrid& board, ItemListPool::Lease members, int count) {
  const std::vector<Item*>& list = *members;  // the list object stays put when the lease moves
  board.MoveToCombine(list, count, [&board, group = std::move(members)]() mutable {
    board.StartRoutine(board.DestroyMatchesWhenHaveSpecial(std::move(group), true));
  });
}
}  // namespace

void itemGrid::CombineToRowOrColBreaker(const std::vector<Item*>& combine, int count) {
  first->next = engine::Random::Range(0, 2) == 0 ? ITEM_COLUMN : ITEM_ROW;
  ItemListPool::Lease copy = listPool_.Acquire();
  copy->assign(combine.begin(), combine.end());
  SlideThenDestroy(*this, std::move(copy), count);
}

void itemGrid::CombineToBombBreaker(const std::vector<Item*>& combine, int count) {
  first->next = ITEM_BOMB;
  ItemListPool::Lease copy = listPool_.Acquire();
  copy->assign(combine.begin(), combine.end());
  SlideThenDestroy(*this, std::move(copy), count);
}

void itemGrid::CombineToRainbowBreaker(const std::vector<Item*>& combine, int count) {
  const auto colour = static_cast<std::size_t>(first->color);
  first->next = colour < _rainbowType.size() ? _rainbowType[colour] : ITEM_RAINBOW;
  ItemListPool::Lease copy = listPool_.Acquire();
  copy->assign(combine.begin(), combine.end());
  SlideThenDestroy(*this, std::move(copy), count);
}

void itemGrid::MoveToCombine(const std::vector<Item*>& combine, int count, Callback callBack) {
  PlaySound("blockIntoItem");
  IsCombining = true;
  if (combine.empty() || first == nullptr) {
    if (callBack) callBack();
    IsCombining = false;
    return;
  }
  std::size_t slot = 0;
  while (slot < combines_.size() && combines_[slot].active) ++slot;
  if (slot == combines_.size()) combines_.emplace_back();
  // A caged member stays in its cell: the hit breaks its cage instead.
  const auto caged = [](const Item* member) { return member->node != nullptr && member->node->cage != nullptr; };
  std::size_t last = combine.size() - 1;
  while (last > 0 && caged(combine[last])) --last;
  Combine& job = combines_[slot];
  job.callBack = std::move(callBack);
  job.target = first;
  job.last = combine[last];
  job.count = count;
  job.active = true;

  const engine::Vec3 to = first->transform().position();
  auto& tweens = scene().Service<engine::TweenManager>();
  for (std::size_t k = 0; k < combine.size(); ++k) {
    Item* member = combine[k];
    if (k != last && caged(member)) continue;
    member->isDestroyWithFx = false;  // it disappears into the power-up, without its effect
    member->SetCollectionState();
    engine::Tween& move = tweens.Move(member->transform(), to, 0.3f);
    if (k != last) {
      move.SetEase(engine::Ease::InBack, 4.0f);
    } else {
      move.SetEase(engine::Ease::InBack);
      move.OnComplete([this, slot] { FinishCombine(slot); });
    }
  }
}

void itemGrid::FinishCombine(std::size_t slot) {
  if (slot >= combines_.size() || !combines_[slot].active) return;
  Combine& job = combines_[slot];
  job.active = false;
  const Callback callBack = std::move(job.callBack);
  const int count = job.count;
  const Item* target = job.target;
  // Read before the group goes: the tapped box leaves its cell with it.
  const engine::Vec3 at = target->transform().position();
  const int colour = target->color;
  if (callBack) callBack();
  IsCombining = std::any_of(combines_.begin(), combines_.end(), [](const Combine& c) { return c.active; });
  AddScore(at, BlockScore() * count, false, colour);
}

void itemGrid::CheckOrphanedCombines() {
  // A slide whose last member left the board (a blast took it) never reports
  // its arrival; end it here so that the board does not wait forever.
  auto& tweens = scene().Service<engine::TweenManager>();
  for (std::size_t slot = 0; slot < combines_.size(); ++slot) {
    const Combine& job = combines_[slot];
    if (job.active && !tweens.IsTweening(&job.last->transform())) FinishCombine(slot);
  }
}

// --- the destruction routine ----------------------------------------------------------------

engine::Routine itemGrid::DestroyMatchesWhenHaveSpecial(ItemListPool::Lease list, bool destroyNeighbor) {
  for (Item* item : *list) {
    if (!StillOnBoard(item)) continue;
    item->checkNeighbor();
    item->DestroyItem(destroyNeighbor);
  }
  list.Release();
  while (IsCombining) co_await engine::NextFrame();
  while (droppingCount > 0) co_await engine::NextFrame();
  CollectCollectible();
  GenItemMushroom();
  FindSpecialHint();
  if (state != GAME_STATE::WAITING_USER_SWAP) co_return;
  if (moveLeft > 0) {
    if (IsLevelCompleted()) StartRoutine(PreWinAutoPlay());
    co_return;
  }
  while (spawnFlyCount > 0 || runningCount > 0 || collectingCount > 0) co_await engine::NextFrame();
  if (IsLevelCompleted()) StartRoutine(PreWinAutoPlay());
}

// --- neighbour hits ------------------------------------------------------------------------

bool itemGrid::IsAroundCanBreak(const Item* item) const { return item != nullptr && item->isAroundCanBreak; }

void itemGrid::DestroyNeighbors(Item* item) {
  if (item == nullptr || !item->isNormal) return;
  for (Node* n : {item->neighborNodeTop, item->neighborNodeBottom, item->neighborNodeLeft, item->neighborNodeRight}) {
    if (n == nullptr) continue;
    Item* neighbour = n->item;
    // A cage takes no neighbour hits, and shields its item from them.
    if (n->cage == nullptr && IsAroundCanBreak(neighbour)) neighbour->OnDestroyNeighbor(item->color);
  }
}

void itemGrid::CheckTopOfNeighbors(Item* item) {
  if (item == nullptr) return;
  for (Node* n : {item->neighborNodeTop, item->neighborNodeBottom, item->neighborNodeLeft, item->neighborNodeRight}) {
    if (n == nullptr || n->item == nullptr || n->above == nullptr) continue;
    if (n->above->isNeighborBreak && n->above->currentClick != countClick) n->above->DestroyItem();
  }
}

// --- score --------------------------------------------------------------------------------------

void itemGrid::AddScore(const engine::Vec3& position, int score, bool isBig, int colorIndex) {
  if (const GameReferences* refs = GameReferences::Instance()) {
    if (engine::GameObject* o = refs->GetScoreUp(isBig)) {
      o->transform().SetPosition(position);
      if (auto* popUp = o->GetComponent<ScoreUp>()) popUp->SetScore(score, colorIndex);
    }
  }
  SetScore(Score() + score);
  OnTotalScoreChanged.Raise();
}
