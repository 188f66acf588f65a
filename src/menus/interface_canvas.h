// Builds the scene's interface canvas as the game scene holds it: a root
// object "Canvas" with the Canvas and the CanvasManager (which lays out the
// interface root and its four layers at once). The world camera is not part
// of it. Call CanvasManager::Init afterwards to show the first screen.
#pragma once

#include "engine/math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace mProject {

engine::GameObject& CreateInterfaceCanvas(engine::Scene& scene,
                                          const engine::Color& bgPopupColor = engine::Color::black());

}  // namespace mProject
