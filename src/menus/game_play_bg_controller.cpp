/*
 * Build assembles the background canvas, its image and the controller that selects the picture.
 * From then on the saved level index drives everything: enabling, starting and each game start
 * lead to ShowCurrentLevel, which maps the index to an entry of bgMap.
 */
#include "menus/game_play_bg_controller.h"

#include "board/game_controller.h"
#include "board/game_references.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "menus/ui_layout.h"
#include "menus/update_background_size_follow_device.h"
#include "progress/game_data.h"

GamePlayBGController& GamePlayBGController::Build(engine::GameObject& screenRoot) {
  engine::GameObject& holder = UiLayout::AddRect(screenRoot, "BGCanvas", {0, 0}, {0, 0});
  holder.SetSiblingIndex(0);
  auto& holderRect = *holder.GetComponent<engine::RectTransform>();
  holderRect.Stretch();
  auto& canvas = holder.AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingLayerName = kSortingLayer;
  canvas.sortingOrder = kSortingOrder;
  const GameReferences* refs = GameReferences::Instance();
  // Without a GameReferences instance the class's static list stands in.
  const std::vector<std::string>& pictures = refs != nullptr ? refs->GamePlayBgSprites : GameReferences::kGamePlayBgSprites;
  engine::Image& bg = UiLayout::AddImage(holder, "BG", pictures.empty() ? "" : pictures.front(), {0, 0}, {1080, 1920});
  bg.raycastTarget = false;
  auto& fit = bg.gameObject().AddComponent<UpdateBackgroundSizeFollowDevice>();
  fit.rectTransform = bg.rectTransform();
  fit.parentRectTransform = &holderRect;
  fit.img = &bg;
  auto& controller = holder.AddComponent<GamePlayBGController>();
  controller.bgMap = pictures;
  // If the component is enabled while being added, BG is still null and ShowCurrentLevel returns
  // early; Start then makes the choice.
  controller.BG = &bg;
  return controller;
}

void GamePlayBGController::OnEnable() {
  gameStarted_ = GameController::OnGameStarted.Subscribe([this] { ShowCurrentLevel(); });
  // Chosen at once as well, since game starts are not heard while the component is disabled.
  ShowCurrentLevel();
}

void GamePlayBGController::ShowCurrentLevel() {
  const GameData* data = GameData::Instance();
  if (BG == nullptr || data == nullptr) return;
  // Index 45 gives 45 / 20 = 2, which needs at least three pictures.
  const int k = PictureIndexFor(data->CurLevelIndex());
  if (k >= static_cast<int>(bgMap.size())) {
    engine::Log::Warning("no in-level background for level ", data->CurLevelView(), " (", bgMap.size(), " pictures)");
    return;
  }
  BG->sprite = bgMap[static_cast<std::size_t>(k)];
}
