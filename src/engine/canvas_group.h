// Settings for a whole interface subtree: alpha multiplies the alpha of
// everything below it, interactable = false makes its buttons and toggles
// ignore presses (they still block them), blocksRaycasts = false lets presses
// pass through its graphics to whatever is behind, the world included.
// Groups combine down the tree; one with ignoreParentGroups starts afresh.
// Only enabled groups on active objects count.
//
// Alpha tweens drive it through ColorTarget (the colour's alpha is alpha).
#pragma once

#include "engine/color_target.h"
#include "engine/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component, public ColorTarget {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  Color GetColor() const override { return {1.0f, 1.0f, 1.0f, alpha}; }
  void SetColor(const Color& c) override { alpha = c.a; }

  // The combined effect of the groups on the object and above it.
  static float AlphaAt(const GameObject& object);
  static bool InteractableAt(const GameObject& object);
  static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine
