#include "board/game_controller.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "board/game_references.h"
#include "board/item_grid.h"
#include "board/level_info.h"
#include "board/node.h"
#include "board/stage_loader.h"
#include "config_tables/block_config_info.h"
#include "progress/game_data.h"
#include "services/sound_controller.h"
#include "services/sound_ext.h"
#include "engine/audio.h"
#include "engine/audio_clip.h"
#include "engine/game_object.h"
#include "engine/object_pool.h"
#include "engine/template_registry.h"
#include "engine/tween_manager.h"
#include "engine/player_prefs.h"
#include "engine/random.h"
#include "engine/physics_2d.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "items/above_of_item.h"
#include "items/effect_manager.h"
#include "items/item.h"
#include "items/game_pool.h"
#include "items/play_piece_list.h"
#include "level_screens/in_game_loading.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"

void GameController::ReservePlayPieces(int cells, int moves, const std::vector<ITEM_TYPE>& colours,
                                       const std::vector<int>& weights) {
  const GameReferences* refs = GameReferences::Instance();
  if (refs == nullptr || GamePool::BoardPool == nullptr || GamePool::EffectPool == nullptr || cells <= 0) return;
  const int some = std::clamp(cells / 12, 2, 8);
  // The finishing show turns every move left into a rocket, of either kind,
  // as many at once as the board has cells.
  const int rockets = std::min(std::max(moves, 0), cells) + some / 2;
  const auto reserve = [](engine::ObjectPool* pool, const engine::TemplateRef& ref, int count) {
    if (engine::TemplateRegistry::Has(ref.path)) pool->ReserveIdle(ref.path, count);
  };
  for (const engine::TemplateRef& disc : refs->Rainbows) reserve(GamePool::BoardPool, disc, some / 4 + 1);
  for (const engine::TemplateRef& rocket : refs->Rockets) reserve(GamePool::BoardPool, rocket, rockets);
  reserve(GamePool::BoardPool, refs->Bomb, some / 2);
  reserve(GamePool::EffectPool, refs->Rocket, some + 2 * rockets);  // a rocket flies both ways
  reserve(GamePool::EffectPool, refs->CombineEffect, some);
  reserve(GamePool::EffectPool, refs->SpecialItemBackgroundEffect, some);
  // A score pops up for every blast, and for every rocket of the finishing show.
  reserve(GamePool::EffectPool, refs->ScoreUp, 2 * some + rockets);
  reserve(GamePool::EffectPool, refs->ScoreUpBig, some / 2);
  // Refills: half a board more of each colour than the board starts with,
  // for the waves that fall in while the blasted boxes are still leaving.
  if (const BlockConfigInfo* palette = StageLoader::Palette()) {
    int total = 0;
    for (std::size_t k = 0; k < colours.size() && k < weights.size(); ++k) total += std::max(0, weights[k]);
    for (std::size_t k = 0; total > 0 && k < colours.size() && k < weights.size(); ++k)
      if (const BlockConfigInfoItem* item = palette->FindItemByType(colours[k]))
        if (const std::string path = BlockConfigInfo::ItemTemplatePath(*item); !path.empty())
          GamePool::BoardPool->ReserveIdle(path, cells * std::max(0, weights[k]) * 3 / (2 * total) + 2);
    // Their breaking effects: a colour disc wave can break every box of a
    // colour on the board while the last breaks still play.
    for (std::size_t k = 0; total > 0 && k < colours.size() && k < weights.size(); ++k)
      if (auto it = EffectManager::ItemExplosiveEffect.find(colours[k]); it != EffectManager::ItemExplosiveEffect.end())
        reserve(GamePool::EffectPool, engine::TemplateRef(it->second),
                std::max(EffectManager::kBoxEffectsIdle, cells * std::max(0, weights[k]) / total + 2));
  }
  if (itemGrid* grid = itemGrid::Instance()) {
    grid->ReserveLists(2 * rockets + 2 * some, cells);  // each rocket's line runs both ways
    // The finishing show's star flying to each box, and the glow of each rocket it makes.
    reserve(GamePool::EffectPool, grid->StarGold, 2);
    reserve(GamePool::EffectPool, engine::TemplateRef("Effects/GlowStars"), rockets);
    // The combinations' effects (one of each plays at a time), and a bomb's
    // blast for each bomb that can go off at once.
    reserve(GamePool::EffectPool, grid->Combo, 1);
    reserve(GamePool::EffectPool, grid->Effect_CombineDoubleRainbow, 1);
    reserve(GamePool::EffectPool, engine::TemplateRef("Effects/MagicSoftExplosionBlue"), 1);
    reserve(GamePool::EffectPool, engine::TemplateRef("Effects/Blue Bomb Explosion"), some / 2 + 1);
    // The breaking effects of the pieces the board starts with, one idle for
    // each piece that has it, and what hits on them spawn: one wave can break
    // them all at once.
    PlayPieceList pieces;
    const auto breaking = [&pieces](const std::vector<engine::TemplateRef>& effects) {
      for (const engine::TemplateRef& e : effects) pieces.Effect(e.path);
    };
    const auto kindBreaking = [&pieces](ITEM_TYPE type, int count) {
      if (auto it = EffectManager::ItemExplosiveEffect.find(type); it != EffectManager::ItemExplosiveEffect.end())
        pieces.Effect(it->second, count);
    };
    for (const Node* node : grid->nodes) {
      if (node == nullptr) continue;
      if (const Item* item = node->item) {
        breaking(item->explosiveEf);
        kindBreaking(item->type, 1);
        item->ListPlayPieces(pieces);
      }
      if (node->above != nullptr) breaking(node->above->explosiveEf);
    }
    const BlockConfigInfo* palette = StageLoader::Palette();
    for (const auto& [type, count] : pieces.items) {
      kindBreaking(type, count);
      const BlockConfigInfoItem* row = palette != nullptr ? palette->FindItemByType(type) : nullptr;
      if (row == nullptr) continue;
      if (const std::string path = BlockConfigInfo::ItemTemplatePath(*row); !path.empty())
        GamePool::BoardPool->ReserveIdle(path, count);
    }
    for (const auto& [path, count] : pieces.effects) reserve(GamePool::EffectPool, engine::TemplateRef(path), count);
  }
  // Routines the finishing show and the blasts run at once: a wave over the
  // whole board runs one for each cell, beside the items' own (a few dozen).
  engine::RoutineFrameAllocator::Reserve(std::clamp(cells + 32, 32, 128), 1024);
  if (itemGrid* grid = itemGrid::Instance()) {
    grid->scene().routines().Reserve(static_cast<std::size_t>(2 * cells + 64));
    // Items, what they spawn and the finishing show's pieces take taps while shown.
    grid->scene().Service<engine::Physics2D>().Reserve(static_cast<std::size_t>(4 * cells + 256));
    // Each item moves, scales and fades at once in a wave or a fall.
    grid->scene().Service<engine::TweenManager>().Reserve(static_cast<std::size_t>(4 * cells + 64));
  }
}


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
    // The board's kinds get as many idle instances as the level shows, so
    // refills come from the pool, not from building in play.
    if (GamePool::BoardPool != nullptr) GamePool::BoardPool->ReserveAsManyAsSpawned("Prefabs/Items/");
    EffectManager::PrewarmBoxEffects(EffectManager::kBoxEffectsIdle);
    if (const StageLoader* loader = StageLoader::instance(); loader != nullptr)
      ReservePlayPieces(loader->row * loader->column, loader->moves, loader->usingItems, loader->itemWeight);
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
  if (gamePlaySoundIndex == -1) gamePlaySoundIndex = engine::CosmeticRandom::Range(0, 3);
  if (gamePlaySoundIndex > 2) gamePlaySoundIndex = 0;
  SoundExt::PlayMusicLoop(kTracks[gamePlaySoundIndex]);
  ++gamePlaySoundIndex;
}

void GameController::PlayMenuBackgroundMusic() { SoundExt::PlayMusicLoop("menu"); }

void GameController::StopBackgroundMusic() {
  if (SoundController* sound = SoundController::I()) sound->StopBackgroundMusic();
}

void GameController::ResumeBackgroundMusic() {
  if (SoundController* sound = SoundController::I()) sound->PlayBackgroundMusic();
}

const char* GameController::currentMusic() const {
  const SoundController* sound = SoundController::I();
  return sound != nullptr ? sound->curBackgroundMusic.Clip.c_str() : "";
}
