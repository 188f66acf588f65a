// Base of the world's 2D hit shapes. While enabled on an active object it is
// known to Physics2D, which answers point queries with it. offset moves the
// shape from the object's position, in its local space.
#pragma once

#include "engine/bounds.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Physics2D;

class Collider2D : public Component {
 public:
  // Through the object's world position, rotation and scale.
  virtual bool OverlapPoint(Vec2 world) const = 0;
  virtual Bounds bounds() const = 0;

  Vec2 offset;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  int physicsIndex_ = -1;
};

}  // namespace engine
