/*
 * Fills the level hint from the player's saved progress whenever the object is enabled and hides
 * the object again on its close button, which Awake wires.
 */
#include "rewards/hint_wheel_script.h"

#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/text.h"
#include "progress/game_data.h"
#include "services/sound_controller.h"
#include "services/sound_ext.h"

std::string HintWheelScript::LevelText(int maxLevelPlayed) {
  // Integer division drops the remainder first: 0 and 19 give 20, 20 already gives 40, 45 gives
  // 60.
  return "Reach Level " + std::to_string(maxLevelPlayed / 20 * 20 + 20) + " to get 1 Spin";
}

void HintWheelScript::Awake() {
  if (close != nullptr) close_ = close->onClick.Subscribe([this] { closeButton(); });
}

void HintWheelScript::OnEnable() {
  if (const GameData* data = GameData::Instance(); data != nullptr && level != nullptr)
    level->text = LevelText(data->MaxLevelPlayed());
}

void HintWheelScript::closeButton() {
  if (SoundController* sound = SoundController::I())
    SoundExt::PlaySound(sound->click);
  else
    SoundExt::PlaySound("click");
  gameObject().SetActive(false);
}
