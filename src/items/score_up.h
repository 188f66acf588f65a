// A score pop-up: the points of a destruction, in the colour of what scored.
// Spawned from the effect pool ("Effects/ScoreUp", "Effects/ScoreUpBig"); it
// returns itself after a second. Uncoloured scores (colorIndex -1) show in the
// text's authored colour.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class TextRenderer;
}

class ScoreUp : public engine::Component {
 public:
  engine::TextRenderer* _textScore = nullptr;
  std::vector<engine::Color> ContentColors;

  void SetScore(int score, int colorIndex);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Color authoredColor_;
};
