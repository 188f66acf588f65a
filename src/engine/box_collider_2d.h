// A rectangle of size (local units, before the object's scale) around offset,
// turning with the object.
#pragma once

#include "engine/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 boxSize) : size(boxSize) {}

  bool OverlapPoint(Vec2 world) const override;
  Bounds bounds() const override;

  Vec2 size{1.0f, 1.0f};
};

}  // namespace engine
