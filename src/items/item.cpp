/*
 * Carries a board item from its spawn through taps, hits, falling and goals back to the pool. A
 * tap goes to the board's HitItem; when drag is set, Update runs CheckMatches, which fires a
 * power-up or destroys a group. A hit runs through DestroyItem, OnDestroyItem and CollectItem to
 * OnCollect, whose callback lowers the goal. Falls, flights and other actions each hold a board
 * counter through a flag on the item, and OnDisable gives back whatever is still held.
 */
#include "items/item.h"

#include <cmath>

#include "board/board_enums.h"
#include "board/game_controller.h"
#include "board/game_references.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "board/stage_loader.h"
#include "common/configuration.h"
#include "config_tables/block_config_info.h"
#include "engine/animation_curve.h"
#include "engine/animator.h"
#include "engine/box_collider_2d.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/time.h"
#include "engine/tween_manager.h"
#include "items/above_of_item.h"
#include "items/cage.h"
#include "items/effect_manager.h"
#include "items/game_pool.h"
#include "items/move_follow_target.h"
#include "level_screens/game_play_top_menu.h"

namespace {
// A cell's pitch is 1.16 x 1.1; neighbouring items' areas must not overlap.
constexpr engine::Vec2 kTapArea{1.1f, 1.05f};

float PlanarDistance(const engine::Vec3& a, const engine::Vec3& b) { return (a - b).xy().Length(); }
}  // namespace

// --- lifecycle ----------------------------------------------------------------------

void Item::Awake() {
  Trans = &transform();
  if (image == nullptr) image = GetComponent<engine::SpriteRenderer>();
  if (RootAnim == nullptr) RootAnim = GetComponent<engine::Animator>();
  AddTapArea();
}

void Item::OnPoolBuild() {
  AddTapArea();
  // Done while the pool is built, so that up to kTouchingPowerUps entries fit without an
  // allocation in play; clear() keeps this room.
  listItemSpecial.reserve(kTouchingPowerUps);
}

// Called from both Awake and OnPoolBuild; the check makes the second call do nothing.
void Item::AddTapArea() {
  // Taps reach an item through a collider on its object; kinds that need
  // another shape put their own on the template.
  if (GetComponent<engine::Collider2D>() == nullptr) gameObject().AddComponent<engine::BoxCollider2D>(kTapArea);
}

// Wipes what an earlier life left behind. The counted flags are cleared directly, without touching
// the board's counters, because OnDisable has already given those counts back.
void Item::OnEnable() {
  isCollected = false;
  countClick = -1;
  isSound = true;
  transform().localScale = engine::Vec3::one();
  next = NONE;
  isLive = true;
  isDestroyWithFx = true;
  drag = false;
  dropping = false;
  isCollecting = false;
  isRunning = false;
  isFlying = false;
  isBlank = false;
  checkUpdate = true;
  host = nullptr;
  neighborNodeLeft = neighborNodeRight = neighborNodeTop = neighborNodeBottom = nullptr;
  ResetToNormalState();
}

void Item::OnDisable() {
  // Killing the last gather tween can itself call HoldGather(false) through OnKill; the call
  // further down then finds the flag clear and does nothing.
  if (engine::Scene* s = engine::Scene::Active()) s->Service<engine::TweenManager>().Kill(Trans);
  // An item that leaves mid-fall, mid-flight or mid-action gives back what it
  // held, or the board would wait for it for ever.
  RemoveDrop();
  RemoveCollecting();
  RemoveRunning();
  RemoveFly();
  HoldGather(false);
}

void Item::Update() {
  if (checkUpdate) checkNeighbor();
  // drag is a request for one check: CheckMatches clears it first, so the move is not spent again
  // in the next frame.
  if (drag) CheckMatches();
  if (dropping) FallStep(engine::Time::deltaTime());
}

void Item::ReturnToPool() {
  // Makes a second return harmless, for instance when an arrival callback and another path both
  // send the item back.
  if (GamePool::BoardPool == nullptr || !GamePool::BoardPool->IsSpawned(gameObject())) return;
  // The place is restored after Despawn, so code that still holds the item can read where it left
  // the board.
  const engine::Vec3 at = transform().position();
  GamePool::BoardPool->Despawn(gameObject());
  transform().SetPosition(at);
}

