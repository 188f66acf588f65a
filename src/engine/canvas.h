// The root of an interface tree, drawn over the world (screen-space overlay).
// Its object gets a RectTransform (added when missing) covering the screen:
// world space under a root canvas is screen pixels, origin at the lower left.
//
// Scaling. Layouts are authored for referenceResolution (portrait 1080 x 1920).
// The scale factor maps reference units to screen pixels; the canvas
// rectangle is the screen size divided by it:
//   Expand (default)     min(screenW / refW, screenH / refH): the whole
//                        reference rectangle always fits, the canvas grows
//                        along the longer side;
//   Shrink               max(...): the reference rectangle always covers;
//   MatchWidthOrHeight   screen-to-reference ratios blended in log space by
//                        matchWidthOrHeight (0 width, 1 height).
// The screen is read lazily: any rectangle query below a canvas sees the
// current Screen resolution.
//
// Area. A root canvas covers the whole screen, or with worldCamera set the
// part of the screen that camera draws into (its pixelRect), as a canvas
// rendered by a camera does: a letterboxed camera keeps the interface inside
// its bars. The scale factor then uses that part's size. It is still drawn
// over the world. The camera must outlive the canvas (both live with the scene).
//
// Order. Enabled root canvases are drawn by sortingOrder, then scene order;
// within one, later siblings and children are drawn over earlier ones.
// A canvas below another canvas is a plain part of its parent's tree, except
// that with overrideSorting the renderer draws its subtree among the world,
// at sortingLayerName and sortingOrder like a sprite (as a canvas rendered by
// the camera would be), instead of with its root. Layout and presses are
// unaffected: they follow the tree.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/rect.h"

namespace engine {

class Camera;
class RectTransform;

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0.0f;
  int sortingOrder = 0;
  bool overrideSorting = false;             // a nested canvas only
  std::string sortingLayerName = "Default";  // with overrideSorting
  const Camera* worldCamera = nullptr;       // a root canvas only, see Area

  // The screen pixels the canvas covers (see Area).
  Rect area() const;

  float scaleFactor() const;
  bool isRootCanvas() const;
  RectTransform& rectTransform() const { return *rect_; }  // from Awake on

  // Lays the canvas rectangle over the current screen; cheap, called by queries.
  void Refresh() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  RectTransform* rect_ = nullptr;
};

}  // namespace engine
