#include "board/game_controller.h"

#include "board/item_grid.h"
#include "board/level_info.h"
#include "board/stage_loader.h"
#include "config_tables/block_config_info.h"
#include "progress/game_data.h"
#include "services/sound_controller.h"
#include "engine/audio.h"
#include "engine/audio_clip.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "items/game_pool.h"
#include "level_screens/in_game_loading.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"

bool GameController::IsEditorPlay() { return engine::PlayerPrefs::GetInt("IsEditorPlay", 0) == 1; }
void GameController::SetIsEditorPlay(bool value) { engine::PlayerPrefs::SetInt("IsEditorPlay", value ? 1 : 0); }
int GameController::LevelEditorPlay() { return engine::PlayerPrefs::GetInt("LevelEditorPlay", 0); }
void GameController::SetLevelEditorPlay(int level) { engine::PlayerPrefs::SetInt("LevelEditorPlay", level); }

void GameController::StartGame(bool withLoading, const LevelInfo* level) {
  if (IsPlaying) return;
  IsPlaying = true;
  if (level == nullptr) level = LevelFile;
  const auto load = [level] {
    StageLoader* loader = StageLoader::instance();
    if (loader == nullptr) return;
    const BlockConfigInfo* palette = StageLoader::Palette();
    if (level != nullptr && palette != nullptr) {
      const GameData* data = GameData::Instance();
      loader->LoadLevel(*level, data != nullptr ? data->CurLevelView() : 1, *palette);
    } else {
      loader->LoadLevel();
    }
  };
  const auto begin = [] {
    if (itemGrid* grid = itemGrid::Instance()) grid->StartGame();
    OnGameStarted.Raise();
  };
  mProject::BaseUIMenu* pushed = withLoading ? mProject::CanvasManager::Push(GlobalInfo::UIInGameLoading) : nullptr;
  if (auto* loading = dynamic_cast<InGameLoading*>(pushed)) {
    // The level file outlives the transition: tools keep it for the run.
    loading->Load(
        [load] {
          if (mProject::CanvasManager::IsSpecificUIShown(GlobalInfo::UIGamePlayMenu) == nullptr)
            mProject::CanvasManager::Push(GlobalInfo::UIGamePlayMenu);
          load();
        },
        begin);
    return;
  }
  // Straight in, as the level editor launches a level. The board starts the
  // level's music itself once the start banner is over, so each level moves
  // the rotation on once.
  load();
  begin();
}

void GameController::StopGame() {
  IsPlaying = false;
  if (itemGrid* grid = itemGrid::Instance()) {
    grid->StopAllRoutines();
    grid->nodes.clear();
  }
  if (GamePool::BoardPool != nullptr) GamePool::BoardPool->DespawnAll();
  if (GamePool::EffectPool != nullptr) GamePool::EffectPool->DespawnAll();
  // Border pieces hang under tiles; DespawnAll parks each under its own pool.
  if (GamePool::BorderPool != nullptr) GamePool::BorderPool->DespawnAll();
}

void GameController::PlayInGameBackgroundMusic() {
  static constexpr const char* kTracks[] = {"gamePlay1", "gamePlay2", "gamePlay3"};
  // The tracks are known by name and length here; the sound set makes them audible.
  for (const char* track : kTracks)
    if (!engine::AudioClipRegistry::Has(track)) engine::AudioClipRegistry::Register(track, {.length = 90.0f});
  if (gamePlaySoundIndex == -1) gamePlaySoundIndex = engine::CosmeticRandom::Range(0, 3);
  if (gamePlaySoundIndex > 2) gamePlaySoundIndex = 0;
  PlayLoop(kTracks[gamePlaySoundIndex]);
  ++gamePlaySoundIndex;
}

void GameController::PlayMenuBackgroundMusic() {
  static constexpr const char* kMenuTrack = "menu";
  if (!engine::AudioClipRegistry::Has(kMenuTrack)) engine::AudioClipRegistry::Register(kMenuTrack, {.length = 90.0f});
  PlayLoop(kMenuTrack);
}

void GameController::PlayLoop(const char* track) {
  currentMusic_ = track;
  auto& audio = scene().Service<engine::Audio>();
  if (musicVoice_ != engine::kNoVoice) audio.backend().Stop(musicVoice_);
  musicVoice_ = audio.PlayClip(currentMusic_, MusicVolume(), true);
}

void GameController::StopBackgroundMusic() {
  if (musicVoice_ == engine::kNoVoice) return;
  scene().Service<engine::Audio>().backend().Stop(musicVoice_);
  musicVoice_ = engine::kNoVoice;
}

void GameController::ResumeBackgroundMusic() {
  if (*currentMusic_ == '\0') return;
  StopBackgroundMusic();
  musicVoice_ = scene().Service<engine::Audio>().PlayClip(currentMusic_, MusicVolume(), true);
}

// With music off the track plays silently, so switching it on again starts
// it from its beginning.
float GameController::MusicVolume() { return SoundController::IsMusicOn() ? 1.0f : 0.0f; }

void GameController::Awake() {
  musicSwitch_ = SoundController::OnBgmVolumeChanged.Subscribe([this] {
    if (musicVoice_ != engine::kNoVoice) ResumeBackgroundMusic();
  });
}
