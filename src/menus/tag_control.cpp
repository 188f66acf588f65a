/*
 * Sets an object's scale from its world height every frame, using a centre and half-length worked
 * out once in Awake, so later changes to MinY or MaxY do not reach them.
 */
#include "menus/tag_control.h"

#include <algorithm>
#include <cmath>

#include "engine/transform.h"

void TagControl::Awake() {
  center = (MaxY + MinY) / 2.0f;
  leng = MaxY - center;
}

float TagControl::ScaleAt(float y) const {
  if (y < MinY || y > MaxY) return 0.0f;
  const float d = std::fabs(y - center);
  if (d <= leng - Distance) return 1.0f;
  // With the default band, y = 0.75 gives (1 - 0.75) / 0.5 = 0.5.
  return Distance > 0.0f ? std::max(0.0f, (leng - d) / Distance) : 0.0f;
}

void TagControl::Update() {
  const float y = transform().position().y;
  if (y < MinY || y > MaxY) {
    transform().localScale = engine::Vec3::zero();
    return;
  }
  const float k = ScaleAt(y);
  transform().localScale = {k, k, 1.0f};
}
