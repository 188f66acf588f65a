#include "menus/game_play_bg_controller.h"

#include "board/game_controller.h"
#include "engine/image.h"
#include "engine/log.h"
#include "progress/game_data.h"

void GamePlayBGController::Awake() {
  gameStarted_ = GameController::OnGameStarted.Subscribe([this] { ShowCurrentLevel(); });
}

void GamePlayBGController::ShowCurrentLevel() {
  const GameData* data = GameData::Instance();
  if (BG == nullptr || data == nullptr) return;
  const int k = PictureIndexFor(data->CurLevelIndex());
  if (k >= static_cast<int>(bgMap.size())) {
    engine::Log::Warning("no in-level background for level ", data->CurLevelView(), " (", bgMap.size(), " pictures)");
    return;
  }
  BG->sprite = bgMap[static_cast<std::size_t>(k)];
}
