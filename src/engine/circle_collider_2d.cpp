/*
 * Tests points against a circle and reports its square world bounds, both from the transformed
 * offset and worldRadius.
 */
#include "engine/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/transform.h"

namespace engine {

float CircleCollider2D::worldRadius() const {
  const Vec3 s = transform().lossyScale();
  // Mirroring must not make the radius negative: scale (-3, 2) with radius 0.5 gives 1.5.
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  const Vec2 center = transform().TransformPoint(Vec3(offset)).xy();
  return (world - center).Length() <= worldRadius();
}

Bounds CircleCollider2D::bounds() const {
  const float r = worldRadius();
  return {transform().TransformPoint(Vec3(offset)), {2.0f * r, 2.0f * r, 0.0f}};
}

}  // namespace engine