// --- taps -------------------------------------------------------------------------

void Item::OnPointerClick(const engine::PointerEventData& /*event*/) {
  if (board == nullptr) return;
  // Under a layer that blocks taps the item can only be a booster's target. This path returns
  // before countClick rises, so it does not start a new tap number.
  if (node != nullptr && node->above != nullptr && !node->above->canClickThough) {
    board->boost = this;
    if (board->booster != BOOSTER_TYPE::NONE) board->DestroyBoosterItems(this);
    return;
  }
  if (!itemGrid::canTouch || dropping) return;
  // The new number is what lets items that stamp their hits be hit again. It rises even if
  // lockSwap then stops the tap.
  ++itemGrid::countClick;
  if (board->lockSwap) return;
  board->canSpawnMushroom = true;
  if (board->ListTutorialItems.empty()) board->HitItem(this);
}

// Unlike the overload with an event, this one does not look at canTouch, dropping, a covering
// layer or the tutorial list, so the caller must have settled those.
void Item::OnPointerClick() {
  if (board == nullptr || board->lockSwap) return;
  ++itemGrid::countClick;
  board->HitItem(this);
}

void Item::CheckMatches() {
  drag = false;
  if (board == nullptr) return;
  std::vector<Item*>& group = board->tapMatches;
  group.clear();
  if (node != nullptr) node->FindMatches(FIND_DIRECTION::NONE, 2, group);
  // A lone item that is no power-up only shakes: the return comes before the move is charged. A
  // shake still running is stopped first, so two never overlap.
  if (group.empty() && !isBreaker) {
    if (shake_.running()) StopRoutine(shake_);
    shake_ = StartRoutine(RunShakeAnim());
    return;
  }
  // Lowered before the event is raised, so listeners read the new number.
  board->moveLeft -= 1;
  GameController::OnNumMoveChanged.Raise();
  if (isBreaker)
    board->StartRoutine(ActiveSpecialItem(this));
  else
    board->DestroyMatches(group, false, true);
  // The hit may have emptied those cells, so the links are dropped until checkNeighbor fills them
  // again.
  neighborNodeLeft = neighborNodeRight = neighborNodeTop = neighborNodeBottom = nullptr;
}

void Item::checkNeighbor() {
  neighborNodeLeft = neighborNodeRight = neighborNodeTop = neighborNodeBottom = nullptr;
  checkUpdate = false;
  if (node == nullptr || isBlank || board == nullptr) return;
  auto holding = [this](int i, int j) -> Node* {
    Node* n = board->GetNode(i, j);
    // An empty cell is treated like a missing one, so a link that is not null pointed to a node
    // with an item when it was made.
    return n != nullptr && n->item != nullptr ? n : nullptr;
  };
  neighborNodeLeft = holding(node->i, node->j - 1);
  neighborNodeRight = holding(node->i, node->j + 1);
  // Rows count downwards: i - 1 is the cell above and i + 1 the one below.
  neighborNodeTop = holding(node->i - 1, node->j);
  neighborNodeBottom = holding(node->i + 1, node->j);
}

bool Item::Moveable() const {
  if (!isMovable || node == nullptr) return false;
  // A covering layer pins the item unless its blockCanDrop is true. Of the cage types, only LOCK_1
  // pins it.
  if (node->above != nullptr && !node->above->blockCanDrop) return false;
  if (node->cage != nullptr && node->cage->type == LOCK_TYPE::LOCK_1) return false;
  return true;
}

bool Item::Matchable() const { return type != BREAKABLE && type != COLLECTIBLE_1; }

bool Item::IsCollectible() const {
  if (type == ITEM_BIGTENNIS || type == COLLECTIBLE_1 || type == PANDA_CAKE || type == IceCube) return true;
  // A BLANK answers for its host: it counts as collectible when the host node holds an
  // ITEM_BIGTENNIS.
  return type == BLANK && host != nullptr && host->item != nullptr && host->item->type == ITEM_BIGTENNIS;
}

// --- power-ups ----------------------------------------------------------------------

engine::Routine Item::SimpleActiveSpecialItem(Item* /*item*/, bool /*drop*/) { co_await engine::NextFrame(); }

