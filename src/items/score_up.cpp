#include "items/score_up.h"

#include <string>

#include "engine/game_object.h"
#include "engine/text_renderer.h"

void ScoreUp::Awake() {
  if (_textScore == nullptr) _textScore = gameObject().GetComponentInChildren<engine::TextRenderer>(true);
}

void ScoreUp::SetScore(int score, int colorIndex) {
  if (_textScore == nullptr) return;
  _textScore->text = std::to_string(score);
  if (colorIndex >= 0 && colorIndex < static_cast<int>(ContentColors.size()))
    _textScore->color = ContentColors[static_cast<std::size_t>(colorIndex)];
}
