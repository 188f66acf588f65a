// The level backgrounds and what drifts in front of them, under the names
// GameReferences lists (the game owns the names; these are the drawings):
//   in-level meadows   GameReferences::kGamePlayBgSprites, one look per block of
//                      20 levels (morning, noon, sunset, night, autumn, ...),
//                      sky, hills and a flowered meadow, 10.8 x 21.6 (the
//                      interface canvas at a hundredth, with sky to spare);
//   glades             GameReferences::kWorldBgSprites, the soft mown patch the
//                      board sits on, one look per range of levels, in world
//                      units (kGladeSize; the game stretches it to the board);
//   decorations        GameReferences::kDecorationSprites: a dandelion seed,
//                      a butterfly, a petal.
// The big pictures are painted at a few pixels per unit (they are drawn
// stretched and hold only soft shapes), so start-up stays quick.
#pragma once

#include <vector>

#include "engine/math.h"
#include "platform/sdl/art_entry.h"

namespace platform {

class BackgroundArt {
 public:
  static constexpr engine::Vec2 kMeadowSize{10.8f, 21.6f};
  static constexpr engine::Vec2 kGladeSize{12.0f, 12.0f};
  static constexpr engine::Vec2 kDecorationSize{0.9f, 0.9f};
  static constexpr float kMeadowPixelsPerUnit = 20.0f;
  static constexpr float kGladePixelsPerUnit = 20.0f;

  static std::vector<ArtEntry> Entries();
};

}  // namespace platform
