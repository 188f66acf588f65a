/*
 * Shows the background picture that belongs to the loader's current stage and swaps it when that
 * stage changes.
 */
#include "menus/bg_controller.h"

#include "board/stage_loader.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"

namespace {
struct Range {
  int from, to, picture;
};
// In order: a later matching rule wins, which gives a boundary level the higher range.
constexpr Range kRanges[] = {{-1000000, 20, 0}, {20, 35, 1}, {35, 50, 2}, {50, 65, 3},
                             {65, 80, 4},       {80, 95, 5}, {95, 110, 6}, {110, 120, 7}};
}  // namespace

// Level 20 fits the first two ranges and gets picture 1; level 121 fits none and gives -1.
int bgController::PictureIndexFor(int level) {
  int picture = -1;
  for (const Range& r : kRanges)
    if (level >= r.from && level <= r.to) picture = r.picture;
  return picture;
}

void bgController::Start() {
  current_Bgsprite = GetComponent<engine::SpriteRenderer>();
  ShowCurrentLevel();
}

void bgController::Update() {
  const StageLoader* loader = StageLoader::instance();
  if (loader != nullptr && loader->Stage != shownStage_) ShowCurrentLevel();
}

void bgController::ShowCurrentLevel() {
  const StageLoader* loader = StageLoader::instance();
  if (current_Bgsprite == nullptr || loader == nullptr) return;
  // Noted before the range check, so a stage without a picture keeps the old one and isn't looked
  // up again every frame.
  shownStage_ = loader->Stage;
  const int k = PictureIndexFor(loader->Stage);
  if (k < 0 || k >= static_cast<int>(levels_Bgsprite.size())) return;
  current_Bgsprite->sprite = levels_Bgsprite[static_cast<std::size_t>(k)];
}
