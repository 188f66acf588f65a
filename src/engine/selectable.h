// Base of the interface controls that take presses (buttons, toggles). A
// control is interactable when its own flag and every canvas group above
// allow it; a control that is not still blocks the press (its graphic does)
// but does nothing with it. isPressed() is for the renderer's pressed tint.
#pragma once

#include "engine/component.h"
#include "engine/pointer_handlers.h"

namespace engine {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // what the renderer tints; may be null

 protected:
  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace engine
