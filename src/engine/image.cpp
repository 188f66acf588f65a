/*
 * Works out the size and the drawn part of an interface image from its sprite's registered size,
 * its rectangle and its fill settings.
 */
#include "engine/image.h"

#include "engine/rect_transform.h"
#include "engine/sprite_info.h"

namespace engine {

Vec2 Image::nativeSize() const {
  const SpriteInfo* info = sprite.empty() ? nullptr : SpriteRegistry::Get(sprite);
  return info != nullptr ? info->size * kPixelsPerUnit : Vec2{};
}

void Image::SetNativeSize() {
  RectTransform* r = rectTransform();
  const SpriteInfo* info = sprite.empty() ? nullptr : SpriteRegistry::Get(sprite);
  if (r == nullptr || info == nullptr) return;
  r->anchorMax = r->anchorMin;
  r->sizeDelta = info->size * kPixelsPerUnit;
}

Rect Image::filledRect() const {
  const RectTransform* rt = rectTransform();
  const Rect r = rt != nullptr ? rt->rect() : Rect{};
  if (type != Type::Filled) return r;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      // At fill 0.25 a rectangle from x -100 with width 200 draws 50 units: from -100 with origin
      // 0, from 50 with origin 1.
      const float w = r.width * fillAmount_;
      return {fillOrigin == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
    }
    case FillMethod::Vertical: {
      const float h = r.height * fillAmount_;
      return {r.x, fillOrigin == 1 ? r.yMax() - h : r.y, r.width, h};
    }
    default:
      return r;
  }
}

}  // namespace engine
