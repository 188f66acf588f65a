/*
 * Adds Content's movement since the previous frame to the object's own position, so the object
 * keeps whatever offset it started with.
 */
#include "menus/update_with_scroll.h"

#include "engine/transform.h"

void UpdateWithScroll::Awake() {
  if (Content != nullptr) _oldPosition = Content->position();
}

void UpdateWithScroll::Update() {
  if (Content == nullptr) return;
  const engine::Vec3 now = Content->position();
  transform().Translate({0.0f, (now.y - _oldPosition.y) * Speed, 0.0f});
  _oldPosition = now;
}
