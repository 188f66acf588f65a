// The world background behind the board, by ranges of the level being played
// (StageLoader::Stage). The rules apply in order and a later match wins, so a
// boundary level belongs to the higher range:
//   up to 20: 0   20-35: 1   35-50: 2   50-65: 3
//   65-80: 4      80-95: 5   95-110: 6  110-120: 7
// Above 120 no rule matches and the sprite keeps its picture.
//
// Chosen when started, on the sprite renderer of its own object. In this game
// one scene plays every level, so Start alone would fix the picture of the
// first level for the whole run: it is chosen again whenever the loader's
// level number changes (checked every frame; a compare of two numbers).
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
}

class bgController : public engine::Component {
 public:
  static constexpr int kPictureCount = 8;

  // The picture for a level number; -1 when no rule matches (above 120).
  static int PictureIndexFor(int level);

  void ShowCurrentLevel();

  engine::SpriteRenderer* current_Bgsprite = nullptr;
  std::vector<std::string> levels_Bgsprite;  // at least kPictureCount

 protected:
  void Start() override;
  void Update() override;

 private:
  int shownStage_ = 0;  // the level number last chosen for
};
