/*
 * Builds the bar along the bottom of the level screen and handles its settings button. Build
 * creates the root, that button and four booster items, which InGameBoosterItem builds itself;
 * Awake therefore connects only the settings button.
 */
#include "level_screens/game_play_bottom_menu.h"

#include <string>

#include "board/item_grid.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/template_registry.h"
#include "level_screens/in_game_booster_item.h"
#include "level_screens/screen_sound.h"
#include "menus/canvas_manager.h"
#include "menus/global_info.h"
#include "menus/ui_layout.h"

GamePlayBottomMenu& GamePlayBottomMenu::Build(engine::GameObject& parent) {
  engine::GameObject& root = UiLayout::AddRect(parent, "GamePlayBottomMenu", {0, 0}, {0, 0});
  auto& rect = *root.GetComponent<engine::RectTransform>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 0.0f};
  rect.pivot = {0.5f, 0.0f};
  // The anchors span the parent's width, so the x size is relative to it: -48 leaves 24 free on
  // each side. Vertically the anchors meet, so y is the true height, 250.
  rect.sizeDelta = {-2.0f * kSideInset, kVisibleHeight + kUnderBottom};
  // The pivot is on the lower edge, so moving down by 30 hides that much and leaves 220 in view.
  rect.SetAnchoredPosition({0.0f, -kUnderBottom});
  root.AddComponent<engine::Image>("ui_hud_bar").type = engine::Image::Type::Sliced;
  auto& menu = root.AddComponent<GamePlayBottomMenu>();
  // The bar's centre is at 125 of 250, while the visible part, 30 to 250, has its middle at 140:
  // 15 higher, half of kUnderBottom.
  const float y = kUnderBottom * 0.5f;  // the middle of what shows
  menu.buttonSetting = &UiLayout::AddButton(root, "buttonSetting", "ui_hud_gear", {-430, y}, {124, 124});
  const BOOSTER_TYPE types[] = {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::COLUMN_BREAKER,
                                BOOSTER_TYPE::ROW_BREAKER, BOOSTER_TYPE::RESET_BREAKER};
  // The centres fall at x = -190, 10, 210 and 410, to the right of the settings button at -430.
  for (int k = 0; k < 4; ++k)
    menu.boosters.push_back(&InGameBoosterItem::Build(root, types[k], {-190.0f + 200.0f * static_cast<float>(k), y}));
  return menu;
}

void GamePlayBottomMenu::Awake() {
  if (buttonSetting != nullptr) setting_ = buttonSetting->onClick.Subscribe([this] { OnSettingClick(); });
}

void GamePlayBottomMenu::OnSettingClick() {
  PlayScreenSound(scene(), "click");
  if (!itemGrid::canPressSetting) return;
  // The registry is asked with the full path, while Push below takes the name without
  // UIDefaultPath.
  const std::string path = std::string(GlobalInfo::UIDefaultPath) + GlobalInfo::UIInGameSettingPopup;
  if (!engine::TemplateRegistry::Has(path)) {
    engine::Log::Warning("settings: no popup at '", path, "'");
    return;
  }
  mProject::CanvasManager::Push(GlobalInfo::UIInGameSettingPopup);
}
