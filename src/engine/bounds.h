// An axis-aligned box in world units, as renderers report their extent.
#pragma once

#include "engine/math.h"

namespace engine {

struct Bounds {
  Vec3 center;
  Vec3 size;

  constexpr Vec3 extents() const { return size * 0.5f; }
  constexpr Vec3 min() const { return center - extents(); }
  constexpr Vec3 max() const { return center + extents(); }
  // On x and y only: the world is flat.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min().x && p.x <= max().x && p.y >= min().y && p.y <= max().y;
  }
};

}  // namespace engine
