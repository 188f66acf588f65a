/*
 * Polls one key every frame and flips the panel by asking the canvas manager whether it is shown,
 * so no open flag is kept here.
 */
#include "debug/debug_shortcut.h"

#include "debug/debug_panel.h"
#include "engine/pointer_input.h"
#include "engine/scene.h"
#include "menus/canvas_manager.h"

void DebugShortcut::Toggle() {
  if (mProject::CanvasManager::IsSpecificUIShown(DebugPanel::kIdentifier) != nullptr)
    mProject::CanvasManager::Pop(DebugPanel::kIdentifier);
  else
    mProject::CanvasManager::Push(DebugPanel::kIdentifier);
}

void DebugShortcut::Update() {
  if (scene().Service<engine::PointerInput>().GetKeyDown(kToggleKey)) Toggle();
}
