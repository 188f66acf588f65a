/*
 * Sizes a background picture to cover its parent without distortion, by comparing the
 * height-to-width ratios of the two. Missing references or sizes leave the rectangle untouched.
 */
#include "menus/update_background_size_follow_device.h"

#include "engine/image.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/sprite_info.h"

void UpdateBackgroundSizeFollowDevice::UpdateSize() {
  if (!isUpdateSize || rectTransform == nullptr || parentRectTransform == nullptr || img == nullptr) return;
  const engine::Vec2 parent = parentRectTransform->rect().size();
  // Both sides become divisors or factors below, so an empty parent has to stop here.
  if (parent.x <= 0.0f || parent.y <= 0.0f) return;
  const engine::SpriteInfo* picture = engine::SpriteRegistry::Get(img->sprite);
  if (picture == nullptr || picture->size.x <= 0.0f || picture->size.y <= 0.0f) {
    engine::Log::Info("background picture without a size: ", img->sprite);
    return;
  }
  aspect = parent.y / parent.x;
  const float s = picture->size.y / picture->size.x;
  engine::Vec2 size;
  engine::Vec2 position = rectTransform->anchoredPosition();
  // A 1080 x 1920 parent (1.78) with a picture of ratio 2 gives 1080 x 2160; with ratio 1.5 the
  // other branch gives 1280 x 1920.
  if (aspect < s) {
    size = {parent.x, parent.x * s};
    if (isUseOffset) position = aspect < kOffsetAspect ? engine::Vec2{0.0f, offsetY} : engine::Vec2{0.0f, 0.0f};
  } else {
    size = {parent.y / s, parent.y};
    if (isUseOffset) position = {0.0f, 0.0f};
  }
  // The size is what the rectangle shows, whatever its anchors stretch.
  const engine::Vec2 stretch = rectTransform->anchorMax - rectTransform->anchorMin;
  const engine::Vec2 anchorBox{stretch.x * parent.x, stretch.y * parent.y};
  // sizeDelta counts from the anchor box: fully stretched anchors in that parent need (0, 240) to
  // show 1080 x 2160.
  rectTransform->sizeDelta = size - anchorBox;
  rectTransform->SetAnchoredPosition(position);
}
