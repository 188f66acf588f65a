/*
 * Holds the on/off state and keeps the linked graphic's enabled flag in step with it.
 */
#include "engine/toggle.h"

#include "engine/graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
  if (value == isOn_) return;
  // State and graphic change before the event, so listeners already see the new value.
  SetIsOnWithoutNotify(value);
  onValueChanged.Raise(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn_ = value;
  ShowGraphic();
}

void Toggle::OnEnable() { ShowGraphic(); }

void Toggle::OnPointerClick(const PointerEventData& /*eventData*/) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() const {
  if (graphic != nullptr) graphic->SetEnabled(isOn_);
}

}  // namespace engine
