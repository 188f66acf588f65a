// itemGrid: power-up firing and combos.
//
// Index:
//   effect templates and helpers
//   rocket half-lines
//   single firings (column, row, bomb, disc)
//   choosing a combo
//   the combos
#include <algorithm>
#include <cmath>

#include "board/game_config.h"
#include "board/game_references.h"
#include "board/busy_while_alive.h"
#include "board/item_grid.h"
#include "board/node.h"
#include "common/configuration.h"
#include "engine/animator.h"
#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/skeleton_data.h"
#include "engine/sprite_renderer.h"
#include "engine/template_registry.h"
#include "engine/time.h"
#include "engine/tween_manager.h"
#include "engine/log.h"
#include "items/above_of_item.h"
#include "items/combo_bomb_bomb.h"
#include "items/effect_looks.h"
#include "items/game_pool.h"
#include "items/item.h"
#include "items/normal_item.h"
#include "items/rain_bow_laser.h"

// --- effect templates and helpers ---------------------------------------------------------

namespace {
constexpr float kLineStep = 0.07f;    // seconds between two cells of a half-line
// The sweep takes nine steps at kLineStep each, so it lasts 9 x 0.07 = 0.63 s. Entries from the
// tenth on are not destroyed by that half-line.
constexpr int kLineSteps = 9;         // a half-line destroys at most this many entries
constexpr float kRocketSpeed = 22.0f;  // units per second
constexpr float kWaveSpeed = 15.0f;    // the disc + disc wave, units per second

void Sprite(engine::GameObject& root, const char* sprite) {
  root.AddComponent<engine::SpriteRenderer>(sprite).sortingLayerName = "Effect";
}
const engine::TemplateRegistrar kRocketEffect("Effects/RocketEffect", [](engine::GameObject& root) {
  Sprite(root, "effect_rocket");
  // Smoke and sparks left behind along its flight.
  EffectLooks::Add(root,
                   {{.sprite = "effect_smoke", .rate = 70.0f, .duration = 1.0f, .loop = true, .speedMin = 0.2f,
                     .speedMax = 0.8f, .radius = 0.15f, .drag = 2.0f, .sizeStart = 0.35f, .sizeEnd = 0.8f,
                     .sizeRandom = 0.3f, .colorStart = {1.0f, 0.85f, 0.6f, 0.7f}, .colorEnd = {0.6f, 0.6f, 0.65f, 0.0f},
                     .life = 0.35f, .lifeRandom = 0.3f, .spin = 90.0f, .world = true, .order = -1},
                    {.sprite = "effect_spark", .rate = 60.0f, .duration = 1.0f, .loop = true, .speedMin = 0.5f,
                     .speedMax = 2.0f, .radius = 0.1f, .drag = 3.0f, .sizeStart = 0.3f, .sizeEnd = 0.05f,
                     .colorStart = {1.0f, 0.9f, 0.4f, 1.0f}, .colorEnd = {1.0f, 0.4f, 0.1f, 0.0f}, .life = 0.3f,
                     .lifeRandom = 0.3f, .world = true}},
                   {0.07f, 0.2f, true});
});
// The combo effects are skeletal: the firing picks the animation ("bom", a
// disc colour's loop, "disco").
void Skeleton(engine::GameObject& root, const char* data) {
  auto& anim = root.AddComponent<engine::SkeletonAnimation>();
  anim.SetSkeletonData(data);
  anim.sortingLayerName = "Effect";
}
// The one instance of this type exists for its constructor, which runs during static
// initialisation and registers the skeleton data. Statics of one source file are initialised in
// the order they appear, so the data is registered before the two combo templates below it.
struct ComboSkeletons {
  ComboSkeletons() {
    // These names are looked up by string when a combo fires: "bom" is the one
    // ActiveComboBombRocket asks for, so a rename has to be made in both places.
    std::vector<engine::AnimationData> combo = {{"bom", 0.5f, true, {}}};
    for (const char* disc : {"bluedisco", "greendisco", "yellowdisco", "pinkdisco", "reddisco"})
      combo.push_back({disc, 1.0f, true, {}});
    engine::SkeletonDataRegistry::Register("effect_combo", {.animations = std::move(combo)});
    engine::SkeletonDataRegistry::Register("effect_double_disc", {.animations = {{"disco", 1.0f, true, {}}}});
  }
};
const ComboSkeletons kComboSkeletons;
// The ring bursts at 0.45 s, just before ActiveComboBombRocket ends its 0.5 s build-up and removes
// the effect.
const engine::TemplateRegistrar kCombo("Effects/Combo", [](engine::GameObject& root) {
  Skeleton(root, "effect_combo");
  // The members meeting: a flash, a swirl of sparks pulled in, a hard shake.
  EffectLooks::Add(root,
                   {{.sprite = "effect_glow", .burst = 2, .sizeStart = 1.2f, .sizeEnd = 3.0f,
                     .colorStart = {1.0f, 0.95f, 0.7f, 0.8f}, .colorEnd = {1.0f, 0.7f, 0.3f, 0.0f}, .life = 0.5f},
                    {.sprite = "effect_spark", .rate = 40.0f, .duration = 0.5f, .speedMin = 2.0f, .speedMax = 3.0f,
                     .radius = 1.6f, .outward = true, .drag = 1.0f, .sizeStart = 0.2f, .sizeEnd = 0.4f,
                     .colorStart = {1.0f, 1.0f, 1.0f, 0.0f}, .colorEnd = {1.0f, 0.9f, 0.5f, 1.0f}, .life = 0.4f,
                     .order = 1},
                    {.sprite = "effect_ring", .burst = 1, .burstAt = 0.45f, .sizeStart = 0.8f, .sizeEnd = 5.0f,
                     .colorStart = {1.0f, 1.0f, 1.0f, 0.9f}, .colorEnd = {1.0f, 0.9f, 0.6f, 0.0f}, .life = 0.4f,
                     .order = 2}},
                   {0.2f, 0.45f});
});
const engine::TemplateRegistrar kDoubleRainbow("Effects/Effect_CombineDoubleRainbow", [](engine::GameObject& root) {
  Skeleton(root, "effect_double_disc");
  // The wave: rings of colour racing out over the board, stars in its wake.
  EffectLooks::Add(root,
                   {{.sprite = "effect_ring", .burst = 1, .sizeStart = 0.5f, .sizeEnd = 16.0f,
                     .colorStart = {1.0f, 0.5f, 0.8f, 1.0f}, .colorEnd = {0.4f, 0.6f, 1.0f, 0.0f}, .life = 0.9f,
                     .order = 2},
                    {.sprite = "effect_ring", .burst = 1, .burstAt = 0.15f, .sizeStart = 0.5f, .sizeEnd = 13.0f,
                     .colorStart = {1.0f, 0.9f, 0.3f, 1.0f}, .colorEnd = {0.3f, 0.9f, 0.4f, 0.0f}, .life = 0.9f,
                     .order = 2},
                    {.sprite = "effect_star", .burst = 40, .speedMin = 6.0f, .speedMax = 14.0f, .outward = true,
                     .drag = 1.2f, .sizeStart = 0.5f, .sizeEnd = 0.1f, .sizeRandom = 0.4f,
                     .colorStart = {1.0f, 1.0f, 1.0f, 1.0f}, .colorEnd = {1.0f, 1.0f, 1.0f, 0.0f}, .life = 1.0f,
                     .lifeRandom = 0.3f, .spin = 300.0f, .order = 3},
                    {.sprite = "effect_glow", .burst = 1, .sizeStart = 2.0f, .sizeEnd = 5.0f,
                     .colorStart = {1.0f, 1.0f, 1.0f, 0.8f}, .colorEnd = {0.7f, 0.6f, 1.0f, 0.0f}, .life = 0.6f,
                     .order = 1}},
                   {0.28f, 0.7f});
});

// Plays a looping animation on an effect that has a skeleton.
engine::SkeletonAnimation* Loop(engine::GameObject* fx, std::string_view animation) {
  // A missing effect or an effect without a skeleton gives null rather than a failure, so callers
  // can pass the result of GetEffect straight in and test only what comes back.
  auto* anim = fx != nullptr ? fx->GetComponent<engine::SkeletonAnimation>() : nullptr;
  if (anim != nullptr) anim->SetAnimation(0, animation, true);
  return anim;
}

// Pooled items are never freed; one that went back to its pool is off the board.
bool StillOnBoard(const Item* item) { return item != nullptr && item->gameObject().activeInHierarchy(); }
// Null entries are expected here, since half-line lists keep a null for each empty cell. Power-ups
// and other items that are not normal do not count towards the score.
int Boxes(const std::vector<Item*>& items) {
  return static_cast<int>(std::count_if(items.begin(), items.end(), [](const Item* it) {
    return it != nullptr && it->isNormal;
  }));
}
void Despawn(engine::GameObject* fx, float delay) {
  if (fx != nullptr && GamePool::EffectPool != nullptr) GamePool::EffectPool->Despawn(*fx, delay);
}
}  // namespace

