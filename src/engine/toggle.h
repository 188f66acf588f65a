// An on/off switch: a click flips it while interactable. SetIsOn raises
// onValueChanged with the new value when the value changes; the
// WithoutNotify form does not (for screens showing a stored setting).
// graphic, if set, is enabled exactly while the toggle is on.
#pragma once

#include "engine/event.h"
#include "engine/selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  Event<bool> onValueChanged;
  Graphic* graphic = nullptr;

 protected:
  void OnEnable() override;
  void OnPointerClick(const PointerEventData& eventData) override;

 private:
  void ShowGraphic() const;
  bool isOn_ = true;
};

}  // namespace engine
