// A background image that always covers a rectangle (usually its parent)
// and keeps its picture's proportions. When started, unless isUpdateSize is
// off: aspect = the parent's height / width, s = the picture's height / width;
//   aspect < s (the parent is relatively wider): the image takes the
//     parent's width and width x s of height; with isUseOffset it sits at
//     (0, offsetY) while aspect < 1.5, else at (0, 0);
//   otherwise it takes the parent's height and height / s of width; with
//     isUseOffset it sits at (0, 0).
// The picture's proportions come from img's registered sprite size; a sprite
// with no size (a run without pictures) is logged and the image left as it is.
#pragma once

#include "engine/component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class UpdateBackgroundSizeFollowDevice : public engine::Component {
 public:
  static constexpr float kOffsetAspect = 1.5f;  // below it, the offset applies

  void UpdateSize();

  engine::RectTransform* rectTransform = nullptr;
  engine::RectTransform* parentRectTransform = nullptr;
  bool isUpdateSize = true;
  engine::Image* img = nullptr;
  float aspect = 0.0f;  // written by UpdateSize
  bool isUseOffset = false;
  float offsetY = 0.0f;

 protected:
  void Start() override { UpdateSize(); }
};
