/*
 * Turns the state and progress of an animator into the alpha, press blocking and visibility of the
 * backdrop image. OnEnable picks the state at once, and LateUpdate reapplies it every frame.
 */
#include "menus/popup_backdrop.h"

#include "engine/animator.h"
#include "engine/animator_controller.h"
#include "engine/game_object.h"
#include "engine/image.h"

namespace mProject {

void PopupBackdrop::RegisterController() {
  if (engine::AnimatorControllerRegistry::Has(kController)) return;
  engine::AnimatorControllerRegistry::Register(
      kController, {.states = {{"Hide", kFadeSeconds, false, {}}, {"Show", kFadeSeconds, false, {}}},
                    .defaultState = "Hide"});
}

void PopupBackdrop::OnEnable() {
  // The animator has just re-entered its default state from the start.
  bool popupOpen = false;
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) popupOpen |= gameObject().GetChild(i)->activeSelf();
  // Time 1 starts the state at its end, so Apply gives alpha 1 for "Show" or 0 for "Hide" with no
  // fade.
  if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->Play(popupOpen ? "Show" : "Hide", 1.0f);
  Apply();
}

void PopupBackdrop::LateUpdate() { Apply(); }

void PopupBackdrop::Apply() const {
  const engine::Animator* animator = GetComponent<engine::Animator>();
  engine::Image* image = GetComponent<engine::Image>();
  if (animator == nullptr || image == nullptr) return;
  const bool showing = animator->IsInState("Show");
  const float t = engine::mathf::Clamp01(animator->normalizedTime());
  // A quarter of the way through, "Show" gives 0.25 and "Hide" 0.75.
  const float alpha = showing ? t : 1.0f - t;
  image->color.a = alpha;
  image->raycastTarget = showing;
  image->SetEnabled(showing || alpha > 0.0f);
}

}  // namespace mProject
