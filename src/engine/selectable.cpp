/*
 * Tracks whether a control is held down: a press counts only if the control is interactable at
 * that moment, and a release ends it.
 */
#include "engine/selectable.h"

#include "engine/canvas_group.h"
#include "engine/game_object.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

void Selectable::OnPointerDown(const PointerEventData& /*eventData*/) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp(const PointerEventData& /*eventData*/) { pressed_ = false; }

}  // namespace engine
