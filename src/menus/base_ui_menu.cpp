/*
 * Gives screens empty defaults for Init and the back key, and closes them through CanvasManager.
 */
#include "menus/base_ui_menu.h"

#include "menus/canvas_manager.h"

namespace mProject {

void BaseUIMenu::Init(const UIParams& /*initParams*/) {}

void BaseUIMenu::Pop() { CanvasManager::PopSelf(this, false); }

void BaseUIMenu::HandleSafeChoice() {}

}  // namespace mProject