// Without a GameConfig the scores come from a default-constructed table that lives as long as the
// program. The result is a reference, not a copy, so with a config present it points into that
// object.
const ScoreConfigInfo& itemGrid::ScoreTable() {
  static const ScoreConfigInfo defaults;
  const GameConfig* config = GameConfig::Instance();
  return config != nullptr ? config->ScoreConfig : defaults;
}

// Null means there is no pool or no template under this key, and effects are optional: a firing
// must go on without one. The spawn passes no position, so the caller has to place the effect
// itself.
engine::GameObject* itemGrid::GetEffect(std::string_view key) {
  // The registry answers what Configuration::GetPrefab would, without copying
  // the path into a new reference on every firing.
  if (GamePool::EffectPool == nullptr || !engine::TemplateRegistry::Has(key)) return nullptr;
  return GamePool::EffectPool->Spawn(key);
}

// --- rocket half-lines ---------------------------------------------------------------------

void itemGrid::FindItemForRocketDestroy(eDirect direction, const Node* nde, std::vector<Item*>& out) const {
  // Fills out with the items of one half-line, nearest first. Empty cells stay in as nulls, so an
  // entry's index is its step in the sweep and gaps do not speed the sweep up.
  out.clear();
  if (nde == nullptr) return;
  auto take = [&](int i, int j) {
    const Node* n = GetNode(i, j);
    out.push_back(n != nullptr ? n->item : nullptr);
  };
  // Left and Up begin at the node's own cell, Right and Down one cell further, so an opposite pair
  // covers the line once with no cell repeated. With 9 columns and j = 3, Left takes 3, 2, 1, 0
  // and Right takes 4 to 8.
  switch (direction) {
    case eDirect::Left:
      for (int j = nde->j; j >= 0; --j) take(nde->i, j);
      break;
    case eDirect::Right:
      for (int j = nde->j + 1; j < column; ++j) take(nde->i, j);
      break;
    case eDirect::Up:
      for (int i = nde->i; i >= 0; --i) take(i, nde->j);
      break;
    case eDirect::Down:
      for (int i = nde->i + 1; i < row; ++i) take(i, nde->j);
      break;
  }
}

