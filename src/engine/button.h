// A push button: onClick fires on a click (down and up over it, no drag in
// between) while it is interactable. Handlers may close the screen the button
// sits on.
#pragma once

#include "engine/event.h"
#include "engine/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

 protected:
  void OnPointerClick(const PointerEventData& eventData) override;
  void OnPoolBuild() override { onClick.Reserve(2); }  // a screen's own handler, and one more
};

}  // namespace engine
