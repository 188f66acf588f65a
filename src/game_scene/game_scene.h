// Builds the game scene as the engine would load it from a scene file: the
// objects of the singletons and components that exist from the start. The
// app, the runner and end-to-end tests all come up through it.
#pragma once

namespace engine {
class Scene;
}
class itemGrid;

// Countdown intervals set with the scene.
inline constexpr int kLifeIntervalSeconds = 30 * 60;    // one life back
inline constexpr int kAdsSpinIntervalSeconds = 60 * 60;  // one advertisement spin back
inline constexpr int kUnlimitedLivesMaxSeconds = 100000000;

struct GameSceneObjects {
  itemGrid* board = nullptr;
};

GameSceneObjects BuildGameScene(engine::Scene& scene);