// Starts one half-line and returns at once with the number of boxes in it, which the caller scores
// before the sweep is over. The flying rocket is only a picture: OnDestroyLine destroys on its own
// clock, so the line is cleared even when no rocket could be spawned. A null node starts nothing
// and counts as 0.
int itemGrid::OnCheckDestroyLine(eDirect direct, Node* node, engine::Vec3 moveDirect) {
  if (node == nullptr) return 0;
  ItemListPool::Lease items = listPool_.Acquire();
  FindItemForRocketDestroy(direct, node, *items);
  for (Item* it : *items) {
    if (it == nullptr) continue;
    if (it->node != nullptr) it->node->canAdd = false;
    it->isSound = false;
  }
  // Counted now because the list is handed over to OnDestroyLine below and its items disappear
  // over the following steps.
  const int boxes = Boxes(*items);

  const GameReferences* refs = GameReferences::Instance();
  engine::GameObject* rocket =
      refs != nullptr && !refs->Rocket.empty() && GamePool::EffectPool != nullptr
          ? GamePool::EffectPool->Spawn(refs->Rocket.path, node->transform().position())
          : nullptr;
  if (rocket != nullptr) {
    const auto d = static_cast<std::size_t>(direct);
    // A direction beyond the end of the angle table leaves the rocket unrotated instead of reading
    // past the table.
    rocket->transform().localEulerAngles = {0.0f, 0.0f, d < rocketAngle.size() ? float(rocketAngle[d]) : 0.0f};
    const engine::Vec3 from = node->transform().position();
    // The target lies 30 units away and is then pulled back to the limits. From (2, 3) flying
    // right it is (32, 3), clamped to (10, 3): 8 units at 22 per second, about 0.36 s. The clamp
    // works on both axes, so the path is straight only when the start itself lies within the
    // limits.
    engine::Vec3 to = from + moveDirect * 30.0f;
    to.x = std::clamp(to.x, -10.0f, 10.0f);
    to.y = std::clamp(to.y, -15.0f, 15.0f);
    scene()
        .Service<engine::TweenManager>()
        .Move(rocket->transform(), to, kRocketSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, rocket] {
          StartRoutine(DelayDespawnRocket(rocket));
          // Runs only if nothing is busy when the rocket arrives. The sweep holds runningCount for
          // 0.63 s, so a rocket that lands after 0.36 s skips this and leaves the follow-up to the
          // routine that fired it.
          if (runningCount == 0) DestroyMatches({}, true, true);
        });
  }
  // Ownership of the list moves into the routine, so items must not be used after this line.
  StartRoutine(OnDestroyLine(std::move(items), kLineStep));
  return boxes;
}

// The lease is taken by value so that it lives in the coroutine's own frame: the caller has
// returned long before the last step.
engine::Routine itemGrid::OnDestroyLine(ItemListPool::Lease items, float speed) {
  const BusyWhileAlive busy(runningCount);
  // Runs all nine steps even for a short list, so half-lines started together also finish
  // together, whatever their length.
  for (std::size_t k = 0; k < static_cast<std::size_t>(kLineSteps); ++k) {
    if (k < items->size()) {
      Item* it = (*items)[k];
      // The list was taken at launch, and a crossing line or a bomb may have removed an item
      // since. Both tests are made at the moment of its step, so such an item is not destroyed
      // twice.
      if (StillOnBoard(it) && it->isLive) it->DestroyItem(false);
    }
    co_await engine::WaitForSeconds(speed);
  }
  items.Release();
}

