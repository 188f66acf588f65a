// The in-level display, the screen "InGameMenu" (GlobalInfo::UIGamePlayMenu)
// on the Menu layer: the top menu (moves, goals, score bar), the bottom menu
// (settings, boosters), the score count-up, the five-moves-left warning and
// the skip panel of the finishing show. It only reflects the board; the one
// thing it writes is the board's armed booster (through the booster buttons).
//
// While enabled it follows (subscriptions end when disabled):
//   itemGrid::OnTotalScoreChanged     the score text counts up to the board's
//                                     score over 0.3 s, linear, in whole
//                                     numbers; the marker's goal is the bar
//                                     width x min(score, score_Star_3) /
//                                     score_Star_3 (score 0: "0" and x 0 at once)
//   GameController::OnNumMoveChanged  at exactly 5 moves left, unless the board
//                                     is in OPENING_POPUP: FiveMovesLeft plays
//                                     and the warning shows for the length of
//                                     its "wave" animation
//   GameController::OnShowSkillFinish the skip panel shows or hides
//   GameController::OnGameStarted     UpdateInfo: skip panel hidden, score shown
// Every frame the marker's x approaches its goal by linear interpolation with
// factor 10 x frame time. Init (every push) hides the warning.
//
// The skip button: "click", the panel hides, itemGrid::SetSkipFinish.
//
// The companion character (CharController) stands on the bottom menu's top
// edge at the left, beside the board; UpdateInfo picks it for the level.
//
// Its first child is the level's background picture (GamePlayBGController),
// drawn behind the world.
//
// The top menu sits in the child canvas "Background", drawn among the world
// (kBackgroundLayer, kBackgroundOrder): collected items fly over it into
// their slots. The board's top and bottom bands (kTopShare, kBottomShare of the screen's
// height) are covered by the two menus: a front end keeps the board between
// them, so boxes waiting above the board are hidden behind the top menu.
#pragma once

#include "engine/event.h"
#include "engine/routine.h"
#include "engine/tween_handle.h"
#include "level_screens/game_play_bottom_menu.h"
#include "level_screens/game_play_top_menu.h"
#include "menus/base_ui_menu.h"
#include "menus/ui_param.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class SkeletonAnimation;
class Text;
}  // namespace engine

class CharController;

class InGameMenu : public mProject::BaseUIMenu {
 public:
  // First: the two parts' fields carry their classes' names.
  ::GamePlayTopMenu* GamePlayTopMenu = nullptr;
  ::GamePlayBottomMenu* GamePlayBottomMenu = nullptr;
  ::CharController* CharController = nullptr;

  static constexpr float kReferenceHeight = 1920.0f;
  static constexpr float kTopShare = GamePlayTopMenu::kVisibleHeight / kReferenceHeight;
  static constexpr float kBottomShare = GamePlayBottomMenu::kVisibleHeight / kReferenceHeight;
  static constexpr float kCountSeconds = 0.3f;
  static constexpr float kMarkerSpeed = 10.0f;  // interpolation factor per second
  static constexpr int kWarningMoves = 5;
  static constexpr float kWaveSeconds = 2.0f;  // the warning's "wave" animation
  static constexpr const char* kWarningSkeleton = "FiveMoveLeft";
  // The companion's picture, in layout units, and its stand on the bottom menu.
  static constexpr float kCharacterSize = 230.0f;
  static constexpr float kCharacterX = 150.0f;
  static constexpr int kTopBorders = 4;  // trims under the top panel, one per character's TopIndex
  static constexpr float kTopBorderHeight = 56.0f;
  static constexpr float kCharacterY = GamePlayBottomMenu::kVisibleHeight - 18.0f;
  // The child canvas "Background" holds the top menu and is sorted among the
  // world: above the board's pieces and layers, below its effects.
  static constexpr const char* kBackgroundLayer = "Above";
  static constexpr int kBackgroundOrder = 1000;

  void Init(const mProject::UIParams& initParams) override;
  void UpdateInfo();
  void OnTotalScoreChanged();
  void CheckFiveMovesLeft();
  void ShowSkipPanel(bool show);
  void OnSkipFinishClick();
  int shownScore() const { return shownScore_; }

  engine::SkeletonAnimation* FiveMoveLeft = nullptr;
  engine::Text* TextTotalScore = nullptr;
  engine::RectTransform* TotalScoreRect = nullptr;
  engine::RectTransform* Progress = nullptr;
  engine::Image* imgProgress = nullptr;
  engine::GameObject* panelSkipFinish = nullptr;
  engine::Button* buttonSkipFinish = nullptr;
  engine::TweenHandle scoreTween;
  float targetAnchor = 0.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void HideWarning();
  engine::Routine HideWarningAfter(float seconds);
  void ShowScore(int value);
  float AnchorFor(int score) const;  // the marker's x for a score

  int shownScore_ = 0;
  engine::RoutineHandle warning_;
  engine::Subscription skip_;
  engine::Subscription totalScore_;
  engine::Subscription moves_;
  engine::Subscription skipShown_;
  engine::Subscription gameStarted_;
};
