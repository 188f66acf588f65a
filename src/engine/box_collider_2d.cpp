/*
 * Tests points against the box and measures its world extent, both through the object's
 * local-to-world matrix.
 */
#include "engine/box_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/transform.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  const Affine2D m = transform().LocalToWorld();
  // A scale of zero on either axis flattens the matrix, leaving no inverse to apply; such a box
  // contains no point.
  if (m.a * m.d - m.b * m.c == 0.0f) return false;
  const Vec3 local = m.ApplyInverse(Vec3(world));
  return std::fabs(local.x - offset.x) <= size.x * 0.5f && std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

Bounds BoxCollider2D::bounds() const {
  const Affine2D m = transform().LocalToWorld();
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  const Vec3 corners[4] = {
      m.Apply({offset.x - hx, offset.y - hy, 0.0f}), m.Apply({offset.x - hx, offset.y + hy, 0.0f}),
      m.Apply({offset.x + hx, offset.y + hy, 0.0f}), m.Apply({offset.x + hx, offset.y - hy, 0.0f})};
  // Wraps the transformed corners, so a 1 by 1 box turned 45 degrees reports about 1.41 by 1.41.
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec3& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  const float z = transform().position().z;
  return {{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, z}, {x1 - x0, y1 - y0, 0.0f}};
}

}  // namespace engine
