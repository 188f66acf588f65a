// Point queries against the enabled 2D colliders of a scene. The statics ask
// the active scene.
//
// Front-most: the collider with the lowest world z (nearest the camera,
// which looks along +z); among equal z, the one later in scene order, as it
// is drawn over the other. layerMask selects by GameObject::layer bits.
// Queries allocate nothing: OverlapPointAll fills the caller's vector,
// which keeps its capacity.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene.h"

namespace engine {

class Collider2D;

class Physics2D final : public SceneService {
 public:
  static constexpr int kAllLayers = -1;

  explicit Physics2D(Scene& /*scene*/) {}

  static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
  // Front-most first; returns how many.
  static int OverlapPointAll(Vec2 point, std::vector<Collider2D*>& results, int layerMask = kAllLayers);

  Collider2D* FrontMostAt(Vec2 point, int layerMask = kAllLayers) const;
  int AllAt(Vec2 point, std::vector<Collider2D*>& results, int layerMask = kAllLayers) const;

  // Colliders register themselves while enabled.
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  std::size_t colliderCount() const { return colliders_.size(); }
  // Room for count enabled colliders, so enabling that many adds nothing.
  void Reserve(std::size_t count) { colliders_.reserve(count); }

  // True when a is drawn in front of b, by the rule above.
  static bool InFront(const Collider2D& a, const Collider2D& b);

 private:
  std::vector<Collider2D*> colliders_;
};

}  // namespace engine
