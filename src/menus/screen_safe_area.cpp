/*
 * Converts the screen's safe area from pixels to canvas units and gives that size to the object's
 * own rectangle.
 */
#include "menus/screen_safe_area.h"

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/screen.h"

void ScreenSafeArea::Apply() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  engine::Rect safe = scene().Service<engine::Screen>().safeArea();
  float scale = 1.0f;
  if (const engine::GameObject* parent = gameObject().parent()) {
    if (const engine::Canvas* canvas = parent->GetComponentInParent<engine::Canvas>()) {
      const engine::Canvas* root = canvas;
      // Walks on to the top of the tree, so that a nested canvas does not supply the area and
      // scale: the outermost one does.
      for (const engine::GameObject* o = canvas->gameObject().parent(); o != nullptr; o = o->parent())
        if (const auto* c = o->GetComponent<engine::Canvas>()) root = c;
      safe = engine::Rect::Intersect(safe, root->area());
      scale = root->scaleFactor();
    }
  }
  // With both anchors at one point, sizeDelta is the size itself and not a difference from the
  // parent's.
  rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  rect->sizeDelta = {safe.width / scale, safe.height / scale};
}

void ScreenSafeArea::Awake() { Apply(); }