engine::Routine itemGrid::DelayDespawnRocket(engine::GameObject* rocket) {
  // The rocket stays where it stopped for half a second, longer than the 0.35 s base life of its
  // smoke. The pool is tested again afterwards because it may have gone during the wait.
  co_await engine::WaitForSeconds(0.5);
  if (rocket != nullptr && GamePool::EffectPool != nullptr) GamePool::EffectPool->Despawn(*rocket);
}

// --- single firings ------------------------------------------------------------------------

namespace {
const engine::Vec3 kLeft{-1.0f, 0.0f};
const engine::Vec3 kRight{1.0f, 0.0f};
const engine::Vec3 kUp{0.0f, 1.0f};
const engine::Vec3 kDown{0.0f, -1.0f};
}  // namespace

engine::Routine itemGrid::SimpleDestroyColumn(Item* item, bool /*drop*/) {
  // Ends any tween still running on the power-up, so that it does not go on moving while it fires.
  scene().Service<engine::TweenManager>().Kill(&item->transform());
  item->isActiveSpecial = true;
  PlaySound("rocket");
  Node* at = item->node;
  // The power-up's own cell belongs to the Up half, so the power-up is an entry in its own sweep.
  // The node is read once beforehand so that both halves start from the same cell.
  const int boxes = OnCheckDestroyLine(eDirect::Up, at, kUp) + OnCheckDestroyLine(eDirect::Down, at, kDown);
  AddScore(item->transform().position(), ScoreTable().GetSingleRocketScore(boxes), false, -1);
  while (runningCount > 0) co_await engine::NextFrame();
  // Reached once runningCount is zero, which means every busy routine on the board has ended, not
  // just these two half-lines.
  DestroyMatches({}, true, true);
}

engine::Routine itemGrid::SimpleDestroyRow(Item* item, bool /*drop*/) {
  scene().Service<engine::TweenManager>().Kill(&item->transform());
  item->isActiveSpecial = true;
  PlaySound("rocket");
  Node* at = item->node;
  const int boxes = OnCheckDestroyLine(eDirect::Left, at, kLeft) + OnCheckDestroyLine(eDirect::Right, at, kRight);
  AddScore(item->transform().position(), ScoreTable().GetSingleRocketScore(boxes), false, -1);
  // Unlike the column, the row does not wait for its sweep. It requests the fall here and ends a
  // frame later, while the half-lines go on in their own routines.
  SetIsDrop(0.02f);
  co_await engine::NextFrame();
}

engine::Routine itemGrid::SimpleDestroyBoom(Item* item, bool /*drop*/) {
  scene().Service<engine::TweenManager>().Kill(&item->transform());
  item->isActiveSpecial = true;
  PlaySound("bomb");
  if (engine::GameObject* fx = GetEffect("Effects/Blue Bomb Explosion"))
    fx->transform().SetPosition(item->transform().position());
  item->BombBreakerExplosion();
  ItemListPool::Lease square = listPool_.Acquire();
  ItemAround(item->node, *square);
  // Scored before the loop below, while the boxes in the square can still be counted.
  AddScore(item->transform().position(), ScoreTable().GetSingleBombScore(Boxes(*square)), false, -1);
  for (Item* it : *square) {
    // Tested for each item in turn, because destroying one entry may already have taken a later
    // one off the board.
    if (!StillOnBoard(it)) continue;
    it->isSound = false;
    it->DestroyItem(false);
  }
  // Given back before the routine suspends, so the list is free for other firings during the wait.
  square.Release();
  SetIsDrop(0.3f);
  co_await engine::NextFrame();
}

