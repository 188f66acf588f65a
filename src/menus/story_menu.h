// The level map: the scrolling road of level buttons on the main menu.
// The main menu's layout builds it with Build(), filling the screen behind
// the top bar; it is shown and hidden with the main menu.
//
//   Build        the map under its parent: a scroll view over content that
//                holds the zone blocks of ZonePrefabs (block k at height
//                k * 5220 in ZoneContainer), the indicator and TempRect
//   Start        (once) tilts the scroll view, collects LevelItems in block
//                order, gives button k level record k, puts the indicator on
//                the highest open level and shows the current level
//   OnEnable     with IsUnlockNewLevel set (cleared at once): the unlock
//                animation on the game clock, one frame later: the view
//                scrolls to the current level over 1 s while the indicator
//                travels to it at kIndicatorSpeed, then the two buttons
//                concerned refresh and the indicator settles there. It runs
//                for every level of the map, the last one included. Hidden
//                before its end, the map jumps to that end.
//   Update       with IsNeedUpdate set (cleared): every button refreshes
//
// The tilts (the view's 16 degrees about the horizontal axis, the pictures'
// and the indicator's counter-tilts) are kept as data; the 2D renderer does
// not draw them. The player's picture (imgAvatar) shows on the indicator
// while the player is logged in with the social network: the rankings
// manager's picture when it has one, else the saved social id's, loaded
// once and kept there; a newer picture replaces it as it arrives.
#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "menus/base_ui_menu.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace engine
class BackgroundControl;
class LevelIndicator;
class LevelItem;

class StoryMenu : public mProject::BaseUIMenu {
 public:
  // Canvas units per second of the indicator on its way to a new level:
  // 4 world units, an image's world unit being 100 canvas units.
  static constexpr float kIndicatorSpeed = 400.0f;
  static constexpr float kFocusSeconds = 1.0f;
  // Units per wheel step.
  static constexpr float kWheelStep = 120.0f;

  // The map under parent (the main menu's root), `size` canvas units large,
  // centred on it. Returns the map component.
  static StoryMenu& Build(engine::GameObject& parent, engine::Vec2 size);
  // "Map/Zone0" .. : the shipped zone blocks, bottom first.
  static std::vector<std::string> DefaultZonePrefabs();

  static inline StoryMenu* Instance = nullptr;
  // Refresh every level button at the next frame.
  static inline bool IsNeedUpdate = false;
  // Set when a level was opened or improved: the map plays its unlock
  // animation the next time it is shown.
  static inline bool IsUnlockNewLevel = false;

  // The last open level of the leading run of open levels; 0 when none.
  int GetMaxLevelUnlocked() const;
  void FocusLevel(int levelIndex);
  // Scrolls so that the level's button sits in the middle of the map's
  // height, never past the content's bottom or top; smooth: over 1 s.
  void FocusMaxLevel(int maxLevelUnlocked, bool smooth);
  // Also draws the backdrop only where the content leaves it to be seen.
  void UpdateBgColor();
  // Where the content stands (its anchored y) with the level in the middle.
  float FocusTarget(int levelIndex);
  bool unlockAnimRunning() const { return unlockAnim_.running(); }

  engine::ScrollRect* Scroll = nullptr;
  engine::Image* Bg = nullptr;
  LevelIndicator* Indicator = nullptr;
  std::vector<LevelItem*> LevelItems;
  engine::GameObject* ZoneContainer = nullptr;
  engine::RectTransform* TempRect = nullptr;
  std::vector<std::string> ZonePrefabs;
  engine::Image* imgAvatar = nullptr;
  BackgroundControl* Culling = nullptr;

 protected:
  void Awake() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowAvatar();
  engine::Routine UnlockAnim();
  // The animation's end: the indicator settles on level c, both buttons refresh.
  void FinishUnlock(int c);

  engine::RoutineHandle unlockAnim_;
  int unlocking_ = -1;  // the level the animation is taking the indicator to
  engine::Subscription scrolled_;
  engine::Subscription picture_;
};