// Fires a power-up alone if no other touches it; otherwise slides the whole group together and
// hands it to the board's CheckCombo. This routine ends as soon as the tweens are set up, and the
// last tween's callback carries on from there.
engine::Routine Item::ActiveSpecialItem(Item* item) {
  listItemSpecial.clear();
  if (node != nullptr) node->FindSpecialMatches(FIND_DIRECTION::NONE, 2, listItemSpecial);
  if (listItemSpecial.empty()) {
    co_await item->SimpleActiveSpecialItem(item, true);
    co_return;
  }
  // What the group holds, as CheckCombo wants it. Two discs and a bomb give haveRainbow,
  // doubleRainbow and haveBoom, with the colour of the first disc; a third disc changes nothing.
  bool haveRainbow = false, doubleRainbow = false, haveRowColumn = false, haveBoom = false, doubleBoom = false;
  int colorRainbow = 0;
  const engine::Vec3 gather = listItemSpecial.front()->transform().position();
  auto& tweens = scene().Service<engine::TweenManager>();
  // The gather keeps the board busy however its slide ends: arrived, or cut
  // short because a blast took the last member (its tween is then killed).
  HoldGather(true);
  for (std::size_t k = 0; k < listItemSpecial.size(); ++k) {
    Item* s = listItemSpecial[k];
    if (IsDiscType(s->type)) {
      if (!haveRainbow) {
        haveRainbow = true;
        colorRainbow = s->color;
      } else {
        doubleRainbow = true;
      }
    } else if (s->type == ITEM_COLUMN || s->type == ITEM_ROW) {
      haveRowColumn = true;
    } else if (s->type == ITEM_BOMB) {
      if (!haveBoom)
        haveBoom = true;
      else
        doubleBoom = true;
    }
    auto& move = tweens.Move(s->transform(), gather, 0.3f).SetEase(engine::Ease::InBack);
    // All slides take the same 0.3 s, so only the last one needs callbacks: when it arrives, the
    // others have too.
    if (k + 1 < listItemSpecial.size()) continue;
    // Items are pooled, never freed, so the callback may keep this item.
    move.OnKill([this] { HoldGather(false); });
    // The flags are copied because the routine's locals are gone by then. The group is read from
    // listItemSpecial, a member, so it must not be refilled before this runs.
    move.OnComplete([this, haveRainbow, haveBoom, haveRowColumn, doubleRainbow, colorRainbow, doubleBoom] {
      // Completion and kill both release the hold; whichever comes second finds gathering_ already
      // false.
      HoldGather(false);
      auto& t = scene().Service<engine::TweenManager>();
      for (Item* member : listItemSpecial) t.Scale(member->transform(), 0.0f, 0.1f);
      board->StartRoutine(board->CheckCombo(this, haveRainbow, haveBoom, haveRowColumn, doubleRainbow,
                                            colorRainbow, doubleBoom, listItemSpecial));
    });
  }
}

void Item::HoldGather(bool on) {
  // The flag ties each item to at most one count, so repeated calls in the same direction cannot
  // unbalance runningCount.
  if (gathering_ == on || board == nullptr) return;
  gathering_ = on;
  board->runningCount += on ? 1 : -1;
}

void Item::SetRandomNextType() { next = engine::Random::Range(0, 2) == 1 ? ITEM_ROW : ITEM_COLUMN; }

void Item::ConvertToNextItem() {
  if (node == nullptr) return;
  node->GenerateItem(next, color);
  // The new item is read back from the node. The checks below cover a node left empty or still
  // holding this item.
  Item* created = node->item;
  if (board != nullptr && created != nullptr && created != this) board->CheckFirstCombine(created);
  const GameReferences* refs = GameReferences::Instance();
  if (refs == nullptr || refs->CombineEffect.empty() || GamePool::EffectPool == nullptr) return;
  if (engine::GameObject* fx = GamePool::EffectPool->Spawn(refs->CombineEffect.path, transform().position())) {
    fx->transform().localEulerAngles = {};
    // The effect starts at the old item's place and then follows the new one.
    if (auto* follow = fx->GetComponent<MoveFollowTarget>(); follow != nullptr && created != nullptr)
      follow->Target = &created->transform();
  }
}

