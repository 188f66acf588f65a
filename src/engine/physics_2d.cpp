/*
 * Answers point queries by testing each registered collider in turn, with no spatial index. The
 * static queries forward to the active scene's service, which either keeps the best hit or
 * collects and sorts them all. Both use InFront, so they agree on the order.
 */
#include "engine/physics_2d.h"

#include <algorithm>
#include <cassert>

#include "engine/collider_2d.h"
#include "engine/game_object.h"
#include "engine/hierarchy_order.h"

namespace engine {
namespace {

Physics2D& Active() {
  Scene* scene = Scene::Active();
  assert(scene != nullptr && "Physics2D queried without an active scene");
  return scene->Service<Physics2D>();
}

bool Selected(const Collider2D& c, Vec2 point, int layerMask) {
  const int layer = c.gameObject().layer;
  // A layer outside 0 to 31 has no bit in the mask, so it passes every mask. Otherwise the bit
  // decides: mask 4 selects layer 2 only.
  const bool inMask = layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
  return inMask && c.OverlapPoint(point);
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) { return Active().FrontMostAt(point, layerMask); }

int Physics2D::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& results, int layerMask) {
  return Active().AllAt(point, results, layerMask);
}

// A strict order, as std::sort requires: a collider is not in front of itself.
bool Physics2D::InFront(const Collider2D& a, const Collider2D& b) {
  const float za = a.transform().position().z, zb = b.transform().position().z;
  if (za != zb) return za < zb;
  return CompareHierarchyOrder(a.gameObject(), b.gameObject()) > 0;
}

Collider2D* Physics2D::FrontMostAt(Vec2 point, int layerMask) const {
  Collider2D* best = nullptr;
  for (Collider2D* c : colliders_)
    if (Selected(*c, point, layerMask) && (best == nullptr || InFront(*c, *best))) best = c;
  return best;
}

int Physics2D::AllAt(Vec2 point, std::vector<Collider2D*>& results, int layerMask) const {
  results.clear();
  for (Collider2D* c : colliders_)
    if (Selected(*c, point, layerMask)) results.push_back(c);
  std::sort(results.begin(), results.end(), [](const Collider2D* a, const Collider2D* b) { return InFront(*a, *b); });
  return static_cast<int>(results.size());
}

void Physics2D::Add(Collider2D& collider) {
  if (collider.physicsIndex_ >= 0) return;
  collider.physicsIndex_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&collider);
}

void Physics2D::Remove(Collider2D& collider) {
  // Removal fills the gap with the last entry, so list order means nothing. Removing A from [A, B,
  // C] gives [C, B] with C's index now 0. The collider's own index is cleared last, because it may
  // itself be the last entry.
  const int i = collider.physicsIndex_;
  if (i < 0) return;
  Collider2D* last = colliders_.back();
  colliders_[static_cast<std::size_t>(i)] = last;
  last->physicsIndex_ = i;
  colliders_.pop_back();
  collider.physicsIndex_ = -1;
}

}  // namespace engine
