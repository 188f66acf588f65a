// A circle of radius around offset; the object's scale grows the radius by
// its larger axis, so the shape stays a circle.
#pragma once

#include "engine/collider_2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float circleRadius) : radius(circleRadius) {}

  bool OverlapPoint(Vec2 world) const override;
  Bounds bounds() const override;

  float radius = 0.5f;

 private:
  float worldRadius() const;
};

}  // namespace engine
