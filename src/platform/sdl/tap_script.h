// Scripted taps for offscreen runs: one cell at a time, each once the board
// has settled, delivered where a player's finger would land.
//
// Settled: the board's own rule (itemGrid::IsSettled), the one the runner's
// scripted taps wait for: nothing falls, runs, flies or combines, no fall
// pass is pending, and the board either takes taps or the level is over.
//
// Tap: the cell's item's position goes through the main camera to a screen
// point, and the tap is a pointer press and release there: the next frame's
// input phase sends it down the real path (pointer -> collider -> the item's
// OnPointerClick). Missed when no item or nothing under the point takes it.
#pragma once

#include <optional>

#include "engine/math.h"
#include "platform/sdl/app_options.h"

class itemGrid;
namespace engine {
class Scene;
}

namespace platform {

class TapScript {
 public:
  enum class Path { Pointer, Missed };

  static bool Settled(const itemGrid& board);
  // Whether the pointer input finds a collider or an interface graphic there.
  static bool PointerHits(engine::Scene& scene, engine::Vec2 screen);
  static Path Tap(engine::Scene& scene, itemGrid& board, AppOptions::Cell cell);

  // The cell under a screen point, through the main camera; nullopt off the
  // board.
  static std::optional<AppOptions::Cell> CellAt(engine::Scene& scene, const itemGrid& board, engine::Vec2 screen);
};

}  // namespace platform
