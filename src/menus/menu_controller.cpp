/*
 * Switches interface trees by their active flags; null trees are skipped, and an unset preference
 * reads 0 and changes nothing.
 */
#include "menus/menu_controller.h"

#include "engine/game_object.h"
#include "engine/player_prefs.h"

void MenuController::Start() {
  if (engine::PlayerPrefs::GetInt(kCanvasKey, 0) == 1) playButton();
}

void MenuController::playButton() {
  if (menucanvas != nullptr) menucanvas->SetActive(false);
  if (mapCanvas != nullptr) mapCanvas->SetActive(true);
  if (AdditionalCanvas != nullptr) AdditionalCanvas->SetActive(true);
}
