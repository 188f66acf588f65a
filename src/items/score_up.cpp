/*
 * Shows a number in a pop-up text, tinted by colour index, and registers a normal and a larger
 * template of it. Awake finds the text and saves its colour, OnEnable restores that colour on each
 * reuse, and SetScore is called after that to fill in the points.
 */
#include "items/score_up.h"

#include <charconv>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "engine/text_renderer.h"
#include "items/auto_despawn_effect.h"

void ScoreUp::Awake() {
  if (_textScore == nullptr) _textScore = gameObject().GetComponentInChildren<engine::TextRenderer>(true);
  // Saved before SetScore can tint the text, so this stays the template's own colour.
  if (_textScore != nullptr) authoredColor_ = _textScore->color;
}

void ScoreUp::OnEnable() {
  if (_textScore != nullptr) _textScore->color = authoredColor_;
}

void ScoreUp::SetScore(int score, int colorIndex) {
  if (_textScore == nullptr) return;
  // The longest 32-bit value, -2147483648, takes 11 characters. No terminator is written, so the
  // end pointer marks where the text stops.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, score).ptr;
  _textScore->text.assign(digits, end);  // keeps the text's buffer: pop-ups come often
  // An index outside the list leaves the colour that OnEnable restored.
  if (colorIndex >= 0 && colorIndex < static_cast<int>(ContentColors.size()))
    _textScore->color = ContentColors[static_cast<std::size_t>(colorIndex)];
}

namespace {
void BuildScoreUp(engine::GameObject& root, float fontSize) {
  // The text child is made before ScoreUp is added, so that Awake has something to find.
  auto& text = root.scene().CreateObject("Text", &root).AddComponent<engine::TextRenderer>();
  text.fontSize = fontSize;
  text.sortingLayerName = "Effect";
  text.sortingOrder = 10;
  auto& popUp = root.AddComponent<ScoreUp>();
  // Box colours in colour-index order: blue, green, yellow, pink, red.
  popUp.ContentColors = {{0.25f, 0.55f, 1.0f}, {0.3f, 0.85f, 0.3f}, {1.0f, 0.85f, 0.2f},
                         {1.0f, 0.45f, 0.75f}, {0.95f, 0.25f, 0.2f}};
  root.AddComponent<AutoDespawnEffect>()._duration = 1.0f;
}

const engine::TemplateRegistrar kScoreUp("Effects/ScoreUp",
                                         [](engine::GameObject& root) { BuildScoreUp(root, 36.0f); });
// Same build with text half as large again, 54 against 36.
const engine::TemplateRegistrar kScoreUpBig("Effects/ScoreUpBig",
                                            [](engine::GameObject& root) { BuildScoreUp(root, 54.0f); });
}  // namespace
