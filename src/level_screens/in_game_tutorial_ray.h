// Passes the primary pointer's presses to the in-level tutorial while it is
// shown, as points on the board's plane.
#pragma once

#include "engine/component.h"

namespace engine {
class Camera;
}

class InGameTutorial1;

class InGameTutorialRay : public engine::Component {
 public:
  InGameTutorial1* Manager = nullptr;
  int FingerId = 0;

 protected:
  void Update() override;
};