engine::Routine itemGrid::SimpleActiveDisco(Item* item, bool drop) {
  // The disc leaves its cell before the scan below, so it cannot turn up among the targets. It
  // stays visible as an object until DestroyItem near the end.
  item->RemoveItemFromNode();
  // Keeps the board busy until this routine returns, which covers the lines, the wait and the
  // destruction of the targets.
  const BusyWhileAlive busy(runningCount);
  item->isActiveSpecial = true;
  PlaySound("disco");
  const engine::Vec3 at = item->transform().position();
  engine::GameObject* combo = GetEffect(Combo.path);
  if (combo != nullptr) combo->transform().SetPosition(at);
  // The colour is used as an index, so one outside 0 to kColorCount - 1 leaves the effect without
  // a chosen animation.
  if (item->color >= 0 && item->color < kColorCount) Loop(combo, rainbowAnimName[static_cast<std::size_t>(item->color)]);

  ItemListPool::Lease targets = listPool_.Acquire();
  for (Node* n : nodes) {
    Item* it = n->item;
    // Boxes still falling are left out, so the lines go only to boxes at rest in their cells.
    if (it != nullptr && it->isNormal && !it->dropping && it->color == item->color) targets->push_back(it);
  }
  const std::size_t count = targets->size();
  // Spreads the lines over at most about 0.52 s. Up to 10 targets use the full 0.05 s gap; 20
  // targets get 0.52 / 20 = 0.026 s.
  const float d = count > 0 ? std::min(0.05f, 0.52f / static_cast<float>(count)) : 0.05f;
  const float start = engine::Time::time();
  for (std::size_t k = 0; k < count; ++k) {
    Item* target = (*targets)[k];
    if (engine::GameObject* line = GetEffect(RainBowLaser::Template.path)) {
      if (auto* laser = line->GetComponent<RainBowLaser>()) laser->SetColor(item->color);
      // Every line stays until the disc goes, 1.52 s after the first one.
      Despawn(line, std::max(0.0f, 1.52f - (engine::Time::time() - start)));
      StartRoutine(LineRun(line, at, target, [target] {
        if (StillOnBoard(target) && target->isNormal && target->RootAnim != nullptr) target->RootAnim->Play("Shake");
      }));
    }
    // Waits only while ahead of schedule, so slow frames do not stretch the sequence. With d =
    // 0.026, a frame that ends at 0.1 s finds the slots for k = 1 and k = 2 (0.052 and 0.078 s)
    // already past, and those lines start in the same frame.
    if (engine::Time::time() - start < d * static_cast<float>(k + 1)) co_await engine::WaitForSeconds(d);
  }
  AddScore(at, static_cast<int>(count) * ScoreTable().GetSingleDiscoScore(1), false, item->color);
  // Tops the time since the first line up to 1.52 s, so the disc goes at the same moment however
  // many targets there were.
  const float left = 1.52f - (engine::Time::time() - start);
  if (left > 0.0f) co_await engine::WaitForSeconds(left);
  item->DestroyItem(false);
  Despawn(combo, 0.0f);
  PlaySound("cageExplode");
  // With drop the targets go to DestroyMatches as one group. Without it they are destroyed one by
  // one, and this routine starts no fall of its own.
  if (drop) {
    DestroyMatches(*targets, true, true);
  } else {
    for (Item* t : *targets)
      if (StillOnBoard(t)) t->DestroyItem(true);
  }
  targets.Release();
}

