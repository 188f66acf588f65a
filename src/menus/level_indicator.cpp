/*
 * Marks a target on screen with a bobbing pin and a pulsing glow. The two animators serve as
 * looping clocks: LateUpdate reads their normalized time and computes the pin's height and the
 * glow's opacity itself. Focus names the target and moves the glow under it, Update keeps the root
 * on the target, and StopAnim and StartAnim suspend and resume both the effects and the following.
 */
#include "menus/level_indicator.h"

#include <cmath>

#include "engine/animator.h"
#include "engine/animator_controller.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "menus/ui_layout.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kBobSeconds = 1.2f;
constexpr float kPulseSeconds = 1.6f;
}  // namespace

void LevelIndicator::RegisterControllers() {
  // The registry is shared, so the checks let several indicators be built without registering a
  // controller twice.
  if (!engine::AnimatorControllerRegistry::Has(kController))
    engine::AnimatorControllerRegistry::Register(kController, {.states = {{"Idle", kBobSeconds, true, {}}}});
  if (!engine::AnimatorControllerRegistry::Has(kEffectController))
    engine::AnimatorControllerRegistry::Register(kEffectController, {.states = {{"Idle", kPulseSeconds, true, {}}}});
}

LevelIndicator& LevelIndicator::Build(engine::GameObject& parent) {
  RegisterControllers();
  engine::GameObject& root = UiLayout::AddRect(parent, "Indicator", {0, 0}, {0, 0});
  root.SetActive(false);  // wakes with its parts in place
  // Both anchors meet at the bottom centre of the parent.
  root.GetComponent<engine::RectTransform>()->anchorMin = root.GetComponent<engine::RectTransform>()->anchorMax = {0.5f, 0.0f};
  auto& indicator = root.AddComponent<LevelIndicator>();
  indicator.Animator = &root.AddComponent<engine::Animator>(kController);
  indicator.Pin = &UiLayout::AddImage(root, "Pin", "map_indicator", {0, kPinHeight}, {120, 150});
  engine::Image& glow = UiLayout::AddImage(root, "Effect", "map_glow", {0, 0}, {260, 260});
  indicator.Effect = &glow.gameObject();
  indicator.EffectImage = &glow;
  indicator.EffectAnimator = &glow.gameObject().AddComponent<engine::Animator>(kEffectController);
  root.SetActive(true);
  return indicator;
}

void LevelIndicator::Awake() {
  CurRectTransform = GetComponent<engine::RectTransform>();
  // Tilts relative to the rotation the object already has, so it must run once only.
  transform().localEulerAngles.x -= 16.0f;
}

void LevelIndicator::Update() {
  if (Target != nullptr && !IsMoving) transform().SetPosition(Target->transform().position());
}

void LevelIndicator::LateUpdate() {
  // A quarter through the cycle the sine is 1 and the pin is kBob above kPinHeight; at three
  // quarters it is as far below. A disabled animator leaves the pin where it was.
  if (Pin != nullptr && Animator != nullptr && Animator->enabled())
    Pin->transform().localPosition.y = kPinHeight + kBob * std::sin(kTwoPi * Animator->normalizedTime());
  // Opacity swings between 0.5 and 1.0, so the glow never vanishes while pulsing.
  if (EffectImage != nullptr && EffectAnimator != nullptr && EffectAnimator->enabled())
    EffectImage->color.a = 0.75f + 0.25f * std::sin(kTwoPi * EffectAnimator->normalizedTime());
}

void LevelIndicator::Focus(engine::RectTransform* target) {
  // Stored before the null check: a null target stops the following but leaves the glow under its
  // last parent.
  Target = target;
  if (Effect == nullptr || target == nullptr) return;
  auto* rect = Effect->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  rect->SetParent(&target->gameObject(), false);
  // As first sibling the glow is drawn behind the target's other children.
  Effect->SetAsFirstSibling();
  rect->SetAnchoredPosition({0, 0});
}

void LevelIndicator::StopAnim() {
  if (EffectImage != nullptr) EffectImage->SetEnabled(false);
  if (Animator != nullptr) Animator->SetEnabled(false);
  if (EffectAnimator != nullptr) EffectAnimator->SetEnabled(false);
  // Stops Update from placing the root on Target, so other code can move it; the pin stays
  // visible.
  IsMoving = true;
}

void LevelIndicator::StartAnim() {
  if (EffectImage != nullptr) EffectImage->SetEnabled(true);
  if (Animator != nullptr) Animator->SetEnabled(true);
  if (EffectAnimator != nullptr) EffectAnimator->SetEnabled(true);
  // The next Update puts the root straight onto Target, wherever it was moved meanwhile.
  IsMoving = false;
}
