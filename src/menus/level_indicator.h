// The marker of the highest open level: a pin over the button it follows and
// a glow (Effect) that sits in that button, behind its label and stars.
//
// Every frame, with a target and not IsMoving, the indicator stands at the
// target's world position. Focus(target) takes a new target and moves the
// glow into it. StopAnim hides the glow and stops both animators (the pin's
// bob and the glow's pulse) and sets IsMoving; StartAnim undoes all four.
// Its tilt cancels the map's, so it faces the viewer.
#pragma once

#include "engine/component.h"
#include "menus/base_ui_comp.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class LevelIndicator : public mProject::BaseUIComp {
 public:
  static constexpr const char* kController = "UI/LevelIndicator";
  static constexpr const char* kEffectController = "UI/LevelGlow";
  static constexpr float kPinHeight = 150.0f;  // the pin's tip stands over the button's top
  static constexpr float kBob = 16.0f;

  // An indicator under parent (the map's scroll content), with its glow.
  static LevelIndicator& Build(engine::GameObject& parent);
  static void RegisterControllers();

  void Focus(engine::RectTransform* target);
  void StartAnim();
  void StopAnim();

  engine::RectTransform* Target = nullptr;
  engine::RectTransform* CurRectTransform = nullptr;
  bool IsMoving = false;
  engine::GameObject* Effect = nullptr;
  engine::Image* EffectImage = nullptr;
  engine::Animator* EffectAnimator = nullptr;
  engine::Animator* Animator = nullptr;
  engine::Image* Pin = nullptr;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
};
