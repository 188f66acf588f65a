// The debug panel's key: F10 shows DebugPanel over everything, F10 again
// closes it. A component of the game scene; without the key (a phone) the
// panel cannot be reached.
#pragma once

#include "engine/component.h"
#include "engine/key_code.h"

class DebugShortcut : public engine::Component {
 public:
  static constexpr engine::KeyCode kToggleKey = engine::KeyCode::F10;

  static void Toggle();

 protected:
  void Update() override;
};