// Grows the beam from the source to the target in 0.12 s, then runs the callback. The line and the
// target must not be null. A line without a laser component still takes the same time and still
// runs the callback, so the effect on the target does not depend on the picture.
engine::Routine itemGrid::LineRun(engine::GameObject* line, engine::Vec3 from, Item* target, Callback callback) {
  constexpr float kGrow = 0.12f;
  auto* laser = line->GetComponent<RainBowLaser>();
  // Read once at the start, so the beam ends at this point even if the target moves while it
  // grows.
  const engine::Vec3 to = target->transform().position();
  line->transform().SetPosition(from);
  float t = 0.0f;
  while (t < kGrow) {
    if (laser != nullptr) laser->SetEnd(engine::Vec3::Lerp(from, to, t / kGrow));
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
  // The last step inside the loop stops short of the full length, so the end is set exactly here.
  if (laser != nullptr) laser->SetEnd(to);
  if (callback) callback();
}

// --- choosing a combo ----------------------------------------------------------------------

engine::Routine itemGrid::CheckCombo(Item* item, bool haveRainbow, bool haveBoom, bool haveRowColumn, bool doubleRainbow,
                                     int colorRainbow, bool doubleBoom, const std::vector<Item*>& members) {
  // A coroutine keeps only a reference to members, and the caller may change or drop that list
  // while this one is suspended. The routines awaited below also use the copy by reference, which
  // holds because they finish before this frame ends.
  ItemListPool::Lease copy = listPool_.Acquire();
  copy->assign(members.begin(), members.end());
  const std::vector<Item*>& list = *copy;  // the list object stays put while the lease lives
  PlaySound("blocksMatched");
  auto markAll = [&list] {
    for (Item* member : list) member->isActiveSpecial = true;
  };
  // The order of the tests decides mixed sets, since several flags can be true at once. Two discs
  // win over everything; a disc with both a bomb and a rocket plays as disc and bomb; two bombs
  // with a rocket play as a double bomb.
  if (doubleRainbow) {
    markAll();
    co_await ActiveComboDoubleDisco(item);
  } else if (haveRainbow && haveBoom) {
    // The members are not marked here: the routine marks them itself, after the boxes have been
    // turned into power-ups.
    co_await ComboDiscoRocketOrDiscoBomb(ITEM_BOMB, item, colorRainbow, list);
  } else if (haveRainbow && haveRowColumn) {
    co_await ComboDiscoRocketOrDiscoBomb(ITEM_COLUMN, item, colorRainbow, list);
  } else if (doubleBoom) {
    // A plain call, not an awaited one: it starts its own routine and CheckCombo ends while the
    // blast is still running.
    ComboBombBombDestroy(item);
  } else if (haveBoom && haveRowColumn) {
    markAll();
    PlaySound("superRocketBomb");
    co_await ActiveComboBombRocket(item);
    // Members off its three rows and three columns are not swept: they leave
    // the board as the others did, not stay in their cells hidden and fired.
    bool left = false;
    for (Item* member : list) {
      // Also skips a member whose cell has since been given to another item, because clearing that
      // cell would remove the newcomer.
      if (!StillOnBoard(member) || member->node == nullptr || member->node->item != member) continue;
      member->isLive = false;
      member->RemoveItemFromNode();
      member->ReturnToPool();
      left = true;
    }
    // A fall is requested only if this loop really emptied a cell.
    if (left) SetIsDrop(0.01f);
  } else if (haveRowColumn) {
    markAll();
    PlaySound("superRocket");
    co_await ActiveComboRowColumn(item, list);
  } else {
    engine::Log::Warning("CheckCombo: no combo for this set of power-ups");
  }
}

// --- the combos ----------------------------------------------------------------------------

engine::Routine itemGrid::ActiveComboRowColumn(Item* item, const std::vector<Item*>& listItemSpecial) {
  item->isActiveSpecial = true;
  PlaySound("rocket");
  // Must be read before the members are taken out of their cells, since the four half-lines still
  // need the starting node.
  Node* at = item->node;
  // The members vanish into the combo: they leave their cells without being destroyed.
  for (Item* member : listItemSpecial) member->RemoveItemFromNode();
  // The members' cells are already empty, so the members are neither counted nor destroyed by the
  // sweeps that cross them.
  const int boxes = OnCheckDestroyLine(eDirect::Up, at, kUp) + OnCheckDestroyLine(eDirect::Down, at, kDown) +
                    OnCheckDestroyLine(eDirect::Left, at, kLeft) + OnCheckDestroyLine(eDirect::Right, at, kRight);
  AddScore(item->transform().position(), ScoreTable().GetRocketRocketScore(boxes), true, -1);
  while (runningCount > 0) co_await engine::NextFrame();
  // The members were kept until the sweeps ended and now go back to the pool directly, without
  // DestroyItem. One that has already left the board is only marked as no longer live.
  for (Item* member : listItemSpecial) {
    member->isLive = false;
    if (StillOnBoard(member)) member->ReturnToPool();
  }
  DestroyMatches({}, false, true);
}

engine::Routine itemGrid::ActiveComboBombRocket(Item* item) {
  item->isActiveSpecial = true;
  // Taken before the build-up, so the centre is fixed even if the item leaves its cell during that
  // half second.
  Node* at = item->node;
  engine::GameObject* combo = GetEffect(Combo.path);
  if (combo != nullptr) combo->transform().SetPosition(item->transform().position());
  Loop(combo, "bom");
  {
    // The inner scope matters: the loop further down waits for runningCount to reach zero, and
    // would never end if this routine still held it.
    const BusyWhileAlive buildUp(runningCount);  // the board stays busy through the build-up
    co_await engine::WaitForSeconds(0.5);
  }
  Despawn(combo, 0.0f);
  int boxes = 0;
  if (at != nullptr) {
    // Four half-lines from the centre, then two for each neighbour: columns to the left and right,
    // rows above and below. That makes 12 in the middle of the board. A neighbour off the board is
    // null and adds none, so a corner fires 4 + 2 + 2 = 8.
    boxes += OnCheckDestroyLine(eDirect::Up, at, kUp) + OnCheckDestroyLine(eDirect::Down, at, kDown) +
             OnCheckDestroyLine(eDirect::Left, at, kLeft) + OnCheckDestroyLine(eDirect::Right, at, kRight);
    if (Node* n = GetNode(at->i, at->j - 1))
      boxes += OnCheckDestroyLine(eDirect::Up, n, kUp) + OnCheckDestroyLine(eDirect::Down, n, kDown);
    if (Node* n = GetNode(at->i, at->j + 1))
      boxes += OnCheckDestroyLine(eDirect::Up, n, kUp) + OnCheckDestroyLine(eDirect::Down, n, kDown);
    if (Node* n = GetNode(at->i - 1, at->j))
      boxes += OnCheckDestroyLine(eDirect::Left, n, kLeft) + OnCheckDestroyLine(eDirect::Right, n, kRight);
    if (Node* n = GetNode(at->i + 1, at->j))
      boxes += OnCheckDestroyLine(eDirect::Left, n, kLeft) + OnCheckDestroyLine(eDirect::Right, n, kRight);
  }
  AddScore(item->transform().position(), ScoreTable().GetBombRocketScore(boxes), true, -1);
  while (runningCount > 0) co_await engine::NextFrame();
  DestroyMatches({}, false, true);
}

// Hands the blast to a ComboBombBomb object from the board pool, started at the item's position.
// The closing routine is started even when that object could not be spawned, so the board still
// gets its final DestroyMatches.
void itemGrid::ComboBombBombDestroy(Item* item) {
  PlaySound("superBomb");
  if (GamePool::BoardPool != nullptr && !Bomb.empty()) {
    if (engine::GameObject* o = GamePool::BoardPool->Spawn(Bomb.path, item->transform().position())) {
      if (auto* combo = o->GetComponent<ComboBombBomb>()) combo->Init(item->transform().position(), engine::Vec3::zero());
    }
  }
  StartRoutine(OnBombActiveDone());
}

engine::Routine itemGrid::OnBombActiveDone() {
  {
    // Taps wait for the whole blast; the fall after it (at 1 s) does not.
    const BusyWhileAlive taps(tapsHeld_);
    co_await engine::WaitForSeconds(2.0);
  }
  // Looked up only after the two seconds, so it is whatever the grid holds then, and it may
  // already be gone.
  if (StillOnBoard(boost)) boost->DestroyItem(false);
  while (runningCount > 0) co_await engine::NextFrame();
  DestroyMatches({}, false, true);
}

engine::Routine itemGrid::ComboDiscoRocketOrDiscoBomb(ITEM_TYPE itemType, Item* item, int colorRainbow,
                                                      const std::vector<Item*>& listItemSpecial) {
  PlaySound("discoCombo");
  const engine::Vec3 at = item->transform().position();
  engine::GameObject* combo = GetEffect(Combo.path);
  if (colorRainbow >= 0 && colorRainbow < kColorCount) Loop(combo, rainbowAnimName[static_cast<std::size_t>(colorRainbow)]);
  if (combo != nullptr) {
    combo->transform().SetPosition(at);
    combo->transform().localScale = {1.0f, 1.0f, 1.0f};
  }
  // Not const, unlike the other guards, because it is released by hand before the routine waits
  // for the board to settle.
  BusyWhileAlive busy(runningCount);
  co_await engine::WaitForSeconds(0.2);

  ItemListPool::Lease targets = listPool_.Acquire();
  // True when the item sits under something that cannot be clicked through. The colour search is
  // then skipped and the boxes around the item are used instead.
  const bool blocked = item->node != nullptr && item->node->above != nullptr && !item->node->above->canClickThough;
  if (!blocked) {
    for (Node* n : nodes) {
      Item* it = n->item;
      if (it != nullptr && it->isNormal && it->color == colorRainbow) targets->push_back(it);
    }
  }
  // Reached when the item is blocked or when no box has the disc's colour. Only uncovered normal
  // boxes around the item remain, and the list may end up empty; the combo then makes no power-ups
  // but still runs to its end.
  if (targets->empty()) {
    ItemAround(item->node, *targets);
    std::erase_if(*targets, [](const Item* it) {
      return it == nullptr || !it->isNormal ||
             (it->node != nullptr && it->node->above != nullptr && !it->node->above->canClickThough);
    });
  }
  ItemListPool::Lease made = listPool_.Acquire();
  const std::size_t count = targets->size();
  // Same pacing as the single disc, over about 1.16 s: up to 23 targets keep the 0.05 s gap, and
  // 40 targets get 0.029 s.
  const float d = count > 0 ? std::min(0.05f, 1.16f / static_cast<float>(count)) : 0.05f;
  const float start = engine::Time::time();
  std::vector<Item*>& madeList = *made;  // the list object stays put while the lease lives
  for (std::size_t k = 0; k < count; ++k) {
    Item* target = (*targets)[k];
    engine::GameObject* line = GetEffect(RainBowLaser::Template.path);
    if (line != nullptr) {
      if (auto* laser = line->GetComponent<RainBowLaser>()) laser->SetColor(colorRainbow);
      Despawn(line, std::max(0.0f, 1.7f - (engine::Time::time() - start)));
    }
    // Runs when the beam arrives, about 0.12 s later, and adds to madeList in this routine's
    // frame. That frame must still exist then: the wait up to 1.7 s leaves room for the last beam,
    // launched at about 1.16 s, to finish first.
    auto turn = [this, target, itemType, &madeList] {
      auto* box = dynamic_cast<NormalItem*>(target);
      // The box may have gone or changed while the beam was growing. A failed cast gives null,
      // which StillOnBoard rejects.
      if (!StillOnBoard(box) || !box->isNormal || box->node == nullptr) return;
      if (engine::GameObject* glow = GetEffect("Effects/GlowStars"))
        glow->transform().SetPosition(box->transform().position());
      Item* powerUp = itemType == ITEM_BOMB ? box->ChangeToBomb() : box->ChangeToRocket();
      if (powerUp == nullptr) return;
      powerUp->ScaleAppear();
      madeList.push_back(powerUp);
    };
    // Without a beam effect the box turns at once, so the combo works the same with the effect
    // missing.
    if (line != nullptr)
      StartRoutine(LineRun(line, at, target, turn));
    else
      turn();
    if (engine::Time::time() - start < d * static_cast<float>(k + 1)) co_await engine::WaitForSeconds(d);
  }
  const float left = 1.7f - (engine::Time::time() - start);
  if (left > 0.0f) co_await engine::WaitForSeconds(left);
  targets.Release();

  const ScoreConfigInfo& table = ScoreTable();
  // Counts the power-ups actually made, which can be fewer than the targets.
  const int n = static_cast<int>(madeList.size());
  AddScore(transform().position(), itemType == ITEM_BOMB ? table.GetDiscoBombScore(n) : table.GetDiscoRocketScore(n),
           true, -1);
  Despawn(combo, 0.0f);
  // Every member is marked before the first is destroyed, so destroying one finds the others
  // already marked as fired.
  for (Item* member : listItemSpecial) member->isActiveSpecial = true;
  for (Item* member : listItemSpecial)
    if (StillOnBoard(member)) member->DestroyItem(false);
  item->BombBreakerExplosion();
  Drop();
  // Must come before the loop below, which would otherwise wait for this routine's own hold on
  // runningCount. The single frame in between gives the fall a chance to begin before it is
  // tested.
  busy.Release();
  co_await engine::NextFrame();
  while (droppingCount > 0 || runningCount > 0) co_await engine::NextFrame();
  for (Item* p : madeList) {
    // Checked anew after each 0.1 s pause, because a power-up fired earlier in the list may have
    // destroyed or set off this one.
    if (!StillOnBoard(p) || p->node == nullptr || p->node->item != p || p->isActiveSpecial) continue;
    // Set before the firing starts, so the other power-ups of this list see it as already used.
    p->isActiveSpecial = true;
    // ChangeToRocket can yield either direction, so the item's own type decides between column and
    // row; whatever is neither fires as a bomb.
    if (p->type == ITEM_COLUMN)
      StartRoutine(SimpleDestroyColumn(p, true));
    else if (p->type == ITEM_ROW)
      StartRoutine(SimpleDestroyRow(p, true));
    else
      StartRoutine(SimpleDestroyBoom(p, true));
    co_await engine::WaitForSeconds(0.1);
  }
}

engine::Routine itemGrid::ActiveComboDoubleDisco(Item* item) {
  // Takes every item on the board, not only boxes. The list is fixed before the build-up, and its
  // size is also the count scored 1.95 s later.
  ItemListPool::Lease targets = listPool_.Acquire();
  for (int j = 0; j < column; ++j)
    for (int i = 0; i < row; ++i)
      if (const Node* n = GetNode(i, j); n != nullptr && n->item != nullptr) targets->push_back(n->item);
  PlaySound("ultimateDisco");
  const engine::Vec3 at = item->transform().position();
  engine::GameObject* fx = GetEffect(Effect_CombineDoubleRainbow.path);
  if (engine::SkeletonAnimation* glow = Loop(fx, "disco"))
    scene().Service<engine::TweenManager>().Fade(*glow, 1.0f, 0.1f).From(0.0f);
  if (fx != nullptr) {
    fx->transform().SetPosition(at);
    fx->transform().localScale = {1.0f, 1.0f, 1.0f};
    scene().Service<engine::TweenManager>().Scale(fx->transform(), 2.0f, 1.5f);
  }
  const BusyWhileAlive busy(runningCount);  // the build-up, then the wave holds the board on its own
  co_await engine::WaitForSeconds(1.95);
  AddScore(at, ScoreTable().GetDiscoDiscoScore(static_cast<int>(targets->size())), true, -1);
  if (auto* glow = fx != nullptr ? fx->GetComponent<engine::SkeletonAnimation>() : nullptr)
    scene().Service<engine::TweenManager>().Fade(*glow, 0.0f, 0.2f);
  // The delay equals the fade-out time, so the effect returns to the pool just as it becomes
  // invisible.
  Despawn(fx, 0.2f);
  if (engine::GameObject* blast = GetEffect("Effects/Blue Bomb Explosion")) blast->transform().SetPosition(at);
  if (engine::GameObject* soft = GetEffect("Effects/MagicSoftExplosionBlue")) soft->transform().SetPosition(at);
  for (Item* t : *targets) {
    // The distance sets both times. An item 6 units away is destroyed after 6 / 15 = 0.4 s, and a
    // fall is requested for 0.5 s, just after the wave has passed it.
    const float r = engine::Vec3::Distance(t->transform().position(), at);
    SetIsDrop(r / kWaveSpeed + 0.1f);
    StartRoutine(DelayDestroy(t, r));
  }
  // The started routines each hold their own item pointer, not the list, so it can go back while
  // the wave is still running.
  targets.Release();
  SetIsDrop(0.01f);
}

// The delay argument is a distance in units; dividing it by the wave speed gives the seconds. The
// item is tested only after the wait, since something else may have removed it before the wave
// arrives.
engine::Routine itemGrid::DelayDestroy(Item* item, float delay) {
  // Taps wait for the wave; the falls run at the delays it set.
  const BusyWhileAlive taps(tapsHeld_);
  co_await engine::WaitForSeconds(delay / kWaveSpeed);
  if (StillOnBoard(item)) {
    item->checkNeighbor();
    item->DestroyItem(false);
  }
}
