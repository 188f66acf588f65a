/*
 * Turns a pointer click into onClick, but only while interactable.
 */
#include "engine/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace engine
