/*
 * Rewrites the hint text whenever the panel is enabled, counting from level 0 when there is no
 * game data.
 */
#include "items/hint_wheel_script.h"

#include "engine/game_object.h"
#include "engine/text.h"
#include "progress/game_data.h"
#include "services/sound_ext.h"

std::string HintWheelScript::LevelText(int maxLevelPlayed) {
  // Integer division drops the remainder: 19 gives 20, 20 gives 40 and 45 gives 60. Negative
  // levels count as 0.
  const int next = (maxLevelPlayed < 0 ? 0 : maxLevelPlayed) / 20 * 20 + 20;
  return "Reach Level " + std::to_string(next) + " to get 1 Spin";
}

void HintWheelScript::OnEnable() {
  if (level == nullptr) return;
  const GameData* data = GameData::Instance();
  level->text = LevelText(data != nullptr ? data->MaxLevelPlayed() : 0);
}

void HintWheelScript::closeButton() {
  SoundExt::PlaySound("click");
  gameObject().SetActive(false);
}
