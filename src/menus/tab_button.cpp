/*
 * Switches a tab between its two looks. Awake finds the picture and caption unless they are
 * already assigned, and records where they rest; SetSelected and SetNormal derive end values from
 * those records and hand both parts to Place, which jumps or tweens to them. A part that is
 * missing is skipped.
 */
#include "menus/tab_button.h"

#include "engine/ease.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/tween_manager.h"

namespace {
engine::RectTransform* ChildRect(engine::GameObject& o, const char* name) {
  for (std::size_t i = 0; i < o.childCount(); ++i)
    if (o.GetChild(i)->name() == name) return o.GetChild(i)->GetComponent<engine::RectTransform>();
  return nullptr;
}
}  // namespace

void TabButton::Awake() {
  if (_imgRectransform == nullptr) _imgRectransform = ChildRect(gameObject(), "Image");
  if (_txtRectransform == nullptr) _txtRectransform = ChildRect(gameObject(), "Text");
  // Later targets are built from this resting place, not from the current one, so selecting a tab
  // twice does not lift it twice.
  if (_imgRectransform != nullptr) _defaultImagePosition = _imgRectransform->anchoredPosition();
  if (_txtRectransform != nullptr) _defaultTextPosition = _txtRectransform->anchoredPosition();
  _background = GetComponent<engine::Image>();
}

void TabButton::Place(engine::RectTransform* rect, engine::Vec2 at, float scale, bool withAnim, bool overshoot) {
  if (rect == nullptr) return;
  auto& tweens = scene().Service<engine::TweenManager>();
  // Comes before both paths: a move left over from the last switch would go on writing over the
  // values set here.
  tweens.Kill(&rect->gameObject());
  if (!withAnim) {
    rect->SetAnchoredPosition(at);
    rect->transform().localScale = {scale, scale, 1.0f};
    return;
  }
  // With the default _duration of 0.2 the move ends at 0.1 s while the scale still runs.
  tweens
      .Vector([rect] { return engine::Vec3{rect->anchoredPosition().x, rect->anchoredPosition().y, 0.0f}; },
              [rect](const engine::Vec3& p) { rect->SetAnchoredPosition({p.x, p.y}); }, {at.x, at.y, 0.0f},
              _duration * 0.5f)
      .SetLink(rect->gameObject());
  engine::Tween& grow = tweens.Scale(rect->transform(), {scale, scale, 1.0f}, _duration);
  if (overshoot) grow.SetEase(engine::Ease::OutBack, kPictureOvershoot);
}

void TabButton::SetSelected(bool withAnim) {
  Place(_imgRectransform, {_defaultImagePosition.x, _defaultImagePosition.y + _upImgAnchor}, _selectScale, withAnim,
        true);
  // With the defaults the caption ends at 1.2 * 1.3 = 1.56 times its size, 50 units up.
  Place(_txtRectransform, {_defaultTextPosition.x, _defaultTextPosition.y + _upTextAnchor},
        _selectScale * kCaptionGrowth, withAnim, false);
  if (_background != nullptr) {
    _background->sprite = _selectedSprite;
    _background->color = engine::Color::white();
  }
}

void TabButton::SetNormal(bool withAnim) {
  Place(_imgRectransform, _defaultImagePosition, 1.0f, withAnim, false);
  Place(_txtRectransform, _defaultTextPosition, 1.0f, withAnim, false);
  if (_background != nullptr) {
    _background->sprite = _normalSprite;
    // Only alpha drops to zero, so SetSelected has to put white back for its sprite to show.
    _background->color = {1.0f, 1.0f, 1.0f, 0.0f};
  }
}