// --- hits ----------------------------------------------------------------------------

void Item::DestroyItem(bool destroyNeighbor) {
  if (board != nullptr) board->isDrop = true;
  // A power-up that has fired goes with its own blast whatever shields its
  // cell: left standing it would be spent, yet still take taps and moves.
  const bool fired = isBreaker && isActiveSpecial;
  if (node != nullptr && node->above != nullptr && node->above->lockMatched) {
    // The layer absorbs the hit, and an ordinary item beneath it stays untouched.
    node->above->DestroyItem();
    if (!fired) return;
  }
  // Tested before the cage and isLive, so an indestructible item reacts to each hit in its own way
  // and never reaches the removal below.
  if (!isDestroyable) {
    CheckOnCannotDestroyable();
    return;
  }
  if (!isLive) return;
  // A hit on a caged item breaks the cage and leaves the item, now free. A
  // box on its way into a power-up still turns into it.
  if (node != nullptr && node->cage != nullptr) {
    node->CageExplode();
    if (next == NONE && !fired) return;
  }
  // Cleared before the neighbours are hit: if their destruction leads back here, the isLive test
  // above ends it instead of looping.
  isLive = false;
  if (destroyNeighbor && board != nullptr) {
    board->DestroyNeighbors(this);
    board->CheckTopOfNeighbors(this);
  }
  // From here the node may hold the new item. RemoveItemFromNode clears only a cell that still
  // holds this one, so the replacement survives the removal below.
  if (next != NONE) ConvertToNextItem();
  RemoveDrop();
  if (node != nullptr) node->WaffleExplode(this);
  OnDestroyItem();
}

void Item::OnDestroyItem() {
  if (board != nullptr) board->SetIsDrop(0.01f);
  // Board and points are read first, because CollectItem may return the item to the pool before
  // the score is added.
  itemGrid* b = board;
  const int points = score;
  CollectItem();
  RemoveFromBoard();
  if (b != nullptr) b->SetScore(b->Score() + points);
}

void Item::RemoveFromBoard() {
  SpawnDestroyEffect();
  RemoveItemFromNode();
}

void Item::RemoveItemFromNode() {
  if (node != nullptr && node->item == this) node->item = nullptr;
}

void Item::SpawnDestroyEffect() {
  // Exactly one effect of its own wins; with none or several, the shared table decides by item
  // type.
  if (explosiveEf.size() == 1) {
    GetEffect(explosiveEf.front());
    return;
  }
  const auto it = EffectManager::ItemExplosiveEffect.find(type);
  if (it == EffectManager::ItemExplosiveEffect.end()) return;
  // Spawned by the table's own path: obstacles go in crowds, and a copied
  // path would cost an allocation each.
  if (GamePool::EffectPool != nullptr && engine::TemplateRegistry::Has(it->second))
    GamePool::EffectPool->Spawn(it->second, transform().position());
}

// By default a neighbour hit is a full hit that does not spread to further neighbours.
void Item::OnDestroyNeighbor(int /*itemColor*/) { DestroyItem(false); }

// --- goals ---------------------------------------------------------------------------

void Item::CollectItem() {
  if (board == nullptr) return;
  const BlockConfigInfo* palette = StageLoader::Palette();
  const BlockConfigInfoItem* row = palette != nullptr ? palette->FindItemByType(type) : nullptr;
  const TARGET_TYPE targetType = row != nullptr ? row->TargetType : TARGET_TYPE::NONE;
  itemGrid* b = board;
  for (std::size_t k = 0; k < b->_targetInfors.size() && k < b->Targets.size(); ++k) {
    // Skips goals of another type and goals already met. isCollected keeps an item from counting
    // twice in one life.
    if (b->_targetInfors[k].Type != targetType || b->Targets[k] <= 0 || isCollected) continue;
    const int index = static_cast<int>(k);
    // Runs at once or at the end of a flight, as OnCollect decides. It lowers the goal before the
    // win check and returns the item last, since the steps before still use it.
    auto arrive = [this, b, index] {
      b->Targets[static_cast<std::size_t>(index)] -= 1;
      GameController::OnUpdateTarget.Raise(index, isDestroyWithFx && isSound);
      itemGrid::ChangeCharAniToCollect();
      isCollected = true;
      b->CheckWin();
      if (gameObject().activeInHierarchy()) ReturnToPool();
    };
    // False means this goal does not want the item, for example because of its colour, and the
    // search goes on.
    if (OnCollect(index, b->_targetInfors[k].Color, std::move(arrive))) return;
  }
  // No goal took the item, so it leaves at once; with canCollect false it stays active.
  if (canCollect && gameObject().activeInHierarchy()) ReturnToPool();
}

