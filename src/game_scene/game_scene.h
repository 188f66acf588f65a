// Builds the game scene as the engine would load it from a scene file: the
// objects of the singletons and components that exist from the start. The
// app, the runner and end-to-end tests all come up through it.
#pragma once

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine
class itemGrid;

// Countdown intervals set with the scene.
inline constexpr int kLifeIntervalSeconds = 30 * 60;    // one life back
inline constexpr int kAdsSpinIntervalSeconds = 60 * 60;  // one advertisement spin back
inline constexpr int kUnlimitedLivesMaxSeconds = 100000000;

// Half the camera's view height in world units: a board of 9 x 10 cells
// (10.4 x 11 units) fits a 9:16 view with a margin.
inline constexpr float kBoardViewHalfHeight = 9.6f;

struct GameSceneObjects {
  itemGrid* board = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* canvas = nullptr;  // the interface canvas with the screen stack
};

// startInterface: the interface bootstrap (UiManager) joins the canvas, so the
// first frame opens the splash, or the editor's level. Without it the screen
// stack stays empty for the caller to drive (board tools, screen tests).
GameSceneObjects BuildGameScene(engine::Scene& scene, bool startInterface = false);

// The player leaves the game (the window minimised or closed, the app sent to
// the background) or comes back: the countdowns save themselves as running
// and the preferences are saved; coming back credits the time away.
void PauseGame(bool paused);
