// Reads a level asset into per-cell layer lists, the goals, the star
// thresholds and the colour weights of the level being played. The lists keep
// the last loaded level until the next load.
#pragma once

#include <string>
#include <vector>

#include "board/board_enums.h"
#include "board/target_info.h"
#include "engine/component.h"

struct LevelInfo;
struct BlockConfigInfo;

class StageLoader : public engine::Component {
 public:
  StageLoader();
  ~StageLoader() override;
  static StageLoader* instance() { return instance_; }

  int Stage = 0;
  int row = 0;
  int column = 0;
  int moves = 0;
  std::vector<TILE_TYPE> tileLayerData;
  std::vector<WAFFLE_TYPE> breakableLayerData;
  std::vector<ITEM_TYPE> itemLayerData;
  std::vector<LOCK_TYPE> lockLayerData;
  bool haveLock = false;
  std::vector<ITEM_TYPE> usingItems;
  std::vector<int> itemWeight;
  std::vector<TargetInfo> TargetInfos;
  int score_Star_1 = 0;
  int score_Star_2 = 0;
  int score_Star_3 = 0;
  std::vector<int> collectibleCollectColumnMarkers;
  bool HasTutorial = false;
  std::vector<TutorialCell> ListTutorialCells;
  bool autowin = false;

  // The level chosen in the saved data (its number as the player sees it).
  void LoadLevel();
  // Level "Level/LevelInfo<stage>". False (logged) when the asset is missing
  // or breaks the board's preconditions; the lists are then left empty.
  bool LoadLevel(int stage);
  // An already read level; its preconditions are the caller's to check.
  void LoadLevel(const LevelInfo& info, int stage, const BlockConfigInfo& palette);
  void Clear();
  ITEM_TYPE RandomItems() const;

  // The palette used when no saved data names one.
  static const BlockConfigInfo* Palette();

 private:
  static inline StageLoader* instance_ = nullptr;
};