bool Item::OnCollect(int targetIndex, int targetColor, Callback callBack) {
  if (targetColor != color) return false;
  // Items that do not fly, or that go without effects, count on the spot.
  if (flyCollect && isDestroyWithFx)
    MoveCollect(GamePlayTopMenu::GetTargetPosition(targetIndex), std::move(callBack));
  else if (callBack)
    callBack();
  return true;
}

void Item::MoveCollect(engine::Vec3 endPosition, Callback callBack) {
  SetCollectState();
  SetCollecting();
  itemGrid* b = board;
  collectArrival_ = std::move(callBack);
  auto done = [this, b] {
    RemoveCollecting();
    // Moved out of the item before the call, because the callback can return the item to the pool.
    // The win check then follows with the collecting count already given back.
    const Callback arrived = std::move(collectArrival_);
    if (arrived) arrived();
    if (b != nullptr) b->CheckWin();
  };
  StartRoutine(MovePathCollect(Trans, transform().position(), endPosition, done));
}

engine::Routine Item::MovePathCollect(engine::Transform* target, engine::Vec3 startPoint, engine::Vec3 endPoint,
                                      Callback callBack) {
  // The time grows with the square root of the distance: four times as far takes twice as long.
  const float T = std::sqrt(PlanarDistance(startPoint, endPoint) / moveSpeed);
  const float r1 = engine::CosmeticRandom::Range(-2.0f, 2.0f);
  // The halfway point lies 1 to 2 units below the start and up to 2 to either side, so the item
  // swings down before it heads for the goal.
  const float r2 = engine::CosmeticRandom::Range(-2.0f, -1.0f);
  const engine::AnimationCurve<3> x{{{{0, startPoint.x}, {T / 2, startPoint.x + r1}, {T, endPoint.x}}}};
  const engine::AnimationCurve<3> y{{{{0, startPoint.y}, {T / 2, startPoint.y + r2}, {T, endPoint.y}}}};
  const engine::AnimationCurve<4> s{{{{0, 1}, {T / 3, scale1}, {T / 2, scale2}, {T, scale3}}}};
  float t = 0.0f;
  // Ends by distance, not by time. If start and end coincide the body is skipped and the callback
  // runs at once. z is left out of the distance because each step sets it to 0.
  while (PlanarDistance(target->position(), endPoint) > 0.01f) {
    target->SetPosition({x.Evaluate(t), y.Evaluate(t), 0.0f});
    const float k = s.Evaluate(t);
    target->localScale = {k, k, k};
    t += engine::Time::deltaTime();
    co_await engine::WaitForFixedUpdate();
  }
  // MoveCollect's callback removes this count again, which the flag makes harmless.
  RemoveCollecting();
  if (callBack) callBack();
}

engine::Routine Item::CollectLastRow() {
  RemoveItemFromNode();
  co_await engine::NextFrame();
}

// --- falling ---------------------------------------------------------------------------

void Item::Drop() {
  engine::Vec3& p = transform().localPosition;
  // Local y is the height above the resting place in the cell, so an item at 0 or below does not
  // start to fall. A BLANK never does here.
  if (p.y > 0.0f && type != BLANK) SetDrop();
  DropSpeed = 1.0f;
  p.z = 0.0f;
}

void Item::FallStep(float deltaTime) {
  engine::Vec3& p = transform().localPosition;
  // DropSpeed starts at 1 and gains 1 per second: the fall begins at 16 units per second and
  // reaches 24 after half a second.
  float y = p.y - 16.0f * DropSpeed * deltaTime;
  DropSpeed += deltaTime;
  // A step that would pass the resting place is cut to exactly 0, however long the frame was.
  if (y <= 0.0f) {
    OnCompleteDrop();
    y = 0.0f;
  }
  p.y = y;
}

