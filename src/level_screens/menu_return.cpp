/*
 * Leads from a level back to the menus: the Menu layer is emptied first, then the main menu is
 * pushed, and the start popup last.
 */
#include "level_screens/menu_return.h"

#include "board/game_controller.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/main_menu.h"

void ReturnToMenu(bool withStartScreen) {
  mProject::CanvasManager::PopAllLayer(mProject::eUILayer::Menu);
  mProject::CanvasManager::Push(GlobalInfo::UIMenuMain);
  if (withStartScreen) mProject::CanvasManager::Push(GlobalInfo::UIStartPopup);
}

void PlayMenuMusic() {
  if (GameController* controller = GameController::Instance()) controller->PlayMenuBackgroundMusic();
}

void ShowSubLifeOnMenu() {
  // The instance can exist while inactive, so both are checked.
  if (MainMenu::Instance != nullptr && MainMenu::Instance->gameObject().activeInHierarchy())
    MainMenu::Instance->ShowSubLife();
}
