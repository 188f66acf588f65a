#include "menus/update_offset_with_scroll.h"

#include <cmath>

#include "engine/raw_image.h"
#include "engine/transform.h"

void UpdateOffsetWithScroll::Awake() {
  if (Content != nullptr) _oldPosition = Content->position();
  if (Img != nullptr) _rect = Img->uvRect;
}

void UpdateOffsetWithScroll::Update() {
  if (Content == nullptr || Img == nullptr) return;
  const engine::Vec3 now = Content->position();
  _rect.y += (now.y - _oldPosition.y) * Speed;
  // The texture repeats: only the fraction matters, and it keeps its precision.
  _rect.y -= std::floor(_rect.y);
  Img->uvRect = _rect;
  _oldPosition = now;
}