void Item::OnCompleteDrop() {
  RemoveDrop();
  RunEffectOnDropCompleted();
  // The item may have landed in another cell, so the next Update looks up its neighbours afresh.
  checkUpdate = true;
}

// --- counters ---------------------------------------------------------------------------

// The item's own flag guards the board counter: each item adds at most one,
// and removing twice is harmless.
void Item::Count(bool& flag, int itemGrid::*counter, bool on) {
  // Without a board nothing is taken and the flag stays false, so no count is given back later
  // that was never held.
  if (flag == on || (on && board == nullptr)) return;
  flag = on;
  if (board != nullptr) board->*counter += on ? 1 : -1;
}

void Item::SetDrop() { Count(dropping, &itemGrid::droppingCount, true); }
void Item::RemoveDrop() { Count(dropping, &itemGrid::droppingCount, false); }
void Item::SetCollecting() { Count(isCollecting, &itemGrid::collectingCount, true); }
void Item::RemoveCollecting() { Count(isCollecting, &itemGrid::collectingCount, false); }
void Item::SetRunning() { Count(isRunning, &itemGrid::runningCount, true); }
void Item::RemoveRunning() { Count(isRunning, &itemGrid::runningCount, false); }
void Item::SetFly() { Count(isFlying, &itemGrid::spawnFlyCount, true); }
void Item::RemoveFly() { Count(isFlying, &itemGrid::spawnFlyCount, false); }

// --- effects and looks --------------------------------------------------------------------

void Item::BombBreakerExplosion() {
  const engine::TemplateRef ref = Configuration::GetPrefab("Effects/Yellow Bomb Explosion");
  if (ref.empty() || GamePool::EffectPool == nullptr) return;
  engine::Vec3 at = transform().position();
  at.z = 0.0f;
  GamePool::EffectPool->Spawn(ref.path, at);
}

void Item::ScaleAppear() {
  transform().localScale = engine::Vec3::zero();
  scene().Service<engine::TweenManager>().Scale(transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack, 3.0f);
}

engine::Routine Item::RunShakeAnim() {
  if (RootAnim != nullptr) RootAnim->Play("Shake");
  // Keeps the routine running as long as the shake counts, which is what CheckMatches tests before
  // starting another.
  co_await engine::WaitForSeconds(w);
}

// Spawns without a position, unlike the overload below, which uses the item's own. Both return
// null when nothing was spawned.
engine::Transform* Item::GetEffect(const std::string& key) {
  const engine::TemplateRef ref = Configuration::GetPrefab(key);
  if (ref.empty() || GamePool::EffectPool == nullptr) return nullptr;
  engine::GameObject* fx = GamePool::EffectPool->Spawn(ref.path);
  return fx != nullptr ? &fx->transform() : nullptr;
}

engine::Transform* Item::GetEffect(const engine::TemplateRef& effectTemplate) {
  if (effectTemplate.empty() || GamePool::EffectPool == nullptr) return nullptr;
  engine::GameObject* fx = GamePool::EffectPool->Spawn(effectTemplate.path, transform().position());
  return fx != nullptr ? &fx->transform() : nullptr;
}

void Item::SetCollectState() {
  if (image != nullptr) image->sortingLayerName = "Effect";
}
void Item::ResetToNormalState() {
  if (image != nullptr) image->sortingLayerName = "Item";
}
void Item::SetCollectionState() {
  if (image != nullptr) image->sortingOrder = 2;
}
void Item::SetTutorialState() {
  if (image != nullptr) image->sortingLayerName = "Tutorial";
  // The covering layer is raised with the item, or the two would be drawn on different sorting
  // layers.
  if (node != nullptr && node->above != nullptr && node->above->image != nullptr)
    node->above->image->sortingLayerName = "Tutorial";
}
void Item::RemoveTutorialState() {
  if (image != nullptr) image->sortingLayerName = "Item";
  if (node != nullptr && node->above != nullptr && node->above->image != nullptr)
    node->above->image->sortingLayerName = "Item";
}
