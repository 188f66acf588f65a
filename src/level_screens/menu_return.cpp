#include "level_screens/menu_return.h"

#include <string>

#include "engine/template_registry.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"

void ReturnToMenu(bool withStartScreen) {
  mProject::CanvasManager::PopAllLayer(mProject::eUILayer::Menu);
  const bool haveMenu = engine::TemplateRegistry::Has(std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIMenuMain);
  if (haveMenu) mProject::CanvasManager::Push(GlobalInfo::UIMenuMain);
  if (!haveMenu || withStartScreen) mProject::CanvasManager::Push(GlobalInfo::UIStartPopup);
}
