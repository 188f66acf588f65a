// The in-level screen's background picture: one picture per block of 20
// levels, bgMap[CurLevel / 20] with the saved game's zero-based current level
// (levels 1 to 20 picture 0, 21 to 40 picture 1, ...). Chosen when started and
// again at every level start (GameController::OnGameStarted, followed from
// creation on). A level past the last block keeps the picture shown.
//
// Build puts the background under a screen as its first child: a child
// canvas "BGCanvas" sorted among the world on the lowest place (kSortingLayer,
// kSortingOrder), so it is drawn behind the board and every world object,
// covering the canvas with the image "BG" (UpdateBackgroundSizeFollowDevice,
// no presses: they go on to the board). The pictures are GameReferences'.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class GameObject;
class Image;
}

class GamePlayBGController : public engine::Component {
 public:
  static constexpr int kLevelsPerPicture = 20;
  static constexpr const char* kSortingLayer = "Default";
  static constexpr int kSortingOrder = -1000;

  static GamePlayBGController& Build(engine::GameObject& screenRoot);

  // The picture index for a zero-based level index.
  static int PictureIndexFor(int levelIndex) { return levelIndex < 0 ? 0 : levelIndex / kLevelsPerPicture; }

  void ShowCurrentLevel();

  std::vector<std::string> bgMap;
  engine::Image* BG = nullptr;

 protected:
  void OnEnable() override;
  void Start() override { ShowCurrentLevel(); }
  void OnDisable() override { gameStarted_.Reset(); }

 private:
  engine::Subscription gameStarted_;
};
