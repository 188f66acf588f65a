/*
 * Fits a root canvas's RectTransform to its screen area, so that layouts in reference units land
 * on screen pixels. Awake marks the rectangle as driven by this canvas, and Refresh does nothing
 * without that mark. Enabling and disabling add the canvas to PointerInput and remove it.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/pointer_input.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/screen.h"

namespace engine {

void Canvas::Awake() {
  rect_ = GetComponent<RectTransform>();
  if (rect_ == nullptr) rect_ = &gameObject().AddComponent<RectTransform>();
  // A nested canvas makes no claim, so Refresh leaves its rectangle alone.
  if (isRootCanvas()) rect_->drivingCanvas_ = this;
  Refresh();
}

void Canvas::OnEnable() { scene().Service<PointerInput>().AddCanvas(*this); }
void Canvas::OnDisable() { scene().Service<PointerInput>().RemoveCanvas(*this); }

void Canvas::OnDestroy() {
  // Without this the rectangle would keep a pointer to a destroyed canvas.
  if (rect_ != nullptr && rect_->drivingCanvas_ == this) rect_->drivingCanvas_ = nullptr;
}

bool Canvas::isRootCanvas() const {
  const GameObject* parent = gameObject().parent();
  // The search starts at the parent, so the canvas does not find itself.
  return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

Rect Canvas::area() const {
  if (worldCamera != nullptr) return worldCamera->pixelRect();
  const Screen& screen = scene().Service<Screen>();
  return {0.0f, 0.0f, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

float Canvas::scaleFactor() const {
  const Rect a = area();
  const float sx = std::max(a.width, 1.0f) / std::max(referenceResolution.x, 1.0f);
  const float sy = std::max(a.height, 1.0f) / std::max(referenceResolution.y, 1.0f);
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending logarithms gives a geometric mean: ratios 2 and 0.5 blended halfway make 1, not 1.25.
  const float blend = mathf::Lerp(std::log2(sx), std::log2(sy), mathf::Clamp01(matchWidthOrHeight));
  return std::exp2(blend);
}

void Canvas::Refresh() const {
  if (rect_ == nullptr || rect_->drivingCanvas_ != this) return;
  const Rect a = area();
  const float w = std::max(a.width, 1.0f);
  const float h = std::max(a.height, 1.0f);
  const float s = scaleFactor();
  rect_->anchorMin = rect_->anchorMax = rect_->pivot = {0.5f, 0.5f};
  // Size times scale is the area again: 540 by 1920 pixels with the default settings give scale
  // 0.5 and a 1080 by 3840 rectangle.
  rect_->sizeDelta = {w / s, h / s};
  Transform& t = transform();
  t.localPosition = {a.x + w * 0.5f, a.y + h * 0.5f, 0.0f};
  t.localEulerAngles = {};
  t.localScale = {s, s, 1.0f};
}

}  // namespace engine
