// The tutorial overlay ("Prefabs/UI/TutorialManager"): the dimming image and
// the two views that guide a new player, the menu tutorial (UiTutorial1:
// speech bubbles pointing at TutorialItem targets, walked along the
// TutorialInfo chain) and the in-level tutorial (InGameTutorial1: a hand on
// the board's highlighted items, which alone take a tap).
//
// I() creates the overlay under the screen stack's root the first time it is
// asked for (null when no screen stack exists, as in board-only scenes).
// state is the step shown, None when idle. Every step acted on is recorded
// in GameData once and never shown again.
#pragma once

#include <array>
#include <vector>

#include "engine/math.h"
#include "engine/rect.h"
#include "level_screens/tutorial_state.h"
#include "menus/base_ui_comp.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class InGameTutorial1;
class TutorialItem;
class UiTutorial1;
struct TutorialInfo;

class TutorialManager : public mProject::BaseUIComp {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI/TutorialManager";
  static constexpr float kDimAlpha = 148.0f / 255.0f;
  static constexpr float kFadeSeconds = 0.3f;

  static TutorialManager* I();
  static TutorialManager* Instance() { return instance_; }  // null until created
  static inline std::vector<TutorialItem*> TutorialItems;

  UiTutorial1* uiTutorial1 = nullptr;
  InGameTutorial1* inGameTutorial1 = nullptr;
  engine::Image* black = nullptr;
  TutorialState state = TutorialState::None;
  const TutorialInfo* info = nullptr;
  engine::GameObject* popup = nullptr;
  // With a cut-out the dim is four pieces around it: black above, these
  // below, left and right; they take black's colour every frame.
  std::array<engine::Image*, 3> dimPieces{};
  engine::Image* blocker = nullptr;  // invisible, under the dim, over the screens

  // The menu tutorial from the current state.
  void CheckUITutorial();
  // Dim (nothing when already shown) and undim.
  void ShowPopup();
  void HideTutorial();
  bool IsShown() const;
  // Leaves a screen rectangle (a world rect's coordinates) undimmed, or dims all.
  void SetCutOut(const engine::Rect& screen);
  void ClearCutOut();
  // The shown in-level step, or None.
  TutorialState InGameStep() const;

  // The first registered target of the step, or null.
  static TutorialItem* FindTarget(TutorialState step);
  // A screen point (a world rect's coordinates) in the overlay's own units.
  engine::Vec2 ToOverlay(engine::Vec2 screen) const;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  static inline TutorialManager* instance_ = nullptr;
};
