// The prize wheel's hint panel: when shown, `level` reads "Reach Level N to
// get 1 Spin", N the next multiple of 20 above the furthest unlocked level
// (MaxLevelPlayed / 20 * 20 + 20). closeButton plays the click and hides it.
#pragma once

#include <string>

#include "engine/component.h"

namespace engine {
class Text;
}

class HintWheelScript : public engine::Component {
 public:
  engine::Text* level = nullptr;

  static std::string LevelText(int maxLevelPlayed);
  void closeButton();

 protected:
  void OnEnable() override;
};
