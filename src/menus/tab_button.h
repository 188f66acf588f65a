// A tab of a tab bar: while selected its picture ("Image" child) and caption
// ("Text" child) rise and grow and the tab shows its selected picture; back
// to normal they return to where they were when the tab was created and the
// tab's own image goes see-through. With animation the moves take half of
// _duration and the scales all of it (the picture's with an overshooting
// ease-out); without, the end values are set at once.
#pragma once

#include <string>

#include "engine/math.h"
#include "menus/base_ui_comp.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class TabButton : public mProject::BaseUIComp {
 public:
  static constexpr float kPictureOvershoot = 3.0f;
  static constexpr float kCaptionGrowth = 1.3f;

  void SetSelected(bool withAnim);
  void SetNormal(bool withAnim);

  engine::Vec2 _defaultImagePosition;
  engine::Vec2 _defaultTextPosition;
  engine::RectTransform* _imgRectransform = nullptr;
  engine::RectTransform* _txtRectransform = nullptr;
  float _upImgAnchor = 100.0f;
  float _upTextAnchor = 50.0f;
  float _selectScale = 1.2f;
  float _duration = 0.2f;
  std::string _selectedSprite;
  std::string _normalSprite;
  engine::Image* _background = nullptr;

 protected:
  void Awake() override;

 private:
  void Place(engine::RectTransform* rect, engine::Vec2 at, float scale, bool withAnim, bool overshoot);
};
