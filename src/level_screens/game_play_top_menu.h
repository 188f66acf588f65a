// The upper part of the in-level display: the moves left, the level's goals
// in four slots and the score bar with its three star marks. The board asks
// it where the goal slots and the moves counter are.
//
// While enabled it follows the board (subscriptions end when disabled):
//   GameController::OnGameStarted     UpdateStartInfo: stars off, bar empty,
//                                     thresholds and goals of the new level
//   GameController::OnNumMoveChanged  moves text = itemGrid::moveLeft
//   GameController::OnScoreChanged    UpdateScore: the bar moves towards it
//   GameController::OnUpdateTarget    slot i shows itemGrid::Targets[i]
// Enabling shows the running level as it stands (mid-level too), silently.
//
// The bar: every frame while it moves, curScore approaches targetScore by
// linear interpolation with factor 10 x frame time, and stops there once
// within 0.01; fill = curScore / maxScoreTarget (score_Star_3). The star
// marks sit on the bar at score_Star_1 / score_Star_3 and score_Star_2 /
// score_Star_3 of its width and at its end; each lights (spriteStarOn, a
// scale tween to 1.2 over 0.3 s, out-back with overshoot 5) and plays star1,
// star2 or star3 the first time curScore reaches its threshold, in order.
//
// Goals: slot i shows goal i of the level unless its type is NONE; visible
// slots are centred in the goal area, in goal order. The icon is the goal
// table's Sprite for the goal's Color in the row of its type, else the row's
// IconName; without a row the icon stays as it was.
//
// GetTargetPosition / GetTxtNumOfMovePosition: the world point (z 0) under
// the main camera at the centre of the slot's icon / the moves text, while
// the display is shown. Otherwise (no display, or it is closed: board tests,
// the runner) a fixed point above a board: the goals at x = -1.5 + index,
// the moves at x = 2.5, all at y = 7.
#pragma once

#include <array>
#include <string>

#include "engine/event.h"
#include "engine/math.h"
#include "engine/tween_handle.h"
#include "menus/base_ui_comp.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class InGameTargetItem;

class GamePlayTopMenu : public mProject::BaseUIComp {
 public:
  // Layout, reference units: the panel hangs kOverTop above the screen's top
  // edge (its rounded top stays out of sight) and shows kVisibleHeight.
  static constexpr float kVisibleHeight = 340.0f;
  static constexpr float kOverTop = 40.0f;
  static constexpr float kSideInset = 24.0f;
  static constexpr float kBarWidth = 760.0f;
  static constexpr float kSlotSpacing = 170.0f;
  static constexpr float kStarScale = 1.2f;
  static constexpr float kStarSeconds = 0.3f;
  static constexpr float kStarOvershoot = 5.0f;
  static constexpr float kBarSpeed = 10.0f;  // interpolation factor per second
  static constexpr int kSlotCount = 4;

  // The panel and everything on it under parent, named "GamePlayTopMenu".
  // The score text, bar, fill and marker are "ScoreText", "Progress",
  // "Progress/imgProgress" and "Progress/TotalScoreRect" below it.
  static GamePlayTopMenu& Build(engine::GameObject& parent);

  static GamePlayTopMenu* Instance() { return instance_; }
  static engine::Vec3 GetTargetPosition(int targetIndex);
  static engine::Vec3 GetTxtNumOfMovePosition();

  void UpdateStartInfo();
  void UpdateTargets();
  void UpdateScore(int score);
  void UpdateMoves();
  InGameTargetItem* slot(int index) const;

  engine::Text* txtNumOfMove = nullptr;
  engine::RectTransform* rectTransformStar1 = nullptr;
  engine::RectTransform* rectTransformStar2 = nullptr;
  engine::RectTransform* rectTransformStar3 = nullptr;
  engine::Image* imgProgress = nullptr;
  engine::RectTransform* progressBar = nullptr;  // the bar the marks sit on
  InGameTargetItem* inGameTargetItemPrefab = nullptr;
  std::array<InGameTargetItem*, kSlotCount> inGameTargetItems = {};
  std::string spriteStarOn = "ui_star";
  std::string spriteStarOff = "ui_star_empty";
  float maxScoreTarget = 0.0f;
  float targetScore = 0.0f;
  float curScore = 0.0f;
  int targetStar1 = 0;
  int targetStar2 = 0;
  int targetStar3 = 0;
  bool isStar1 = false;
  bool isStar2 = false;
  bool isStar3 = false;
  bool isScoreChanging = false;
  bool isInited = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  engine::RectTransform* Star(int k) const;
  // Lights the marks whose thresholds curScore has reached; sound: their clips.
  void CheckStars(bool sound);
  void SetFill(float score);
  // The world point at the centre of an interface rectangle; false without a camera.
  bool WorldPointOf(const engine::RectTransform& rect, engine::Vec3& world) const;

  static inline GamePlayTopMenu* instance_ = nullptr;

  std::array<engine::TweenHandle, 3> starTweens_;
  engine::Subscription gameStarted_;
  engine::Subscription movesChanged_;
  engine::Subscription scoreChanged_;
  engine::Subscription targetUpdated_;
};
