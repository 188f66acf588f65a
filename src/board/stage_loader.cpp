/*
 * Loading a level finds the asset and the palette, validates one against the other, and then
 * flattens the grid into four layer lists. Cells are visited row by row and add one entry to each
 * layer, so cell (i, j) sits at index i * column + j in all of them. A failure before that step
 * leaves the lists empty. RandomItems later draws colours from the lists filled here.
 */
#include "board/stage_loader.h"

#include <algorithm>

#include "board/level_info.h"
#include "config_tables/block_config_info.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "progress/game_data.h"

StageLoader::StageLoader() { instance_ = this; }
StageLoader::~StageLoader() {
  // A loader created later may already have taken over instance_, and destroying the older one
  // must not unset it.
  if (instance_ == this) instance_ = nullptr;
}

const BlockConfigInfo* StageLoader::Palette() {
  if (GameData* data = GameData::Instance(); data != nullptr && data->BlockConfigInfo != nullptr)
    return data->BlockConfigInfo;
  return engine::Resources::Load<BlockConfigInfo>(BlockConfigInfo::kResourcePath);
}

void StageLoader::LoadLevel() {
  GameData* data = GameData::Instance();
  LoadLevel(data != nullptr ? data->CurLevelView() : 1);
}

bool StageLoader::LoadLevel(int stage) {
  const std::string path = LevelInfo::ResourcePath(stage);
  const BlockConfigInfo* palette = Palette();
  const LevelInfo* info = engine::Resources::Load<LevelInfo>(path);
  if (info == nullptr || palette == nullptr) {
    Clear();
    return false;
  }
  if (const std::string problem = info->Validate(*palette); !problem.empty()) {
    engine::Log::Error("level ", engine::Resources::FilePath(path), ": ", problem);
    Clear();
    return false;
  }
  LoadLevel(*info, stage, *palette);
  return true;
}

// Resets only the lists and haveLock. Stage, the grid size, the moves and the star thresholds keep
// their values until the next level is filled in.
void StageLoader::Clear() {
  haveLock = false;
  tileLayerData.clear();
  breakableLayerData.clear();
  itemLayerData.clear();
  lockLayerData.clear();
  usingItems.clear();
  itemWeight.clear();
  TargetInfos.clear();
  collectibleCollectColumnMarkers.clear();
}

void StageLoader::LoadLevel(const LevelInfo& info, int stage, const BlockConfigInfo& palette) {
  Stage = stage;
  HasTutorial = false;
  ListTutorialCells.clear();
  Clear();
  column = info.NumCol;
  row = info.NumRow;
  moves = info.NumOfMove;
  // The asset stores steps between stars, while the thresholds are running sums: steps of 100, 200
  // and 300 become 100, 300 and 600.
  score_Star_1 = info.Stars[0];
  score_Star_2 = score_Star_1 + info.Stars[1];
  score_Star_3 = score_Star_2 + info.Stars[2];
  itemWeight = info.ItemsWeight;

  for (int i = 0; i < row; ++i) {
    for (int j = 0; j < column; ++j) {
      const CellBoardInfo& cell = info.RowItems[static_cast<std::size_t>(i)].Cells[static_cast<std::size_t>(j)];
      if (cell.IsTutorial) {
        HasTutorial = true;
        ListTutorialCells.push_back({i, j});
      }
      if (cell.Over2Index == 0) {
        lockLayerData.push_back(LOCK_TYPE::LOCK_1);
        haveLock = true;
      } else {
        lockLayerData.push_back(LOCK_TYPE::NONE);
      }
      if (cell.Over1Index == 1)
        breakableLayerData.push_back(WAFFLE_TYPE::WAFFLE_1);
      else if (cell.Over1Index < 2)
        breakableLayerData.push_back(WAFFLE_TYPE::NONE);
      else
        breakableLayerData.push_back(static_cast<WAFFLE_TYPE>(cell.Over1Index));

      // A hole still adds an entry to the item and tile lists before skipping on, otherwise every
      // later cell would be shifted against the other layers.
      if (cell.SlotIndex == -1) {
        itemLayerData.push_back(NONE);
        tileLayerData.push_back(TILE_TYPE::PASS_THROUGH);
        continue;
      }
      const BlockConfigInfoItem* slot = palette.FindItemById(cell.SlotIndex);
      if (slot != nullptr && slot->TargetType == TARGET_TYPE::COLLECTIBLE &&
          std::find(collectibleCollectColumnMarkers.begin(), collectibleCollectColumnMarkers.end(), j) ==
              collectibleCollectColumnMarkers.end())
        collectibleCollectColumnMarkers.push_back(j);
      // Slot 0 and an id the palette doesn't know both give an empty cell that still has a tile,
      // unlike the hole above.
      itemLayerData.push_back(cell.SlotIndex == 0 || slot == nullptr ? NONE : slot->ItemType);
      tileLayerData.push_back(TILE_TYPE::DARD_TILE);
    }
  }

  // The order matters: itemWeight[k] is the weight of usingItems[k].
  usingItems = {BLUEBOX, GREENBOX, YELLOWBOX, PINKBOX, REDBOX};
  for (const ItemTargetInfo& goal : info.Targets) TargetInfos.push_back({goal.TargetType, goal.TargetAmount, goal.Color});
  while (TargetInfos.size() < 4) TargetInfos.push_back({TARGET_TYPE::NONE, 0, 0});
}

ITEM_TYPE StageLoader::RandomItems() const {
  // Same odds as drawing from a bag holding each colour weight-many times.
  int total = 0;
  for (std::size_t k = 0; k < usingItems.size() && k < itemWeight.size(); ++k) total += std::max(0, itemWeight[k]);
  if (total <= 0) return usingItems.empty() ? BLUEBOX : usingItems.front();
  // With weights 10, 30, 0, 20, 40 the total is 100. A pick of 35 drops to 25, then to -5, so the
  // second colour is returned. A zero weight can't turn the pick negative, so that colour is never
  // chosen in this loop.
  int pick = engine::Random::Range(0, total);
  for (std::size_t k = 0; k < usingItems.size() && k < itemWeight.size(); ++k) {
    pick -= std::max(0, itemWeight[k]);
    if (pick < 0) return usingItems[k];
  }
  return usingItems.back();
}
