#include "menus/interface_canvas.h"

#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "menus/canvas_manager.h"

namespace mProject {

engine::GameObject& CreateInterfaceCanvas(engine::Scene& scene, const engine::Color& bgPopupColor) {
  engine::GameObject& object = scene.CreateObject("Canvas");
  // Built inactive, so the manager's start-up sees its settings, as a scene file would.
  object.SetActive(false);
  object.AddComponent<engine::Canvas>();
  object.AddComponent<CanvasManager>().BgPopupColor = bgPopupColor;
  object.SetActive(true);
  return object;
}

}  // namespace mProject
